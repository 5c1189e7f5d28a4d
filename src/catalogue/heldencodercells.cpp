#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"
#include "settings/sensortypeinformation.h"

namespace {
constexpr int HeldCellWidth = 4;
constexpr int HeldAreaWidth = 2;

// Where a record's use types, static areas, lower and upper speed tables start (-1: the record
// holds none of them), its patterns and the areas of each table, and whether input E puts
// patterns 5 to 8 in use.
struct WiredSpeedTables
{
    int subHeader;
    int useTypes;
    int staticAreas;
    int lower;
    int upper;
    int patterns;
    int areas;
    bool inputE;
};
// The VNQ's two-input tables: two patterns a record (sub-headers 1B to 1E), each 128 lower and
// 128 upper speeds, then 128 areas, by entry.
constexpr int VnqTwoInputFirst = 0x1B;
constexpr int VnqTwoInputLast = 0x1E;
constexpr int VnqTwoInputRows = 128;
constexpr int VnqTwoInputPatternLength = VnqTwoInputRows * (2 * HeldCellWidth + HeldAreaWidth);

// A VNQ pattern's two-input table is the configuration's while the sensor switches by it: the
// input on, encoders 1 and 2 alone, the pattern in the count and by speed.
void takeVnqTwoInputTables(int subHeader, const EncoderInputSetting &encoder, QSet<int> *taken)
{
    if (subHeader < VnqTwoInputFirst || subHeader > VnqTwoInputLast || !encoder.enabled()
        || encoder.encoder34Use())
        return;
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    const int first = 2 * (subHeader - VnqTwoInputFirst);
    for (int slot = 0; slot < 2; ++slot) {
        const int p = first + slot;
        if (p >= encoder.patternCount() || p >= patterns.size()
            || patterns.at(p).type() != EncoderInput)
            continue;
        const int start = slot * VnqTwoInputPatternLength;
        for (int at = 0; at < 2 * VnqTwoInputRows * HeldCellWidth; at += HeldCellWidth)
            taken->insert(start + at);
        for (int row = 0; row < VnqTwoInputRows; ++row)
            taken->insert(start + 2 * VnqTwoInputRows * HeldCellWidth + row * HeldAreaWidth);
    }
}

constexpr WiredSpeedTables WiredSpeedTablesOfRecords[] = {
    { 0x08, 20, 28, 36, 36 + 4 * 32 * HeldCellWidth, 4, 32, false },
    { 0x0B, 30, 46, 62, 62 + 8 * 32 * HeldCellWidth, 8, 32, true },
    { 0x15, 30, 46, -1, -1, 8, 128, true },
    { 0x16, -1, -1, 0, -1, 8, 128, true },
    { 0x17, -1, -1, -1, 0, 8, 128, true },
};
} // namespace

QSet<int> HeldEncoderCells::takenFromPatterns(int subHeader, const EncoderInputSetting &encoder)
{
    QSet<int> taken;
    if (encoder.model() == SensorTypeInformation::VNQ) {
        takeVnqTwoInputTables(subHeader, encoder, &taken);
        return taken;
    }
    for (const WiredSpeedTables &tables : WiredSpeedTablesOfRecords) {
        if (tables.subHeader != subHeader)
            continue;
        const QVector<EncoderPatternSetting> patterns = encoder.patterns();
        const int inUse = tables.inputE && encoder.inputEEnabled() ? tables.patterns
                                                                   : qMin(4, tables.patterns);
        for (int p = 0; p < inUse && p < patterns.size(); ++p) {
            const EncoderPatternSetting &pattern = patterns.at(p);
            // The use of a pattern in use is the configuration's, which its own range names.
            if (tables.useTypes >= 0)
                taken.insert(tables.useTypes + p * HeldAreaWidth);
            // A static pattern's area is the configuration's, which its own range names.
            if (pattern.type() == StaticInput && tables.staticAreas >= 0)
                taken.insert(tables.staticAreas + p * HeldAreaWidth);
            for (const bool lower : { true, false }) {
                const int start = lower ? tables.lower : tables.upper;
                if (start < 0)
                    continue;
                const int first = start + p * tables.areas * HeldCellWidth;
                if (pattern.type() == EncoderInput) {
                    for (int area = 0; area < tables.areas; ++area)
                        taken.insert(first + area * HeldCellWidth);
                } else if (pattern.type() == StaticInput) {
                    const long limit = lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                                             : pattern.independ1_or_Static12_ToSpeed_2Input();
                    const int area = pattern.staticArea();
                    if (limit != EncoderInputSetting::DEFAULT_ENCODER_SPEED && area >= 0
                        && area < tables.areas)
                        taken.insert(first + area * HeldCellWidth);
                }
            }
        }
    }
    return taken;
}
