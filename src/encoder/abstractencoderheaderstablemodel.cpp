/*
 * Serves one speed band to a view as three cells and takes edits of its two bounds. Each access
 * first turns the model index into a logical column through the subclass's logicalColumn(), so the
 * rules for text, colour and editing hold in either layout. Edits go from setData() to the virtual
 * speed setters, which store the bound and announce its cell through cellIndex().
 */
#include "abstractencoderheaderstablemodel.h"

AbstractEncoderHeadersTableModel::AbstractEncoderHeadersTableModel(int descending, QObject *parent)
    : QAbstractTableModel(parent), m_descending(descending)
{ }

QVariant AbstractEncoderHeadersTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = logicalColumn(index);
    const QString separator = QStringLiteral("~");
    switch (role) {
    case Qt::DisplayRole:
        if (column == FromColumn)
            return QString::number(m_args.fromSpeed());
        if (column == ToColumn)
            return QString::number(m_args.toSpeed());
        return separator;
    case Qt::EditRole:
        // The bounds are handed out as int here and as text for display, so Qt's default delegate
        // opens a spin box rather than a line edit.
        if (column == FromColumn)
            return int(m_args.fromSpeed());
        if (column == ToColumn)
            return int(m_args.toSpeed());
        return separator;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return backgroundColor(column);
    case Qt::ForegroundRole:
        if (column != SeparatorColumn && isWarning(column))
            return m_warningColor;
        // An invalid QVariant leaves the text colour to the view's palette.
        return QVariant();
    default:
        return QVariant();
    }
}

// Adds the editable flag to the base flags for a bound whose switch is on. With from locked and to
// open, only the last of the three cells can be edited.
Qt::ItemFlags AbstractEncoderHeadersTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const int column = logicalColumn(index);
    if (column == SeparatorColumn || (column == FromColumn && !m_fromEditable)
        || (column == ToColumn && !m_toEditable))
        return flags;
    return flags | Qt::ItemIsEditable;
}

// Goes through the virtual setters, so a subclass that overrides them sees the user's edits too. A
// value that does not convert to a number arrives as 0.
bool AbstractEncoderHeadersTableModel::setData(const QModelIndex &index, const QVariant &value,
                                               int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (logicalColumn(index) == FromColumn)
        setFromSpeed(value.toInt());
    else
        setToSpeed(value.toInt());
    return true;
}

void AbstractEncoderHeadersTableModel::setFromSpeed(int speed)
{
    m_args.setFromSpeed(speed);
    // No roles are named, so the view refreshes the cell's colours along with its text. The signal
    // is sent even when the speed is the same as before.
    emit dataChanged(cellIndex(FromColumn), cellIndex(FromColumn));
}

void AbstractEncoderHeadersTableModel::setToSpeed(int speed)
{
    m_args.setToSpeed(speed);
    emit dataChanged(cellIndex(ToColumn), cellIndex(ToColumn));
}

bool AbstractEncoderHeadersTableModel::isWarning(int logicalColumn) const
{
    if (logicalColumn == FromColumn)
        return m_fromWarning;
    if (logicalColumn == ToColumn)
        return m_toWarning;
    return false;
}

// A locked bound is grey; the separator has no lock and stays white.
QColor AbstractEncoderHeadersTableModel::backgroundColor(int logicalColumn) const
{
    if ((logicalColumn == FromColumn && !m_fromEditable)
        || (logicalColumn == ToColumn && !m_toEditable))
        return m_disabledColor;
    return QColor(Qt::white);
}
