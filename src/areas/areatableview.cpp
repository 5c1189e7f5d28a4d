/*
 * Lays out a table view as a strip of areas whose direction follows the model's answer for
 * OrientationRole. Area numbers are turned into rows or columns through isVerticalModel(), so
 * callers need not know the layout. Setting a model drops the old model's connections, picks
 * scroll bars and selection for the direction, then applies the size hints; later inserts and
 * resets lead back to the same sizing steps. Each of these ends in updateFixedSize(), which pins
 * the short side of the strip. A change of the current cell goes out as an area number, to the
 * signal and to the action menu.
 */
#include "areatableview.h"

#include "abstractareatablemodel.h"
#include "areaactionmenu.h"
#include "areatableviewstyle.h"

#include <QHeaderView>
#include <QScrollBar>

AreaTableView::AreaTableView(QWidget *parent) : QTableView(parent)
{
    // Over the application's style, which the proxy must not own.
    auto *style = new AreaTableViewStyle;
    // QWidget::setStyle() does not take ownership, so this parent link is what deletes the style
    // together with the view.
    style->setParent(this);
    setStyle(style);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    setDraggable(false);

    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Cells take exactly the model's size hints, even the narrow state swatch.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);

    // The selection keeps its active colour when the window loses focus, so the chosen area stays
    // as easy to see.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                     QBrush(colours.color(QPalette::Active, QPalette::Highlight)));
    setPalette(colours);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));

    connect(this, &QWidget::customContextMenuRequested, this, &AreaTableView::showActionMenu);
}

bool AreaTableView::isVerticalModel() const
{
    // The role is asked with an invalid index because it describes the whole model, not a cell.
    // Without a model the answer is false, so the view counts as horizontal.
    return model()
        && model()->data(QModelIndex(), AbstractAreaTableModel::OrientationRole)
        == QVariant(int(Qt::Vertical));
}

int AreaTableView::areaIndexOf(const QModelIndex &index) const
{
    // An invalid index has row and column -1, so "no area" comes out as -1 in both layouts.
    return isVerticalModel() ? index.row() : index.column();
}

int AreaTableView::currentSelectedIndex() const
{
    return areaIndexOf(currentIndex());
}

int AreaTableView::areaCount() const
{
    if (!model())
        return 0;
    return isVerticalModel() ? model()->rowCount(QModelIndex())
                             : model()->columnCount(QModelIndex());
}

void AreaTableView::setCurrentSelectedIndex(int current)
{
    // The last number accepted is areaCount() - 1: with four areas, 3 selects the last one and 4
    // changes nothing.
    if (!model() || current >= areaCount())
        return;
    setCurrentIndex(isVerticalModel() ? model()->index(current, 0) : model()->index(0, current));
}

void AreaTableView::setItemVisible(int index, bool visible)
{
    if (isVerticalModel())
        setRowHidden(index, !visible);
    else
        setColumnHidden(index, !visible);
}

bool AreaTableView::isItemHidden(int index) const
{
    return isVerticalModel() ? isRowHidden(index) : isColumnHidden(index);
}

void AreaTableView::setVirgin(bool state)
{
    // An unchanged value returns early, so isVirginChanged is sent for real changes only.
    if (state == m_virgin)
        return;
    m_virgin = state;
    emit isVirginChanged(state);
}

void AreaTableView::setDraggable(bool state)
{
    setDragEnabled(state);
    setAcceptDrops(state);
    viewport()->setAcceptDrops(state);
}

void AreaTableView::setActionMenu(AreaActionMenu *menu)
{
    // Held in a QPointer: the view does not own the menu, and the pointer turns null when the menu
    // is deleted.
    m_actionMenu = menu;
}

void AreaTableView::setModel(QAbstractItemModel *model)
{
    // Setting the same model again must stop here, or its size hints would be applied anew for
    // nothing.
    if (model == this->model())
        return;
    // Stored handles remove exactly the connections made below, including the lambda, and leave
    // those of the base class to QTableView.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // Must come before the rest: isVerticalModel() and the sizing read model(). The connections
    // below are also made after the base class's own, so its slots run first and the headers know
    // new sections before their sizes are set.
    QTableView::setModel(model);
    if (!model)
        return;
    // Scrolling is needed only along the areas; across them updateFixedSize() makes the view large
    // enough, so that bar stays off.
    if (isVerticalModel()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectColumns);
    }
    recalculateSeizes();
    using M = QAbstractItemModel;
    // Before a reset the lambda notes whether area 0 is shown; recalculateSeizes() puts that state
    // back when the reset is over.
    m_modelConnections << connect(model, &M::modelAboutToBeReset, this,
                                  [this] { m_firstAreaVisible = !isItemHidden(0); })
                       << connect(model, &M::modelReset, this, &AreaTableView::recalculateSeizes)
                       << connect(model, &M::columnsInserted, this, &AreaTableView::resizeColumns)
                       << connect(model, &M::rowsInserted, this, &AreaTableView::resizeRows)
                       << connect(model, &M::headerDataChanged, this,
                                  &AreaTableView::resizeHeaders);
}

void AreaTableView::recalculateSeizes()
{
    if (!model())
        return;
    // Widths are asked with Qt::Vertical and heights with Qt::Horizontal, the reverse of Qt's
    // usual use, so a model shown here must answer size hints in that sense. Through the inverter
    // proxy the width of column 2 therefore comes from the source's horizontal section 2.
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnWidth(
            column, model()->headerData(column, Qt::Vertical, Qt::SizeHintRole).toSize().width());
    for (int row = 0; row < model()->rowCount(); ++row)
        setRowHeight(row,
                     model()->headerData(row, Qt::Horizontal, Qt::SizeHintRole).toSize().height());
    // Has to follow both loops, because it adds up the section sizes they set.
    updateFixedSize();
    setItemVisible(0, m_firstAreaVisible);
}

void AreaTableView::resizeColumns(const QModelIndex &, int first, int last)
{
    for (int column = first; column <= last; ++column)
        setColumnWidth(
            column, model()->headerData(column, Qt::Vertical, Qt::SizeHintRole).toSize().width());
    updateFixedSize();
}

void AreaTableView::resizeRows(const QModelIndex &, int first, int last)
{
    for (int row = first; row <= last; ++row)
        setRowHeight(row,
                     model()->headerData(row, Qt::Horizontal, Qt::SizeHintRole).toSize().height());
    updateFixedSize();
}

void AreaTableView::resizeHeaders(Qt::Orientation, int, int)
{
    // Cell sizes are not read again here; only the outer size is worked out from the present
    // sections.
    updateFixedSize();
}

void AreaTableView::updateFixedSize()
{
    // Room for the scroll bar is reserved even while it is not shown, so the strip does not change
    // size when it appears. With an extent of 16, a frame of 1 and columns of 30 and 100, the
    // width is 16 + 2 + 130 = 148 plus the row header's width.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (isVerticalModel())
        setFixedWidth(extent + 2 * frameWidth() + horizontalHeader()->length()
                      + verticalHeader()->width());
    else
        setFixedHeight(extent + 2 * frameWidth() + verticalHeader()->length()
                       + horizontalHeader()->height());
}

void AreaTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    const int index = areaIndexOf(current);
    // A cleared selection gives -1 and is not announced, so listeners and the menu keep the last
    // area number.
    if (index < 0)
        return;
    emit currentSelectionChanged(index);
    if (m_actionMenu)
        m_actionMenu->setCurrentRow(index);
}

void AreaTableView::showActionMenu(const QPoint &position)
{
    if (!m_actionMenu)
        return;
    QAction *undo = m_actionMenu->action(AreaActionMenu::UndoAction);
    QAction *redo = m_actionMenu->action(AreaActionMenu::RedoAction);
    // Undo and redo are left out of the context menu only; as the menu object is shared with its
    // owner, they are shown again afterwards.
    undo->setVisible(false);
    redo->setVisible(false);
    m_actionMenu->exec(viewport()->mapToGlobal(position));
    // exec() runs its own event loop, in which the menu may be deleted. The QPointer is then null
    // and the two actions must not be touched.
    if (m_actionMenu) {
        undo->setVisible(true);
        redo->setVisible(true);
    }
}

void AreaTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Only the first show clears the virgin state; a later setVirgin(true) survives hiding and
    // showing the view.
    if (!m_shown) {
        m_shown = true;
        setVirgin(false);
    }
}
