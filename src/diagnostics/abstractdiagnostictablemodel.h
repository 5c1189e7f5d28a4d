#ifndef ABSTRACTDIAGNOSTICTABLEMODEL_H
#define ABSTRACTDIAGNOSTICTABLEMODEL_H

#include "diagnostics/diagnostictableargs.h"

#include <QAbstractTableModel>
#include <QVector>

// The rows of one diagnostic panel tab. The panel hands over its rows whole; the model resets
// only when their count changed and otherwise announces the cells that changed, so that
// nothing else is repainted.
class AbstractDiagnosticTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Both tables show the name, then the value (a lamp's text), then a lamp's graph.
    enum SharedColumn { NameColumn = 0, ValueTextColumn = 1, HistoryColumn = 2 };

    explicit AbstractDiagnosticTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    const QVector<DiagnosticTableArgs> &rows() const { return m_rows; }

public Q_SLOTS:
    void setDiagnosticTableArgs(QVector<DiagnosticTableArgs> items);

protected:
    void announce(int row, int column);
    // The row of a valid index inside the table, or null.
    const DiagnosticTableArgs *rowAt(const QModelIndex &index) const;

    QVector<DiagnosticTableArgs> m_rows;
};

#endif // ABSTRACTDIAGNOSTICTABLEMODEL_H
