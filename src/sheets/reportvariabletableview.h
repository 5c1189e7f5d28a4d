#ifndef REPORTVARIABLETABLEVIEW_H
#define REPORTVARIABLETABLEVIEW_H

#include "reportvariabletableargs.h"

#include <QPointer>
#include <QTableView>

class ReportVariableTableModel;

// A read-only grid without headers or selection, exactly as high as its rows, so that several
// can be stacked in one scroll area. It owns the model it shows: its own first one, or one
// handed in through setModel (a model replaced later is the caller's to release).
// Rows and columns fit their texts. Each cell is measured once per change of the model, font or
// style: the headers ask for the fitted sizes on every layout, and a sheet stacks dozens of
// these grids.
class ReportVariableTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ReportVariableTableView(QWidget *parent = nullptr);
    ~ReportVariableTableView() override;

    void setModel(QAbstractItemModel *model) override;
    // Shows a copy of another report table's rows and minimum column width in the view's own
    // model: a sheet refreshing a table reuses one model instead of piling up new ones (and the
    // selection models of the view and its headers that each new model brings).
    void showRowsOf(const ReportVariableTableModel &source);
    virtual int rowCount() const;
    ReportVariableTableModel *reportModel() const;
    void setLastColumnStretched(bool stretch);
    void setMinimumColumnWidth(int width);
    int sizeHintForRow(int row) const override;
    int sizeHintForColumn(int column) const override;

public Q_SLOTS:
    void setReportVariableArgs(QVector<QVector<ReportVariableTableArgs>> args);
    void resetHeight();

protected:
    void changeEvent(QEvent *event) override;

private:
    void forgetCellSizes();
    void measureCells() const;
    // The largest height (rows) or width (columns) of a section's cells.
    int fittedSize(Qt::Orientation orientation, int section) const;

    QPointer<QAbstractItemModel> m_model;
    // The delegate's size of every cell, row by row, measured when first asked for after a
    // change.
    mutable bool m_measured = false;
    mutable QVector<QSize> m_cellSizes;
    mutable int m_measuredRows = 0;
    mutable int m_measuredColumns = 0;
};

#endif // REPORTVARIABLETABLEVIEW_H
