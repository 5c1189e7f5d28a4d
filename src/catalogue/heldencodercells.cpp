#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"
#include "settings/sensortypeinformation.h"

namespace {
using S = SensorTypeInformation;
constexpr int HeldCellWidth = 4;
constexpr int HeldAreaWidth = 2;

// Where a record's speed checks, use types, static areas, independent checks, encoder 2 limits
// of a static pattern (lower, upper), lower and upper speed tables start (-1: the record holds
// none of them), its first pattern, its patterns and the areas of each table: the VN's records
// by generation here, the RTV's speed records of four patterns (lower speeds in 1A to 21,
// upper speeds in 22 to 29) made alike.
struct AreaSpeedTables
{
    int subHeader;
    int speedChecks;
    int useTypes;
    int staticAreas;
    int independentChecks;
    int encoder2Lower;
    int encoder2Upper;
    int lower;
    int upper;
    int firstPattern;
    int patterns;
    int areas;
};
constexpr int RtvSpeedFirst = 0x1A;
constexpr int RtvSpeedRecords = 16;
constexpr int RtvAreas = 176;
constexpr int RtvPatternsARecord = 4;
constexpr AreaSpeedTables AreaSpeedTablesOfRecords[] = {
    { 0x08, 12, 20, 28, -1, -1, -1, 36, 36 + 4 * 32 * HeldCellWidth, 0, 4, 32 },
    { 0x0B, 14, 30, 46, -1, -1, -1, 62, 62 + 8 * 32 * HeldCellWidth, 0, 8, 32 },
    { 0x15, 14, 30, 46, 62, 78, 110, -1, -1, 0, 8, 128 },
    { 0x16, -1, -1, -1, -1, -1, -1, 0, -1, 0, 8, 128 },
    { 0x17, -1, -1, -1, -1, -1, -1, -1, 0, 0, 8, 128 },
};

// The general records of the VNQ and the RTVQ (1A).
constexpr int GeneralRecord = 0x1A;
// The VNQ's: its header (the input on, encoders 3 and 4 used, the pattern count, the side of
// encoders 3 and 4, their terminals, the vehicle width, ...), the eight use types (one
// character each), static areas, speed checks, angular checks and independent checks (one
// character each), then twelve blocks of eight limits: static, angular, encoders 1 to 4, each
// lower then upper.
constexpr int VnqPatterns = 8;
constexpr int VnqUseTypes = 30;
constexpr int VnqStaticAreas = 38;
constexpr int VnqChecks = 54;
constexpr int VnqLimitBlocks = 78;
constexpr int VnqEnabled = 0;
constexpr int VnqFourEncoders = 1;
constexpr int VnqRightSide = 3;
constexpr int VnqVehicleWidth = 6;
// The RTVQ's: its header (the input on, its signals on the hardware inputs, the area switching,
// encoders 3 and 4 used, the pattern count, their side, the vehicle width, ...), then one
// record of 123 characters a pattern: its use, static area, eight checks of one character and
// fourteen pairs of limits.
constexpr int RtvqEnabled = 0;
constexpr int RtvqHardwareInputs = 1;
constexpr int RtvqFourEncoders = 3;
constexpr int RtvqRightSide = 6;
constexpr int RtvqVehicleWidth = 7;
constexpr int RtvqFirstPatternRecord = 35;
constexpr int RtvqPatternRecord = 123;
constexpr int RtvqPatternChecks = 3;
constexpr int RtvqPatternLimits = 11;
constexpr int RtvqPatternChecksCount = 8;

// The VNQ's tables: the two-input tables of two patterns a record (1B to 1E), each 128 lower
// and 128 upper speeds, then 128 areas, by entry; the four-input tables of one pattern a record
// (1F to 22): 128 upper and 128 lower speeds, 15 lower and 15 upper angular speeds, then the
// area grid of 15 cells a speed row.
constexpr int VnqTwoInputFirst = 0x1B;
constexpr int VnqTwoInputLast = 0x1E;
constexpr int VnqFourInputFirst = 0x1F;
constexpr int VnqFourInputLast = 0x22;
constexpr int VnqRows = 128;
constexpr int VnqTwoInputPatternLength = VnqRows * (2 * HeldCellWidth + HeldAreaWidth);
constexpr int AngularRows = 15;

// The RTVQ's tables: velocity tables of eight patterns a record (1B to 1E the lower limits of
// encoders 1 and 2 or the upper of four encoders, 1F to 22 the others), the angular tables of
// every pattern (23: lower, then upper), the areas of encoders 1 and 2 of sixteen patterns a
// record (24, 25), and the area grid of one pattern a record (26 to 45), 15 cells a row.
constexpr int RtvqVelocityFirst = 0x1B;
constexpr int RtvqVelocityLast = 0x22;
constexpr int RtvqVelocityPatterns = 8;
constexpr int RtvqAngular = 0x23;
constexpr int RtvqTwoInputAreasFirst = 0x24;
constexpr int RtvqTwoInputAreasLast = 0x25;
constexpr int RtvqTwoInputAreaPatterns = 16;
constexpr int RtvqGridFirst = 0x26;
constexpr int RtvqGridLast = 0x45;
constexpr int RtvqPatterns = 32;
constexpr int RtvqRows = 176;

// The pattern switches areas by speed, in the count, with the input on.
bool switchesBySpeed(const EncoderInputSetting &encoder, int index,
                     const EncoderPatternSetting &pattern)
{
    return encoder.enabled() && index < encoder.patternCount() && pattern.type() == EncoderInput;
}

void insertCells(QSet<int> *taken, int start, int count, int width)
{
    for (int cell = 0; cell < count; ++cell)
        taken->insert(start + cell * width);
}

// A pattern's cells of one area speed table: every one of a pattern by speed, the cell of a
// static pattern's area where it holds a limit.
void takeAreaSpeeds(const AreaSpeedTables &tables, const EncoderInputSetting &encoder,
                    QSet<int> *taken)
{
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    for (int slot = 0; slot < tables.patterns; ++slot) {
        const int p = tables.firstPattern + slot;
        if (p >= patterns.size())
            break;
        const EncoderPatternSetting &pattern = patterns.at(p);
        if (!HeldEncoderCells::writtenFromPattern(encoder, p, pattern,
                                                  HeldEncoderCells::PatternValues))
            continue;
        if (tables.useTypes >= 0)
            taken->insert(tables.useTypes + slot * HeldAreaWidth);
        // A static pattern's own fields: its area, its checks, and the limits of encoder 2
        // while its independent check uses them.
        if (pattern.type() == StaticInput) {
            for (const int start :
                 { tables.staticAreas, tables.speedChecks, tables.independentChecks }) {
                if (start >= 0)
                    taken->insert(start + slot * HeldAreaWidth);
            }
            for (const int start : { tables.encoder2Lower, tables.encoder2Upper }) {
                if (start >= 0 && pattern.checkIndepend())
                    taken->insert(start + slot * HeldCellWidth);
            }
        }
        for (const bool lower : { true, false }) {
            const int start = lower ? tables.lower : tables.upper;
            if (start < 0)
                continue;
            const int first = start + slot * tables.areas * HeldCellWidth;
            if (pattern.type() == EncoderInput) {
                insertCells(taken, first, tables.areas, HeldCellWidth);
            } else if (pattern.type() == StaticInput) {
                const long limit = lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                                         : pattern.independ1_or_Static12_ToSpeed_2Input();
                const int area = pattern.staticArea();
                if (limit != EncoderInputSetting::DEFAULT_ENCODER_SPEED && area >= 0
                    && area < tables.areas)
                    taken->insert(first + area * HeldCellWidth);
            }
        }
    }
}

bool takenPart(const EncoderInputSetting &encoder, int p, HeldEncoderCells::PatternPart part)
{
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    return p >= 0 && p < patterns.size()
        && HeldEncoderCells::writtenFromPattern(encoder, p, patterns.at(p), part);
}

// A grid of rows by 15 cells: the cells within the pattern's bands.
void takeGrid(const EncoderInputSetting &encoder, int p, int start, int rows, QSet<int> *taken)
{
    if (!takenPart(encoder, p, HeldEncoderCells::AreaGrid))
        return;
    const EncoderPatternSetting pattern = encoder.patterns().at(p);
    const int speedRows = qMin(rows, pattern.speeds4Input().size());
    const int angularRows = qMin(AngularRows, pattern.angularSpeeds4Input().size());
    for (int row = 0; row < speedRows; ++row)
        insertCells(taken, start + row * AngularRows * HeldAreaWidth, angularRows, HeldAreaWidth);
}

// The VNQ's limit blocks a write takes from a static pattern in the count: static, angular,
// encoders 1 to 4, as it writes them (the static block and encoder 1's hold the limits of two
// encoders by the pattern's checks).
bool vnqBlockWritten(int block, const EncoderPatternSetting &pattern, bool four)
{
    const bool speed = pattern.checkSpeed();
    const bool independent = pattern.checkIndepend();
    switch (block) {
    case 0:
        return speed && (four || !independent);
    case 1:
        return four && pattern.checkAngularSpeed();
    case 2:
    case 3:
        return independent && (four || speed);
    default:
        return independent && four;
    }
}

// The VNQ's general record: the input's own switches, and the right side and the width of
// encoders 3 and 4 while they are used; of each pattern in the count its use, and of a static
// one its area, checks and the limits its checks use.
void takeVnqGeneral(const EncoderInputSetting &encoder, QSet<int> *taken)
{
    const bool four = encoder.encoder34Use();
    taken->insert(VnqEnabled);
    taken->insert(VnqFourEncoders);
    if (four) {
        taken->insert(VnqRightSide);
        taken->insert(VnqVehicleWidth);
    }
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    for (int p = 0; p < qMin(VnqPatterns, patterns.size()); ++p) {
        if (!takenPart(encoder, p, HeldEncoderCells::PatternValues))
            continue;
        taken->insert(VnqUseTypes + p);
        const EncoderPatternSetting &pattern = patterns.at(p);
        if (pattern.type() != StaticInput)
            continue;
        taken->insert(VnqStaticAreas + p * HeldAreaWidth);
        taken->insert(VnqChecks + p);
        if (four)
            taken->insert(VnqChecks + VnqPatterns + p);
        taken->insert(VnqChecks + 2 * VnqPatterns + p);
        for (int block = 0; block < 6; ++block) {
            if (!vnqBlockWritten(block, pattern, four))
                continue;
            for (const int half : { 0, 1 })
                taken->insert(VnqLimitBlocks + (2 * block + half) * VnqPatterns * HeldCellWidth
                              + p * HeldCellWidth);
        }
    }
}

// The RTVQ's checks of a static pattern, in the order of its record, each with whether a write
// takes it (the sensor's own checks count only with its hardware inputs).
struct RtvqChecks
{
    bool taken[RtvqPatternChecksCount];
    bool on[RtvqPatternChecksCount];
};

RtvqChecks rtvqChecksOf(const EncoderPatternSetting &p, bool hardware)
{
    const bool fixed = p.type() == StaticInput;
    const bool own = fixed && hardware;
    return { { own, fixed, fixed, own, fixed, fixed, own, fixed },
             { own && p.checkSpeed(), fixed && p.fsoeVelocityMonitoringEncoderCheck(),
               fixed && p.fsoeVelocityMonitoringMainDeviceCheck(), own && p.checkAngularSpeed(),
               fixed && p.fsoeAngularVelocityMonitoringEncoderCheck(),
               fixed && p.fsoeAngularVelocityMonitoringMainDeviceCheck(), own && p.checkIndepend(),
               fixed && p.fsoeIndependMonitoringCheck() } };
}

// Whether a write takes each of the RTVQ's fourteen pairs of limits of a pattern from it, in
// the order of its record: static, the FSoE velocity of the encoders and of the main device,
// static angular, the FSoE angular of the encoders and of the main device, encoders 1 to 4
// alone, the FSoE limits of encoders 1 to 4 (angular and encoder 3 and 4 limits only with
// encoders 3 and 4).
QVector<bool> rtvqLimitsWritten(const EncoderPatternSetting &p, bool hardware, bool four)
{
    const RtvqChecks checks = rtvqChecksOf(p, hardware);
    const bool *on = checks.on;
    return { on[0],         on[1], on[2],         on[3] && four, on[4] && four,
             on[5] && four, on[6], on[6],         on[6] && four, on[6] && four,
             on[7],         on[7], on[7] && four, on[7] && four };
}

// The RTVQ's general record: the input's own switches, and the right side and the width of
// encoders 3 and 4 while they are used; of each pattern listed its use, and of a static one its
// area, the checks and the limits a write takes.
void takeRtvqGeneral(const EncoderInputSetting &encoder, QSet<int> *taken)
{
    const bool four = encoder.encoder34Use();
    const bool hardware = encoder.hardwareInputUsed();
    for (const int header : { RtvqEnabled, RtvqHardwareInputs, RtvqFourEncoders })
        taken->insert(header);
    if (four) {
        taken->insert(RtvqRightSide);
        taken->insert(RtvqVehicleWidth);
    }
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    for (int p = 0; p < qMin(RtvqPatterns, patterns.size()); ++p) {
        if (!takenPart(encoder, p, HeldEncoderCells::PatternValues))
            continue;
        const int record = RtvqFirstPatternRecord + p * RtvqPatternRecord;
        taken->insert(record);
        const EncoderPatternSetting &pattern = patterns.at(p);
        if (pattern.type() != StaticInput)
            continue;
        taken->insert(record + 1);
        const RtvqChecks checks = rtvqChecksOf(pattern, hardware);
        for (int check = 0; check < RtvqPatternChecksCount; ++check) {
            if (checks.taken[check])
                taken->insert(record + RtvqPatternChecks + check);
        }
        const QVector<bool> limits = rtvqLimitsWritten(pattern, hardware, four);
        for (int pair = 0; pair < limits.size(); ++pair) {
            if (limits.at(pair))
                insertCells(taken, record + RtvqPatternLimits + pair * 2 * HeldCellWidth, 2,
                            HeldCellWidth);
        }
    }
}

void takeVnqTables(int subHeader, const EncoderInputSetting &encoder, QSet<int> *taken)
{
    using H = HeldEncoderCells;
    if (subHeader == GeneralRecord) {
        takeVnqGeneral(encoder, taken);
    } else if (subHeader >= VnqTwoInputFirst && subHeader <= VnqTwoInputLast) {
        for (int slot = 0; slot < 2; ++slot) {
            if (!takenPart(encoder, 2 * (subHeader - VnqTwoInputFirst) + slot, H::TwoInputBands))
                continue;
            const int start = slot * VnqTwoInputPatternLength;
            insertCells(taken, start, 2 * VnqRows, HeldCellWidth);
            insertCells(taken, start + 2 * VnqRows * HeldCellWidth, VnqRows, HeldAreaWidth);
        }
    } else if (subHeader >= VnqFourInputFirst && subHeader <= VnqFourInputLast) {
        const int p = subHeader - VnqFourInputFirst;
        if (!takenPart(encoder, p, H::FourInputBands))
            return;
        insertCells(taken, 0, 2 * VnqRows + 2 * AngularRows, HeldCellWidth);
        takeGrid(encoder, p, (2 * VnqRows + 2 * AngularRows) * HeldCellWidth, VnqRows, taken);
    }
}

void takeRtvqTables(int subHeader, const EncoderInputSetting &encoder, QSet<int> *taken)
{
    using H = HeldEncoderCells;
    const H::PatternPart bands = encoder.encoder34Use() ? H::FourInputBands : H::TwoInputBands;
    if (subHeader == GeneralRecord) {
        takeRtvqGeneral(encoder, taken);
    } else if (subHeader >= RtvqVelocityFirst && subHeader <= RtvqVelocityLast) {
        const int first = (subHeader - RtvqVelocityFirst) % 4 * RtvqVelocityPatterns;
        for (int slot = 0; slot < RtvqVelocityPatterns; ++slot) {
            if (takenPart(encoder, first + slot, bands))
                insertCells(taken, slot * RtvqRows * HeldCellWidth, RtvqRows, HeldCellWidth);
        }
    } else if (subHeader == RtvqAngular) {
        for (int p = 0; p < RtvqPatterns; ++p) {
            if (!takenPart(encoder, p, H::AngularBands))
                continue;
            for (const int half : { 0, 1 })
                insertCells(taken, (half * RtvqPatterns + p) * AngularRows * HeldCellWidth,
                            AngularRows, HeldCellWidth);
        }
    } else if (subHeader >= RtvqTwoInputAreasFirst && subHeader <= RtvqTwoInputAreasLast) {
        const int first = (subHeader - RtvqTwoInputAreasFirst) * RtvqTwoInputAreaPatterns;
        for (int slot = 0; slot < RtvqTwoInputAreaPatterns; ++slot) {
            if (takenPart(encoder, first + slot, H::TwoInputBands))
                insertCells(taken, slot * RtvqRows * HeldAreaWidth, RtvqRows, HeldAreaWidth);
        }
    } else if (subHeader >= RtvqGridFirst && subHeader <= RtvqGridLast) {
        takeGrid(encoder, subHeader - RtvqGridFirst, 0, RtvqRows, taken);
    }
}
} // namespace

bool HeldEncoderCells::writtenFromPattern(const EncoderInputSetting &encoder, int index,
                                          const EncoderPatternSetting &pattern, PatternPart part)
{
    const bool four = encoder.encoder34Use();
    switch (encoder.model()) {
    case S::VN:
        // Input E puts patterns 5 to 8 in use; the VN keeps no tables of four encoders.
        return (part == PatternValues || part == TwoInputBands)
            && index < (encoder.inputEEnabled() ? 8 : 4);
    case S::VNQ:
    case S::RTVQ:
        // The general record carries the use and static area of every pattern in the count
        // (RTVQ: of every pattern listed); a pattern's tables count only while the sensor
        // switches by them, on the encoders in use.
        if (part == PatternValues)
            return encoder.model() == S::RTVQ || index < encoder.patternCount();
        if (!switchesBySpeed(encoder, index, pattern))
            return false;
        return part == TwoInputBands ? !four : four;
    case S::RTV:
        return part == PatternValues || part == TwoInputBands;
    default:
        return true;
    }
}

bool HeldEncoderCells::limitsKeptAsHeld(const EncoderInputSetting &encoder, int index,
                                        const EncoderPatternSetting &pattern, PatternLimits limits)
{
    const bool fixed = pattern.type() == StaticInput;
    const bool four = encoder.encoder34Use();
    switch (encoder.model()) {
    case S::VN:
        // Only the eight-pattern header of 2.4 holds encoder 2's limits of two encoders; the
        // static limits lie in the cells of the static area, which a write takes from the
        // pattern wherever it holds a limit.
        if (limits != Encoder2Limits12 || encoder.heldRecord(WiredEncoderHeader).isEmpty())
            return false;
        return !(fixed && pattern.checkIndepend()
                 && writtenFromPattern(encoder, index, pattern, PatternValues));
    case S::VNQ: {
        const bool speed = pattern.checkSpeed();
        const bool independent = pattern.checkIndepend();
        const bool counted = fixed && index < encoder.patternCount();
        switch (limits) {
        case StaticLimits12:
            return !(counted && !four && speed);
        case Encoder2Limits12:
            return !(counted && !four && independent && speed);
        case StaticLimits1234:
            return !(counted && four && speed);
        case StaticAngularLimits:
            return !(counted && four && pattern.checkAngularSpeed());
        case Encoder1Limits:
        case Encoder2Limits:
        case Encoder3Limits:
        case Encoder4Limits:
            return !(counted && four && independent);
        default:
            return false; // the VNQ's records hold no FSoE limits
        }
    }
    case S::RTVQ: {
        static const PatternLimits recordOrder[] = {
            StaticLimits1234,
            FsoeVelocityEncoderLimits,
            FsoeVelocityMainDeviceLimits,
            StaticAngularLimits,
            FsoeAngularEncoderLimits,
            FsoeAngularMainDeviceLimits,
            Encoder1Limits,
            Encoder2Limits,
            Encoder3Limits,
            Encoder4Limits,
            FsoeEncoder1Limits,
            FsoeEncoder2Limits,
            FsoeEncoder3Limits,
            FsoeEncoder4Limits,
        };
        const QVector<bool> written = rtvqLimitsWritten(pattern, encoder.hardwareInputUsed(), four);
        for (int pair = 0; pair < written.size(); ++pair) {
            if (recordOrder[pair] == limits)
                return !written.at(pair);
        }
        return false; // the limits of two encoders are the RTVQ's encoder 1 and 2 limits
    }
    default:
        return false;
    }
}

QSet<int> HeldEncoderCells::takenFromPatterns(int subHeader, const EncoderInputSetting &encoder)
{
    QSet<int> taken;
    switch (encoder.model()) {
    case S::VN:
        for (const AreaSpeedTables &tables : AreaSpeedTablesOfRecords) {
            if (tables.subHeader == subHeader)
                takeAreaSpeeds(tables, encoder, &taken);
        }
        break;
    case S::RTV:
        if (subHeader >= RtvSpeedFirst && subHeader < RtvSpeedFirst + RtvSpeedRecords) {
            const int part = subHeader - RtvSpeedFirst;
            const bool lower = part < RtvSpeedRecords / 2;
            const AreaSpeedTables tables = { subHeader,
                                             -1,
                                             -1,
                                             -1,
                                             -1,
                                             -1,
                                             -1,
                                             lower ? 0 : -1,
                                             lower ? -1 : 0,
                                             part % (RtvSpeedRecords / 2) * RtvPatternsARecord,
                                             RtvPatternsARecord,
                                             RtvAreas };
            takeAreaSpeeds(tables, encoder, &taken);
        }
        break;
    case S::VNQ:
        takeVnqTables(subHeader, encoder, &taken);
        break;
    case S::RTVQ:
        takeRtvqTables(subHeader, encoder, &taken);
        break;
    default:
        break;
    }
    return taken;
}
