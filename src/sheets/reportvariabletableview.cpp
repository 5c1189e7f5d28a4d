/*
 * Shows a report model as a read-only table without headers or scroll bars, fixed to the height of
 * its rows. setModel() wires the model's change signals to forgetCellSizes(), and a reset also to
 * resetHeight(). The headers fit their sections through sizeHintForRow() and sizeHintForColumn(),
 * which both draw on one cache that measureCells() fills on demand. Whatever alters cell sizes
 * must therefore drop the cache before the next fit.
 */
#include "reportvariabletableview.h"

#include "reportcelldelegate.h"
#include "reportvariabletablemodel.h"

#include <QEvent>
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
    // In this mode the header sizes its sections from the view's size hints, which this class
    // overrides.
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
    // Deletes whichever model is current, so one passed to setModel() belongs to the view from
    // then on and must not be shared with something that outlives it.
    delete m_model.data();
}

void ReportVariableTableView::setModel(QAbstractItemModel *model)
{
    // Otherwise the former model could go on dropping sizes and resetting the height of a view
    // that no longer shows it.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // Set ahead of the base call, since the size hints it may ask for read m_model.
    m_model = model;
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Drops sizes left from the former model or measured during the base call.
    forgetCellSizes();
    // Forgotten before a change as well as after it: the view's own handlers of a change may
    // measure before this view hears of it.
    for (auto signal :
         { &QAbstractItemModel::modelAboutToBeReset, &QAbstractItemModel::modelReset })
        connect(model, signal, this, &ReportVariableTableView::forgetCellSizes);
    for (auto signal :
         { &QAbstractItemModel::layoutAboutToBeChanged, &QAbstractItemModel::layoutChanged })
        connect(model, signal, this, &ReportVariableTableView::forgetCellSizes);
    for (auto signal :
         { &QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
           &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved,
           &QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsInserted,
           &QAbstractItemModel::columnsAboutToBeRemoved, &QAbstractItemModel::columnsRemoved })
        connect(model, signal, this, &ReportVariableTableView::forgetCellSizes);
    connect(model, &QAbstractItemModel::dataChanged, this,
            &ReportVariableTableView::forgetCellSizes);
    // Connected after forgetCellSizes() on purpose: Qt calls slots in the order of connection, so
    // the height is fitted to fresh sizes. Other changes drop the sizes but do not refit the
    // height.
    connect(model, &QAbstractItemModel::modelReset, this, &ReportVariableTableView::resetHeight);
    // The reset reaches resetHeight() through the connection above and clears the model's own
    // column hints too; a different kind of model needs the direct call.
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
    // The width goes first, because handing in the rows makes the view fit itself at once. The
    // rows are copied, so later changes to the source need another call.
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
    if (ReportVariableTableModel *model = reportModel()) {
        // The model tells no one; the next fit measures again.
        model->setMinimumColumnWidth(width);
        forgetCellSizes();
    }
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
    // Equal minimum and maximum fix the height: three rows fitted at 20 give 60. With no model or
    // no rows the view shrinks to 0.
    setMinimumHeight(height);
    setMaximumHeight(height);
}

int ReportVariableTableView::sizeHintForRow(int row) const
{
    return fittedSize(Qt::Vertical, row);
}

int ReportVariableTableView::sizeHintForColumn(int column) const
{
    return fittedSize(Qt::Horizontal, column);
}

int ReportVariableTableView::fittedSize(Qt::Orientation orientation, int section) const
{
    // Must come before the range check, which relies on the counts it sets.
    measureCells();
    const bool row = orientation == Qt::Vertical;
    if (section < 0 || section >= (row ? m_measuredRows : m_measuredColumns))
        return -1;
    // Across the other sections, as the headers' own fitting does.
    const int across = row ? m_measuredColumns : m_measuredRows;
    int hint = 0;
    for (int other = 0; other < across; ++other) {
        if (row ? isColumnHidden(other) : isRowHidden(other))
            continue;
        // Sizes lie row by row in one list: with three columns, row 2 and column 1 are at 2 * 3 +
        // 1 = 7. A row takes its greatest cell height, a column its greatest cell width.
        const QSize cell = row ? m_cellSizes.at(section * m_measuredColumns + other)
                               : m_cellSizes.at(other * m_measuredColumns + section);
        hint = qMax(hint, row ? cell.height() : cell.width());
    }
    // One pixel more makes room for the grid line.
    return showGrid() ? hint + 1 : hint;
}

void ReportVariableTableView::changeEvent(QEvent *event)
{
    // Dropped before the base class handles the event, as that may lead to a new fit.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetCellSizes();
    QTableView::changeEvent(event);
}

void ReportVariableTableView::forgetCellSizes()
{
    // The flag is separate from the list because an empty model also leaves the list empty, yet
    // counts as measured.
    m_measured = false;
    m_cellSizes.clear();
    m_measuredRows = 0;
    m_measuredColumns = 0;
}

void ReportVariableTableView::measureCells() const
{
    if (m_measured)
        return;
    // The style sheet may set the font the cells are measured in.
    ensurePolished();
    // Set after polishing, which can raise a font or style change that clears the flag again.
    // Without a model the counts stay 0 and hints are -1.
    m_measured = true;
    if (!m_model)
        return;
    m_measuredRows = qMax(0, m_model->rowCount());
    m_measuredColumns = qMax(0, m_model->columnCount());
    // One option serves the whole table, so a delegate gets no cell rectangle to base its hint on.
    const QStyleOptionViewItem option = viewOptions();
    m_cellSizes.reserve(m_measuredRows * m_measuredColumns);
    // fittedSize() depends on this order, rows outside and columns inside.
    for (int row = 0; row < m_measuredRows; ++row) {
        for (int column = 0; column < m_measuredColumns; ++column) {
            const QModelIndex index = m_model->index(row, column);
            m_cellSizes << itemDelegate(index)->sizeHint(option, index);
        }
    }
}
