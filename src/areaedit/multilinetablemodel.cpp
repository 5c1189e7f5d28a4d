/*
 * Holds the typed points behind an editable two-column table and turns them into lines. An edit
 * goes through setData(), which limits the point with adjusted(), stores it and adds a fresh input
 * row once the last one has been filled. Changing the range clears the table, since the old points
 * were fitted to the old limit.
 */
#include "multilinetablemodel.h"

#include <cmath>

namespace {

double roundToMicrometre(double value)
{
    // Rounds to three decimals: 12.3456 becomes floor(12345.6 + 0.5) / 1000 = 12.346.
    return std::floor(value * 1000 + 0.5) / 1000;
}

} // namespace

MultiLineTableModel::MultiLineTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_points { QPointF() }
{ }

int MultiLineTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_points.size();
}

int MultiLineTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant MultiLineTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_points.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QPointF &point = m_points.at(index.row());
    switch (index.column()) {
    case 0:
        return point.x();
    case 1:
        return point.y();
    default:
        return QVariant();
    }
}

QVariant MultiLineTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section == 0 ? QStringLiteral("X") : QStringLiteral("Y");
    if (section == m_points.size() - 1 && m_points.last() == QPointF())
        return tr("+");
    return section + 1;
}

Qt::ItemFlags MultiLineTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QPointF MultiLineTableModel::adjusted(const QPointF &point) const
{
    QLineF line(QPointF(), point);
    if (line.length() > m_range)
        line.setLength(m_range);
    // Cuts down to a whole step instead of rounding: 45.3 / 0.25 = 181.2, cut to 181, gives 45.25
    // degrees.
    line.setAngle(std::trunc(line.angle() / m_angleStep) * m_angleStep);
    return QPointF(roundToMicrometre(line.p2().x()), roundToMicrometre(line.p2().y()));
}

bool MultiLineTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_points.size()
        || index.column() > 1)
        return false;
    const int row = index.row();
    QPointF point = m_points.at(row);
    if (index.column() == 0)
        point.setX(value.toDouble());
    else
        point.setY(value.toDouble());
    // The origin is the input row's mark: it is never stored as a typed point.
    if (point != QPointF())
        m_points[row] = adjusted(point);
    // Adjusting can change both coordinates when only one was typed, so both cells are announced.
    emit dataChanged(this->index(row, 0), this->index(row, 1));
    emit headerDataChanged(Qt::Vertical, row, row);
    if (m_points.last() != QPointF()) {
        beginInsertRows(QModelIndex(), m_points.size(), m_points.size());
        m_points.append(QPointF());
        endInsertRows();
    }
    return true;
}

void MultiLineTableModel::setRange(int range)
{
    m_range = range;
    reset();
}

void MultiLineTableModel::reset()
{
    beginResetModel();
    m_points = { QPointF() };
    endResetModel();
}

QVector<QLineF> MultiLineTableModel::lines() const
{
    QVector<QLineF> result;
    // Stops before the last row, which is the input row: three typed points make four rows and two
    // lines, one typed point makes none.
    for (int i = 1; i <= m_points.size() - 2; ++i)
        result.append(QLineF(m_points.at(i - 1), m_points.at(i)));
    return result;
}
