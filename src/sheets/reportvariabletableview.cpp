#include "reportvariabletableview.h"

#include "reportcelldelegate.h"
#include "reportvariabletablemodel.h"

#include <QHeaderView>

ReportVariableTableView::ReportVariableTableView(QWidget *parent) : QTableView(parent)
{
    auto *own = new ReportVariableTableModel(this);
    m_model = own;
    setItemDelegate(new ReportCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setModel(own);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(true);
    // Highlighted cells look the same when the view loses focus.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
    setPalette(palette);
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
}

ReportVariableTableView::~ReportVariableTableView()
{
    delete m_model.data();
}

void ReportVariableTableView::setModel(QAbstractItemModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(model, &QAbstractItemModel::modelReset, this, &ReportVariableTableView::resetHeight);
    if (auto *report = qobject_cast<ReportVariableTableModel *>(model))
        report->resetReportVariableTableArgs();
    else
        resetHeight();
}

void ReportVariableTableView::showRowsOf(const ReportVariableTableModel &source)
{
    ReportVariableTableModel *model = reportModel();
    if (!model)
        return;
    model->setMinimumColumnWidth(source.minimumColumnWidth());
    model->setReportVariableTableArgs(source.rows());
}

int ReportVariableTableView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

ReportVariableTableModel *ReportVariableTableView::reportModel() const
{
    return qobject_cast<ReportVariableTableModel *>(m_model.data());
}

void ReportVariableTableView::setLastColumnStretched(bool stretch)
{
    horizontalHeader()->setStretchLastSection(stretch);
}

void ReportVariableTableView::setMinimumColumnWidth(int width)
{
    if (ReportVariableTableModel *model = reportModel())
        model->setMinimumColumnWidth(width);
}

void ReportVariableTableView::setReportVariableArgs(QVector<QVector<ReportVariableTableArgs>> args)
{
    if (ReportVariableTableModel *model = reportModel())
        model->setReportVariableTableArgs(args);
}

void ReportVariableTableView::resetHeight()
{
    // Fit the rows now rather than at the next layout, so the height is right at once.
    verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    int height = 0;
    const int rows = m_model ? m_model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const int fitted = rowHeight(row);
        setRowHeight(row, fitted);
        height += fitted;
    }
    setMinimumHeight(height);
    setMaximumHeight(height);
}
