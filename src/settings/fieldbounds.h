#ifndef FIELDBOUNDS_H
#define FIELDBOUNDS_H

// The bounds of the fields whose editors the pages build themselves, as the catalogue
// describes none: written here once, the editors take them and the range rule
// (SettingFieldRanges) reads the same.
namespace FieldBounds {

struct Bounds
{
    int minimum;
    int maximum;

    // The codes of a choice from 0: its number of entries.
    constexpr int count() const { return maximum - minimum + 1; }
    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
};

enum Field {
    ReferenceTolerance, // mm
    ReferenceResponseTime, // 0 one second, 1 the operating area's, 2 to 67 code x 30 + 20 ms
    InterlockDelay, // codes of 1 to 6 seconds
    FsoeAddress,
    UdpPort,
    UdpInterval,
    AreaInputDelay, // codes of 30 ms, 120 ms, 270 ms, 1 s and 2 s
    EdmOnDelay, // codes of 90, 120 and 300 ms
    EdmOffDelay, // codes of 300, 330 and 360 ms
    ContaminationWarning, // low, medium, high
    EncoderPulse, // counts per cm
    EncoderTolerance, // percent, where the catalogue gives no maximum of its own
    AgvWidth, // cm
    ScanSkipCount, // scans an area skips
    EncoderSpeed, // cm/s, either way: the fastest pulse count's limit
    EncoderAngularSpeed, // deg/s, either way
    EncoderPatternUse, // not used, static input, encoder input
    FieldCount
};

struct Row
{
    Field field;
    Bounds bounds;
};
// One row a field, in the order of Field: the compiler checks both below, so a field added
// without its row, or a row out of place, does not build.
constexpr Row FieldTable[] = {
    { ReferenceTolerance, { 100, 10000 } },
    { ReferenceResponseTime, { 0, 67 } },
    { InterlockDelay, { 0, 5 } },
    { FsoeAddress, { 1, 65535 } },
    { UdpPort, { 0, 65535 } },
    { UdpInterval, { 0, 255 } },
    { AreaInputDelay, { 0, 4 } },
    { EdmOnDelay, { 0, 2 } },
    { EdmOffDelay, { 0, 2 } },
    { ContaminationWarning, { 0, 2 } },
    { EncoderPulse, { 50, 1000 } },
    { EncoderTolerance, { 0, 80 } },
    { AgvWidth, { 10, 500 } },
    { ScanSkipCount, { 0, 3 } },
    { EncoderSpeed, { -2000, 2000 } },
    { EncoderAngularSpeed, { -360, 360 } },
    { EncoderPatternUse, { 0, 2 } },
};
constexpr int RowCount = int(sizeof(FieldTable) / sizeof(FieldTable[0]));

// Whether the rows of a table stand one a field in the order of Field, each with a minimum not
// above its maximum.
template<int Rows> constexpr bool rowsStandInFieldOrder(const Row (&rows)[Rows])
{
    if (Rows != FieldCount)
        return false;
    for (int index = 0; index < Rows; ++index) {
        if (int(rows[index].field) != index
            || rows[index].bounds.minimum > rows[index].bounds.maximum)
            return false;
    }
    return true;
}
static_assert(RowCount == FieldCount, "every field has its row in FieldTable");
static_assert(rowsStandInFieldOrder(FieldTable),
              "the rows of FieldTable stand in the order of Field, each a range");

constexpr Bounds of(Field field)
{
    return FieldTable[field].bounds;
}

// The widths of the general texts as the pages give them, in characters.
constexpr int ProductIdentityWidth = 64;
constexpr int UserNameWidth = 50;

} // namespace FieldBounds

#endif // FIELDBOUNDS_H
