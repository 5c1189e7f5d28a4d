#ifndef REPORTVARIABLETABLEVIEW_H
#define REPORTVARIABLETABLEVIEW_H

#include "reportvariabletableargs.h"

#include <QPointer>
#include <QTableView>

class ReportVariableTableModel;

// A read-only grid without headers or selection, exactly as high as its rows, so that several
// can be stacked in one scroll area. It owns the model it shows: its own first one, or one
// handed in through setModel (a model replaced later is the caller's to release).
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

public Q_SLOTS:
    void setReportVariableArgs(QVector<QVector<ReportVariableTableArgs>> args);
    void resetHeight();

private:
    QPointer<QAbstractItemModel> m_model;
};

#endif // REPORTVARIABLETABLEVIEW_H
