#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"
#include "settings/sensortypeinformation.h"

namespace {
using S = SensorTypeInformation;
constexpr int HeldCellWidth = 4;
constexpr int HeldAreaWidth = 2;

// Where a record's use types, static areas, lower and upper speed tables start (-1: the record
// holds none of them), its first pattern, its patterns and the areas of each table: the VN's
// records by generation here, the RTV's speed records of four patterns (lower speeds in 1A to
// 21, upper speeds in 22 to 29) made alike.
struct AreaSpeedTables
{
    int subHeader;
    int useTypes;
    int staticAreas;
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
    { 0x08, 20, 28, 36, 36 + 4 * 32 * HeldCellWidth, 0, 4, 32 },
    { 0x0B, 30, 46, 62, 62 + 8 * 32 * HeldCellWidth, 0, 8, 32 },
    { 0x15, 30, 46, -1, -1, 0, 8, 128 },
    { 0x16, -1, -1, 0, -1, 0, 8, 128 },
    { 0x17, -1, -1, -1, 0, 0, 8, 128 },
};

// The general records of the VNQ and the RTVQ (1A): where the use type of the first pattern
// lies, how far apart the patterns' use types lie, and where the static area of a pattern lies
// from its use type (VNQ: the eight use types, one character each, then the static areas).
struct GeneralPatternFields
{
    int model;
    int firstUseType;
    int patternStep;
    int staticAreaStep;
    int staticAreaFromUseType;
};
constexpr int GeneralRecord = 0x1A;
constexpr GeneralPatternFields GeneralPatternFieldsOfModels[] = {
    { S::VNQ, 30, 1, 2, 8 },
    { S::RTVQ, 35, 123, 123, 1 },
};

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
        if (pattern.type() == StaticInput && tables.staticAreas >= 0)
            taken->insert(tables.staticAreas + slot * HeldAreaWidth);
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

// The use type of every pattern the general record takes from the patterns, and the static
// area of each such static pattern.
void takeGeneralPatternFields(const EncoderInputSetting &encoder, QSet<int> *taken)
{
    for (const GeneralPatternFields &fields : GeneralPatternFieldsOfModels) {
        if (fields.model != encoder.model())
            continue;
        const QVector<EncoderPatternSetting> patterns = encoder.patterns();
        for (int p = 0; p < patterns.size(); ++p) {
            if (!takenPart(encoder, p, HeldEncoderCells::PatternValues))
                continue;
            const int useType = fields.firstUseType + p * fields.patternStep;
            taken->insert(useType);
            if (patterns.at(p).type() == StaticInput)
                taken->insert(fields.firstUseType + fields.staticAreaFromUseType
                              + p * fields.staticAreaStep);
        }
    }
}

void takeVnqTables(int subHeader, const EncoderInputSetting &encoder, QSet<int> *taken)
{
    using H = HeldEncoderCells;
    if (subHeader == GeneralRecord) {
        takeGeneralPatternFields(encoder, taken);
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
        takeGeneralPatternFields(encoder, taken);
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
            const AreaSpeedTables tables = { subHeader, -1, -1, lower ? 0 : -1,
                                             lower ? -1 : 0, part % (RtvSpeedRecords / 2) * RtvPatternsARecord,
                                             RtvPatternsARecord, RtvAreas };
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
