#ifndef ERRORLOGMODEL_H
#define ERRORLOGMODEL_H

#include "protocol/errorlogdata.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QVector>

// One of the sensor's error logs as a table: the code in hexadecimal, its description from the
// model's error catalogue and, when the sensor gives ages, the clock time of each error
// (the read time less its age). An empty log shows one centred "No Errors" cell.
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ErrorLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public Q_SLOTS:
    // Set before the list: the ages count back from it.
    void setUpdateTime(const QDateTime &time) { m_updateTime = time; }
    void setErrorDetails(const QHash<int, QString> &errorDetails);
    void setErrorLists(const QVector<ErrorLogData::ErrorLog> &errorLists);
    void clear();

private:
    QVector<ErrorLogData::ErrorLog> m_errors;
    QHash<int, QString> m_details;
    QDateTime m_updateTime;
    bool m_hasTimeStamps = false;
};

#endif // ERRORLOGMODEL_H
