/*
 * Checks how the mode buttons signal and hold their state, through mouse clicks and through the
 * setters. Each test builds its own bar, puts it in a starting mode where it needs one, and only
 * then attaches the spies, so the counts leave out that setup. The setters' second argument, when
 * true, mutes the signal of the button being set, but not that of the button it unchecks.
 */
#include "modeselection.h"
#include "testregistry.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestModeSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickingReportsBothButtons();
    void silentSetterStillReportsTheUncheckedButton();
    void settersReachDisabledButtonsAndLeaveEveryMode();
};

namespace {
struct ModeSpies
{
    explicit ModeSpies(ModeSelection *bar)
        : edition(bar, &ModeSelection::editionToggled),
          monitor(bar, &ModeSelection::monitorToggled),
          report(bar, &ModeSelection::reportToggled),
          diagnostic(bar, &ModeSelection::diagnosticToggled)
    { }
    QSignalSpy edition, monitor, report, diagnostic;
};
} // namespace

void TestModeSelection::clickingReportsBothButtons()
{
    ModeSelection bar;
    bar.setConfigurationChecked(true, true);
    ModeSpies spies(&bar);
    QTest::mouseClick(bar.button(ModeSelection::MONITORING), Qt::LeftButton);
    QCOMPARE(spies.edition.count(), 1);
    // One click gives two signals: false from the button left, true from the one entered.
    QCOMPARE(spies.edition.first().first().toBool(), false);
    QCOMPARE(spies.monitor.count(), 1);
    QCOMPARE(spies.monitor.first().first().toBool(), true);
    QVERIFY(bar.isMonitorChecked());
    QVERIFY(!bar.isConfigurationChecked());
}

void TestModeSelection::silentSetterStillReportsTheUncheckedButton()
{
    ModeSelection bar;
    bar.setMonitorChecked(true, false);
    ModeSpies spies(&bar);
    bar.setReportChecked(true, true);
    QCOMPARE(spies.report.count(), 0);
    QCOMPARE(spies.monitor.count(), 1);
    QCOMPARE(spies.monitor.first().first().toBool(), false);
    QVERIFY(bar.isReportChecked());

    bar.setDiagnosticChecked(true, false);
    QCOMPARE(spies.diagnostic.count(), 1);
    // This one signal is the uncheck: the silent check above added none, so the count goes from 0
    // to 1.
    QCOMPARE(spies.report.count(), 1);
}

void TestModeSelection::settersReachDisabledButtonsAndLeaveEveryMode()
{
    ModeSelection bar;
    // Report and Diagnostic start disabled.
    QVERIFY(!bar.button(ModeSelection::REPORT)->isEnabled());
    QVERIFY(!bar.button(ModeSelection::DIAGNOSTIC)->isEnabled());
    ModeSpies spies(&bar);
    // A click on a disabled button is dropped, so the count of 1 below comes from the setter
    // alone.
    QTest::mouseClick(bar.button(ModeSelection::REPORT), Qt::LeftButton);
    QVERIFY(!bar.isReportChecked());
    bar.setReportChecked(true, false);
    QVERIFY(bar.isReportChecked());
    QCOMPARE(spies.report.count(), 1);

    // The welcome page checks no mode at all, although the buttons are exclusive.
    bar.setReportChecked(false, true);
    QVERIFY(!bar.isReportChecked() && !bar.isConfigurationChecked() && !bar.isMonitorChecked()
            && !bar.isDiagnosticChecked());
    QCOMPARE(spies.report.count(), 1);
    bar.setConfigurationChecked(true, false);
    QVERIFY(bar.isConfigurationChecked());

    bar.setDiagnosticVisible(false);
    // The bar is never shown, so isVisible() would be false in either case; isHidden() tells an
    // explicit hide apart.
    QVERIFY(bar.button(ModeSelection::DIAGNOSTIC)->isHidden());
}

VAROLAN_TEST(TestModeSelection)
#include "tst_modeselection.moc"
