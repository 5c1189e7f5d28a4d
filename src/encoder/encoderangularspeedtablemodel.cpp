/*
 * Holds the areas column by column and serves them to the views as text, edit value, tooltip and
 * colour. The two divisor counts decide the shape: their setters store the count and emit
 * divisorCountChanged, and the model's own slot then grows or trims the grid inside a reset.
 * Writes that keep the shape emit dataChanged instead, so the views keep their current cell. Since
 * the grid is indexed column first, row and column swap places between the Qt interface and the
 * storage.
 */
#include "encoderangularspeedtablemodel.h"

#include "settings/fieldchoicetexts.h"

EncoderAngularSpeedTableModel::EncoderAngularSpeedTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Connected before anything outside can connect, so the grid already has its new shape when
    // other listeners hear of the count.
    connect(this, &EncoderAngularSpeedTableModel::divisorCountChanged, this,
            &EncoderAngularSpeedTableModel::updateDivisorCount);
    updateDivisorCount();
}

int EncoderAngularSpeedTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The first column speaks for all, so columns must be equally long. With no columns there is
    // still one row, but zero columns and thus no cell.
    return m_grid.isEmpty() ? 1 : m_grid.first().size();
}

int EncoderAngularSpeedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.size();
}

bool EncoderAngularSpeedTableModel::isCell(int row, int column) const
{
    return column >= 0 && column < m_grid.size() && row >= 0 && row < m_grid.at(column).size();
}

int EncoderAngularSpeedTableModel::selectArea(int row, int column) const
{
    return isCell(row, column) ? m_grid.at(column).at(row).area() : -1;
}

QVariant EncoderAngularSpeedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int area = selectArea(index.row(), index.column());
    // value() gives an empty string for an index beyond the list, so -1 or an area without a
    // comment needs no check.
    const QString comment = m_areaComments.value(area);
    switch (role) {
    case Qt::DisplayRole:
        if (area == NoArea)
            return tr("--");
        return FieldChoiceTexts::areaText(area)
            + (comment.isEmpty() ? QString() : QStringLiteral(" - %1").arg(comment));
    case Qt::EditRole:
        return area;
    case Qt::ToolTipRole:
        return comment;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return cellColor(index.row(), index.column());
    default:
        return QVariant();
    }
}

QColor EncoderAngularSpeedTableModel::cellColor(int row, int column) const
{
    // The order sets the priority: the calculation mark covers the standstill colours, and the
    // crossing cell must be tested before its row and column, whose test it would also pass.
    if (m_calculationEnabled && row == m_calculationRow && column == m_calculationColumn)
        return m_calculationColor;
    if (row == m_zeroRow && column == m_zeroColumn)
        return m_zeroCellColor;
    if (row == m_zeroRow || column == m_zeroColumn)
        return m_zeroLineColor;
    return m_cellColor;
}

Qt::ItemFlags EncoderAngularSpeedTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool EncoderAngularSpeedTableModel::setData(const QModelIndex &index, const QVariant &value,
                                            int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    setSelectArea(index.row(), index.column(), value.toInt());
    emit dataChanged(index, index);
    return true;
}

QList<QList<EncoderSpeedArgs>> EncoderAngularSpeedTableModel::areaArgs() const
{
    // Columns without rows count as empty too, so a caller can read the first cell unchecked.
    if (m_grid.isEmpty() || m_grid.first().isEmpty())
        return { { newCell() } };
    QList<QList<EncoderSpeedArgs>> columns;
    for (const QVector<EncoderSpeedArgs> &column : m_grid)
        columns.append(column.toList());
    return columns;
}

void EncoderAngularSpeedTableModel::setZeroCell(int row, int column)
{
    // The reset drops the current cell in the views, so it is spared when nothing moves. Otherwise
    // a whole row and column change colour, not just one cell.
    if (row == m_zeroRow && column == m_zeroColumn)
        return;
    beginResetModel();
    m_zeroRow = row;
    m_zeroColumn = column;
    endResetModel();
}

void EncoderAngularSpeedTableModel::setCalculationCell(bool enabled, int row, int column)
{
    const bool wasEnabled = m_calculationEnabled;
    // Cleared before dataChanged goes out, because a view repainting the old cell asks
    // cellColor(), which reads this flag.
    m_calculationEnabled = enabled;
    if (enabled) {
        beginResetModel();
        m_calculationRow = row;
        m_calculationColumn = column;
        endResetModel();
    } else if (wasEnabled && isCell(m_calculationRow, m_calculationColumn)) {
        // Repaint the cell that loses its mark; a reset here would drop the current cell.
        const QModelIndex cell = index(m_calculationRow, m_calculationColumn);
        emit dataChanged(cell, cell, { Qt::BackgroundRole });
    }
}

void EncoderAngularSpeedTableModel::setDivisorCount(int count)
{
    if (count == m_divisorCount)
        return;
    m_divisorCount = count;
    // Runs updateDivisorCount() directly, so the rows are in place when this setter returns.
    emit divisorCountChanged();
}

void EncoderAngularSpeedTableModel::setAngularVelocityDivisorCount(int count)
{
    if (count == m_angularVelocityDivisorCount)
        return;
    m_angularVelocityDivisorCount = count;
    emit divisorCountChanged();
}

// Fits the grid to both counts while keeping the areas of cells that remain. Going from 1 to 2
// columns with 3 rows, the new column starts with one empty cell and the next loop fills it to 3.
// With 0 rows that starting cell is trimmed away again at the end. qMax() keeps a negative count
// from reaching resize().
void EncoderAngularSpeedTableModel::updateDivisorCount()
{
    beginResetModel();
    while (m_grid.size() < m_angularVelocityDivisorCount)
        m_grid.append({ newCell() });
    for (QVector<EncoderSpeedArgs> &column : m_grid) {
        while (column.size() < m_divisorCount)
            column.append(newCell());
    }
    if (m_grid.size() > qMax(m_angularVelocityDivisorCount, 0))
        m_grid.resize(qMax(m_angularVelocityDivisorCount, 0));
    for (QVector<EncoderSpeedArgs> &column : m_grid) {
        if (column.size() > qMax(m_divisorCount, 0))
            column.resize(qMax(m_divisorCount, 0));
    }
    endResetModel();
}

void EncoderAngularSpeedTableModel::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    // Cells keep their areas even if these lie beyond the new count.
    m_areaCount = count;
    emit areaCountChanged(count);
}

void EncoderAngularSpeedTableModel::setSelectArea(int row, int column, int area)
{
    if (!isCell(row, column))
        return;
    m_grid[column][row].setArea(area);
    emit dataChanged(index(row, column), index(row, column));
}

void EncoderAngularSpeedTableModel::setSelectArea(QVector<QVector<EncoderSpeedArgs>> grid)
{
    // The empty test comes first because first() needs an element; equal sizes then prove that
    // m_grid has one too. Row counts are compared by the first column alone, so the new grid must
    // be rectangular.
    const bool sameShape = !grid.isEmpty() && grid.size() == m_grid.size()
        && grid.first().size() == m_grid.first().size();
    if (sameShape) {
        m_grid = grid;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // A grid of another size changes the shape the views know.
    beginResetModel();
    // The divisor counts stay as they are, so they should match the new grid: the next
    // updateDivisorCount() shapes it by them.
    m_grid = grid;
    endResetModel();
}

void EncoderAngularSpeedTableModel::setAreaComments(QStringList comments)
{
    if (comments == m_areaComments)
        return;
    // The position in the list is the area number data() looks up.
    m_areaComments = comments;
    emit areaCommentsChanged(comments);
}
