#include "testregistry.h"

#include "edition/usereditwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {
// A page of editors, one of each kind, and a step button that stays down.
struct EditorPage
{
    EditorPage()
    {
        auto *layout = new QVBoxLayout(&page);
        group->setCheckable(true);
        group->setChecked(true);
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(check);
        combo->addItems(
            { QStringLiteral("same"), QStringLiteral("same"), QStringLiteral("other") });
        step->setCheckable(true);
        for (QWidget *widget : { static_cast<QWidget *>(line), static_cast<QWidget *>(spin),
                                 static_cast<QWidget *>(combo), static_cast<QWidget *>(group),
                                 static_cast<QWidget *>(step) })
            layout->addWidget(widget);
        page.show();
        watch.watch(&page);
    }

    QWidget page;
    QLineEdit *line = new QLineEdit;
    QSpinBox *spin = new QSpinBox;
    QComboBox *combo = new QComboBox;
    QGroupBox *group = new QGroupBox(QStringLiteral("Function"));
    QCheckBox *check = new QCheckBox(QStringLiteral("Entry"));
    QPushButton *step = new QPushButton(QStringLiteral("Step"));
    UserEditWatch watch;
};
} // namespace

using EditorAction = std::function<void(EditorPage &)>;
Q_DECLARE_METATYPE(EditorAction)

// A value the user changes through the keyboard or the mouse is an edit; one the program sets,
// or an input that leaves the value as it was, is none.
class TestUserEditWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void userInputThatChangesAValueIsAnEdit_data();
    void userInputThatChangesAValueIsAnEdit();
};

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
    QTest::newRow("spin box at its minimum, stepped down")
        << Act([](EditorPage &p) { QTest::keyClick(p.spin, Qt::Key_Down); }) << false;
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
    QTest::newRow("step button pressed") << Act([](EditorPage &p) {
        QTest::keyClick(p.step, Qt::Key_Space);
        QVERIFY(p.step->isChecked());
    }) << false;
}

void TestUserEditWatch::userInputThatChangesAValueIsAnEdit()
{
    QFETCH(EditorAction, act);
    QFETCH(bool, edited);
    EditorPage page;
    QSignalSpy edits(&page.watch, &UserEditWatch::userEdited);
    act(page);
    // The value is compared once the input has been handled.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(!edits.isEmpty(), edited);
}

VAROLAN_TEST(TestUserEditWatch)
#include "tst_usereditwatch.moc"
