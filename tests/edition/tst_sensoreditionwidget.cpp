/*
 * Checks the configuration page in two settings: alone, by way of its step bar and the stack index
 * it shows, and together with a SensorSession whose simulated sensor answers on a link. The step
 * tests change the bar or call the page, then read back the stack index, the active step and the
 * emitted types. The edition machine test needs the session open and the sensor set before the
 * start, then follows the run by its signals. The catalogue test works on the shared
 * PluginsManager instance and puts its values back at the end.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/masterslavesettingwidget.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QtTest>

// The configuration page: its step chain over the stack and its machine starters on a real link.
class TestSensorEditionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsLeadThroughTheStack();
    void returnToEditionFollowsTheEditingForm_data();
    void returnToEditionFollowsTheEditingForm();
    void protectionRangeFollowsTheDetectionWidth_data();
    void protectionRangeFollowsTheDetectionWidth();
    void editionMachineEntersSettingMode_data();
    void editionMachineEntersSettingMode();
    void defaultMachineIsRefusedOutsideSettingMode();
    void masterSlaveChoicesReachOnlyTheCatalogueGiven_data();
    void masterSlaveChoicesReachOnlyTheCatalogueGiven();
};

namespace {
// The stack is reached by its object name, so a rename in the page must be repeated here.
int currentStackPage(const SensorEditionWidget &page)
{
    return page.findChild<QStackedWidget *>(QStringLiteral("stackedDisplay"))->currentIndex();
}

QJsonObject editionModelWithWindow(bool useWindow)
{
    return QJsonObject { { QStringLiteral("m_isUseFunctionSettingWindow"), useWindow } };
}
} // namespace

void TestSensorEditionWidget::stepsLeadThroughTheStack()
{
    SensorEditionWidget page;
    page.setVersionType(0, SensorTypeInformation::VNQ);
    page.updateSensorSettingsModel(editionModelWithWindow(false));
    page.show();
    QList<int> types;
    connect(&page, &SensorEditionWidget::editionTypeChanged, &page,
            [&types](SensorEditionWidget::ConfigurationTypes type) { types << int(type); });
    ArrowProcessWidget *bar = page.stepBar();
    QCOMPARE(currentStackPage(page), 0);

    // Only the bar is touched. The stack moving from 0 to 1 shows that the page follows the bar's
    // own signals.
    bar->setFunctionChecked(true, false);
    QCOMPARE(currentStackPage(page), 1);
    QCOMPARE(page.editionType(), SensorEditionWidget::Function);
    QVERIFY(page.isFunctionEditionActive());

    // The spy starts after the Function step, so the count of 1 belongs to the area step alone.
    QSignalSpy areaReady(&page, &SensorEditionWidget::areaEditionReady);
    bar->setAreaChecked(true, false);
    QVERIFY(page.isAreaEditionPage());
    QVERIFY(page.isAreaEditionActive());
    QCOMPARE(areaReady.count(), 1);
    QCOMPARE(types.last(), int(SensorEditionWidget::EditArea));

    // A refused later step puts the bar back on Function with the later steps closed.
    page.revertToFunctionStep();
    QVERIFY(page.isFunctionEditionActive());

    // Toggling General off leaves the page but still reports the General step.
    const int before = types.count();
    page.showGeneralEdition(false);
    QCOMPARE(currentStackPage(page), 0);
    QVERIFY(page.isGeneralEditionActive());
    QVERIFY(types.count() > before);
    QCOMPARE(types.last(), int(SensorEditionWidget::General));
}

void TestSensorEditionWidget::returnToEditionFollowsTheEditingForm_data()
{
    QTest::addColumn<bool>("useWindow");
    QTest::addColumn<bool>("areaShown");
    QTest::newRow("pages") << false << false;
    QTest::newRow("function window") << true << true;
}

void TestSensorEditionWidget::returnToEditionFollowsTheEditingForm()
{
    QFETCH(bool, useWindow);
    QFETCH(bool, areaShown);
    SensorEditionWidget page;
    page.setVersionType(0, SensorTypeInformation::RTV);
    page.updateSensorSettingsModel(editionModelWithWindow(useWindow));
    // Starting from the Function step makes each row prove a real move: to General without the
    // window, to the area page with it.
    page.stepBar()->setFunctionChecked(true, false);
    page.returnToEdition();
    QCOMPARE(page.isAreaEditionPage(), areaShown);
    QCOMPARE(page.isAreaEditionActive(), areaShown);
    QCOMPARE(page.isGeneralEditionActive(), !areaShown);
}

// The ranges do not rise with the index: 4 gives 2800, less than 3 with 5300. Indexes outside the
// list are not simply clamped either: -1 gives the 2100 of index 0, but 5 gives 5300 and not the
// 2800 of index 4.
void TestSensorEditionWidget::protectionRangeFollowsTheDetectionWidth_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rangeMm");
    QTest::newRow("below the list") << -1 << 2100;
    QTest::newRow("0") << 0 << 2100;
    QTest::newRow("1") << 1 << 3300;
    QTest::newRow("2") << 2 << 5300;
    QTest::newRow("3") << 3 << 5300;
    QTest::newRow("4") << 4 << 2800;
    QTest::newRow("beyond the list") << 5 << 5300;
}

void TestSensorEditionWidget::protectionRangeFollowsTheDetectionWidth()
{
    QFETCH(int, index);
    QFETCH(int, rangeMm);
    QCOMPARE(SensorEditionWidget::protectionRangeMm(index), rangeMm);
}

void TestSensorEditionWidget::editionMachineEntersSettingMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("tcp") << int(SimLink::Tcp);
    QTest::newRow("pty") << int(SimLink::Pty);
}

// The page's edition machine asks for the password once the streams are paused; the login the
// main window then sends brings the simulated sensor into setting mode and the page reports it.
void TestSensorEditionWidget::editionMachineEntersSettingMode()
{
    QFETCH(int, kind);
    SensorSession session(sensorPair("VNQ 1"), SimLink::Kind(kind), protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // The scans run before the machine starts, so that there is a stream for it to pause.
    sensor.startMeasurement();
    SensorEditionWidget page;
    page.setSensor(&sensor);
    QSignalSpy ready(&page, &SensorEditionWidget::editModeChangeReady);
    QSignalSpy finished(&page, &SensorEditionWidget::editionModeMachineFinished);
    // A QVERIFY that fails in here returns from the lambda only: no login goes out, and the test
    // body carries on to its wait for the end of the machine.
    connect(&page, &SensorEditionWidget::loginPasswordRequired, &sensor, [&] {
        QVERIFY(!sensor.isMeasurementRunning());
        sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    });
    int previousMode = 1;
    page.startEditionMachine({}, nullptr, &previousMode, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(page.isEditionMachineRunning(), HangGuardMs);
    // A second start while the first runs changes nothing.
    page.startEditionMachine({}, nullptr, nullptr, true, false);
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
    // Both flags come back as the first start passed them, false and then true. The second start
    // passed true and false, so swapped values here would mean that it had taken over the run.
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QCOMPARE(page.editionMachinePreviousMode(), 1);
    QVERIFY(session.sim()->isInSettingMode());
    QVERIFY(!page.isEditionMachineRunning());
}

// Covers two refusals: first with no sensor set, then with a connected one that was never logged
// in. The counts are read straight after each call with no event loop between, so the signal has
// to be emitted from within startDefaultMachine.
void TestSensorEditionWidget::defaultMachineIsRefusedOutsideSettingMode()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SensorEditionWidget page;
    QSignalSpy done(&page, &SensorEditionWidget::defaultMachineFinished);
    page.startDefaultMachine(QByteArrayLiteral("00"));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    page.setSensor(&session.sensor());
    page.startDefaultMachine(QByteArrayLiteral("00"));
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.last().first().toBool(), false);
}

void TestSensorEditionWidget::masterSlaveChoicesReachOnlyTheCatalogueGiven_data()
{
    QTest::addColumn<bool>("given");
    QTest::newRow("catalogue given") << true;
    QTest::newRow("none given") << false;
}

// The master/slave choices the response times depend on reach the catalogue the page was made
// with: a new configuration resets them there, the master/slave page's role sets them. A page
// made without one leaves the catalogue as it was.
void TestSensorEditionWidget::masterSlaveChoicesReachOnlyTheCatalogueGiven()
{
    QFETCH(bool, given);
    PluginsManager *catalogue = PluginsManager::instance();
    // The guard also runs when a failing QCOMPARE returns early. It is declared before the page,
    // so the page is destroyed first and the guard has the last word on the shared values.
    const auto restore = qScopeGuard([catalogue] {
        catalogue->setMasterSlaveEnabled(false);
        catalogue->setCurrentDevice(0);
        catalogue->setModelAndVersion(0, -1);
    });
    catalogue->setModelAndVersion(SensorTypeInformation::VN, 7);
    // These values differ from what the page will write, true against a reset to false and 3
    // against 2, so a write and a missing write can be told apart.
    catalogue->setMasterSlaveEnabled(true);
    catalogue->setCurrentDevice(3);
    SensorEditionWidget page(catalogue->currentProfile(), given ? catalogue : nullptr);
    page.initSensorSettings();
    // With the catalogue given, the new configuration has reset the flag to false; with none
    // given, the true set above is still there.
    QCOMPARE(catalogue->masterSlave().enabled, !given);
    page.functionSelector()->masterSlavePage()->setCurrentDevice(2);
    QCOMPARE(catalogue->masterSlave().currentDevice, given ? 2 : 3);
}

// The class is declared in a .cpp file, so its moc output is included at the end, where the
// declaration is already known.
VAROLAN_TEST(TestSensorEditionWidget)
#include "tst_sensoreditionwidget.moc"
