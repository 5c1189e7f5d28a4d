/*
 * Serves a list of sensor errors to a table view, with a placeholder row when the list is empty.
 * The shape depends on the data: one column without errors, two for errors without ages and three
 * with them. Changes to the list or the descriptions reset the model, since cell texts and the
 * number of columns may both change.
 */
#include "errorlogmodel.h"

ErrorLogModel::ErrorLogModel(QObject *parent) : QAbstractTableModel(parent)
{ }

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return qMax(1, m_errors.size());
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_errors.isEmpty())
        return 1;
    return m_hasTimeStamps ? 3 : 2;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    // Only the placeholder row of an empty log gets here, because rowCount() reports at least one
    // row.
    if (index.row() >= m_errors.size()) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("No Errors");
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const ErrorLogData::ErrorLog &error = m_errors.at(index.row());
    switch (index.column()) {
    case 0:
        // Code 26 is shown as "1A".
        return QString::number(error.errorCode, 16).toUpper();
    case 1:
        return m_details.contains(error.errorCode) ? m_details.value(error.errorCode)
                                                   : tr("System Error");
    case 2:
        // The age is in seconds: read at 12:00:00, an error with time 90 is stamped 11:58:30.
        return m_updateTime.addSecs(-error.time).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    default:
        return QVariant();
    }
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return m_errors.isEmpty() ? QVariant() : QVariant(section + 1);
    if (m_errors.isEmpty())
        return section == 0 ? QVariant(tr("Details")) : QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("No.");
    case 1:
        return tr("Details");
    case 2:
        return tr("Timestamp");
    default:
        return QVariant();
    }
}

Qt::ItemFlags ErrorLogModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void ErrorLogModel::setErrorDetails(const QHash<int, QString> &errorDetails)
{
    // Equal descriptions cause no reset, which would drop the view's selection.
    if (errorDetails == m_details)
        return;
    beginResetModel();
    m_details = errorDetails;
    endResetModel();
}

void ErrorLogModel::setErrorLists(const QVector<ErrorLogData::ErrorLog> &errorLists)
{
    beginResetModel();
    m_errors = errorLists;
    // The first error decides for the whole list: a time of -1 there hides the column, while 0
    // counts as an age.
    m_hasTimeStamps = !errorLists.isEmpty() && errorLists.first().time > -1;
    endResetModel();
}

void ErrorLogModel::clear()
{
    beginResetModel();
    // m_hasTimeStamps may keep its old value, as columnCount() tests for an empty list first.
    m_errors.clear();
    endResetModel();
}
