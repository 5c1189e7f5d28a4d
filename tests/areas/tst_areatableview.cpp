/*
 * Checks the widgets and helpers that present an area table: the proxy that swaps rows and
 * columns, the view, its action menu and its drop line. The same table is shown directly, where an
 * area is a row, or through the proxy, where it is a column, and both must give the same area
 * numbers to the selection and the menu. Where a table is used it is created before the proxy,
 * view or menu, so it outlives them when the test ends.
 */
#include "areas/areaactionmenu.h"
#include "areas/areatableview.h"
#include "areas/areatableviewstyle.h"
#include "areas/inverterproxymodel.h"
#include "areatabletesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTimer>
#include <QtTest>

using namespace AreaTableTesting;

namespace {
// A base style that remembers the rectangle of the last drop indicator it drew.
class CapturingStyle : public QProxyStyle
{
public:
    // Nothing is painted and the painter is never touched, which is why the test may pass null for
    // it. Other elements are ignored, so they can't overwrite the recorded rectangle.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *,
                       const QWidget *) const override
    {
        if (element == PE_IndicatorItemViewItemDrop)
            rect = option->rect;
    }
    // Mutable because drawPrimitive is const and still has to store what it was given.
    mutable QRect rect;
};

// A column of the table, but used below as a row of the proxy, where the two are swapped.
const int State = AbstractAreaTableModel::StateColumn;
} // namespace

class TestAreaTableView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A signal spy stores arguments as variants and needs the type registered to record a
        // headerDataChanged orientation, which proxyFollowsSourceChanges reads back.
        qRegisterMetaType<Qt::Orientation>();
        RegionTesting::useFixtureCatalogue();
    }
    void cleanupTestCase() { RegionTesting::restoreCatalogue(); }
    void proxyTransposes();
    void proxyShowsConfirmation();
    void proxyFollowsSourceChanges();
    void proxyWithoutSource();
    void replacedSourceIsForgotten();
    void viewSelectsAreas();
    void viewSizesFollowHints();
    void firstAreaStaysHiddenOverReset();
    void contextMenuHidesUndo();
    void dropIndicatorSpansView();
};

// Three columns and five areas become three rows and five columns, and an index maps by swapping
// its numbers: proxy (1, 4) is table (4, 1), and back. Row 3 doesn't exist in the proxy although
// the table has a row of that number.
void TestAreaTableView::proxyTransposes()
{
    AreaTableModel table;
    setUpTable(table, 5);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    QCOMPARE(proxy.rowCount(), 3);
    QCOMPARE(proxy.columnCount(), 5);
    QCOMPARE(proxy.data(proxy.index(0, 3)).toString(), QStringLiteral("3"));
    QCOMPARE(
        proxy.data(proxy.index(2, 1), AbstractAreaTableModel::PreviewRole).value<AreaPreview *>(),
        table.item(1)->preview(AreaTableItem::LocalAreaType).data());
    QCOMPARE(proxy.mapToSource(proxy.index(1, 4)), table.index(4, 1));
    QCOMPARE(proxy.mapFromSource(table.index(4, 1)), proxy.index(1, 4));
    QVERIFY(!proxy.index(3, 0).isValid());
    QCOMPARE(proxy.data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt(),
             int(Qt::Horizontal));
    QCOMPARE(proxy.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize(),
             table.headerData(1, Qt::Vertical, Qt::SizeHintRole).toSize());
    QCOMPARE(proxy.flags(proxy.index(0, 2)), table.flags(table.index(2, 0)));
}

void TestAreaTableView::proxyShowsConfirmation()
{
    AreaTableModel table;
    setUpTable(table, 4);
    table.setError(2, true);
    // Rows start out marked, so taking the mark from area 3 leaves area 2 as a confirmed one to
    // compare it with.
    table.setForceValid(3, false);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(proxy.data(proxy.index(row, 2), Qt::ToolTipRole).toString(),
                 QStringLiteral("Area is confirmed"));
        QCOMPARE(proxy.data(proxy.index(row, 3), Qt::ToolTipRole).toString(), QString());
    }
    // The state row shows the confirmation, not the error.
    QCOMPARE(proxy.data(proxy.index(State, 2), Qt::BackgroundRole).value<QColor>(),
             table.dirtyColor());
    QCOMPARE(proxy.data(proxy.index(State, 3), Qt::BackgroundRole).value<QColor>(),
             table.cleanColor());
}

void TestAreaTableView::proxyFollowsSourceChanges()
{
    AreaTableModel table;
    setUpTable(table, 4);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    QSignalSpy columnsInserted(&proxy, &QAbstractItemModel::columnsInserted);
    QSignalSpy columnsRemoved(&proxy, &QAbstractItemModel::columnsRemoved);
    QSignalSpy columnsMoved(&proxy, &QAbstractItemModel::columnsMoved);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&proxy, &QAbstractItemModel::headerDataChanged);

    // A change of table rows must arrive as a change of proxy columns at the same position. Row 2
    // is inserted, so the first new column, argument 1 of the signal, is 2 as well.
    QVERIFY(table.insertRows(2, 1));
    QCOMPARE(columnsInserted.count(), 1);
    QCOMPARE(columnsInserted.first().at(1).toInt(), 2);
    QCOMPARE(proxy.columnCount(), 5);
    QVERIFY(table.removeRows(4, 1));
    QCOMPARE(columnsRemoved.count(), 1);
    QVERIFY(table.moveRows(QModelIndex(), 1, 1, QModelIndex(), 3));
    QCOMPARE(columnsMoved.count(), 1);

    // Emptied so that first() below is the signal caused by setError and not one left from the row
    // changes.
    changed.clear();
    table.setError(1, true);
    QCOMPARE(changed.first().at(0).toModelIndex(), proxy.index(State, 1));
    // The signal is sent by hand to check the translation alone: Vertical from the table has to
    // leave the proxy as Horizontal.
    emit table.headerDataChanged(Qt::Vertical, 0, 1);
    QCOMPARE(header.first().at(0).value<Qt::Orientation>(), Qt::Horizontal);
}

// Before a source is set, each question gets an empty answer: no rows or columns, an invalid index
// or an invalid value.
void TestAreaTableView::proxyWithoutSource()
{
    InverterProxyModel proxy;
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    QCOMPARE(proxy.data(QModelIndex(), Qt::ToolTipRole).toString(), QString());
    QVERIFY(!proxy.headerData(0, Qt::Horizontal, Qt::SizeHintRole).isValid());
    QVERIFY(!proxy.mapToSource(QModelIndex()).isValid());
}

void TestAreaTableView::replacedSourceIsForgotten()
{
    AreaTableModel first;
    setUpTable(first, 3);
    AreaTableModel second;
    setUpTable(second, 4);
    InverterProxyModel proxy;
    proxy.setSourceModel(&first);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    proxy.setSourceModel(&second);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(proxy.columnCount(), 4);

    // Both spies start after the exchange, so the reset isn't counted. Changes to the first table
    // must not reach the proxy any more, and the final setError on the second shows that the spy
    // does report a live source.
    QSignalSpy inserted(&proxy, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    QVERIFY(first.insertRows(1, 1));
    first.setError(1, true);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(proxy.columnCount(), 4);
    second.setError(1, true);
    QCOMPARE(changed.count(), 1);
}

void TestAreaTableView::viewSelectsAreas()
{
    AreaTableModel table;
    setUpTable(table, 5);
    AreaTableView view;
    AreaActionMenu menu;
    menu.setModel(&table);
    view.setActionMenu(&menu);
    view.setModel(&table);
    QSignalSpy selected(&view, &AreaTableView::currentSelectionChanged);
    QCOMPARE(view.areaCount(), 5);
    view.setCurrentSelectedIndex(3);
    QCOMPARE(view.currentIndex(), table.index(3, 0));
    QCOMPARE(selected.last().at(0).toInt(), 3);
    QCOMPARE(menu.currentRow(), 3);
    // Five areas allow 0 to 4. A number beyond them is ignored and area 3 stays selected, while -1
    // clears the current index without a selection signal, so the count is still 1.
    view.setCurrentSelectedIndex(5);
    QCOMPARE(view.currentSelectedIndex(), 3);
    view.setCurrentSelectedIndex(-1);
    QVERIFY(!view.currentIndex().isValid());
    QCOMPARE(selected.count(), 1);

    // Through the proxy the areas are columns.
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    // The menu keeps the table as its model while the view changes to the proxy. The row it is
    // given must therefore be the area number, here column 2 of the proxy.
    view.setModel(&proxy);
    QCOMPARE(view.areaCount(), 5);
    view.setCurrentSelectedIndex(2);
    QCOMPARE(view.currentIndex(), proxy.index(0, 2));
    QCOMPARE(menu.currentRow(), 2);
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectColumns);
    view.setItemVisible(4, false);
    QVERIFY(view.isColumnHidden(4));
    QVERIFY(view.isItemHidden(4));
}

void TestAreaTableView::viewSizesFollowHints()
{
    AreaTableModel table;
    setUpTable(table, 3);
    AreaTableView view;
    QSignalSpy virgin(&view, &AreaTableView::isVirginChanged);
    view.setModel(&table);
    QCOMPARE(view.columnWidth(0),
             table.headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize().width());
    QCOMPARE(view.columnWidth(1), 10);
    QCOMPARE(view.columnWidth(2), 100);
    QCOMPARE(view.rowHeight(1), 100);
    const int frame = 2 * view.frameWidth();
    const int extent = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    // The view fixes its width to its content: scroll bar, both frame edges, all columns and the
    // vertical header. Space for the vertical bar is included from the start, and no horizontal
    // bar is needed.
    QCOMPARE(view.width(),
             extent + frame + view.horizontalHeader()->length() + view.verticalHeader()->width());
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The height must also be applied to rows that arrive after the model was set.
    table.setItemCount(4);
    QCOMPARE(view.rowHeight(3), 100);

    QVERIFY(view.isVirgin());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.isVirgin());
    view.hide();
    view.setVirgin(true);
    view.show();
    QVERIFY(view.isVirgin()); // only the first show counts
    // One signal comes from the first show, which ends the virgin state, and one from setting it
    // back by hand. The second show adds none.
    QCOMPARE(virgin.count(), 2);

    view.setDraggable(true);
    QVERIFY(view.dragEnabled() && view.acceptDrops() && view.viewport()->acceptDrops());
    QCOMPARE(view.dragDropMode(), QAbstractItemView::InternalMove);
    view.setModel(nullptr);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestAreaTableView::firstAreaStaysHiddenOverReset()
{
    AreaTableModel table;
    setUpTable(table, 3);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    AreaTableView view;
    view.setModel(&proxy);
    view.setItemVisible(0, false);
    // Setting the source again resets the proxy, and the header then builds its sections anew. The
    // view has to remember whether the first area was hidden and apply it again, in both
    // directions.
    proxy.setSourceModel(&table); // a reset
    QVERIFY(view.isItemHidden(0));
    view.setItemVisible(0, true);
    proxy.setSourceModel(&table);
    QVERIFY(!view.isItemHidden(0));
}

void TestAreaTableView::contextMenuHidesUndo()
{
    AreaTableModel table;
    setUpTable(table, 3);
    AreaTableView view;
    AreaActionMenu menu;
    menu.setModel(&table);
    view.setModel(&table);
    view.setActionMenu(&menu);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bool undoShown = true;
    bool copyShown = false;
    // The request below doesn't return while the menu is open, so the look at its actions is
    // queued first and runs inside the menu's own event loop. Closing the menu there lets the test
    // go on.
    QTimer::singleShot(0, &menu, [&] {
        undoShown = menu.action(AreaActionMenu::UndoAction)->isVisible()
            || menu.action(AreaActionMenu::RedoAction)->isVisible();
        copyShown = menu.action(AreaActionMenu::CopyAction)->isVisible();
        menu.close();
    });
    emit view.customContextMenuRequested(QPoint(5, 5));
    // The starting values are the opposite of what is expected, so the test also fails if the menu
    // never opened. Afterwards undo is visible again, because it is hidden only while the context
    // menu is shown.
    QVERIFY(!undoShown);
    QVERIFY(copyShown);
    QVERIFY(menu.action(AreaActionMenu::UndoAction)->isVisible());
}

void TestAreaTableView::dropIndicatorSpansView()
{
    auto *base = new CapturingStyle;
    AreaTableViewStyle style(base);
    QWidget widget;
    widget.resize(240, 80);
    QStyleOption option;
    option.rect = QRect(30, 40, 50, 0);
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, nullptr, &widget);
    // The line covers the full width whatever cell it was given: the left edge goes from 30 to 0
    // and the right edge to the widget's width of 240, while the height at which it is drawn stays
    // 40.
    QCOMPARE(base->rect.left(), 0);
    QCOMPARE(base->rect.right(), 240);
    QCOMPARE(base->rect.top(), 40);
    // A null rectangle means there is no place to drop. It must be passed on as it is, since
    // widening it would draw a line where no drop is possible.
    option.rect = QRect();
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, nullptr, &widget);
    QVERIFY(base->rect.isNull());
}

VAROLAN_TEST(TestAreaTableView)
#include "tst_areatableview.moc"
