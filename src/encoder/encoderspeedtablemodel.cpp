/*
 * Holds the speed bands and keeps them chained, so that each band after the first starts one above
 * the end of the one before. Public setters take a copy of the rows, change them through
 * storeFromSpeed or storeToSpeed, and let announceChanges work out which cells to report. Changes
 * to the number of rows or to the whole list use a model reset instead. Which cells can be edited
 * and which are coloured as warnings is computed from the row's position whenever the view asks.
 */
#include "encoderspeedtablemodel.h"

#include "settings/fieldchoicetexts.h"
#include "settings/fieldunittexts.h"

namespace {
const int LeftVCenter = Qt::AlignLeft | Qt::AlignVCenter;

// Both ends count as inside.
bool within(long value, long low, long high)
{
    return value >= low && value <= high;
}
} // namespace

EncoderSpeedTableModel::EncoderSpeedTableModel(QObject *parent) : QAbstractTableModel(parent)
{ }

int EncoderSpeedTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent answers 0, as Qt expects of flat models.
    return parent.isValid() ? 0 : m_rows.size();
}

int EncoderSpeedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EncoderSpeedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return QVariant();
    const EncoderSpeedArgs &args = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == FromSpeedColumn)
            return QString::number(args.fromSpeed());
        if (column == ToSpeedColumn)
            return QString::number(args.toSpeed());
        if (column == AreaColumn) {
            // The comment is appended only when there is one, which avoids a dangling dash after
            // the area text.
            const QString comment = areaComment(args.area());
            return FieldChoiceTexts::areaText(args.area())
                + (comment.isEmpty() ? QString() : QStringLiteral(" - %1").arg(comment));
        }
        break;
    // Editors get plain integers, with the area 0-based, while the display role gives formatted
    // text.
    case Qt::EditRole:
        if (column == FromSpeedColumn)
            return int(args.fromSpeed());
        if (column == ToSpeedColumn)
            return int(args.toSpeed());
        if (column == AreaColumn)
            return args.area();
        break;
    case Qt::ToolTipRole:
        if (column == AreaColumn)
            return areaComment(args.area());
        break;
    case Qt::TextAlignmentRole:
        return LeftVCenter;
    case Qt::BackgroundRole:
        if (isEditLocked(index.row(), column))
            return m_disabledColor;
        break;
    case Qt::ForegroundRole:
        if (isInDeadBand(index.row(), column))
            return m_warningColor;
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant EncoderSpeedTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // Column headers, which a language may break into lines to fit the narrow columns.
    switch (section) {
    case FromSpeedColumn:
        //: %1 the unit of the speeds.
        return tr("From velocity %1", "column header")
            .arg(FieldUnitTexts::unitOf(FieldBounds::EncoderSpeed));
    case ToSpeedColumn:
        //: %1 the unit of the speeds.
        return tr("To velocity %1", "column header")
            .arg(FieldUnitTexts::unitOf(FieldBounds::EncoderSpeed));
    case AreaColumn:
        return tr("Select area");
    default:
        return QVariant();
    }
}

Qt::ItemFlags EncoderSpeedTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A locked cell only lacks the editable flag; it can still be selected.
    if (!index.isValid() || isEditLocked(index.row(), index.column()))
        return flags;
    return flags | Qt::ItemIsEditable;
}

bool EncoderSpeedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isRow(index.row()))
        return false;
    // The setters do the chaining, so an edit in one cell may change later rows as well.
    switch (index.column()) {
    case FromSpeedColumn:
        setFromSpeed(index.row(), value.toInt());
        break;
    case ToSpeedColumn:
        setToSpeed(index.row(), value.toInt());
        break;
    case AreaColumn:
        setSelectArea(index.row(), value.toInt());
        break;
    default:
        return false;
    }
    // The setter has already reported the rows it moved; this reports the edited cell, as Qt
    // requires of a successful setData.
    emit dataChanged(index, index);
    return true;
}

long EncoderSpeedTableModel::fromSpeed(int row) const
{
    return isRow(row) ? m_rows.at(row).fromSpeed() : -1;
}

long EncoderSpeedTableModel::toSpeed(int row) const
{
    return isRow(row) ? m_rows.at(row).toSpeed() : -1;
}

int EncoderSpeedTableModel::selectArea(int row) const
{
    return isRow(row) ? m_rows.at(row).area() : -1;
}

QList<long> EncoderSpeedTableModel::fromSpeeds() const
{
    QList<long> speeds;
    for (const EncoderSpeedArgs &args : m_rows)
        speeds.append(args.fromSpeed());
    return speeds;
}

QList<long> EncoderSpeedTableModel::toSpeeds() const
{
    QList<long> speeds;
    for (const EncoderSpeedArgs &args : m_rows)
        speeds.append(args.toSpeed());
    return speeds;
}

QList<int> EncoderSpeedTableModel::selectAreas() const
{
    QList<int> areas;
    for (const EncoderSpeedArgs &args : m_rows)
        areas.append(args.area());
    return areas;
}

// The start of a later band follows from the band before it, so only row 0's start can ever be
// edited. With three rows and outer bounds locked, just the to speeds of rows 0 and 1 are open;
// unlocking adds row 0's start and row 2's end.
bool EncoderSpeedTableModel::isEditLocked(int row, int column) const
{
    switch (column) {
    case FromSpeedColumn:
        return !m_minMaxSpeedEditEnabled || row != 0;
    case ToSpeedColumn:
        return !m_minMaxSpeedEditEnabled && row == m_rows.size() - 1;
    default:
        return false;
    }
}

// Later starts are not marked themselves, so the end before them stands in. An end of -10 makes
// the next band start at -9, inside -9 to 9, which is why -10 counts too. The last row has no
// follower, so its range begins at -9.
bool EncoderSpeedTableModel::isInDeadBand(int row, int column) const
{
    if (!isRow(row))
        return false;
    const int last = m_rows.size() - 1;
    if (column == FromSpeedColumn)
        return row == 0 && within(m_rows.at(row).fromSpeed(), -9, 9);
    if (column == ToSpeedColumn)
        return within(m_rows.at(row).toSpeed(), row == last ? -9 : -10, 9);
    return false;
}

QString EncoderSpeedTableModel::areaComment(int area) const
{
    // QList::value() answers an empty string for an area without a comment, including a negative
    // index.
    return m_areaComments.value(area);
}

void EncoderSpeedTableModel::setDivisorCount(int count)
{
    if (count == m_divisorCount)
        return;
    beginResetModel();
    m_divisorCount = count;
    // Added rows cover the full range and are not chained yet, so they overlap the existing bands.
    // EncoderSpeedTable::setRowCount fits them together afterwards.
    while (m_rows.size() < count)
        m_rows.append(EncoderSpeedArgs(m_minSpeed, m_maxSpeed, 0));
    if (m_rows.size() > qMax(count, 0))
        m_rows.resize(qMax(count, 0));
    endResetModel();
    emit divisorCountChanged(count);
}

// Takes the rows as given, without chaining them, so the caller has to pass a list that is already
// in order.
void EncoderSpeedTableModel::setSpeedArgs(QVector<EncoderSpeedArgs> args)
{
    if (args == m_rows)
        return;
    beginResetModel();
    m_rows = args;
    endResetModel();
}

// Only the limit is stored; existing bands are not moved into it.
void EncoderSpeedTableModel::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    m_minSpeed = speed;
    emit minSpeedChanged(speed);
}

void EncoderSpeedTableModel::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(speed);
}

void EncoderSpeedTableModel::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(count);
}

void EncoderSpeedTableModel::setDisabledColor(QColor color)
{
    if (color == m_disabledColor)
        return;
    m_disabledColor = color;
    emit disabledColorChanged(color);
}

void EncoderSpeedTableModel::setWarningColor(QColor color)
{
    if (color == m_warningColor)
        return;
    m_warningColor = color;
    emit warningColorChanged(color);
}

void EncoderSpeedTableModel::setAreaComments(QStringList comments)
{
    if (comments == m_areaComments)
        return;
    m_areaComments = comments;
    emit areaCommentsChanged(comments);
}

void EncoderSpeedTableModel::setMinMaxSpeedEditEnabled(bool enabled)
{
    // The switch changes flags and background of several cells at once, so the whole model is
    // reset. A reset also drops the view's selection and current cell.
    beginResetModel();
    m_minMaxSpeedEditEnabled = enabled;
    endResetModel();
}

void EncoderSpeedTableModel::setFromSpeed(int row, long speed)
{
    if (!isRow(row))
        return;
    // The copy has to be taken before storing, since announceChanges compares against it to find
    // the rows that the chaining moved.
    const QVector<EncoderSpeedArgs> before = m_rows;
    storeFromSpeed(row, speed);
    announceChanges(before, row, FromSpeedColumn);
}

void EncoderSpeedTableModel::setToSpeed(int row, long speed)
{
    if (!isRow(row))
        return;
    const QVector<EncoderSpeedArgs> before = m_rows;
    storeToSpeed(row, speed);
    announceChanges(before, row, ToSpeedColumn);
}

// Raising a start above its own end takes the end along. With bands 0 to 20 and 21 to 100, setting
// row 0's start to 30 gives 30 to 30 and 31 to 100. A start that stays at or below the end moves
// nothing else.
void EncoderSpeedTableModel::storeFromSpeed(int row, long speed)
{
    m_rows[row].setFromSpeed(speed);
    if (m_rows.at(row).toSpeed() < speed)
        storeToSpeed(row, speed);
}

// The loop starts at row 1 whichever row was written, so the written row is checked too: an end of
// 5 after a band ending at 10 becomes 11 to 11. No maximum is applied, so a chain can run past it;
// EncoderSpeedTable::setRowCount caps the rows.
void EncoderSpeedTableModel::storeToSpeed(int row, long speed)
{
    m_rows[row].setToSpeed(speed);
    // Every later band starts one above the end of the one before and holds at least that value.
    for (int r = 1; r < m_rows.size(); ++r) {
        const long from = m_rows.at(r - 1).toSpeed() + 1;
        m_rows[r].setFromSpeed(from);
        if (m_rows.at(r).toSpeed() < from)
            m_rows[r].setToSpeed(from);
    }
}

// Needs a copy with the same number of rows, because rows are compared by index. If only the
// written bound changed, one cell is reported, and EncoderSpeedTable::modelDataChanged depends on
// that to recognise a lone to speed write.
void EncoderSpeedTableModel::announceChanges(const QVector<EncoderSpeedArgs> &before, int row,
                                             int column)
{
    int first = row;
    int last = row;
    bool othersChanged = false;
    for (int r = 0; r < m_rows.size(); ++r) {
        EncoderSpeedArgs was = before.at(r);
        if (r == row) { // the written bound is announced in any case
            // Puts the new value into the old row, so that the written bound does not count as a
            // change elsewhere. The row still differs if its other bound was dragged along.
            if (column == FromSpeedColumn)
                was.setFromSpeed(m_rows.at(r).fromSpeed());
            else
                was.setToSpeed(m_rows.at(r).toSpeed());
        }
        const bool changed = m_rows.at(r) != was;
        if (changed) {
            othersChanged = true;
            first = qMin(first, r);
            last = qMax(last, r);
        }
    }
    // Moving row 0's end from 20 to 30 shifts row 1's start from 21 to 31, so both speed columns
    // of rows 0 to 1 are reported. The range may include unchanged rows in between.
    if (othersChanged)
        emit dataChanged(index(first, FromSpeedColumn), index(last, ToSpeedColumn));
    else
        emit dataChanged(index(row, column), index(row, column));
}

void EncoderSpeedTableModel::setSelectArea(int row, int area)
{
    if (!isRow(row))
        return;
    m_rows[row].setArea(area);
    // Reports the area column alone, so the table leaves its speed limits untouched.
    emit dataChanged(index(row, AreaColumn), index(row, AreaColumn));
}

// Each line becomes one band of key=value parts separated by colons, such as
// FromSpeed=11:ToSpeed=2000:SelectArea=2. The area is stored as written, 0-based, unlike in pasted
// text. Empty text still splits into one line and so gives one band of -2000 to 2000.
void EncoderSpeedTableModel::setContent(QString content)
{
    beginResetModel();
    m_rows.clear();
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int row = m_rows.size();
        // Defaults for keys the line leaves out. The row is appended first because the store
        // helpers work on existing rows.
        m_rows.append(EncoderSpeedArgs(-2000, 2000, 0));
        for (const QString &part : line.split(QLatin1Char(':'))) {
            const QStringList pair = part.split(QLatin1Char('='));
            if (pair.size() < 2)
                continue;
            const QString key = pair.at(0).trimmed();
            // toLong() answers 0 for text that is not a number, and that 0 is stored.
            const long value = pair.at(1).trimmed().toLong();
            if (key == QLatin1String("FromSpeed"))
                storeFromSpeed(row, value);
            else if (key == QLatin1String("ToSpeed"))
                storeToSpeed(row, value);
            else if (key == QLatin1String("SelectArea"))
                m_rows[row].setArea(int(value));
        }
    }
    endResetModel();
}
