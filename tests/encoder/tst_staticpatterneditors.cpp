/*
 * Drives the two-input and four-input static editors through their child widgets and compares the
 * result with the pattern behind them. A fresh host is loaded before each test; a pattern is then
 * attached, a box or check box is changed as a user would, and the pattern's values and signals
 * are read back. Two rules run through the tests: attaching a pattern writes nothing to it, and a
 * later edit reaches it at once.
 */
#include "encoder/encoderfromtoinputwidget.h"
#include "encoder/encoderpatternstatic_2inputwidget.h"
#include "encoder/encoderpatternstatic_4inputwidget.h"
#include "encoder/selectareacombobox.h"
#include "patterneditorhost.h"
#include "patterntesting.h"
#include "settings/sensortypeinformation.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace PatternTesting;

namespace {
// Widgets are found by object name at run time, so a renamed widget gives a null pointer here, not
// a compile error.
EncoderFromToInputWidget *range(const QWidget *editor, const char *name)
{
    return editor->findChild<EncoderFromToInputWidget *>(QString::fromLatin1(name));
}

// The box names repeat in each range widget, so the search starts at the range and not at the
// editor.
QSpinBox *box(const QWidget *editor, const char *rangeName, const char *boxName)
{
    return range(editor, rangeName)->findChild<QSpinBox *>(QString::fromLatin1(boxName));
}

QString caption(const QWidget *editor, const char *rangeName)
{
    return range(editor, rangeName)->findChild<QLabel *>(QStringLiteral("ContentLabel"))->text();
}

QCheckBox *check(const QWidget *editor, const char *name)
{
    return editor->findChild<QCheckBox *>(QString::fromLatin1(name));
}

// This range serves both encoders while independent monitoring is off and encoder 1 alone while it
// is on; its caption tells which.
const char *const Range0 = "Independ1_or_Static12_VelocityRange";
const char *const Range1 = "Independ2_VelocityRange";
} // namespace

class TestStaticPatternEditors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void velocityOffClearsIndependent();
    void rangesFollowIndependentMonitoring();
    void deadBandValueIsShownAndWritten();
    void unassignedAreaShowsTheFirst();
    void loadingWritesNothing();
    void windowAboveThePreviousLoadsExactly();
    void fourInputLimits();
    void fourInputMonitoringShowsItsRanges();

private:
    // Made in init() and deleted in cleanup() around each test, so no widget state passes from one
    // test to the next.
    PatternEditorHost *m_host = nullptr;
    EncoderPatternStatic_2InputWidget *m_editor = nullptr;
};

void TestStaticPatternEditors::init()
{
    m_host = new PatternEditorHost(2);
    EncoderInputSetting input(SensorTypeInformation::VN);
    // Pulse values 50 and 100 give limits of 2000 for encoders 1 and 2 and 1000 for encoders 3 and
    // 4. The range limits expected below rest on these numbers.
    configure(input, 50, 100, false, true);
    m_host->load(input, 4);
    m_editor = m_host->editorAs<EncoderPatternStatic_2InputWidget>(PatternEditorHost::Static2Kind);
}

void TestStaticPatternEditors::cleanup()
{
    delete m_host;
}

// Relies on pattern() returning a pattern with the velocity check on; otherwise unticking the box
// would change nothing and the speed count would stay 0.
void TestStaticPatternEditors::velocityOffClearsIndependent()
{
    auto p = pattern(StaticInput);
    p->setCheckIndepend(true);
    m_host->select(p);
    // The spies are attached after select(), so they count what the click writes and nothing from
    // the setup.
    QSignalSpy speed(p.data(), &EncoderPatternSetting::checkSpeedChanged);
    QSignalSpy independ(p.data(), &EncoderPatternSetting::checkIndependChanged);
    check(m_editor, "velocityMonitaringCheckBox")->setChecked(false);
    QVERIFY(!p->checkSpeed());
    QVERIFY(!p->checkIndepend());
    QCOMPARE(speed.count(), 1);
    QCOMPARE(independ.count(), 1);
    QCOMPARE(independ.first().first().toBool(), false);
    QVERIFY(!check(m_editor, "IndependentMonitoringCheckBox")->isEnabled());
    QVERIFY(!range(m_editor, Range0)->isEnabled());
    // isHidden() reads the widget's own state and works while the host is not on screen;
    // isVisible() would also need its parents to be shown.
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("velocityWarn"))->isHidden());
    QVERIFY(m_editor->findChild<QLabel *>(QStringLiteral("independentWarn"))->isHidden());
}

void TestStaticPatternEditors::rangesFollowIndependentMonitoring()
{
    auto p = pattern(StaticInput);
    m_host->select(p);
    QCOMPARE(caption(m_editor, Range0), QStringLiteral("Encoder velocity"));
    QVERIFY(range(m_editor, Range1)->isHidden());
    check(m_editor, "IndependentMonitoringCheckBox")->setChecked(true);
    QVERIFY(p->checkIndepend());
    QCOMPARE(caption(m_editor, Range0), QStringLiteral("Encoder1"));
    QCOMPARE(caption(m_editor, Range1), QStringLiteral("Encoder2"));
    QVERIFY(!range(m_editor, Range1)->isHidden());
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("independentWarn"))->isHidden());
    // Both windows offer the encoders' own limit.
    QCOMPARE(box(m_editor, Range1, "FromSpinBox")->minimum(), -2000);
}

void TestStaticPatternEditors::deadBandValueIsShownAndWritten()
{
    auto p = pattern(StaticInput);
    m_host->select(p);
    QSignalSpy from(p.data(), &EncoderPatternSetting::fromSpeed1Changed);
    // A value in the dead band is marked red but not refused: -5 still reaches the pattern, with
    // one signal.
    box(m_editor, Range0, "FromSpinBox")->setValue(-5);
    QVERIFY(box(m_editor, Range0, "FromSpinBox")->styleSheet().contains(QStringLiteral("red")));
    QCOMPARE(p->independ1_or_Static12_FromSpeed_2Input(), -5L);
    QCOMPARE(from.count(), 1);
    // This range is hidden while independent monitoring is off, yet an edit in it is still written
    // to the pattern.
    box(m_editor, Range1, "ToSpinBox")->setValue(700);
    QCOMPARE(p->independ2_ToSpeed_2Input(), 700L);
}

void TestStaticPatternEditors::unassignedAreaShowsTheFirst()
{
    auto p = pattern(StaticInput);
    // 255 is none of the four areas on offer. The picker falls back to index 0 for display, while
    // the pattern keeps 255 until a real pick is made.
    p->setStaticArea(255);
    m_host->select(p);
    auto *picker = m_editor->findChild<SelectAreaComboBox *>(QStringLiteral("selectAreaComboBox"));
    QCOMPARE(picker->currentIndex(), 0);
    QCOMPARE(picker->count(), 4);
    QCOMPARE(p->staticArea(), 255);
    QSignalSpy area(p.data(), &EncoderPatternSetting::staticAreaChanged);
    QSignalSpy picked(m_editor, &AbstractEncoderPatternSettingWidget::staticAreaChanged);
    // Index and area number are the same, both counted from zero, so index 2 writes area 2.
    picker->findChild<QComboBox *>()->setCurrentIndex(2);
    QCOMPARE(p->staticArea(), 2);
    QCOMPARE(area.count(), 1);
    QCOMPARE(picked.count(), 1);

    // Without a pattern a pick is still reported, and written nowhere.
    m_editor->setPattern({});
    picker->findChild<QComboBox *>()->setCurrentIndex(1);
    QCOMPARE(p->staticArea(), 2);
    QCOMPARE(picked.count(), 2);
}

void TestStaticPatternEditors::loadingWritesNothing()
{
    auto p = pattern(StaticInput);
    p->setStaticArea(3);
    p->setCheckIndepend(true);
    p->setIndepend1_or_Static12_FromSpeed_2Input(-500);
    p->setIndepend2_ToSpeed_2Input(300);
    // Both counters are attached after the setters and before select(), so the sum of 0 covers the
    // loading alone, on the pattern's side and on the editor's.
    SignalCounter patternSignals(p.data());
    EditorSpies editorSignals(m_editor);
    m_host->select(p);
    QCOMPARE(patternSignals.count + editorSignals.count(), 0);
    QCOMPARE(box(m_editor, Range0, "FromSpinBox")->value(), -500);
    QCOMPARE(box(m_editor, Range1, "ToSpinBox")->value(), 300);
    QVERIFY(check(m_editor, "IndependentMonitoringCheckBox")->isChecked());
}

// Loads a window lying wholly above the previous one, then goes back. If the old bounds still
// applied, a from of 50 would be cut to the old to of -100, and on the way back a to of -100 would
// be raised to the old from of 50.
void TestStaticPatternEditors::windowAboveThePreviousLoadsExactly()
{
    auto low = pattern(StaticInput);
    low->setIndepend1_or_Static12_FromSpeed_2Input(-2000);
    low->setIndepend1_or_Static12_ToSpeed_2Input(-100);
    auto high = pattern(StaticInput);
    high->setIndepend1_or_Static12_FromSpeed_2Input(50);
    high->setIndepend1_or_Static12_ToSpeed_2Input(900);
    m_host->select(low);
    m_host->select(high);
    // The old window's to must not hold the new from down.
    QCOMPARE(box(m_editor, Range0, "FromSpinBox")->value(), 50);
    QCOMPARE(box(m_editor, Range0, "ToSpinBox")->value(), 900);
    // The to box cannot go below the from value, so its minimum moves to 50 with the new window.
    QCOMPARE(box(m_editor, Range0, "ToSpinBox")->minimum(), 50);
    m_host->select(low);
    QCOMPARE(box(m_editor, Range0, "FromSpinBox")->value(), -2000);
    QCOMPARE(box(m_editor, Range0, "ToSpinBox")->value(), -100);
    // Switching back must not write the low window into the pattern that was just left.
    QCOMPARE(high->independ1_or_Static12_FromSpeed_2Input(), 50L);
}

void TestStaticPatternEditors::fourInputLimits()
{
    auto *editor
        = m_host->editorAs<EncoderPatternStatic_4InputWidget>(PatternEditorHost::Static4Kind);
    // The range shared by all four encoders takes the lower of the two limits, 1000 out of 2000
    // and 1000. Independent ranges take the limit of their own pair, and the angular range is 360
    // whatever the pulses are.
    const struct
    {
        const char *name;
        int limit;
    } ranges[] = { { "Static1234_4Input", 1000 }, { "Independ1_4Input", 2000 },
                   { "Independ2_4Input", 2000 },  { "Independ3_4Input", 1000 },
                   { "Independ4_4Input", 1000 },  { "Static_Angular_4Input", 360 } };
    for (const auto &r : ranges) {
        QCOMPARE(box(editor, r.name, "FromSpinBox")->minimum(), -r.limit);
        QCOMPARE(box(editor, r.name, "ToSpinBox")->maximum(), r.limit);
    }
    auto p = pattern(StaticInput);
    // On this model select() would choose the two-input editor. After changeUseType() the edits
    // made in the four-input editor reach the pattern too.
    m_host->changeUseType(p);
    box(editor, "Static_Angular_4Input", "FromSpinBox")->setValue(-5);
    box(editor, "Independ3_4Input", "ToSpinBox")->setValue(-5);
    QCOMPARE(p->staticAngularFromSpeed_4Input(), -5);
    QCOMPARE(p->independ3_ToSpeed_4Input(), -5L);
    // Angular values have no dead band; velocities do.
    QVERIFY(!box(editor, "Static_Angular_4Input", "FromSpinBox")->styleSheet().contains("red"));
    QVERIFY(box(editor, "Independ3_4Input", "ToSpinBox")->styleSheet().contains("red"));
}

void TestStaticPatternEditors::fourInputMonitoringShowsItsRanges()
{
    auto *editor
        = m_host->editorAs<EncoderPatternStatic_4InputWidget>(PatternEditorHost::Static4Kind);
    auto p = pattern(StaticInput);
    p->setCheckSpeed(false);
    SignalCounter loading(p.data());
    EditorSpies editorSignals(editor);
    editor->setPattern(p);
    QCOMPARE(loading.count + editorSignals.count(), 0);
    EncoderFromToInputWidget *all = range(editor, "Static1234_4Input");
    // The shared range depends on both checks. With velocity and independent monitoring off it is
    // shown but disabled, with only independent on it is hidden, and with both on it is shown and
    // enabled.
    QVERIFY(!all->isHidden());
    QVERIFY(!all->isEnabled());
    QVERIFY(range(editor, "Independ1_4Input")->isHidden());
    QVERIFY(range(editor, "Static_Angular_4Input")->isHidden());

    check(editor, "IndependMonitoringCheckBox")->setChecked(true);
    QVERIFY(p->checkIndepend());
    QVERIFY(all->isHidden());
    for (const char *name :
         { "Independ1_4Input", "Independ2_4Input", "Independ3_4Input", "Independ4_4Input" })
        QVERIFY(!range(editor, name)->isHidden());

    // Attached after the independent check was ticked. Of the two ticks that follow, only the
    // velocity one may raise this signal, hence the count of 1.
    QSignalSpy speed(p.data(), &EncoderPatternSetting::checkSpeedChanged);
    check(editor, "AngularVelocityMonitoringCheckBox")->setChecked(true);
    check(editor, "VelocityMonitoringCheckBox")->setChecked(true);
    QVERIFY(p->checkAngularSpeed());
    QCOMPARE(speed.count(), 1);
    QVERIFY(!all->isHidden() && all->isEnabled());
    QVERIFY(!range(editor, "Static_Angular_4Input")->isHidden());
    // Unlike the two-input editor, velocity off leaves independent monitoring alone.
    check(editor, "VelocityMonitoringCheckBox")->setChecked(false);
    QVERIFY(p->checkIndepend());
}

VAROLAN_TEST(TestStaticPatternEditors)
#include "tst_staticpatterneditors.moc"
