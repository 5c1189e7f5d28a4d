/*
 * Exercises the pattern editor for four encoder inputs with FSoE by ticking boxes and setting
 * values in its pages, then checking the pattern, the warning text and the emitted signals. A
 * PatternEditorHost loads the input settings, selects a pattern and hands out the editor, while
 * the test keeps its own pointer to the pattern to see what was written. The velocity and angular
 * pages share one widget type but write different pattern fields. Some fields are written without
 * a signal from the pattern, so the tests check values and signal counts separately.
 */
#include "encoder/encoderfromtoinputwidget.h"
#include "encoder/encoderpatternstatic_4inputfsoewidget.h"
#include "encoder/encpatternstatic_4inputangularvelocitywidget.h"
#include "encoder/encpatternstatic_4inputindependentvelocitywidget.h"
#include "encoder/encpatternstatic_4inputvelocitywidget.h"
#include "encoder/selectareacombobox.h"
#include "patterneditorhost.h"
#include "patterntesting.h"
#include "settings/sensortypeinformation.h"
#include "signalcounter.h"
#include "testregistry.h"
#include "widgets/tabwidgetv2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QtTest>

using namespace PatternTesting;
using Velocity = EncPatternStatic_4InputVelocityWidget;
using Independent = EncPatternStatic_4InputIndependentVelocityWidget;

namespace {
// Follows the name of the uncovered side, so a full warning reads for example ZEB, a line break,
// then this sentence. When both sides are covered the warning is empty.
const QString Disparity = QStringLiteral("\nEncoders velocity disparity would not be detected.");

// setChecked emits the toggled signal just when the state changes, so ticking a box that is
// already ticked triggers nothing.
void tick(EncoderFromToInputWidget *row, bool ticked = true)
{
    row->findChild<QCheckBox *>(QStringLiteral("ContentCheckBox"))->setChecked(ticked);
}

// Names used here are FromSpinBox and ToSpinBox. Another name returns null, which callers
// dereference without a check.
QSpinBox *box(EncoderFromToInputWidget *row, const char *name)
{
    return row->findChild<QSpinBox *>(QString::fromLatin1(name));
}

QStringList tabTitles(const TabWidgetV2 *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}
} // namespace

class TestFsoePatternEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void warningNamesTheUnmonitoredSide_data();
    void warningNamesTheUnmonitoredSide();
    void angularTabNeedsFourEncoders();
    void hwInputTickWritesItsPage();
    void silentFieldsAreWrittenOnce();
    void narrowerLimitClampsTheHwRow();
    void fsoeEncoderTickAsksForAFourEncoderCheck();
    void unassignedAreaShowsTheFirst();

private:
    EncoderPatternStatic_4InputFSoEWidget *setUp(bool encoder34Used, bool hardwareInputUsed,
                                                 QSharedPointer<EncoderPatternSetting> p);
    PatternEditorHost *m_host = nullptr;
};

// Settings are configured before loading and the pattern is selected before the editor is
// requested. Values that the editor should start from must therefore be put into the pattern
// before this call. Call it once per test: a second call would overwrite m_host, and cleanup would
// delete the later host alone.
EncoderPatternStatic_4InputFSoEWidget *
TestFsoePatternEditor::setUp(bool encoder34Used, bool hardwareInputUsed,
                             QSharedPointer<EncoderPatternSetting> p)
{
    m_host = new PatternEditorHost(3);
    EncoderInputSetting input(SensorTypeInformation::VN);
    configure(input, 50, 50, encoder34Used, hardwareInputUsed);
    m_host->load(input, 4);
    m_host->select(p);
    return m_host->editorAs<EncoderPatternStatic_4InputFSoEWidget>(
        PatternEditorHost::StaticFsoeKind);
}

// Qt Test calls this after each test function and data row, also when a check failed. Resetting
// the pointer keeps a later cleanup from deleting the same host twice.
void TestFsoePatternEditor::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void TestFsoePatternEditor::warningNamesTheUnmonitoredSide_data()
{
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("warning");
    QTest::newRow("hardware, nothing ticked") << true << ""
                                              << "ZEB / FSoE" + Disparity;
    // Without the hardware input there is no ZEB side to cover, so the warning names FSoE alone.
    QTest::newRow("EtherCAT, nothing ticked") << false << ""
                                              << "FSoE" + Disparity;
    QTest::newRow("EtherCAT, controller ticked") << false << "controller"
                                                 << "";
    // The controller row covers the FSoE side, leaving ZEB. The next two rows show that the
    // independent groups and the HW input row can cover a side too.
    QTest::newRow("hardware, controller ticked") << true << "controller"
                                                 << "ZEB" + Disparity;
    QTest::newRow("hardware, ZEB group and controller") << true << "zeb group,controller"
                                                        << "";
    QTest::newRow("hardware, HW input and FSoE group") << true << "hw,fsoe group"
                                                       << "";
    // Both angular rows are ticked, yet the warning still names both sides because encoders 3 and
    // 4 are not in use.
    QTest::newRow("angular ticks need four encoders") << true << "angular hw,angular fsoe"
                                                      << "ZEB / FSoE" + Disparity;
}

void TestFsoePatternEditor::warningNamesTheUnmonitoredSide()
{
    QFETCH(bool, hardware);
    QFETCH(QString, ticked);
    auto p = pattern(StaticInput);
    // The HW input row mirrors this flag, so it is cleared to leave the row unticked at the start.
    p->setCheckSpeed(false);
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(false, hardware, p);
    // An empty list ticks nothing. Words are matched exactly and an unknown one is passed over
    // silently, so a new word in the data rows needs a branch here.
    for (const QString &what : ticked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (what == QLatin1String("controller"))
            tick(editor->velocityPage()->row(Velocity::FsoeMainDeviceRow));
        else if (what == QLatin1String("hw"))
            tick(editor->velocityPage()->row(Velocity::ZebEncoderRow));
        else if (what == QLatin1String("zeb group"))
            editor->independentPage()->groupBox(Independent::Zeb)->setChecked(true);
        else if (what == QLatin1String("fsoe group"))
            editor->independentPage()->groupBox(Independent::Fsoe)->setChecked(true);
        else if (what == QLatin1String("angular hw"))
            tick(editor->angularPage()->row(Velocity::ZebEncoderRow));
        else if (what == QLatin1String("angular fsoe"))
            tick(editor->angularPage()->row(Velocity::FsoeEncoderRow));
    }
    QTEST(editor->warningText(), "warning");
}

void TestFsoePatternEditor::angularTabNeedsFourEncoders()
{
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(false, true, pattern(StaticInput));
    QCOMPARE(tabTitles(editor->tabWidget()),
             (QStringList { "Independent monitoring", "AGV velocity monitoring" }));
    Independent *independent = editor->independentPage();
    // isHidden reads the row's own state. isVisible would also be false when the page or window
    // around it is not shown, and would prove nothing here.
    QVERIFY(independent->row(Independent::Zeb, 3)->isHidden());
    QVERIFY(independent->row(Independent::Fsoe, 4)->isHidden());
    QVERIFY(!independent->row(Independent::Fsoe, 2)->isHidden());

    // Switching on the second encoder pair in a live editor appends the angular tab at index 2 and
    // reveals the hidden rows, without building a new editor.
    editor->setEncoder34Used(true);
    QCOMPARE(tabTitles(editor->tabWidget()),
             (QStringList { "Independent monitoring", "AGV velocity monitoring",
                            "AGV angular velocity monitoring" }));
    QCOMPARE(editor->tabWidget()->widget(2), editor->angularPage());
    QVERIFY(!independent->row(Independent::Zeb, 3)->isHidden());
    // Now the angular ticks count: an angular HW tick covers the sensor side.
    tick(editor->angularPage()->row(Velocity::ZebEncoderRow));
    QCOMPARE(editor->warningText(), "FSoE" + Disparity);
}

void TestFsoePatternEditor::hwInputTickWritesItsPage()
{
    auto p = pattern(StaticInput);
    p->setCheckSpeed(false);
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(true, true, p);
    // Both levels are watched: the pattern's own signal for the stored flag and the page's signal
    // for the tick. One tick must produce exactly one of each.
    QSignalSpy speed(p.data(), &EncoderPatternSetting::checkSpeedChanged);
    QSignalSpy velocityTick(editor->velocityPage(), &Velocity::changeZebEncoderVelocityCheck);
    tick(editor->velocityPage()->row(Velocity::ZebEncoderRow));
    QVERIFY(p->checkSpeed());
    QCOMPARE(speed.count(), 1);
    QCOMPARE(speed.first().first().toBool(), true);
    QCOMPARE(velocityTick.count(), 1);

    // The counter starts after the velocity tick, which does make the pattern emit. The angular
    // tick and value that follow are stored without a pattern signal, although the page still
    // reports the tick.
    SignalCounter silent(p.data());
    QSignalSpy angularTick(editor->angularPage(), &Velocity::changeZebEncoderVelocityCheck);
    EncoderFromToInputWidget *angular = editor->angularPage()->row(Velocity::ZebEncoderRow);
    tick(angular);
    QVERIFY(p->checkAngularSpeed());
    QCOMPARE(angularTick.count(), 1);
    box(angular, "ToSpinBox")->setValue(-5);
    QCOMPARE(p->staticAngularToSpeed_4Input(), -5);
    QCOMPARE(silent.count, 0);
    // Angular values have no dead band, and the angular windows keep -360..360.
    QVERIFY(!box(angular, "ToSpinBox")->styleSheet().contains(QStringLiteral("red")));
    QCOMPARE(box(angular, "ToSpinBox")->maximum(), 360);

    EncoderFromToInputWidget *hw = editor->velocityPage()->row(Velocity::ZebEncoderRow);
    // The same -5 that stayed unmarked on the angular page turns red here, because velocity values
    // have a dead band around zero. The value is still written to the pattern.
    box(hw, "FromSpinBox")->setValue(-5);
    QVERIFY(box(hw, "FromSpinBox")->styleSheet().contains(QStringLiteral("red")));
    QCOMPARE(p->static1234_FromSpeed_4Input(), -5L);
}

void TestFsoePatternEditor::silentFieldsAreWrittenOnce()
{
    auto p = pattern(StaticInput);
    p->setFSoEIndepend_Encoder2_To(700);
    p->setFSoEIndependMonitoringCheck(true);
    // The counter is attached after the two setters and before the editor is built, so a count of
    // zero proves that showing a pattern does not write back to it with a signal.
    SignalCounter loading(p.data());
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(true, true, p);
    QCOMPARE(loading.count, 0);
    Independent *independent = editor->independentPage();
    QVERIFY(independent->isFsoeIndependentChecked());
    QCOMPARE(box(independent->row(Independent::Fsoe, 2), "ToSpinBox")->value(), 700);

    // Called directly with the same value twice, the second call leaves 150 in place. The count
    // from loading is still zero, so this field is stored without a pattern signal.
    editor->velocityPage()->fsoeEncoderFromVelocityChanged(150);
    QCOMPARE(p->fsoeVelocityMonitoring_Encoder_From(), 150L);
    editor->velocityPage()->fsoeEncoderFromVelocityChanged(150);
    QCOMPARE(p->fsoeVelocityMonitoring_Encoder_From(), 150L);
    QCOMPARE(loading.count, 0);

    // The sensor side's group writes its flag with the pattern's signal and locks its rows.
    QSignalSpy independ(p.data(), &EncoderPatternSetting::checkIndependChanged);
    QSignalSpy group(independent, &Independent::changeZebIndependentGroupBoxCheckBox);
    // Two signals from two calls show that the group began unticked, since setting an unchanged
    // state emits nothing. Unticking a checkable group box disables its children, hence the locked
    // row below.
    independent->groupBox(Independent::Zeb)->setChecked(true);
    independent->groupBox(Independent::Zeb)->setChecked(false);
    QCOMPARE(independ.count(), 2);
    QCOMPARE(independ.last().first().toBool(), false);
    QCOMPARE(group.count(), 2);
    QVERIFY(!independent->row(Independent::Zeb, 1)->isEnabled());
}

void TestFsoePatternEditor::narrowerLimitClampsTheHwRow()
{
    auto p = pattern(StaticInput);
    // The value lies above the coming limit of 1500 but within the starting range, so a later drop
    // can come just from clamping.
    p->setStatic1234_ToSpeed_4Input(1800);
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(true, true, p);
    EncoderFromToInputWidget *hw = editor->velocityPage()->row(Velocity::ZebEncoderRow);
    QCOMPARE(box(hw, "ToSpinBox")->value(), 1800);
    // After the change the HW row uses the lower of the two limits, on both the negative and the
    // positive side. The clamped value also reaches the pattern: 1800 becomes 1500, not merely in
    // the spin box.
    m_host->changeSpeedLimits({ p }, p, 2000, 1500);
    QCOMPARE(box(hw, "FromSpinBox")->minimum(), -1500);
    QCOMPARE(box(hw, "ToSpinBox")->maximum(), 1500);
    QCOMPARE(p->static1234_ToSpeed_4Input(), 1500L);
    // The FSoE rows keep the full range.
    QCOMPARE(box(editor->velocityPage()->row(Velocity::FsoeEncoderRow), "ToSpinBox")->maximum(),
             2000);
    // Independent rows follow their own encoder's limit: row 3 is held to 1500 while row 2 keeps
    // 2000.
    QCOMPARE(box(editor->independentPage()->row(Independent::Zeb, 3), "ToSpinBox")->maximum(),
             1500);
    QCOMPARE(box(editor->independentPage()->row(Independent::Zeb, 2), "ToSpinBox")->maximum(),
             2000);
}

void TestFsoePatternEditor::fsoeEncoderTickAsksForAFourEncoderCheck()
{
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(true, true, pattern(StaticInput));
    // The controller row asks for no refresh. The FSoE encoder rows do, one request per tick on
    // the velocity page and on the angular page.
    tick(editor->velocityPage()->row(Velocity::FsoeMainDeviceRow));
    QCOMPARE(m_host->fsoeRefreshes, 0);
    tick(editor->velocityPage()->row(Velocity::FsoeEncoderRow));
    QCOMPARE(m_host->fsoeRefreshes, 1);
    tick(editor->angularPage()->row(Velocity::FsoeEncoderRow));
    QCOMPARE(m_host->fsoeRefreshes, 2);
}

void TestFsoePatternEditor::unassignedAreaShowsTheFirst()
{
    auto p = pattern(StaticInput);
    // 255 matches no entry in the picker, which falls back to showing the first. Showing it must
    // not change the pattern, so 255 is still stored until the user picks something.
    p->setStaticArea(255);
    EncoderPatternStatic_4InputFSoEWidget *editor = setUp(false, true, p);
    auto *picker = editor->findChild<SelectAreaComboBox *>(QStringLiteral("selectAreaComboBox"));
    QCOMPARE(picker->currentIndex(), 0);
    QCOMPARE(p->staticArea(), 255);
    QSignalSpy area(p.data(), &EncoderPatternSetting::staticAreaChanged);
    QSignalSpy picked(editor, &AbstractEncoderPatternSettingWidget::staticAreaChanged);
    // Index 0 is already shown and choosing it again would emit nothing, so the test picks 1. That
    // one choice is stored as is and reported once by the pattern and once by the editor.
    picker->findChild<QComboBox *>()->setCurrentIndex(1);
    QCOMPARE(p->staticArea(), 1);
    QCOMPARE(area.count(), 1);
    QCOMPARE(picked.count(), 1);
}

VAROLAN_TEST(TestFsoePatternEditor)
#include "tst_fsoepatterneditor.moc"
