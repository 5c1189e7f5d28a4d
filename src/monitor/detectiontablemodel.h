#ifndef DETECTIONTABLEMODEL_H
#define DETECTIONTABLEMODEL_H

#include "monitor/detectionstatusitem.h"

#include <QAbstractTableModel>
#include <QVector>

// The monitor's table of output and input states of the shown scan, one row per output,
// input, lockout and clean state.
class DetectionTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum DetectionTableColumn { NameColumn = 0, StatusColumn = 1, ColumnCount = 2, GraphColumn = 3 };
    Q_ENUM(DetectionTableColumn)
    enum OperationStatusType {
        UnknownStatusType = -1,
        OSSDStatusType = 0,
        WARNStatusType = 1,
        MUTINGStatusType = 2,
        RESETStatusType = 3,
        LockoutStatusType = 4,
        CleanStatusType = 5,
    };
    Q_ENUM(OperationStatusType)

    explicit DetectionTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QVector<DetectionStatusItem> &detectionList() const { return m_items; }
    static QString rowName(int type, int index);

public Q_SLOTS:
    // Takes the list when it differs from the held one (histories included): a reset when
    // the rows differ, otherwise a change of each status cell that differs.
    void setDetectionList(const QVector<DetectionStatusItem> &list);
    void clear();
    // Tells the views that the row names and headers are in another language.
    void retranslate();

private:
    QVector<DetectionStatusItem> m_items;
};

#endif // DETECTIONTABLEMODEL_H
