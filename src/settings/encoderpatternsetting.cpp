/*
 * Gives one encoder pattern its value behaviour and its change handling. Copying, assignment,
 * comparison and init() all go through fields(), the header's tuple of references, so they cover
 * the same set of members. Setters that replace a whole value store it through storeIfChanged and
 * emit only when that reports a change, while the band list setters resize a table, write one
 * field per band and emit unconditionally. The size setters and the grid setters change data
 * without a signal. Divisor counts and table lengths are separate state: setting one leaves the
 * other as it is.
 */
#include "encoderpatternsetting.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

namespace {
using SpeedTable = EncoderPatternSetting::SpeedTable;

// Brings a table to exactly size bands and leaves the leading ones untouched. Going from 2 bands
// to 4 keeps bands 0 and 1 and appends two default ones; going from 4 to 2 drops bands 2 and 3.
void resizeTable(SpeedTable &table, int size)
{
    // A negative size counts as 0 and empties the table, so resize() never receives a negative
    // number.
    size = qMax(size, 0);
    if (table.size() > size)
        table.resize(size);
    while (table.size() < size)
        table.append(EncoderSpeedArgs());
}

// Shared core of the band list setters: the length of the caller's list becomes the length of the
// table, then write runs once per index in ascending order. It gets the band by reference and
// changes one field, so a band that already existed keeps its other fields.
template<typename Write> void writeTable(SpeedTable &table, int size, Write write)
{
    // Resizing comes first because table[i] below is valid only for indexes the table already has.
    resizeTable(table, size);
    for (int i = 0; i < size; ++i)
        write(table[i], i);
}
} // namespace

// Members are initialised in the order the header declares them, whatever the order written here,
// so keep this list in step with the declarations. Arguments are stored as given, without a range
// check.
EncoderPatternSetting::EncoderPatternSetting(
    QObject *parent, UseType type, int staticArea, bool checkSpeed, bool checkIndepend,
    bool checkAngularSpeed, long independ1_or_Static12_FromSpeed_2Input,
    long independ1_or_Static12_ToSpeed_2Input, long independ2_FromSpeed_2Input,
    long independ2_ToSpeed_2Input, long static1234_FromSpeed_4Input, long static1234_ToSpeed_4Input,
    long independ1_FromSpeed_4Input, long independ1_ToSpeed_4Input, long independ2_FromSpeed_4Input,
    long independ2_ToSpeed_4Input, long independ3_FromSpeed_4Input, long independ3_ToSpeed_4Input,
    long independ4_FromSpeed_4Input, long independ4_ToSpeed_4Input,
    int staticAngularFromSpeed_4Input, int staticAngularToSpeed_4Input, int divisorCount,
    int rowDivisorCount, int columnDivisorCount, const SpeedTable &speeds,
    const SpeedTable &speeds4Input, const SpeedTable &angularSpeeds4Input,
    const AreaGrid &selectAreas4Input, const QString &patternComment,
    bool fsoeVelocityMonitoringEncoderCheck, bool fsoeVelocityMonitoringMainDeviceCheck,
    long fsoeVelocityMonitoring_Encoder_From, long fsoeVelocityMonitoring_Encoder_To,
    long fsoeVelocityMonitoring_MainDevice_From, long fsoeVelocityMonitoring_MainDevice_To,
    bool fsoeIndependMonitoringCheck, long fsoeIndepend_Encoder1_From,
    long fsoeIndepend_Encoder1_To, long fsoeIndepend_Encoder2_From, long fsoeIndepend_Encoder2_To,
    long fsoeIndepend_Encoder3_From, long fsoeIndepend_Encoder3_To, long fsoeIndepend_Encoder4_From,
    long fsoeIndepend_Encoder4_To, bool fsoeAngularVelocityMonitoringEncoderCheck,
    bool fsoeAngularVelocityMonitoringMainDeviceCheck,
    long fsoeAngularVelocityMonitoring_Encoder_From, long fsoeAngularVelocityMonitoring_Encoder_To,
    long fsoeAngularVelocityMonitoring_MainDevice_From,
    long fsoeAngularVelocityMonitoring_MainDevice_To)
    : QObject(parent),
      m_type(type),
      m_patternComment(patternComment),
      m_staticArea(staticArea),
      m_checkSpeed(checkSpeed),
      m_checkIndepend(checkIndepend),
      m_checkAngularSpeed(checkAngularSpeed),
      m_independ1_or_Static12_FromSpeed_2Input(independ1_or_Static12_FromSpeed_2Input),
      m_independ1_or_Static12_ToSpeed_2Input(independ1_or_Static12_ToSpeed_2Input),
      m_independ2_FromSpeed_2Input(independ2_FromSpeed_2Input),
      m_independ2_ToSpeed_2Input(independ2_ToSpeed_2Input),
      m_static1234_FromSpeed_4Input(static1234_FromSpeed_4Input),
      m_static1234_ToSpeed_4Input(static1234_ToSpeed_4Input),
      m_independ1_FromSpeed_4Input(independ1_FromSpeed_4Input),
      m_independ1_ToSpeed_4Input(independ1_ToSpeed_4Input),
      m_independ2_FromSpeed_4Input(independ2_FromSpeed_4Input),
      m_independ2_ToSpeed_4Input(independ2_ToSpeed_4Input),
      m_independ3_FromSpeed_4Input(independ3_FromSpeed_4Input),
      m_independ3_ToSpeed_4Input(independ3_ToSpeed_4Input),
      m_independ4_FromSpeed_4Input(independ4_FromSpeed_4Input),
      m_independ4_ToSpeed_4Input(independ4_ToSpeed_4Input),
      m_staticAngularFromSpeed_4Input(staticAngularFromSpeed_4Input),
      m_staticAngularToSpeed_4Input(staticAngularToSpeed_4Input),
      m_fsoeVelocityMonitoringEncoderCheck(fsoeVelocityMonitoringEncoderCheck),
      m_fsoeVelocityMonitoringMainDeviceCheck(fsoeVelocityMonitoringMainDeviceCheck),
      m_fsoeVelocityMonitoring_Encoder_From(fsoeVelocityMonitoring_Encoder_From),
      m_fsoeVelocityMonitoring_Encoder_To(fsoeVelocityMonitoring_Encoder_To),
      m_fsoeVelocityMonitoring_MainDevice_From(fsoeVelocityMonitoring_MainDevice_From),
      m_fsoeVelocityMonitoring_MainDevice_To(fsoeVelocityMonitoring_MainDevice_To),
      m_fsoeIndependMonitoringCheck(fsoeIndependMonitoringCheck),
      m_fsoeIndepend_Encoder1_From(fsoeIndepend_Encoder1_From),
      m_fsoeIndepend_Encoder1_To(fsoeIndepend_Encoder1_To),
      m_fsoeIndepend_Encoder2_From(fsoeIndepend_Encoder2_From),
      m_fsoeIndepend_Encoder2_To(fsoeIndepend_Encoder2_To),
      m_fsoeIndepend_Encoder3_From(fsoeIndepend_Encoder3_From),
      m_fsoeIndepend_Encoder3_To(fsoeIndepend_Encoder3_To),
      m_fsoeIndepend_Encoder4_From(fsoeIndepend_Encoder4_From),
      m_fsoeIndepend_Encoder4_To(fsoeIndepend_Encoder4_To),
      m_fsoeAngularVelocityMonitoringEncoderCheck(fsoeAngularVelocityMonitoringEncoderCheck),
      m_fsoeAngularVelocityMonitoringMainDeviceCheck(fsoeAngularVelocityMonitoringMainDeviceCheck),
      m_fsoeAngularVelocityMonitoring_Encoder_From(fsoeAngularVelocityMonitoring_Encoder_From),
      m_fsoeAngularVelocityMonitoring_Encoder_To(fsoeAngularVelocityMonitoring_Encoder_To),
      m_fsoeAngularVelocityMonitoring_MainDevice_From(
          fsoeAngularVelocityMonitoring_MainDevice_From),
      m_fsoeAngularVelocityMonitoring_MainDevice_To(fsoeAngularVelocityMonitoring_MainDevice_To),
      m_divisorCount(divisorCount),
      m_speeds(speeds),
      m_rowDivisorCount(rowDivisorCount),
      m_columnDivisorCount(columnDivisorCount),
      m_speeds4Input(speeds4Input),
      m_angularSpeeds4Input(angularSpeeds4Input),
      m_selectAreas4Input(selectAreas4Input)
{
    // Runs for each object built through this constructor, the temporary in init() included; the
    // copy constructor does not call it.
    registerSettingsMetaTypes();
}

// A copy takes the settings but not the QObject side: it has no parent, and signal connections and
// the object name stay with the source. Its lifetime is therefore up to whoever creates it.
EncoderPatternSetting::EncoderPatternSetting(const EncoderPatternSetting &other) : QObject(nullptr)
{
    // The right side is a tuple of const references, so the tuple assignment writes each value
    // straight into the matching member. The numbers and flags have no value before this line, so
    // nothing may read them earlier.
    fields(*this) = fields(other);
}

// Overwrites the settings and leaves parent and connections alone. No signal is emitted, so
// anything that follows the change signals does not learn of the new values from here.
EncoderPatternSetting &EncoderPatternSetting::operator=(const EncoderPatternSetting &other)
{
    if (this != &other)
        fields(*this) = fields(other);
    return *this;
}

// Compares settings only; parent, object name and connections do not count. Two patterns with the
// same limits but different comments are unequal, since the comment is one of the fields.
bool EncoderPatternSetting::operator==(const EncoderPatternSetting &other) const
{
    return fields(*this) == fields(other);
}

// Builds a temporary with the starting values and copies it over this object. The arguments left
// out at the end take the constructor's defaults, which clears the comment and switches the FSoE
// checks off. The grid cell becomes (-2000, 2000, 0), unlike the (2000, -2000, 255) of a newly
// built pattern.
void EncoderPatternSetting::init()
{
    // A fresh pattern with this object's divisor counts.
    const EncoderPatternSetting initial(
        nullptr, NotUsed, 0, true, false, false, DefaultLowSpeed, DefaultHighSpeed, DefaultLowSpeed,
        DefaultHighSpeed, DefaultLowSpeed, DefaultHighSpeed, DefaultLowSpeed, DefaultHighSpeed,
        DefaultLowSpeed, DefaultHighSpeed, DefaultLowSpeed, DefaultHighSpeed, DefaultLowSpeed,
        DefaultHighSpeed, DefaultLowAngularSpeed, DefaultHighAngularSpeed, m_divisorCount,
        m_rowDivisorCount, m_columnDivisorCount, defaultSpeeds(), defaultSpeeds4Input(),
        defaultAngularSpeeds4Input(), initialAreaGrid());
    // The counts survive because they were passed into the temporary. Each table and the grid now
    // hold a single band or cell, even where a kept count is 4.
    fields(*this) = fields(initial);
}

// Reads the 2-input table only. Index i here, in highSpeeds() and in selectAreas() means the same
// band, as long as the table is not changed between the calls.
QList<long> EncoderPatternSetting::lowSpeeds() const
{
    QList<long> speeds;
    for (const EncoderSpeedArgs &band : m_speeds)
        speeds.append(band.fromSpeed());
    return speeds;
}

QList<long> EncoderPatternSetting::highSpeeds() const
{
    QList<long> speeds;
    for (const EncoderSpeedArgs &band : m_speeds)
        speeds.append(band.toSpeed());
    return speeds;
}

// Bands without an area appear as 255, which keeps the list aligned with the bands.
QList<int> EncoderPatternSetting::selectAreas() const
{
    QList<int> areas;
    for (const EncoderSpeedArgs &band : m_speeds)
        areas.append(band.area());
    return areas;
}

// Converts row by row and keeps the cells whole, speeds included. Handing the result to the QList
// overload of setSelectAreas4InputList() carries over the areas only.
QList<QList<EncoderSpeedArgs>> EncoderPatternSetting::selectAreas4InputList() const
{
    QList<QList<EncoderSpeedArgs>> grid;
    for (const QVector<EncoderSpeedArgs> &row : m_selectAreas4Input)
        grid.append(row.toList());
    return grid;
}

// One search serves both layouts but gets different input. Two bands of 255 in the 2-input table
// return 255, while a grid row of 5, 255, 255, 6 is reduced to 5, 6 and counts as free of repeats.
int EncoderPatternSetting::areaSelectedTwice(bool fourInputs) const
{
    // An entry is a repeat when its value first occurs at an earlier index. For 3, 7, 7, 3 the
    // loop stops at index 2, where indexOf(7) gives 1, so the result is 7 and not 3. An empty list
    // gives -1.
    const auto twiceIn = [](const QList<int> &areas) {
        for (int at = 0; at < areas.size(); ++at) {
            if (areas.indexOf(areas.at(at)) != at)
                return areas.at(at);
        }
        return -1;
    };
    if (!fourInputs)
        return twiceIn(selectAreas());
    for (const QVector<EncoderSpeedArgs> &row : m_selectAreas4Input) {
        // Starting a new list for each row is what lets the same area appear in several rows.
        QList<int> areas;
        for (const EncoderSpeedArgs &cell : row) {
            if (cell.area() != NoArea)
                areas.append(cell.area());
        }
        const int twice = twiceIn(areas);
        // Area 0 is a real result, so the comparison has to include 0.
        if (twice >= 0)
            return twice;
    }
    return -1;
}

// Rows of 3, 255 and 7, 3 give the list 3, 7. The grid is walked row by row, so the order follows
// the first appearance of each area.
QList<int> EncoderPatternSetting::usedAreas4Input() const
{
    QList<int> areas;
    for (const QVector<EncoderSpeedArgs> &row : m_selectAreas4Input) {
        for (const EncoderSpeedArgs &cell : row) {
            if (cell.area() != NoArea && !areas.contains(cell.area()))
                areas.append(cell.area());
        }
    }
    return areas;
}

// The value is stored before the signal goes out, so a slot that reads type() sees the new one.
// Nothing is emitted when storeIfChanged reports no change, which ends the exchange when an editor
// writes a received value back.
void EncoderPatternSetting::setType(UseType type)
{
    if (storeIfChanged(m_type, type))
        emit typeChanged(type);
}

void EncoderPatternSetting::setPatternComment(QString comment)
{
    if (storeIfChanged(m_patternComment, comment))
        emit patternCommentChanged(m_patternComment);
}

void EncoderPatternSetting::setStaticArea(int staticArea)
{
    if (storeIfChanged(m_staticArea, staticArea))
        emit staticAreaChanged(staticArea);
}

void EncoderPatternSetting::setCheckSpeed(bool checkSpeed)
{
    if (storeIfChanged(m_checkSpeed, checkSpeed))
        emit checkSpeedChanged(checkSpeed);
}

void EncoderPatternSetting::setCheckIndepend(bool checkIndepend)
{
    if (storeIfChanged(m_checkIndepend, checkIndepend))
        emit checkIndependChanged(checkIndepend);
}

void EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input(long speed)
{
    if (storeIfChanged(m_independ1_or_Static12_FromSpeed_2Input, speed))
        emit fromSpeed1Changed(speed);
}

void EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input(long speed)
{
    if (storeIfChanged(m_independ1_or_Static12_ToSpeed_2Input, speed))
        emit toSpeed1Changed(speed);
}

void EncoderPatternSetting::setIndepend2_FromSpeed_2Input(long speed)
{
    if (storeIfChanged(m_independ2_FromSpeed_2Input, speed))
        emit fromSpeed2Changed(speed);
}

void EncoderPatternSetting::setIndepend2_ToSpeed_2Input(long speed)
{
    if (storeIfChanged(m_independ2_ToSpeed_2Input, speed))
        emit toSpeed2Changed(speed);
}

// Stores the number only; m_speeds keeps its length until a table setter changes it.
void EncoderPatternSetting::setDivisorCount(int count)
{
    if (storeIfChanged(m_divisorCount, count))
        emit divisorCountChanged(count);
}

// The signal carries the row count here, not m_divisorCount.
void EncoderPatternSetting::setRowDivisorCount(int count)
{
    if (storeIfChanged(m_rowDivisorCount, count))
        emit divisorCountChanged(count);
}

void EncoderPatternSetting::setColumnDivisorCount(int count)
{
    if (storeIfChanged(m_columnDivisorCount, count))
        emit divisorCountChanged(count);
}

// Replaces whole bands, areas included, whereas setLowSpeeds() and its siblings write one field
// and keep the rest.
void EncoderPatternSetting::setSpeeds(QVector<EncoderSpeedArgs> speeds)
{
    if (storeIfChanged(m_speeds, speeds))
        emit speedsChanged(m_speeds);
}

void EncoderPatternSetting::setSpeeds4Input(QVector<EncoderSpeedArgs> speeds)
{
    if (storeIfChanged(m_speeds4Input, speeds))
        emit speedsChanged(m_speeds4Input);
}

void EncoderPatternSetting::setAngularSpeeds4Input(QVector<EncoderSpeedArgs> speeds)
{
    if (storeIfChanged(m_angularSpeeds4Input, speeds))
        emit speedsChanged(m_angularSpeeds4Input);
}

void EncoderPatternSetting::setSpeedArgsSize(int size)
{
    resizeTable(m_speeds, size);
}

void EncoderPatternSetting::setSpeedArgsSize4Input(int size)
{
    resizeTable(m_speeds4Input, size);
}

void EncoderPatternSetting::setAngularSpeedArgsSize4Input(int size)
{
    resizeTable(m_angularSpeeds4Input, size);
}

// The list length sets the band count. With one band (-2000, 2000, 0), the list -100, 50 gives
// (-100, 2000, 0) and (50, 2000, 0); an empty list empties the table. Nothing is compared, so a
// directly connected slot that calls this again would recurse.
void EncoderPatternSetting::setLowSpeeds(QList<long> speeds)
{
    writeTable(m_speeds, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setFromSpeed(speeds.at(i)); });
    emit speedsChanged(m_speeds);
}

// The last list decides the length: three low speeds followed by two high speeds leave two bands,
// and the third low speed is lost.
void EncoderPatternSetting::setHighSpeeds(QList<long> speeds)
{
    writeTable(m_speeds, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setToSpeed(speeds.at(i)); });
    emit speedsChanged(m_speeds);
}

void EncoderPatternSetting::setLowSpeeds4Input(QList<long> speeds)
{
    writeTable(m_speeds4Input, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setFromSpeed(speeds.at(i)); });
    emit speedsChanged(m_speeds4Input);
}

void EncoderPatternSetting::setHighSpeeds4Input(QList<long> speeds)
{
    writeTable(m_speeds4Input, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setToSpeed(speeds.at(i)); });
    emit speedsChanged(m_speeds4Input);
}

void EncoderPatternSetting::setLowAngularSpeeds4Input(QList<long> speeds)
{
    writeTable(m_angularSpeeds4Input, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setFromSpeed(speeds.at(i)); });
    emit speedsChanged(m_angularSpeeds4Input);
}

void EncoderPatternSetting::setHighAngularSpeeds4Input(QList<long> speeds)
{
    writeTable(m_angularSpeeds4Input, speeds.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setToSpeed(speeds.at(i)); });
    emit speedsChanged(m_angularSpeeds4Input);
}

// Writes into the same table as the low and high speeds, so a shorter area list also removes the
// speeds of the surplus bands.
void EncoderPatternSetting::setSelectAreas(QList<int> areas)
{
    writeTable(m_speeds, areas.size(),
               [&](EncoderSpeedArgs &band, int i) { band.setArea(areas.at(i)); });
    emit speedsChanged(m_speeds);
}

// columnSize is the number of rows, that is, the length of a column. Existing rows keep their
// cells and their width.
void EncoderPatternSetting::setAreaArgsColumnSize4Input(int columnSize)
{
    columnSize = qMax(columnSize, 0);
    if (m_selectAreas4Input.size() > columnSize)
        m_selectAreas4Input.resize(columnSize);
    // A new row starts with one default cell, however wide the others are. Calling
    // setAreaArgsRowSize4Input() afterwards brings the rows to one width.
    while (m_selectAreas4Input.size() < columnSize)
        m_selectAreas4Input.append(SpeedTable { EncoderSpeedArgs() });
}

// Acts on the rows present now and remembers no width, so it does nothing on an empty grid and has
// to follow setAreaArgsColumnSize4Input(). A size of 0 leaves rows without cells.
void EncoderPatternSetting::setAreaArgsRowSize4Input(int rowSize)
{
    for (SpeedTable &row : m_selectAreas4Input)
        resizeTable(row, rowSize);
}

// Takes the grid over whole, with the speeds of its cells and rows of unequal length.
void EncoderPatternSetting::setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>> areas)
{
    m_selectAreas4Input = areas;
}

void EncoderPatternSetting::setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>> areas)
{
    setAreaArgsColumnSize4Input(areas.size());
    // first() needs a non-empty list. For an empty one the grid already has no rows at this point.
    if (!areas.isEmpty())
        setAreaArgsRowSize4Input(areas.first().size());
    for (int row = 0; row < areas.size(); ++row) {
        SpeedTable &cells = m_selectAreas4Input[row];
        // The first row sets the width, so later rows may be longer or shorter than the grid. With
        // widths 3 and 2 the second row copies two areas and its third cell keeps the area it had;
        // extra cells of a longer row are ignored.
        const int count = qMin(cells.size(), areas.at(row).size());
        for (int cell = 0; cell < count; ++cell)
            cells[cell].setArea(areas.at(row).at(cell).area());
    }
}
