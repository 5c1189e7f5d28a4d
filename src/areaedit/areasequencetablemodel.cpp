/*
 * Serves an editable table that says which areas may follow each area, with a select-all tick, an
 * editable destination list and a text made from that list. Edits arrive from a view through
 * setData() or from code through the slots, and end in m_rows; the tick, the lock and the text are
 * worked out from there whenever a view asks. setAreaIdHash() has to come first, since it makes
 * the rows, and until then the row checks turn the setters away. The lock also depends on the
 * limit given to setMaxSequenceCheck().
 */
#include "areasequencetablemodel.h"

#include "settings/settingtexts.h"

#include <algorithm>
#include <QSize>

namespace {
// The tick and the range text both follow from the destinations, so a changed row reports both
// roles.
const QVector<int> ChangedRoles { Qt::DisplayRole, Qt::CheckStateRole };
} // namespace

AreaSequenceTableModel::AreaSequenceTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_disabledColor(QStringLiteral("#C0C0C0"))
{ }

int AreaSequenceTableModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int AreaSequenceTableModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

// isValid() rules out negative positions only. The upper bounds matter for an index kept from
// before setAreaIdHash() shortened the table.
bool AreaSequenceTableModel::isValidIndex(const QModelIndex &index) const
{
    return index.isValid() && index.column() >= 0 && index.column() < ColumnCount
        && isValidRow(index.row());
}

QVariant AreaSequenceTableModel::data(const QModelIndex &index, int role) const
{
    if (!isValidIndex(index))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == ConfirmColumn)
            return numberRangeText(m_rows.at(row).destination(), 1);
        break;
    case Qt::EditRole:
        // Hands over the raw list, in the same type that setData() takes back for this column.
        if (column == DestinationColumn)
            return QVariant::fromValue(m_rows.at(row).destination());
        break;
    case Qt::TextAlignmentRole:
        if (column == DestinationColumn || column == ConfirmColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Qt::BackgroundRole:
        if (column == DestinationColumn && isDestinationLocked(row))
            return m_disabledColor;
        break;
    case Qt::CheckStateRole:
        if (column == SelectAllColumn)
            return int(selectAllState(row));
        break;
    case Qt::SizeHintRole:
        if (column == SelectAllColumn)
            return QSize(25, 25);
        if (column == DestinationColumn)
            return QSize(200, 25);
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant AreaSequenceTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        switch (section) {
        case SelectAllColumn:
            return tr("Select all");
        case DestinationColumn:
            return tr("To areas");
        case ConfirmColumn:
            return tr("Areas");
        default:
            break;
        }
    } else if (role == Qt::DisplayRole && orientation == Qt::Vertical) {
        // Ids count from 0 but are shown from 1, so id 4 reads "From area 5". A row without an
        // entry gives -1 and falls through to the base class header.
        const int area = m_areaIdHash.value(section, -1);
        if (area >= 0)
            return tr("From area %1").arg(area + 1, 0, 10);
    } else if (role == Qt::SizeHintRole && orientation == Qt::Horizontal) {
        if (section == SelectAllColumn)
            return QSize(25, 25);
        if (section == DestinationColumn)
            return QSize(200, 25);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AreaSequenceTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!isValidIndex(index))
        return result;
    if (index.column() == SelectAllColumn)
        result |= Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    else if (index.column() == DestinationColumn && !isDestinationLocked(index.row()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool AreaSequenceTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isValidIndex(index))
        return false;
    if (role == Qt::CheckStateRole && index.column() == SelectAllColumn) {
        // Any state but Checked clears the row, PartiallyChecked included. setSelectAll() makes
        // the same assignment without emitting itemActiveStateChanged().
        assignAll(index.row(), Qt::CheckState(value.toInt()));
        emitRowChanged(index.row());
        emit itemActiveStateChanged();
        return true;
    }
    // Without the canConvert() test a value of another type would turn into an empty list and wipe
    // the row.
    if (role == Qt::EditRole && index.column() == DestinationColumn
        && value.canConvert<QVector<int>>()) {
        setDestination(index.row(), value.value<QVector<int>>());
        return true;
    }
    return false;
}

Qt::CheckState AreaSequenceTableModel::selectAllState(int row) const
{
    if (!isValidRow(row))
        return Qt::Unchecked;
    // assignAll() leaves a row's own area out, so a row is complete at one less than the row
    // count: with 4 rows, 3 destinations give Checked, 1 gives PartiallyChecked and 0 gives
    // Unchecked. In a table of one row the empty list is already complete, hence Checked.
    const int count = m_rows.at(row).destination().size();
    if (count + 1 == m_rows.size())
        return Qt::Checked;
    return count > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool AreaSequenceTableModel::isDestinationLocked(int row) const
{
    // With 5 rows and a limit of 3, a row that lists 4 destinations is locked; with a limit of 5
    // no row is.
    return m_checkActive && m_maxSequenceCount < m_rows.size()
        && selectAllState(row) == Qt::Checked;
}

Qt::CheckState AreaSequenceTableModel::allCombinationState() const
{
    // Rows that are Checked, Checked and Unchecked count 2 of 3 and give PartiallyChecked. An
    // empty table compares 0 with 0 and reports Checked.
    int checked = 0;
    bool any = false;
    for (int row = 0; row < m_rows.size(); ++row) {
        const Qt::CheckState state = selectAllState(row);
        checked += state == Qt::Checked ? 1 : 0;
        any = any || state != Qt::Unchecked;
    }
    if (checked == m_rows.size())
        return Qt::Checked;
    return any ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool AreaSequenceTableModel::isAllAssigned() const
{
    // Also true for a table without rows.
    return std::all_of(m_rows.cbegin(), m_rows.cend(), [](const AreaSequenceDestination &row) {
        return !row.destination().isEmpty();
    });
}

void AreaSequenceTableModel::setMaxSequenceCheck(bool active, int max)
{
    m_checkActive = active;
    // A limit of 0 or less becomes 1; to lift the limit, pass active as false.
    m_maxSequenceCount = qMax(1, max);
}

void AreaSequenceTableModel::setDisabledColor(const QColor &color)
{
    if (m_disabledColor == color)
        return;
    m_disabledColor = color;
    emit disabledColorChanged(color);
}

void AreaSequenceTableModel::assignAll(int row, Qt::CheckState state)
{
    if (!isValidRow(row))
        return;
    QVector<int> destination;
    if (state == Qt::Checked) {
        for (int other = 0; other < m_rows.size(); ++other) {
            // Other areas are looked up by row number: with the map {0: 2, 1: 5, 2: 7}, row 1 gets
            // 2 and 7.
            if (other != row)
                destination << m_areaIdHash.value(other, -1);
        }
    }
    m_rows[row].setAllAssigned(state == Qt::Checked);
    m_rows[row].setDestination(destination);
}

void AreaSequenceTableModel::emitRowChanged(int row)
{
    emit dataChanged(index(row, SelectAllColumn), index(row, ConfirmColumn), ChangedRoles);
}

void AreaSequenceTableModel::setSelectAll(int row, Qt::CheckState state)
{
    if (!isValidRow(row))
        return;
    assignAll(row, state);
    emitRowChanged(row);
}

void AreaSequenceTableModel::setSelectAlls(Qt::CheckState state)
{
    // assignAll() is silent, so one signal covers the whole table afterwards. An empty table has
    // no index to report.
    for (int row = 0; row < m_rows.size(); ++row)
        assignAll(row, state);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, SelectAllColumn), index(m_rows.size() - 1, ConfirmColumn),
                         ChangedRoles);
}

void AreaSequenceTableModel::setDestination(int row, const QVector<int> &destination)
{
    if (!isValidRow(row))
        return;
    // The count alone decides, as in selectAllState(): 3 destinations in a table of 4 rows set the
    // flag.
    m_rows[row].setAllAssigned(m_rows.size() == destination.size() + 1);
    m_rows[row].setDestination(destination);
    emitRowChanged(row);
}

void AreaSequenceTableModel::setDestinations(const QVector<QPair<int, QVector<int>>> &rows)
{
    bool any = false;
    for (const auto &row : rows) {
        // Rows outside the table are skipped; if a row is listed twice, the later list stands.
        if (!isValidRow(row.first))
            continue;
        m_rows[row.first].setAllAssigned(m_rows.size() == row.second.size() + 1);
        m_rows[row.first].setDestination(row.second);
        any = true;
    }
    if (any)
        emit dataChanged(index(0, SelectAllColumn), index(m_rows.size() - 1, ConfirmColumn),
                         ChangedRoles);
}

void AreaSequenceTableModel::setAreaIdHash(const QHash<int, int> &hash)
{
    if (hash == m_areaIdHash)
        return;
    m_areaIdHash = hash;
    beginResetModel();
    m_rows.clear();
    // A QHash has no order, so the ids are sorted to fix the row order. The header and assignAll()
    // still go through the map, so its keys must run from 0 without gaps and rise with the ids to
    // mean the same rows.
    QList<int> areas = hash.values();
    std::sort(areas.begin(), areas.end());
    for (int area : qAsConst(areas))
        m_rows.append(AreaSequenceDestination(nullptr, area));
    endResetModel();
}
