/*
 * Tests the two table editors, one with speed bands for two encoders and one with a grid of
 * velocity rows and angular velocity columns for four. A pattern is selected through a host, then
 * changed by new limits, a divisor count, a clipboard paste or the calculator, and the tests
 * compare table and pattern. They also check that loading raises no signal, that a refused paste
 * leaves the pattern alone, and that the calculator and the unit captions are made only when
 * wanted.
 */
#include "encoder/angularvelocitycalculator.h"
#include "encoder/encoderangularspeedtable.h"
#include "encoder/encoderangularspeedtablemodel.h"
#include "encoder/encoderpattern2encodertablewidget.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderspeedtable.h"
#include "patterneditorhost.h"
#include "patterntesting.h"
#include "scriptedprompter.h"
#include "settings/sensortypeinformation.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace PatternTesting;
using Bands = QVector<QPair<int, int>>;

namespace {
// Compared letter for letter with the text the prompter records, so it has to change together with
// the editors' message.
const QString TooMany = QStringLiteral("The clipboard has records exeeding the list capability");

// Gives all the bands one area; tests that need different areas build the arguments themselves.
QVector<EncoderSpeedArgs> args(const Bands &bands, int area = 0)
{
    QVector<EncoderSpeedArgs> result;
    for (const auto &band : bands)
        result.append(EncoderSpeedArgs(band.first, band.second, area));
    return result;
}

// Drops the area and narrows the speeds to int, so comparisons made through it look at the band
// edges only.
Bands bands(const QVector<EncoderSpeedArgs> &args)
{
    Bands result;
    for (const EncoderSpeedArgs &band : args)
        result.append({ int(band.fromSpeed()), int(band.toSpeed()) });
    return result;
}

QSpinBox *spinBox(const QWidget *editor, const char *name)
{
    return editor->findChild<QSpinBox *>(QString::fromLatin1(name));
}

// Goes through the application's real clipboard and replaces what it holds. click() runs the
// handler before it returns, so callers can check the outcome straight away.
void paste(QWidget *editor, const char *button, const QString &text)
{
    QApplication::clipboard()->setText(text);
    editor->findChild<QToolButton *>(QString::fromLatin1(button))->click();
}

// A host with the given limit of encoders 1/2 (and 3/4), four areas, the mode given.
PatternEditorHost *host(int pulse, bool encoder34Used, int mode = 0, int areas = 4)
{
    // The caller owns the host; the tests hold it in a QScopedPointer. One pulse value serves both
    // encoder pairs, and 50 gives each a limit of 2000.
    auto *result = new PatternEditorHost(0);
    EncoderInputSetting input(SensorTypeInformation::VN);
    configure(input, pulse, pulse, encoder34Used, true, mode);
    result->load(input, areas);
    return result;
}
} // namespace

// Each test builds its own host or editor, so there is no init() or cleanup() and the tests can
// run in any order.
class TestTablePatternEditors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twoEncoderLimitFollowsTheMode_data();
    void twoEncoderLimitFollowsTheMode();
    void twoEncoderRowsLeaveRoom();
    void twoEncoderPasteWritesTheBands();
    void twoEncoderPasteBeyondTheAreasChangesNothing();
    void twoEncoderAreaCountIsAnnounced();
    void fourEncoderLimitFollowsTheMode();
    void fourEncoderRightSideForCalculator();
    void fourEncoderCalculatorMadeLateShowsTheSettings_data();
    void fourEncoderCalculatorMadeLateShowsTheSettings();
    void fourEncoderUnitCaptionsComeWithTheFirstShow();
    void fourEncoderLoadingIsSilent();
    void fourEncoderCountChangeWritesTheGrid();
    void fourEncoderCalculatorSetsCells();
    void fourEncoderPaste();
};

void TestTablePatternEditors::twoEncoderLimitFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("limit");
    // Only in mode 0 does the new encoder limit of 1250 bind the bands; in modes 1 and 2 they keep
    // 2000.
    QTest::newRow("sensor computes") << 0 << 1250;
    QTest::newRow("FSoE encoder velocity") << 1 << 2000;
    QTest::newRow("FSoE AGV velocity") << 2 << 2000;
}

void TestTablePatternEditors::twoEncoderLimitFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, limit);
    QScopedPointer<PatternEditorHost> editors(host(50, false, mode));
    auto p = pattern(EncoderInput);
    p->setDivisorCount(2);
    p->setSpeeds(args({ { -2000, 10 }, { 11, 2000 } }));
    editors->select(p);
    // The pattern must be selected first, because the new limits are checked in the table and in
    // the pattern alike. In mode 0 the outer edges move from -2000 and 2000 to -1250 and 1250,
    // while the inner edges 10 and 11 stay.
    editors->changeSpeedLimits({ p }, p, 1250, 2000);
    EncoderSpeedTable *table
        = editors->editorAs<EncoderPattern2EncoderTableWidget>(PatternEditorHost::Table2Kind)
              ->speedTable();
    QCOMPARE(table->getFromSpeedMin(0), -limit);
    QCOMPARE(table->getToSpeedMax(1), limit);
    QCOMPARE(bands(p->speeds()), (Bands { { -limit, 10 }, { 11, limit } }));
}

void TestTablePatternEditors::twoEncoderRowsLeaveRoom()
{
    QScopedPointer<PatternEditorHost> editors(host(50, false));
    auto p = pattern(EncoderInput);
    p->setDivisorCount(3);
    p->setSpeeds(args({ { -2000, 100 }, { 101, 200 }, { 201, 2000 } }));
    editors->select(p);
    EncoderSpeedTable *table
        = editors->editorAs<EncoderPattern2EncoderTableWidget>(PatternEditorHost::Table2Kind)
              ->speedTable();
    for (int row = 0; row < 3; ++row) {
        // Each row leaves one step for every row below it. With three rows and a limit of 2000,
        // row 0 may reach 1998, row 1 1999 and row 2 the full 2000.
        QCOMPARE(table->getToSpeedMax(row), 1998 + row);
        QCOMPARE(table->getFromSpeedMax(row), 1998 + row);
    }
    // The stored speeds must not move just because the bounds were asked for.
    QCOMPARE(table->toSpeeds(), (QList<long> { 100, 200, 2000 }));
}

void TestTablePatternEditors::twoEncoderPasteWritesTheBands()
{
    QScopedPointer<PatternEditorHost> editors(host(50, false));
    auto *editor
        = editors->editorAs<EncoderPattern2EncoderTableWidget>(PatternEditorHost::Table2Kind);
    auto p = pattern(EncoderInput);
    editors->select(p);
    // Has to exist before the paste so that a message would land in its list; an empty list
    // afterwards means the text was accepted without a question.
    ScriptedPrompter prompter;
    QSignalSpy areas(editor, &AbstractEncoderPatternSettingWidget::encoderAreaChanged);
    // Three lines make three bands, so the divisor count rises from 1 to 3. Areas are counted from
    // one in the text and from zero in the pattern: 2, 3, 1 become 1, 2, 0.
    paste(editor, "PasteToolButton", QStringLiteral("-2000,100,2\n101,500,3\n501,2000,1\n"));
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(spinBox(editor, "speedDivisorSpinBox")->value(), 3);
    QCOMPARE(p->divisorCount(), 3);
    QCOMPARE(bands(p->speeds()), (Bands { { -2000, 100 }, { 101, 500 }, { 501, 2000 } }));
    QCOMPARE(p->selectAreas(), (QList<int> { 1, 2, 0 }));
    // The number of announcements during a paste is left open; at least one is required.
    QVERIFY(areas.count() >= 1);

    // Copy gives the table back as text.
    editor->findChild<QToolButton *>(QStringLiteral("copyToolButton"))->click();
    // Copying separates the fields with tabs although the pasted text used commas, so pasting has
    // to accept both.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("-2000\t100\t2\n101\t500\t3\n501\t2000\t1\n"));
}

void TestTablePatternEditors::twoEncoderPasteBeyondTheAreasChangesNothing()
{
    QScopedPointer<PatternEditorHost> editors(host(50, false));
    auto *editor
        = editors->editorAs<EncoderPattern2EncoderTableWidget>(PatternEditorHost::Table2Kind);
    auto p = pattern(EncoderInput);
    editors->select(p);
    ScriptedPrompter prompter;
    // Attached after select(), so a count of 0 shows that the refused paste wrote nothing, not
    // even for a moment.
    SignalCounter changes(p.data());
    // Five lines against four areas. The whole paste is refused, not cut down to the first four
    // bands.
    paste(editor, "PasteToolButton", QStringLiteral("1,2\n3,4\n5,6\n7,8\n9,10"));
    QCOMPARE(prompter.askedTexts(), QStringList { TooMany });
    QCOMPARE(prompter.asked().first().kind, IPrompter::Critical);
    QCOMPARE(changes.count, 0);
    QCOMPARE(p->divisorCount(), 1);
    QCOMPARE(spinBox(editor, "speedDivisorSpinBox")->value(), 1);
}

void TestTablePatternEditors::twoEncoderAreaCountIsAnnounced()
{
    EncoderPattern2EncoderTableWidget editor;
    QSignalSpy areas(&editor, &AbstractEncoderPatternSettingWidget::encoderAreaChanged);
    // The editor has neither host nor pattern here, and a new area count must still be announced.
    // The count also becomes the highest number of bands, since the divisor box ends at 6.
    editor.setAreaCount(6);
    QVERIFY(areas.count() >= 1);
    QCOMPARE(spinBox(&editor, "speedDivisorSpinBox")->maximum(), 6);
    QCOMPARE(spinBox(&editor, "speedDivisorSpinBox")->minimum(), 1);
    QVERIFY(!editor.findChild<QToolButton *>(QStringLiteral("copyToolButton"))->icon().isNull());
}

void TestTablePatternEditors::fourEncoderLimitFollowsTheMode()
{
    QScopedPointer<PatternEditorHost> editors(host(50, true));
    auto *editor
        = editors->editorAs<EncoderPattern4EncoderTableWidget>(PatternEditorHost::Table4Kind);
    auto p = pattern(EncoderInput);
    p->setRowDivisorCount(2);
    // Velocity rows run downwards in this editor: the from of a band is its upper edge, and the
    // first row starts at the positive limit.
    p->setSpeeds4Input(args({ { 2000, -11 }, { -12, -2000 } }));
    editors->select(p);
    QSignalSpy speeds(p.data(), &EncoderPatternSetting::speedsChanged);
    // The rows apply to all four encoders, so the lower of the two limits counts: 1500 and not
    // 1800. The edges 2000 and -2000 are pulled in to it, and the pattern is rewritten to match
    // the table.
    editors->changeSpeedLimits({ p }, p, 1500, 1800);
    QCOMPARE(bands(editor->angularSpeedTable()->velocityArgs()),
             (Bands { { 1500, -11 }, { -12, -1500 } }));
    QCOMPARE(bands(p->speeds4Input()), (Bands { { 1500, -11 }, { -12, -1500 } }));
    QVERIFY(!speeds.isEmpty());

    // The controller's velocity is not bound by the encoders' limits.
    editor->setEncoderInputMode(2);
    // A ceiling remains in this mode: 2500 is cut to 2000, which is still above the encoders'
    // 1500.
    editor->angularSpeedTable()->setVelocityArgs(args({ { 2500, 0 }, { -1, -2500 } }));
    QCOMPARE(bands(editor->angularSpeedTable()->velocityArgs()),
             (Bands { { 2000, 0 }, { -1, -2000 } }));
}

void TestTablePatternEditors::fourEncoderRightSideForCalculator()
{
    EncoderPattern4EncoderTableWidget editor;
    // The first number is the editor's side, the second the calculator's. Sides 1 and 2 become 0
    // and 1; the values 0 and 7, which name no pair, give 2.
    const QList<QPair<int, int>> sides { { 1, 0 }, { 2, 1 }, { 0, 2 }, { 7, 2 } };
    for (const auto &side : sides) {
        editor.setRightSideEncoder(side.first);
        QCOMPARE(editor.calculator()->rightEncoder(), side.second);
    }
    editor.setBaseLine(140);
    QCOMPARE(editor.calculator()->baseLine(), 140);
    for (const char *button : { "calculator", "copyButton", "pasteButton" })
        QVERIFY(!editor.findChild<QToolButton *>(QString::fromLatin1(button))->icon().isNull());
}

// What a calculator shows: its state and every caption and choice.
QStringList calculatorFace(AngularVelocityCalculator *calculator)
{
    // Everything is turned into text so that two calculators can be compared as lists, and a
    // failed comparison points at the first entry that differs. The order of child widgets follows
    // their creation, which is alike for calculators built the same way.
    QStringList face { QString::number(calculator->rightEncoder()),
                       QString::number(calculator->baseLine()),
                       QString::number(calculator->areaCount()) };
    int velocity = 0;
    int angular = 0;
    calculator->velocities(&velocity, &angular);
    face << QString::number(velocity) << QString::number(angular);
    for (QLabel *label : calculator->findChildren<QLabel *>())
        face << label->objectName() + QLatin1Char('=') + label->text();
    for (QComboBox *box : calculator->findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            face << box->itemText(i);
    }
    return face;
}

// The editor's settings, in order: 'a' area count, 'b' base line, 's' right side.
using CalculatorSettings = QList<QPair<char, int>>;

void TestTablePatternEditors::fourEncoderCalculatorMadeLateShowsTheSettings_data()
{
    QTest::addColumn<CalculatorSettings>("settings");
    QTest::newRow("none") << CalculatorSettings {};
    QTest::newRow("all") << CalculatorSettings { { 'a', 7 }, { 'b', 140 }, { 's', 2 } };
    QTest::newRow("last of each") << CalculatorSettings { { 's', 2 },  { 'a', 3 },  { 'b', 0 },
                                                          { 'a', 12 }, { 'b', 55 }, { 's', 1 } };
    // A side that names no pair keeps the captions of the last one named.
    QTest::newRow("side named, then none")
        << CalculatorSettings { { 's', 2 }, { 's', 0 }, { 'a', 4 } };
    QTest::newRow("no side named") << CalculatorSettings { { 's', 7 } };
}

// The calculator is made when first wanted; made then, it shows what one made with the editor
// and told every setting as it came shows.
void TestTablePatternEditors::fourEncoderCalculatorMadeLateShowsTheSettings()
{
    QFETCH(CalculatorSettings, settings);
    // Counts existing calculators through the application's top-level widgets, which include
    // hidden ones. Asking an editor for its calculator would create it and spoil the check.
    auto calculators = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<AngularVelocityCalculator *>(widget) ? 1 : 0;
        return count;
    };
    // Taken before the editors are made, so that a calculator already alive elsewhere does not
    // upset the comparison.
    const int before = calculators();
    EncoderPattern4EncoderTableWidget late;
    EncoderPattern4EncoderTableWidget early;
    QCOMPARE(calculators(), before);
    // Makes this calculator before any setting arrives, so it is told of each change as it comes.
    // The other one is made in the final comparison, after all the settings.
    early.calculator();
    for (auto *editor : { &late, &early }) {
        for (const auto &setting : settings) {
            if (setting.first == 'a')
                editor->setAreaCount(setting.second);
            else if (setting.first == 'b')
                editor->setBaseLine(setting.second);
            else
                editor->setRightSideEncoder(setting.second);
        }
    }
    QCOMPARE(calculatorFace(late.calculator()), calculatorFace(early.calculator()));
}

void TestTablePatternEditors::fourEncoderUnitCaptionsComeWithTheFirstShow()
{
    EncoderPattern4EncoderTableWidget editor;
    auto captions = [&editor] {
        QStringList texts;
        for (const char *name : { "VelocityUnit", "AngularVelocityUnit" }) {
            auto *view = editor.findChild<QGraphicsView *>(QString::fromLatin1(name));
            // A scene may hold other items too; the cast gives null for those, and only embedded
            // widgets are read.
            for (QGraphicsItem *item : view->scene()->items()) {
                if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
                    texts << qobject_cast<QLabel *>(proxy->widget())->text();
            }
        }
        return texts;
    };
    // Updating the texts before the first show must cope with empty scenes and must not create the
    // captions early.
    editor.updateTexts();
    QCOMPARE(captions(), QStringList());
    editor.show();
    // The captions come with showing the window, so the test waits until it is really exposed
    // before it reads them.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(captions(),
             (QStringList { EncoderPattern4EncoderTableWidget::velocityHeaderLabel(),
                            EncoderPattern4EncoderTableWidget::angularVelocityHeaderLabel() }));
    // A second show must not add the captions again, so the total stays at two.
    editor.hide();
    editor.show();
    QCOMPARE(captions().size(), 2);
}

void TestTablePatternEditors::fourEncoderLoadingIsSilent()
{
    QScopedPointer<PatternEditorHost> editors(host(50, true, 0, 5));
    auto *editor
        = editors->editorAs<EncoderPattern4EncoderTableWidget>(PatternEditorHost::Table4Kind);
    auto p = pattern(EncoderInput);
    p->setRowDivisorCount(3);
    p->setColumnDivisorCount(4);
    p->setSpeeds4Input(args({ { 2000, 100 }, { 99, -100 }, { -101, -2000 } }));
    p->setAngularSpeeds4Input(args({ { -360, -100 }, { -99, 0 }, { 1, 100 }, { 101, 360 } }, 255));
    QList<QList<EncoderSpeedArgs>> grid;
    // The grid is stored by column: the outer list has four columns, each with three row cells.
    // The table is asked by row first, so selectArea(0, 3) finds the 3 in the last column's top
    // cell and selectArea(2, 1) the 4 in the second column's bottom cell.
    for (int column = 0; column < 4; ++column)
        grid.append(QList<EncoderSpeedArgs> { EncoderSpeedArgs(0, 0, column),
                                              EncoderSpeedArgs(0, 0, 255),
                                              EncoderSpeedArgs(0, 0, 4) });
    p->setSelectAreas4InputList(grid);
    // The counters start after the pattern is filled and before it is selected, so they cover
    // loading only. The grid includes cells of 255, and these must not cause a write either.
    SignalCounter patternSignals(p.data());
    EditorSpies editorSignals(editor);
    editors->select(p);
    QCOMPARE(patternSignals.count + editorSignals.count(), 0);
    EncoderAngularSpeedTable *table = editor->angularSpeedTable();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->areaModel()->selectArea(0, 3), 3);
    QCOMPARE(table->areaModel()->selectArea(2, 1), 4);
    QCOMPARE(bands(table->angularVelocityArgs()), bands(p->angularSpeeds4Input()));
    QCOMPARE(spinBox(editor, "angularSpeedDivisorSpinBox")->value(), 4);
}

void TestTablePatternEditors::fourEncoderCountChangeWritesTheGrid()
{
    QScopedPointer<PatternEditorHost> editors(host(50, true, 0, 5));
    auto *editor
        = editors->editorAs<EncoderPattern4EncoderTableWidget>(PatternEditorHost::Table4Kind);
    auto p = pattern(EncoderInput);
    p->setRowDivisorCount(3);
    p->setSpeeds4Input(args({ { 2000, 100 }, { 99, -100 }, { -101, -2000 } }));
    // One column with three rows, holding areas 1, 2 and 3.
    p->setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 2), EncoderSpeedArgs(0, 0, 3) } });
    editors->select(p);
    QSignalSpy counts(p.data(), &EncoderPatternSetting::divisorCountChanged);
    QSignalSpy areas(editor, &AbstractEncoderPatternSettingWidget::encoderAreaChanged);
    // Adding a row keeps the cells already there and appends one holding 255, so the column
    // becomes 1, 2, 3, 255. The speed list grows to four as well, and the change is announced once
    // by the pattern and once by the editor.
    spinBox(editor, "speedDivisorSpinBox")->setValue(4);
    QCOMPARE(p->rowDivisorCount(), 4);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().first().toInt(), 4);
    QCOMPARE(p->speeds4Input().size(), 4);
    const auto grid = p->selectAreas4InputList();
    QCOMPARE(grid.size(), 1);
    QCOMPARE(grid.first().size(), 4);
    QCOMPARE(grid.first().at(2).area(), 3);
    QCOMPARE(grid.first().at(3).area(), 255);
    QCOMPARE(areas.count(), 1);
}

void TestTablePatternEditors::fourEncoderCalculatorSetsCells()
{
    QScopedPointer<PatternEditorHost> editors(host(50, true));
    auto *editor
        = editors->editorAs<EncoderPattern4EncoderTableWidget>(PatternEditorHost::Table4Kind);
    auto p = pattern(EncoderInput);
    p->setRowDivisorCount(2);
    p->setColumnDivisorCount(2);
    p->setSpeeds4Input(args({ { 2000, -11 }, { -12, -2000 } }));
    p->setAngularSpeeds4Input(args({ { -360, 11 }, { 12, 360 } }, 255));
    editors->select(p);
    const EncoderAngularSpeedTableModel *model = editor->angularSpeedTable()->areaModel();
    // A closed calculator marks nothing, an open one its point.
    editor->setBaseLine(90);
    // Setting the base line while the calculator is closed leaves the cell in its ordinary colour.
    QCOMPARE(model->cellColor(0, 0), QColor(QStringLiteral("#EDEFEF")));
    editor->calculatorClicked();
    QVERIFY(editor->calculator()->isVisible());
    // Opening the calculator marks the cell its point falls in, at this moment row 0 and column 0.
    QCOMPARE(model->cellColor(0, 0), QColor(QStringLiteral("#f0e68c")));
    editor->calculator()->setVelocities(-500, 100);
    // The test raises the calculator's own signal in place of a click. Velocity -500 lies in row
    // 1, from -12 to -2000, and angular velocity 100 in column 1, from 12 to 360, so area 2 goes
    // to column 1, row 1.
    emit editor->calculator()->setSelectArea(-500, 100, 2);
    QCOMPARE(p->selectAreas4InputList().at(1).at(1).area(), 2);

    // A static pattern takes no cell from the calculator.
    p->setType(StaticInput);
    // Angular velocity -100 points at column 0, row 1. That cell was never assigned, so it would
    // turn from 255 to 3 if the use type were ignored.
    emit editor->calculator()->setSelectArea(-500, -100, 3);
    QCOMPARE(p->selectAreas4InputList().at(0).at(1).area(), 255);

    // Closing the window closes the calculator and clears its mark.
    editor->angularSpeedTable()->setCalculationSpeed(true, -500, 100);
    // Checks that the mark is there first; without this, the check after closing could pass with
    // nothing to clear.
    QCOMPARE(model->cellColor(1, 1), QColor(QStringLiteral("#f0e68c")));
    editors->close();
    QVERIFY(!editor->calculator()->isVisible());
    // The ordinary colour is not the same for each cell: white here, #EDEFEF for the cell at row
    // 0, column 0.
    QCOMPARE(model->cellColor(1, 1), QColor(QStringLiteral("#FFFFFF")));
}

void TestTablePatternEditors::fourEncoderPaste()
{
    QScopedPointer<PatternEditorHost> editors(host(50, true));
    auto *editor
        = editors->editorAs<EncoderPattern4EncoderTableWidget>(PatternEditorHost::Table4Kind);
    auto p = pattern(EncoderInput);
    editors->select(p);
    ScriptedPrompter prompter;
    // The first two lines hold the from and to of the columns, after two empty fields that stand
    // above the row speeds: -360 to -1 and 0 to 360. Each later line is a row with from, to and
    // one area per column. Areas count from one, so 4 is stored as 3, and "--" is stored as 255.
    paste(editor, "pasteButton",
          QStringLiteral("\t\t-360\t0\n\t\t-1\t360\n2000\t1\t2\t--\n0\t-2000\t1\t4\n"));
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(p->rowDivisorCount(), 2);
    QCOMPARE(p->columnDivisorCount(), 2);
    QCOMPARE(bands(p->speeds4Input()), (Bands { { 2000, 1 }, { 0, -2000 } }));
    QCOMPARE(bands(p->angularSpeeds4Input()), (Bands { { -360, -1 }, { 0, 360 } }));
    QCOMPARE(p->selectAreas4InputList().at(1).at(1).area(), 3);
    QCOMPARE(p->selectAreas4InputList().at(1).at(0).area(), 255);

    SignalCounter changes(p.data());
    // One column but five rows, against four areas: the paste is refused as a whole. The rows use
    // commas and carry no area fields, so their number alone decides.
    paste(editor, "pasteButton",
          QStringLiteral("\t\t-360\n\t\t360\n1,0\n0,-1\n-2,-3\n-4,-5\n-6,-7"));
    // The first paste asked nothing, so the list holds exactly this one message.
    QCOMPARE(prompter.askedTexts(), QStringList { TooMany });
    QCOMPARE(changes.count, 0);
}

VAROLAN_TEST(TestTablePatternEditors)
#include "tst_tablepatterneditors.moc"
