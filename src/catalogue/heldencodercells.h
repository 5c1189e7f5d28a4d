#ifndef HELDENCODERCELLS_H
#define HELDENCODERCELLS_H

#include <QSet>

class EncoderInputSetting;
class EncoderPatternSetting;

// Which copy a write takes an encoder pattern's values from: the pattern, or the encoder record
// the sensor held. A write takes a pattern's values only while the sensor uses them (VN: the
// patterns its inputs select, four or eight with input E; VNQ and RTVQ: the use and static area
// of a pattern in the count (RTVQ: of every pattern listed), the tables of a pattern by speed in
// the count with the input on, of the encoders in use; RTV: every pattern listed); it gives back
// the record held for the rest. Within a pattern in use, a static pattern's checks and limits
// are written from it only where its checks use them, as the builders write them. Each value
// out of range is brought in and named by the one copy written: the pattern's range (or the
// read, for a check) names the first, the kept record's the others.
class HeldEncoderCells
{
public:
    // The request groups the protocols hold the encoder records under (the numbers of the
    // builders' parameter groups).
    enum HeldGroup {
        WiredEncoder = 11, // VN up to 2.3: one record
        WiredEncoderHeader = 31, // VN 2.4: the header, then the lower and the upper speeds
        WiredEncoderSpeeds = 32,
        GeneralEncoder = 35, // VNQ and RTVQ
        TwoInputTables = 36, // VNQ: two patterns a record
        FourInputTables = 40, // VNQ: one pattern a record
        VelocityTables = 44, // RTVQ: eight patterns a record, lower limits then upper
        AngularTables = 52,
        TwoInputAreas = 53, // RTVQ: sixteen patterns a record
        FourInputAreas = 55, // RTVQ: one pattern a record
        EncoderBasics = 87, // RTV
        SpeedTables = 88, // RTV: four patterns a record, lower speeds then upper
    };

    // The parts of a pattern a write may take from it.
    enum PatternPart {
        PatternValues, // its use, static area and static limits
        TwoInputBands, // the bands of encoders 1 and 2 (speeds())
        FourInputBands, // the bands of four encoders (speeds4Input())
        AngularBands, // the angular bands of four encoders
        AreaGrid, // the areas by speed and angle of four encoders
    };

    // Whether a write takes that part of the pattern at `index` of the encoder's list (`pattern`
    // as it stands now) from the pattern.
    static bool writtenFromPattern(const EncoderInputSetting &encoder, int index,
                                   const EncoderPatternSetting &pattern, PatternPart part);

    // A pair of limits of a static pattern.
    enum PatternLimits {
        NoLimits, // not a limit
        StaticLimits12, // encoders 1 and 2 together, or encoder 1 alone
        Encoder2Limits12, // encoder 2 alone, of two encoders
        StaticLimits1234,
        StaticAngularLimits,
        Encoder1Limits, // encoders 1 to 4 alone, of four encoders
        Encoder2Limits,
        Encoder3Limits,
        Encoder4Limits,
        FsoeVelocityEncoderLimits,
        FsoeVelocityMainDeviceLimits,
        FsoeAngularEncoderLimits,
        FsoeAngularMainDeviceLimits,
        FsoeEncoder1Limits,
        FsoeEncoder2Limits,
        FsoeEncoder3Limits,
        FsoeEncoder4Limits,
    };

    // Whether the model's records carry that pair of limits of the pattern at `index` and a
    // write gives it back from the record held, not from the pattern (`pattern` as it stands
    // now).
    static bool limitsKeptAsHeld(const EncoderInputSetting &encoder, int index,
                                 const EncoderPatternSetting &pattern, PatternLimits limits);

    // Where each field of the record of that sub-header starts that a write takes from the
    // configuration in its stead (the patterns, and the input's own switches and the width of
    // encoders 3 and 4 in the general records); none for another record.
    static QSet<int> takenFromPatterns(int subHeader, const EncoderInputSetting &encoder);
};

#endif // HELDENCODERCELLS_H
