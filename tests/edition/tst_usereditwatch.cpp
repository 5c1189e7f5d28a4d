/*
 * Drives a page of Qt editors with simulated key and mouse input and checks whether the watch on
 * that page reports a user edit. Each data row pairs an action with the expected answer, and the
 * test function builds a fresh page, runs the action, lets pending events finish and looks at
 * whether userEdited was emitted. Many rows come in pairs that reach the same widget once by input
 * and once by a direct call, so the source of a change is tested and not just the change. Some
 * actions carry checks of their own, which show that the input took effect.
 */
#include "testregistry.h"

#include "edition/usereditwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {
// A page of editors, one of each kind, a step button that stays down, a table with a box in
// its first cell, and command buttons: one that fills the table, one that sets the spin box,
// one that only scrolls the page.
struct EditorPage
{
    // The watch is attached last, once the widgets are in the page's layouts and the page is
    // shown. The button lambdas capture this, so they are valid only while this object lives.
    EditorPage()
    {
        auto *item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        rows.appendRow({ item, new QStandardItem(QStringLiteral("row")) });
        rows.appendRow({ new QStandardItem, new QStandardItem(QStringLiteral("other")) });
        table->setModel(&rows);
        fill->setText(QStringLiteral("Fill"));
        // The cell in row 1, column 0 starts empty, so the first click really changes the model; a
        // second one would set the text it already has.
        QObject::connect(fill, &QToolButton::clicked, fill,
                         [this] { rows.item(1, 0)->setText(QStringLiteral("filled")); });
        setSpin->setText(QStringLiteral("Set"));
        QObject::connect(setSpin, &QToolButton::clicked, setSpin, [this] { spin->setValue(9); });
        scroll->setText(QStringLiteral("Scroll"));
        QObject::connect(scroll, &QToolButton::clicked, scroll, [this] {
            scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
        });
        // A window of its own, without a parent, that a command opens; its button sets the
        // spin box.
        auto *inWindow = new QToolButton(&window);
        inWindow->setObjectName(QStringLiteral("setInWindow"));
        QObject::connect(inWindow, &QToolButton::clicked, inWindow, [this] { spin->setValue(7); });
        openWindow->setText(QStringLiteral("Open"));
        QObject::connect(openWindow, &QToolButton::clicked, openWindow, [this] { window.show(); });
        auto *tall = new QWidget;
        tall->setMinimumHeight(2000);
        scrollArea->setWidget(tall);
        scrollArea->setFixedHeight(100);
        auto *layout = new QVBoxLayout(&page);
        group->setCheckable(true);
        group->setChecked(true);
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(check);
        // The first two entries share a text, so moving from index 0 to 1 changes the selection
        // while the visible text stays "same".
        combo->addItems(
            { QStringLiteral("same"), QStringLiteral("same"), QStringLiteral("other") });
        step->setCheckable(true);
        for (QWidget *widget : { static_cast<QWidget *>(line), static_cast<QWidget *>(spin),
                                 static_cast<QWidget *>(combo), static_cast<QWidget *>(group),
                                 static_cast<QWidget *>(step), static_cast<QWidget *>(table),
                                 static_cast<QWidget *>(fill), static_cast<QWidget *>(setSpin),
                                 static_cast<QWidget *>(scroll), static_cast<QWidget *>(scrollArea),
                                 static_cast<QWidget *>(openWindow) })
            layout->addWidget(widget);
        page.show();
        watch.watch(&page);
    }

    // The layouts make this page the parent of the widgets below, so it deletes them and they need
    // no delete of their own.
    QWidget page;
    QLineEdit *line = new QLineEdit;
    QSpinBox *spin = new QSpinBox;
    QComboBox *combo = new QComboBox;
    QGroupBox *group = new QGroupBox(QStringLiteral("Function"));
    QCheckBox *check = new QCheckBox(QStringLiteral("Entry"));
    QPushButton *step = new QPushButton(QStringLiteral("Step"));
    QStandardItemModel rows;
    QTableView *table = new QTableView;
    QToolButton *fill = new QToolButton;
    QToolButton *setSpin = new QToolButton;
    QToolButton *scroll = new QToolButton;
    QScrollArea *scrollArea = new QScrollArea;
    QToolButton *openWindow = new QToolButton;
    // It is no child of the page, so a search through the page's children does not find it or its
    // button.
    QWidget window;
    // Declared last and so destroyed first, while the page and the widgets it watches still exist.
    UserEditWatch watch;
};
} // namespace

using EditorAction = std::function<void(EditorPage &)>;
// QtTest stores column values as QVariant, so the std::function type has to be declared as a
// metatype before a column can hold it.
Q_DECLARE_METATYPE(EditorAction)

// A value the user changes through the keyboard or the mouse is an edit, in an editor, in a
// table or by a command; one the program sets, or an input that leaves the value as it was,
// is none.
class TestUserEditWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void userInputThatChangesAValueIsAnEdit_data();
    void userInputThatChangesAValueIsAnEdit();
};

// QtTest calls this before the test function of the same name and then runs that function once for
// each row. The column names must match those fetched there.
void TestUserEditWatch::userInputThatChangesAValueIsAnEdit_data()
{
    using Act = EditorAction;
    QTest::addColumn<Act>("act");
    QTest::addColumn<bool>("edited");
    QTest::newRow("text typed") << Act([](EditorPage &p) { QTest::keyClicks(p.line, "x"); })
                                << true;
    QTest::newRow("text set") << Act([](EditorPage &p) { p.line->setText("x"); }) << false;
    QTest::newRow("spin box stepped with the key")
        << Act([](EditorPage &p) { QTest::keyClick(p.spin, Qt::Key_Up); }) << true;
    QTest::newRow("spin box typed into")
        << Act([](EditorPage &p) { QTest::keyClicks(p.spin, "7"); }) << true;
    QTest::newRow("spin box set") << Act([](EditorPage &p) { p.spin->setValue(5); }) << false;
    // A new QSpinBox starts at 0 with a range of 0 to 99, so the key is handled but the value
    // stays 0.
    QTest::newRow("spin box at its minimum, stepped down")
        << Act([](EditorPage &p) { QTest::keyClick(p.spin, Qt::Key_Down); }) << false;
    // The index goes from 0 to 1 while the text stays "same", so comparing texts alone would miss
    // this edit.
    QTest::newRow("combo box entry of the same text chosen")
        << Act([](EditorPage &p) { QTest::keyClick(p.combo, Qt::Key_Down); }) << true;
    QTest::newRow("combo box set")
        << Act([](EditorPage &p) { p.combo->setCurrentIndex(2); }) << false;
    QTest::newRow("check box in a group switched with the key")
        << Act([](EditorPage &p) { QTest::keyClick(p.check, Qt::Key_Space); }) << true;
    QTest::newRow("check box set")
        << Act([](EditorPage &p) { p.check->setChecked(true); }) << false;
    QTest::newRow("group's box switched with the key") << Act([](EditorPage &p) {
        p.group->setFocus();
        QTest::keyClick(p.group, Qt::Key_Space);
    }) << true;
    // The button does change its checked state, yet no edit is expected. The check inside proves
    // that the key arrived; without it, a lost key press would also give the expected false. A
    // failing check leaves only the lambda, but the row is still recorded as failed.
    QTest::newRow("step button pressed") << Act([](EditorPage &p) {
        QTest::keyClick(p.step, Qt::Key_Space);
        QVERIFY(p.step->isChecked());
    }) << false;
    // Commands: what changes while they are handled, and nothing else, is the user's.
    QTest::newRow("table filled by a command clicked")
        << Act([](EditorPage &p) { QTest::mouseClick(p.fill, Qt::LeftButton); }) << true;
    QTest::newRow("spin box set by a command pressed with the key") << Act([](EditorPage &p) {
        p.setSpin->setFocus();
        QTest::keyClick(p.setSpin, Qt::Key_Space);
        QCOMPARE(p.spin->value(), 9);
    }) << true;
    // Calling click() runs the same lambda and changes the same cell as the mouse row above, but
    // no input event is behind it.
    QTest::newRow("table filled by the program")
        << Act([](EditorPage &p) { p.fill->click(); }) << false;
    // The first click only shows the window. Events are processed before the second click, so that
    // the opening command is over and the change from 0 to 7 has to be credited to the button in
    // the window.
    QTest::newRow("spin box set in a window a command opened") << Act([](EditorPage &p) {
        QTest::mouseClick(p.openWindow, Qt::LeftButton);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(p.window.isVisible());
        // A second spy, made after the window is open, leaves out anything reported for opening
        // it.
        QSignalSpy later(&p.watch, &UserEditWatch::userEdited);
        QTest::mouseClick(p.window.findChild<QToolButton *>(QStringLiteral("setInWindow")),
                          Qt::LeftButton);
        // Exactly one report is required here, and it must have arrived by the time the click
        // returns, since no events are processed in between.
        QCOMPARE(later.size(), 1);
    }) << true;
    QTest::newRow("page scrolled by a command")
        << Act([](EditorPage &p) { QTest::mouseClick(p.scroll, Qt::LeftButton); }) << false;
    // Tables: a cell's box ticked is an edit, a row selected none.
    QTest::newRow("cell's box ticked with the key") << Act([](EditorPage &p) {
        const QModelIndex box = p.rows.index(0, 0);
        p.table->setFocus();
        // Space toggles the box of the current cell, so the cell must be made current first.
        p.table->setCurrentIndex(box);
        QTest::keyClick(p.table, Qt::Key_Space);
        QCOMPARE(box.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }) << true;
    // The click selects row 1 and the Up key moves on to row 0: the current cell changes twice,
    // the model's data not at all.
    QTest::newRow("row selected") << Act([](EditorPage &p) {
        QTest::mouseClick(p.table->viewport(), Qt::LeftButton, {},
                          p.table->visualRect(p.rows.index(1, 1)).center());
        QTest::keyClick(p.table, Qt::Key_Up);
    }) << false;
}

void TestUserEditWatch::userInputThatChangesAValueIsAnEdit()
{
    QFETCH(EditorAction, act);
    QFETCH(bool, edited);
    // A new page for each row keeps values and focus from carrying over, and the spy is connected
    // after it is built, so nothing from the setup is counted.
    EditorPage page;
    QSignalSpy edits(&page.watch, &UserEditWatch::userEdited);
    act(page);
    // The value is compared once the input has been handled.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // One report or several count alike; only whether there was one matters here.
    QCOMPARE(!edits.isEmpty(), edited);
}

VAROLAN_TEST(TestUserEditWatch)
#include "tst_usereditwatch.moc"
