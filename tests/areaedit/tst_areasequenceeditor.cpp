/*
 * Tests the drop-down in which a row's destination areas are ticked. The tests call the table's
 * delegate directly, in the order a view would: create the editor, fill it from the model, tick
 * items, write the result back. What was stored is then read from the table. The later tests add
 * the sequence limit, which disables items in an open list and can lock and grey a whole cell.
 * Area numbers count from 0 in the data and from 1 in the texts.
 */
#include "areasequencetesting.h"
#include "testregistry.h"

#include <QImage>
#include <QPainter>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace AreaSequenceTesting;

namespace {
// The destination editor of one row, as the view makes and fills it.
KCheckComboBox *openEditor(AreaSequenceTable &table, int row)
{
    const QModelIndex index
        = table.sequenceModel()->index(row, AreaSequenceTableModel::DestinationColumn);
    QAbstractItemDelegate *delegate = table.sequenceDelegate();
    // The cast gives null when the delegate made another kind of widget, so callers check the
    // pointer before using it. The caller owns the editor.
    auto *editor = qobject_cast<KCheckComboBox *>(
        delegate->createEditor(table.viewport(), cellOption(), index));
    if (editor)
        delegate->setEditorData(editor, index);
    return editor;
}

// The editor stays open and keeps its ticks, so a test can tick further and commit again.
void commit(AreaSequenceTable &table, KCheckComboBox *editor, int row)
{
    table.sequenceDelegate()->setModelData(
        editor, table.sequenceModel(),
        table.sequenceModel()->index(row, AreaSequenceTableModel::DestinationColumn));
}

QList<Qt::CheckState> checkStates(const KCheckComboBox &box)
{
    QList<Qt::CheckState> states;
    // Item 0 is the title and has no check state to report, so entry 0 of the result belongs to
    // item 1.
    for (int i = 1; i < box.count(); ++i)
        states << box.itemModel()->item(i)->checkState();
    return states;
}

const QString Title = QStringLiteral("--Select area--");
} // namespace

class TestAreaSequenceEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editorListsOtherAreas();
    void editorStoresTickedAreas();
    void storedDestinationsLeaveOutOwnArea();
    void popupCheckBoxEvents_data();
    void popupCheckBoxEvents();
    void limitDisablesUntickedAreas_data();
    void limitDisablesUntickedAreas();
    void fullRowOpensLimited();
    void selectAllLocksDestinationCell();
    void lockedCellIsPaintedGrey();
    void closedBoxShowsTitle();
};

void TestAreaSequenceEditor::editorListsOtherAreas()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    table.setDestination(2, { 4, 0 });
    // Declared after the table, so the editor is deleted first and leaves its parent viewport
    // before that is destroyed.
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 2));
    QVERIFY(editor);
    // Row 2 is Area 3, so the list goes from Area 2 straight to Area 4: an area is not offered as
    // its own destination.
    QCOMPARE(itemTexts(*editor), (QStringList { Title, "Area 1", "Area 2", "Area 4", "Area 5" }));
    QCOMPARE(checkStates(*editor),
             (QList<Qt::CheckState> { Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Checked }));

    const QStandardItem *title = editor->itemModel()->item(0);
    QVERIFY(!title->isEnabled());
    QVERIFY(!title->isSelectable());
    // Area numbers start at 0, so -1 cannot be mistaken for one.
    QCOMPARE(title->data(Qt::UserRole).toInt(), -1);
    // Areas are not selectable, so that a tick leaves the list open.
    const QStandardItem *area = editor->itemModel()->item(3);
    QCOMPARE(area->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // Leaving out area 2 shifts the items: below the row's own area the item is the area number
    // plus one, above it the two are equal. Item 3 is therefore area 3, shown as Area 4.
    QCOMPARE(area->data(Qt::UserRole).toInt(), 3);

    // The other columns get no drop-down.
    QScopedPointer<QWidget> other(table.sequenceDelegate()->createEditor(
        table.viewport(), cellOption(), table.sequenceModel()->index(2, 2)));
    QVERIFY(!qobject_cast<KCheckComboBox *>(other.data()));
}

void TestAreaSequenceEditor::editorStoresTickedAreas()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    table.setDestination(2, { 4 });
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 2));
    QSignalSpy checkSpy(editor.data(), &KCheckComboBox::currentCheckStatesChanged);
    // Items 1 and 3 are areas 0 and 3; with the stored area 4 they give the sorted list 0, 3, 4.
    QVERIFY(tick(*editor, 1));
    QVERIFY(tick(*editor, 3));
    QCOMPARE(checkSpy.count(), 2);
    commit(table, editor.data(), 2);
    QCOMPARE(destinations(table, 2), (QVector<int> { 0, 3, 4 }));
    // The text counts from 1 and joins neighbours: areas 0, 3 and 4 become 1, 4-5. Area 1 is still
    // missing, so Select all is only partly checked.
    QCOMPARE(confirmText(table, 2), QStringLiteral("1, 4-5"));
    QCOMPARE(selectAllState(table, 2), Qt::PartiallyChecked);

    // A second tick on the same item takes it off again. These three items are all that was set,
    // so the commit must store an empty list rather than keep the old one.
    QVERIFY(tick(*editor, 1));
    QVERIFY(tick(*editor, 3));
    QVERIFY(tick(*editor, 4));
    commit(table, editor.data(), 2);
    QVERIFY(destinations(table, 2).isEmpty());
}

void TestAreaSequenceEditor::storedDestinationsLeaveOutOwnArea()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 1));
    // A list that offers the row's own area all the same.
    editor->setAreaNumbers({ 0, 1, 2 });
    editor->setDestinationArgs({ 0, 1, 2 });
    // The box reports what it was given, its own area included. The row's own area is dropped only
    // when the delegate writes to the model.
    QCOMPARE(editor->checkedAreas(), (QList<int> { 0, 1, 2 }));
    commit(table, editor.data(), 1);
    QCOMPARE(destinations(table, 1), (QVector<int> { 0, 2 }));
    // Areas 0 and 2 are everything that row 1 of three can lead to, so the row counts as fully
    // assigned without itself.
    QVERIFY(table.areaSequence().at(1).allAssigned());

    // A foreign editor stores nothing.
    QComboBox plain;
    table.sequenceDelegate()->setModelData(&plain, table.sequenceModel(),
                                           table.sequenceModel()->index(1, 1));
    QCOMPARE(destinations(table, 1), (QVector<int> { 0, 2 }));
}

void TestAreaSequenceEditor::popupCheckBoxEvents_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("button");
    // Key 0 marks a mouse row; any other value makes the test send a key instead and ignore the
    // event type and button.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("itemEnabled");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("toggled");
    const int release = QEvent::MouseButtonRelease;
    const int press = QEvent::MouseButtonPress;
    const int key = QEvent::KeyPress;
    QTest::newRow("left release") << release << int(Qt::LeftButton) << 0 << true << true << true;
    // A press and a double click are consumed without a toggle. Only the release toggles, so that
    // one full click changes the box once and not twice.
    QTest::newRow("left press") << press << int(Qt::LeftButton) << 0 << true << true << false;
    QTest::newRow("double click") << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton) << 0
                                  << true << true << false;
    QTest::newRow("right release")
        << release << int(Qt::RightButton) << 0 << true << false << false;
    QTest::newRow("space") << key << 0 << int(Qt::Key_Space) << true << true << true;
    QTest::newRow("select") << key << 0 << int(Qt::Key_Select) << true << true << true;
    // An unhandled key must be reported as such, so that others can still act on it.
    QTest::newRow("other key") << key << 0 << int(Qt::Key_Return) << true << false << false;
    QTest::newRow("disabled item")
        << release << int(Qt::LeftButton) << 0 << false << false << false;
}

void TestAreaSequenceEditor::popupCheckBoxEvents()
{
    QFETCH(int, eventType);
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(bool, itemEnabled);
    QFETCH(bool, handled);
    QFETCH(bool, toggled);
    KCheckComboBox box;
    box.setAreaNumbers({ 0, 1 });
    // Item 0 is the title, so item 2 stands for area 1, the value expected once the box is
    // toggled.
    box.itemModel()->item(2)->setEnabled(itemEnabled);
    const QModelIndex index = box.itemModel()->index(2, 0);
    const bool result = key
        ? sendKey(box.itemDelegate(), index, key)
        : sendMouse(box.itemDelegate(), index, QEvent::Type(eventType), Qt::MouseButton(button));
    QCOMPARE(result, handled);
    QCOMPARE(box.checkedAreas(), toggled ? QList<int> { 1 } : QList<int>());
    // The title has no check box.
    QVERIFY(!sendMouse(box.itemDelegate(), box.itemModel()->index(0, 0)));
}

void TestAreaSequenceEditor::limitDisablesUntickedAreas_data()
{
    QTest::addColumn<int>("maximum");
    // One flag for each area item, without the title. Row 0 of six areas offers five items.
    QTest::addColumn<QList<bool>>("afterLimit");
    const QList<bool> all { true, true, true, true, true };
    QTest::newRow("three of five") << 3 << QList<bool> { true, true, true, false, false };
    // With all five ticked the limit is reached, but no unticked item is left to disable.
    QTest::newRow("five of five") << 5 << all;
    QTest::newRow("zero counts as one") << 0 << QList<bool> { true, false, false, false, false };
}

void TestAreaSequenceEditor::limitDisablesUntickedAreas()
{
    QFETCH(int, maximum);
    QFETCH(QList<bool>, afterLimit);
    AreaSequenceTable table;
    table.setAreaCount(6);
    table.setMaxSequenceCheck(true, maximum);
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 0));
    // The same floor as the delegate applies: a maximum of 0 still allows one tick.
    const int limit = qMax(1, maximum);
    for (int item = 1; item <= limit; ++item)
        QVERIFY(tick(*editor, item));
    QCOMPARE(itemEnabled(*editor), afterLimit);
    // A disabled area cannot be ticked.
    if (afterLimit.contains(false))
        QVERIFY(!tick(*editor, afterLimit.indexOf(false) + 1));

    // Taking one tick off brings the count below the limit, and all the disabled items must come
    // back.
    QVERIFY(tick(*editor, 1));
    QCOMPARE(itemEnabled(*editor), (QList<bool> { true, true, true, true, true }));

    // Without check active nothing is limited.
    table.setMaxSequenceCheck(false, maximum);
    // The first editor was never committed, so the new one opens with nothing ticked and each tick
    // below adds an area.
    QScopedPointer<KCheckComboBox> free(openEditor(table, 0));
    for (int item = 1; item <= 5; ++item)
        QVERIFY(tick(*free, item));
    QCOMPARE(free->checkedAreas().size(), 5);
}

void TestAreaSequenceEditor::fullRowOpensLimited()
{
    AreaSequenceTable table;
    table.setAreaCount(6);
    table.setMaxSequenceCheck(true, 3);
    table.setDestination(0, { 1, 2, 3 });
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 0));
    // The limit has to take effect when the editor is filled, before any tick, because the stored
    // row already holds three areas.
    QCOMPARE(itemEnabled(*editor), (QList<bool> { true, true, true, false, false }));
    QVERIFY(!tick(*editor, 4));
    commit(table, editor.data(), 0);
    QCOMPARE(destinations(table, 0), (QVector<int> { 1, 2, 3 }));
}

void TestAreaSequenceEditor::selectAllLocksDestinationCell()
{
    AreaSequenceTable table;
    table.setAreaCount(6);
    table.setMaxSequenceCheck(true, 3);
    clickSelectAll(table, 0);
    const AreaSequenceTableModel *model = table.sequenceModel();
    // A model index holds a position only. Each later call on it asks the model again, so the same
    // index shows the cell before and after the limit changes.
    const QModelIndex locked = model->index(0, AreaSequenceTableModel::DestinationColumn);
    const QModelIndex open = model->index(1, AreaSequenceTableModel::DestinationColumn);
    QCOMPARE(locked.data(Qt::BackgroundRole).value<QColor>(), QColor("#C0C0C0"));
    QVERIFY(!(locked.flags() & Qt::ItemIsEditable));
    QVERIFY(!open.data(Qt::BackgroundRole).isValid());
    QVERIFY(open.flags() & Qt::ItemIsEditable);

    table.show();
    // The view is shown first so that edit() works on a visible table, as it would for a user.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Qt prints this warning when a view cannot start editing. The test also fails if the message
    // does not come, so it is part of the check.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    table.edit(locked);
    QVERIFY(!table.indexWidget(locked) && !table.findChild<KCheckComboBox *>());

    // Select all was not touched, so the lock follows the present limit and is not stored in the
    // row.
    table.setMaxSequenceCheck(false, 3);
    QVERIFY(locked.flags() & Qt::ItemIsEditable);
    QVERIFY(!locked.data(Qt::BackgroundRole).isValid());
    // A limit of the row count or more never locks.
    table.setMaxSequenceCheck(true, 6);
    QVERIFY(locked.flags() & Qt::ItemIsEditable);
}

void TestAreaSequenceEditor::lockedCellIsPaintedGrey()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    table.setMaxSequenceCheck(true, 1);
    clickSelectAll(table, 0);
    QImage image(200, 50, QImage::Format_RGB32);
    // White beforehand, so that a cell painted without a background of its own still reads white.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionViewItem option = cellOption();
        for (int row : { 0, 1 }) {
            // The two cells lie one below the other: locked row 0 covers y 0 to 24, open row 1
            // covers y 25 to 49.
            option.rect = QRect(0, row * 25, 200, 25);
            table.sequenceDelegate()->paint(
                &painter, option,
                table.sequenceModel()->index(row, AreaSequenceTableModel::DestinationColumn));
        }
    }
    // Both samples are two pixels below the top of their cell and well left of the arrow, so they
    // hit background and not text or the drop-down.
    QCOMPARE(image.pixelColor(150, 2), QColor("#C0C0C0"));
    QCOMPARE(image.pixelColor(150, 27), QColor(Qt::white));
    // The closed drop-down's arrow sits at the right edge of each cell.
    QVERIFY(qGray(image.pixel(191, 38)) < 64);
}

void TestAreaSequenceEditor::closedBoxShowsTitle()
{
    AreaSequenceTable table;
    table.setAreaCount(4);
    table.setDestination(1, { 0 });
    QScopedPointer<KCheckComboBox> editor(openEditor(table, 1));
    QCOMPARE(editor->currentText(), Title);
    tick(*editor, 2);
    // Selecting an item must fall back to the title, since the closed box never shows a single
    // area. The ticks must survive this: item 2 of row 1 is area 2, found beside the stored area
    // 0.
    editor->setCurrentIndex(2);
    QCOMPARE(editor->currentIndex(), 0);
    QCOMPARE(editor->currentText(), Title);
    QCOMPARE(editor->checkedAreas(), (QList<int> { 0, 2 }));
}

VAROLAN_TEST(TestAreaSequenceEditor)
#include "tst_areasequenceeditor.moc"
