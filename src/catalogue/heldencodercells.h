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
// the record held for the rest. Each value out of range is brought in and named by the one copy
// written: the pattern's range names the first, the kept record's the others.
class HeldEncoderCells
{
public:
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

    // Where each field of the record of that sub-header starts that a write takes from the
    // patterns in its stead; none for another record.
    static QSet<int> takenFromPatterns(int subHeader, const EncoderInputSetting &encoder);
};

#endif // HELDENCODERCELLS_H
