#ifndef REPORTVARIABLETABLEMODEL_H
#define REPORTVARIABLETABLEMODEL_H

#include "reportvariabletableargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QSize>

// A rectangular grid of report cells: the first row decides the column count, a cell a shorter
// row lacks reads as empty. Every cell of a column reports the column's size hint (its widest
// single-line text, or the minimum column width), so fitted views are as wide as their texts.
// The hints are measured once per reset: views ask for them for every cell on every layout.
class ReportVariableTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReportVariableTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QColor titleColor() const { return m_titleColor; }
    ReportVariableTableRows rows() const { return m_rows; }
    // -1 for none. Set before the rows are handed in: it neither resets nor signals.
    void setMinimumColumnWidth(int width);
    int minimumColumnWidth() const { return m_minimumColumnWidth; }
    QSize columnSizeHint(int column) const;

public Q_SLOTS:
    void setTitleColor(QColor titleColor);
    void setReportVariableTableArgs(QVector<QVector<ReportVariableTableArgs>> args);
    // A reset with the rows kept, so that views lay themselves out again.
    void resetReportVariableTableArgs();

Q_SIGNALS:
    void titleColorChanged(QColor titleColor);

private:
    QSize measureColumn(int column) const;

    ReportVariableTableRows m_rows;
    // One hint per column of the current rows; empty until first asked for after a reset.
    mutable QVector<QSize> m_columnHints;
    QColor m_titleColor = QColor(QStringLiteral("#eeeeee"));
    QFont m_font = QFont(QStringLiteral("Arial"), 12);
    int m_minimumColumnWidth = -1;
};

#endif // REPORTVARIABLETABLEMODEL_H
