#ifndef ABSTRACTDIAGNOSTICTABLEMODEL_H
#define ABSTRACTDIAGNOSTICTABLEMODEL_H

#include "diagnostics/diagnostictableargs.h"

#include <QAbstractTableModel>
#include <QVector>

// The rows of one diagnostic panel tab. The panel hands over its rows after every scan; the
// model resets only when their count changed and otherwise announces the rows that changed,
// so unchanged rows are not repainted.
class AbstractDiagnosticTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit AbstractDiagnosticTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    const QVector<DiagnosticTableArgs> &rows() const { return m_rows; }

public Q_SLOTS:
    void setDiagnosticTableArgs(QVector<DiagnosticTableArgs> items);

protected:
    // The row of a valid index inside the table, or null.
    const DiagnosticTableArgs *rowAt(const QModelIndex &index) const;

    QVector<DiagnosticTableArgs> m_rows;
};

#endif // ABSTRACTDIAGNOSTICTABLEMODEL_H
