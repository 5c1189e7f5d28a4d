/*
 * Checks whether the window counts an action on the area sequence table or on the encoder's band
 * table as a change to the project. Each data row pairs a function with an Act, a lambda that
 * performs the action, and with the modified flag expected afterwards. The test method builds a
 * fresh FunctionStep per row, makes sure the window starts unmodified, runs the Act on it and
 * compares the flag. The Acts also check that the action had its effect, so an expected "not
 * edited" can't pass merely because nothing happened.
 */
#include "filledproject.h"
#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "scriptedprompter.h"
#include "sessionwindow.h"
#include "testregistry.h"
#include "windowform.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "areaedit/areasequencetablemodel.h"
#include "areaedit/kcheckcombobox.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderspeedtable.h"
#include "functionpages/functionpagestack.h"
#include "functionpages/functionselector.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/applicationversion.h"
#include "settings/areasequencesetting.h"
#include "settings/encoderinputsetting.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The configuration page of a VN 2.4 project of eight areas with the function on (the area
// sequence or the encoder input), opened and shown on its function step at that function's
// page.
struct FunctionStep
{
    // The steps depend on their order: the project is written before the window opens it, and the
    // function step is checked before its page is shown. Failure is not reported here, as a
    // constructor can't end the test; the caller must check opened.
    FunctionStep(const QString &folder, SelectorFunction function)
    {
        window.resize(1400, 900);
        window.show();
        const QString path = folder + QStringLiteral("/tables.kzx");
        opened = writeFilledProject(
            path, SensorTypeInformation::VN, 7, 8, ApplicationVersion::settingText(),
            [function](SafetyData::SafetySensorSettings &settings) {
                // One of the two functions is on at a time: for AreaSequenceFunction the first
                // call gets true and the second false.
                settings.areaSequenceSetting()->setEnabled(function == AreaSequenceFunction);
                settings.encoderInputSetting()->setEnabled(function == EncoderFunction);
            });
        window.openCommandLineFile(path);
        ImportModelSelectorWidget *selector = window.findChild<ImportModelSelectorWidget *>();
        if (selector->isVisible())
            selector->importButton()->click();
        // Both the write and the opening must have worked: a failed write leaves opened false, and
        // so does a window that holds another project path.
        opened = opened && filesOf(window)->projectFilePath() == path;
        WindowForm(window)->edition->stepBar()->setFunctionChecked(true, false);
        stack()->showPage(function);
    }

    FunctionPageStack *stack()
    {
        return WindowForm(window)->edition->functionSelector()->findChild<FunctionPageStack *>();
    }

    // The encoder page editing its first pattern as a table of bands for two encoders.
    EncoderPatternStackedWidget *twoEncoderTable()
    {
        // The page is found by trying: each entry of the type box is selected in turn until the
        // stacked widget shows the two-encoder page. The box stays on that entry, so the table is
        // the current page for the caller. A null result means no entry leads there, which callers
        // must check.
        EncoderInputSettingWidget *page
            = WindowForm(window)->edition->functionSelector()->encoderPage();
        auto *type = page->findChild<QComboBox *>(QStringLiteral("useType"));
        auto *patterns = page->findChild<EncoderPatternStackedWidget *>();
        for (int kind = 0; kind < type->count(); ++kind) {
            type->setCurrentIndex(kind);
            if (patterns->currentIndex() == EncoderPatternStackedWidget::TwoEncoderPage)
                return patterns;
        }
        return nullptr;
    }

    // Declared before the window, so it is constructed first and destroyed last, and is there for
    // the window's whole life.
    ScriptedPrompter prompter;
    MainWindow window;
    bool opened = false;
};

using Act = std::function<void(FunctionStep &)>;

QToolButton *tableButton(EncoderPatternStackedWidget *patterns, const char *name)
{
    // The search covers the current page only, so twoEncoderTable() must have brought the wanted
    // page to the front first.
    return patterns->currentWidget()->findChild<QToolButton *>(QLatin1String(name));
}

// Three bands, where the pattern holds one.
const QString Bands = QStringLiteral("-2000,100,2\n101,500,3\n501,2000,1\n");

void clickCell(QAbstractItemView *view, const QModelIndex &index)
{
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view. The cell must be scrolled into view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

AreaSequenceTable *sequenceTable(FunctionStep &step)
{
    AreaSequenceTable *table = step.stack()->areaSequence()->table();
    // The rows clicked are the first ones, which must be in view for clickCell().
    table->scrollToTop();
    return table;
}
} // namespace

// Lets QtTest hold an Act in a data column and fetch it again.
Q_DECLARE_METATYPE(Act)

// A user's action that changes the configuration is an edit, whatever widget it comes
// through: a table's button, its shortcut, a cell's box, a list of boxes in a cell. An action
// that changes nothing (a copy, a page shown) is none, and nor is what the program sets.
class TestCommandEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void actionsOnTablesAreEdits_data();
    void actionsOnTablesAreEdits();

private:
    QTemporaryDir m_settings;
};

void TestCommandEdits::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("CommandEdits"));
}

void TestCommandEdits::cleanup()
{
    PluginsManager::instance()->setModelAndVersion(0, -1);
}

void TestCommandEdits::actionsOnTablesAreEdits_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<Act>("act");
    QTest::addColumn<bool>("edited");
    // The column is declared as int, and QtTest requires the streamed value to have exactly that
    // type, so the enumerators are converted first.
    const int encoder = EncoderFunction;
    const int sequence = AreaSequenceFunction;
    QTest::newRow("bands pasted with the Paste button") << encoder << Act([](FunctionStep &step) {
        EncoderPatternStackedWidget *patterns = step.twoEncoderTable();
        QVERIFY(patterns);
        QApplication::clipboard()->setText(Bands);
        QTest::mouseClick(tableButton(patterns, "PasteToolButton"), Qt::LeftButton);
        // A message shown during the paste fails the row, with its text as the reason.
        QVERIFY2(step.prompter.askedTexts().isEmpty(),
                 qPrintable(step.prompter.askedTexts().join(QLatin1Char('\n'))));
        QCOMPARE(patterns->speedTable()->rowCount(), 3);
    }) << true;
    QTest::newRow("bands pasted with the shortcut") << encoder << Act([](FunctionStep &step) {
        EncoderPatternStackedWidget *patterns = step.twoEncoderTable();
        QVERIFY(patterns);
        QApplication::clipboard()->setText(Bands);
        // A shortcut fires only in the active window, and the focus tells which widget the keys
        // are meant for.
        QApplication::setActiveWindow(&step.window);
        patterns->speedTable()->setFocus();
        QTest::keyClick(patterns->speedTable(), Qt::Key_V, Qt::ControlModifier);
        // The button's click follows the shortcut after its animation.
        QTRY_COMPARE(patterns->speedTable()->rowCount(), 3);
    }) << true;
    QTest::newRow("bands copied") << encoder << Act([](FunctionStep &step) {
        EncoderPatternStackedWidget *patterns = step.twoEncoderTable();
        QVERIFY(patterns);
        // Emptied first, so that any text found afterwards comes from the copy.
        QApplication::clipboard()->clear();
        QTest::mouseClick(tableButton(patterns, "copyToolButton"), Qt::LeftButton);
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
    }) << false;
    QTest::newRow("bands pasted by the program") << encoder << Act([](FunctionStep &step) {
        EncoderPatternStackedWidget *patterns = step.twoEncoderTable();
        QVERIFY(patterns);
        QApplication::clipboard()->setText(Bands);
        // Gives the same three rows as the button but is called directly, with no user input,
        // hence the false below.
        patterns->pasteFromClipBoard();
        QCOMPARE(patterns->speedTable()->rowCount(), 3);
    }) << false;
    QTest::newRow("area sequence's \"all\" cell clicked")
        << sequence << Act([](FunctionStep &step) {
               AreaSequenceTable *table = sequenceTable(step);
               const QModelIndex all
                   = table->sequenceModel()->index(0, AreaSequenceTableModel::SelectAllColumn);
               // Compared with the state before the click, so the check holds whether the cell
               // starts ticked or not.
               const QVariant before = all.data(Qt::CheckStateRole);
               clickCell(table, all);
               QVERIFY(all.data(Qt::CheckStateRole) != before);
           })
        << true;
    QTest::newRow("area sequence's destination ticked") << sequence << Act([](FunctionStep &step) {
        AreaSequenceTable *table = sequenceTable(step);
        const QModelIndex cell
            = table->sequenceModel()->index(0, AreaSequenceTableModel::DestinationColumn);
        table->setCurrentIndex(cell);
        // The combo box exists only while the cell is being edited, so the editor is opened before
        // it is looked up.
        table->edit(cell);
        auto *box = table->viewport()->findChild<KCheckComboBox *>();
        QVERIFY(box);
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The first entry is the list's title.
        const QModelIndex entry = box->itemModel()->index(1, 0);
        const QVariant before = entry.data(Qt::CheckStateRole);
        clickCell(list, entry);
        QVERIFY(entry.data(Qt::CheckStateRole) != before);
    }) << true;
    QTest::newRow("area sequence's rows selected") << sequence << Act([](FunctionStep &step) {
        AreaSequenceTable *table = sequenceTable(step);
        // The click makes row 1 current and the Up key moves to row 0: both only change the
        // selection.
        clickCell(table, table->sequenceModel()->index(1, AreaSequenceTableModel::ConfirmColumn));
        QTest::keyClick(table, Qt::Key_Up);
    }) << false;
}

void TestCommandEdits::actionsOnTablesAreEdits()
{
    QFETCH(int, function);
    QFETCH(Act, act);
    QFETCH(bool, edited);
    // Declared before step, so the project's folder is removed only after the window is gone.
    const QTemporaryDir folder;
    FunctionStep step { folder.path(), SelectorFunction(function) };
    QVERIFY(step.opened);
    QVERIFY(QTest::qWaitForWindowExposed(&step.window));
    // The starting point: with the flag clear here, a set flag at the end is due to the Act.
    QVERIFY(!step.window.isWindowModified());
    act(step);
    // A failed QVERIFY inside the Act leaves only the lambda, so the failure has to be picked up
    // here.
    if (QTest::currentTestFailed())
        return;
    // Once the input has been handled.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(step.window.isWindowModified(), edited);
    step.prompter.answerMessage(QMessageBox::No);
}

VAROLAN_TEST(TestCommandEdits)
#include "tst_commandedits.moc"
