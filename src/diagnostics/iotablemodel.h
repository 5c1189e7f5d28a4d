#ifndef IOTABLEMODEL_H
#define IOTABLEMODEL_H

#include "diagnostics/iotablerow.h"

#include <QAbstractTableModel>
#include <QSize>

// The rows of the input/output table as a read-only model: wire colour key, signal, type,
// state and status history.
class IOTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColorColumn, SignalColumn, TypeColumn, StateColumn, GraphColumn, ColumnCount };

    explicit IOTableModel(QObject *parent = nullptr);

    // Resets the model when the number of rows changes; otherwise announces each cell whose
    // value changed.
    void setRows(const QVector<IOTableRow> &rows);
    const QVector<IOTableRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void announce(int row, int column);

    QVector<IOTableRow> m_rows;
    QSize m_colorCellSize;
};

#endif // IOTABLEMODEL_H
