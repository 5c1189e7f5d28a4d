#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"

namespace {
constexpr int HeldCellWidth = 4;
constexpr int HeldAreaWidth = 2;

// Where a record's static areas and its lower and upper speed tables start (-1: the record holds
// none of them), its patterns and the areas of each table, and whether input E puts patterns 5
// to 8 in use.
struct WiredSpeedTables
{
    int subHeader;
    int staticAreas;
    int lower;
    int upper;
    int patterns;
    int areas;
    bool inputE;
};
constexpr WiredSpeedTables WiredSpeedTablesOfRecords[] = {
    { 0x08, 28, 36, 36 + 4 * 32 * HeldCellWidth, 4, 32, false },
    { 0x0B, 46, 62, 62 + 8 * 32 * HeldCellWidth, 8, 32, true },
    { 0x15, 46, -1, -1, 8, 128, true },
    { 0x16, -1, 0, -1, 8, 128, true },
    { 0x17, -1, -1, 0, 8, 128, true },
};
} // namespace

QSet<int> HeldEncoderCells::takenFromPatterns(int subHeader, const EncoderInputSetting &encoder)
{
    QSet<int> taken;
    for (const WiredSpeedTables &tables : WiredSpeedTablesOfRecords) {
        if (tables.subHeader != subHeader)
            continue;
        const QVector<EncoderPatternSetting> patterns = encoder.patterns();
        const int inUse = tables.inputE && encoder.inputEEnabled() ? tables.patterns
                                                                   : qMin(4, tables.patterns);
        for (int p = 0; p < inUse && p < patterns.size(); ++p) {
            const EncoderPatternSetting &pattern = patterns.at(p);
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
