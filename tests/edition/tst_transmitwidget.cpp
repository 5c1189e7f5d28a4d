#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "settings/sensortypeinformation.h"
#include "simtcplink.h"
#include "simtcpserver.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgetface.h"

#include "edition/filetransmitwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "protocol/sensorwritemachine.h"

#include "areas/areatablemodel.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QJsonObject>
#include <QLabel>
#include <QtTest>

#include <functional>

namespace {
using Steps = QList<StateType>;

// The page of a configuration write to a simulated sensor, wired as the configuration page
// wires it; the restart wait ticks fast.
struct TransmitRun
{
    TransmitRun(const char *pair, const char *fault = nullptr)
        : session(sensorPair(pair), SimLink::Tcp, protocolTableForTests())
    {
        if (fault)
            session.link().addFault(QString::fromLatin1(fault));
        page.setSensor(&session.sensor());
        page.followSensorWrite(&session.sensor());
        page.sensorPage()->setRestartWaitInterval(5);
    }

    // Opens the link; the configuration holds two user areas as the area page makes them.
    bool open()
    {
        if (!session.open())
            return false;
        AreaTableModel *areas = session.sensor().areaModel();
        areas->setItemCount(3);
        return areas->localArea(1)
            && areas->localArea(1)->addRegion(RegionType::ProtectionRegionType)
            && areas->localArea(2)->addRegion(RegionType::ProtectionRegionType);
    }

    bool start()
    {
        SafetySensor &sensor = session.sensor();
        AreaTableModel *model = sensor.areaModel();
        SafetySensor::AreaList areas;
        for (int row = 0; row < model->rowCount(); ++row)
            areas << model->localArea(row);
        page.setTransmitType(TransmitWidget::SensorTransmit, sensor.sensorSettings(), model);
        return sensor.writeConfiguration(areas, sensor.sensorSettings());
    }

    // The steps in row order with the state each cell shows.
    QList<QPair<StateType, int>> rows()
    {
        QList<QPair<StateType, int>> result;
        for (StateType step : page.sensorPage()->presentSteps())
            result << qMakePair(step, page.sensorPage()->stepCell(step)->pageIndex());
        return result;
    }

    ScriptedPrompter prompter;
    SensorSession session;
    TransmitWidget page;
};

QList<QPair<StateType, int>> stepsIn(const Steps &steps, int state)
{
    QList<QPair<StateType, int>> result;
    for (StateType step : steps)
        result << qMakePair(step, state);
    return result;
}
} // namespace

// A configuration written to the simulated sensor over TCP, followed step by step.
class TestSensorTransmission : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<StateType>(); }
    void writeSucceedsRowByRowAndWaitsForTheRestart_data();
    void writeSucceedsRowByRowAndWaitsForTheRestart();
    void changedProtectionReadBackFailsItsRow();
    void endStatusesOtherThanConfirm();
    void lostLinkEndsTheRunningRow();
    void failureIsToldByWhatEndedTheWrite_data();
    void failureIsToldByWhatEndedTheWrite();
    void disabledAreaIsNeitherWrittenNorCounted();
    void pagesMadeLateEqualPagesMadeAtOnce();
};

void TestSensorTransmission::writeSucceedsRowByRowAndWaitsForTheRestart_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("protectionMaximum");
    // The area lines count areas (three rows), the region lines protection regions.
    QTest::newRow("VN 2.4") << QByteArray("VN 7") << 3;
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << 2;
}

void TestSensorTransmission::writeSucceedsRowByRowAndWaitsForTheRestart()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, protectionMaximum);
    TransmitRun run(pair.constData());
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    QSignalSpy waiting(&run.page, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&run.page, &TransmitWidget::transmissionSucceeded);
    QSignalSpy failed(&run.page, &TransmitWidget::transmissionFailed);
    // Every cell change, to see that the rows succeed in table order.
    QList<StateType> doneOrder;
    QVERIFY(run.start());
    const Steps present = run.page.sensorPage()->presentSteps();
    QCOMPARE(present,
             (Steps { WriteStartProcess, ParametersWrite, ProtectAreaWrite, WriteEndProcess,
                      SensorRestart }));
    QCOMPARE(run.page.currentIndex(), int(TransmitWidget::SensorTransmit));
    SensorTransmitWidget *view = run.page.sensorPage();
    QCOMPARE(view->stepCell(ProtectAreaWrite)->progressMaximum(), protectionMaximum);
    for (StateType step : present) {
        ProgressState *cell = view->stepCell(step);
        QObject::connect(cell->findChild<QStackedWidget *>(), &QStackedWidget::currentChanged,
                         [&doneOrder, step](int page) {
                             if (page == ProgressState::Success)
                                 doneOrder << step;
                         });
    }

    QVERIFY(waiting.wait(HangGuardMs));
    QTRY_VERIFY_WITH_TIMEOUT(!run.session.sensor().isConnected(), HangGuardMs);
    QCOMPARE(view->stepCell(SensorRestart)->pageIndex(), int(ProgressState::Loading));
    QVERIFY(succeeded.wait(HangGuardMs));
    QCOMPARE(doneOrder, present);
    QCOMPARE(run.rows(), stepsIn(present, ProgressState::Success));
    QCOMPARE(view->stepCell(SensorRestart)->title(), QStringLiteral("Sensor is restarted."));
    QCOMPARE(view->stepCell(SensorRestart)->progressValue(), 10);
    QCOMPARE(view->overallProgress(), present.size());
    QCOMPARE(view->stateText(), QStringLiteral("Progress: Sensor is restarted."));
    QCOMPARE(run.prompter.askedTexts(), QStringList { "Transmission succeeded." });
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(failed.count(), 0);

    // A repeated confirmation changes nothing.
    view->completeWriteEndProcess(SafetyProtocolCommand::Confirm);
    QCoreApplication::processEvents();
    QVERIFY(!view->isWaitingForRestart());
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(succeeded.count(), 1);
}

void TestSensorTransmission::changedProtectionReadBackFailsItsRow()
{
    TransmitRun run("VN 7", "cmd=PR0,change");
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    AreaTableModel *areas = run.session.sensor().areaModel();
    QVERIFY(areas->localArea(1)->addRegion(RegionType::WarningRegionType));
    QSignalSpy failed(&run.page, &TransmitWidget::transmissionFailed);
    QSignalSpy waiting(&run.page, &TransmitWidget::sensorWaitStarted);
    QVERIFY(run.start());
    QVERIFY(failed.wait(HangGuardMs));
    QVERIFY(run.session.quiesce());

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<StateType>(), ProtectAreaWrite);
    QCOMPARE(run.rows(),
             (QList<QPair<StateType, int>> { { WriteStartProcess, ProgressState::Success },
                                             { ParametersWrite, ProgressState::Success },
                                             { ProtectAreaWrite, ProgressState::Failure },
                                             { WarningAreaWrite, ProgressState::Waiting },
                                             { WriteEndProcess, ProgressState::Waiting },
                                             { SensorRestart, ProgressState::Waiting } }));
    // The state line says that the write failed, not that it goes on.
    QCOMPARE(
        run.page.sensorPage()->stateText(),
        QStringLiteral("Progress: Transmission failed while configuring the protection areas."));
    QCOMPARE(waiting.count(), 0);
    QVERIFY(run.session.sensor().isConnected());
}

void TestSensorTransmission::endStatusesOtherThanConfirm()
{
    ScriptedPrompter prompter;
    TransmitWidget page;
    SensorTransmitWidget *view = page.sensorPage();
    view->setRestartWaitInterval(1);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.referenceMonitorSetting()->setEnabled(true);
    page.setTransmitType(TransmitWidget::SensorTransmit, &settings, nullptr);
    QCOMPARE(view->presentSteps(),
             (Steps { WriteStartProcess, ParametersWrite, ReferenceAreaWrite, ProtectAreaWrite,
                      WriteEndProcess, SensorRestart }));
    QSignalSpy waiting(&page, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&page, &TransmitWidget::transmissionSucceeded);
    for (void (TransmitWidget::*done)() :
         { &TransmitWidget::completeWriteStartProcess, &TransmitWidget::completeParametersWrite,
           &TransmitWidget::completeReferenceAreaWrite, &TransmitWidget::completeProtectAreaWrite })
        (page.*done)();
    // A repeated completion moves nothing.
    page.completeProtectAreaWrite();
    QCOMPARE(view->overallProgress(), 4);
    // Counts reach only the row that shows its bar; the parameters range always applies.
    page.updateProtectionAreasProgress(7);
    QCOMPARE(view->stepCell(ProtectAreaWrite)->progressValue(), 0);
    page.updateParametersProgress(11, 11);
    QCOMPARE(view->stepCell(ParametersWrite)->progressMaximum(), 11);

    page.completeWriteEndProcess(SafetyProtocolCommand::Complete);
    QCOMPARE(view->stepCell(WriteEndProcess)->pageIndex(), int(ProgressState::Loading));
    page.completeWriteEndProcess(SafetyProtocolCommand::Discard);
    QTRY_COMPARE_WITH_TIMEOUT(view->stepCell(WriteEndProcess)->pageIndex(),
                              int(ProgressState::Success), HangGuardMs);
    QCOMPARE(view->stepCell(SensorRestart)->pageIndex(), int(ProgressState::Waiting));
    QCOMPARE(view->stepCell(SensorRestart)->title(),
             QStringLiteral("Sensor restart was suspended."));
    QCOMPARE(view->stateText(), QStringLiteral("Progress: Completing the transmission process."));
    QVERIFY(!view->isWaitingForRestart());
    QCOMPARE(waiting.count(), 0);
    QCOMPARE(succeeded.count(), 0);
    QVERIFY(prompter.asked().isEmpty());
}

void TestSensorTransmission::lostLinkEndsTheRunningRow()
{
    // The link dropped in the middle of the functional settings, and the write's own failure
    // report kept from the page (as when the window has already left the Transmit step).
    TransmitRun run("VN 7", "cmd=SW,after=5,drop");
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    SafetySensor &sensor = run.session.sensor();
    QObject::disconnect(&sensor, &SafetySensor::parameterWriteFailed, nullptr, nullptr);
    QSignalSpy failed(&run.page, &TransmitWidget::transmissionFailed);
    QSignalSpy lost(&sensor, &KSensor::connectionFailed);
    QVERIFY(run.start());
    QVERIFY(lost.wait(HangGuardMs));
    QCOMPARE(run.rows(),
             (QList<QPair<StateType, int>> { { WriteStartProcess, ProgressState::Success },
                                             { ParametersWrite, ProgressState::Failure },
                                             { ProtectAreaWrite, ProgressState::Waiting },
                                             { WriteEndProcess, ProgressState::Waiting },
                                             { SensorRestart, ProgressState::Waiting } }));
    QCOMPARE(
        run.page.sensorPage()->stateText(),
        QStringLiteral("Progress: The connection to the sensor was lost during the transmission."));
    // The loss is the window's to report.
    QCOMPARE(failed.count(), 0);
    QVERIFY(run.prompter.asked().isEmpty());
}

void TestSensorTransmission::failureIsToldByWhatEndedTheWrite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<StateType>("step");
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<QString>("state");
    const QString lost = QStringLiteral(
        "Progress: The connection to the sensor was lost during the transmission.");
    QTest::newRow("link dropped") << "cmd=SW,after=5,drop" << ParametersWrite << true << lost;
    // The sensor refuses, and whoever hears of the failure first closes the link (the main
    // window does once the user has read the message): still the sensor's refusal.
    QTest::newRow("group refused by its status")
        << "cmd=SW,after=3,count=-1,status=60" << ParametersWrite << false
        << "Progress: Transmission failed while configuring the functional settings.";
    QTest::newRow("zone read back otherwise")
        << "cmd=PR0,change" << ProtectAreaWrite << false
        << "Progress: Transmission failed while configuring the protection areas.";
}

// What ended the write is what the view shows and the page hears, whatever the link does
// afterwards: a link closed on a refusal leaves it a refusal.
void TestSensorTransmission::failureIsToldByWhatEndedTheWrite()
{
    QFETCH(QString, fault);
    QFETCH(StateType, step);
    QFETCH(bool, linkLost);
    TransmitRun run("VN 7", qPrintable(fault));
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    SafetySensor &sensor = run.session.sensor();
    QSignalSpy failed(&run.page, &TransmitWidget::transmissionFailed);
    // The link goes at the first word of the failure, before the write has ended.
    const auto hangUp = [&run] {
        for (SimTcpLink *link : run.session.link().server()->tcp()->findChildren<SimTcpLink *>())
            link->hangUp();
    };
    QObject::connect(&sensor, &SafetySensor::retryCountError, &run.page, hangUp);
    QObject::connect(&run.page, &TransmitWidget::transmissionFailed, &run.page, hangUp);
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy ended(writer, &QStateMachine::finished);
    QVERIFY(run.start());
    QVERIFY(failed.wait(HangGuardMs));
    QTRY_VERIFY_WITH_TIMEOUT(!writer->isRunning(), HangGuardMs);

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<StateType>(), step);
    QCOMPARE(run.page.sensorPage()->stepCell(step)->pageIndex(), int(ProgressState::Failure));
    QCOMPARE(sensor.isWriteEndedByLinkLoss(), linkLost);
    QCOMPARE(run.page.sensorPage()->isLinkLost(), linkLost);
    QTEST(run.page.sensorPage()->stateText(), "state");
    // A link going down after the failure changes nothing of it.
    run.page.sensorPage()->failOnLinkLoss();
    QTEST(run.page.sensorPage()->stateText(), "state");
}

// An area switched off keeps its zones but is not written: the rows and their bars follow the
// zones the write sends, which the sensor confirms.
void TestSensorTransmission::disabledAreaIsNeitherWrittenNorCounted()
{
    TransmitRun run("RTVQ 1");
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    AreaTableModel *areas = run.session.sensor().areaModel();
    areas->setItemCount(4);
    const QSharedPointer<AreaObject> off = areas->localArea(3);
    QVERIFY(off);
    QVERIFY(off->addRegion(RegionType::ProtectionRegionType));
    QVERIFY(off->addRegion(RegionType::WarningRegionType));
    off->setEnabled(false);
    QSignalSpy succeeded(&run.page, &TransmitWidget::transmissionSucceeded);
    QVERIFY(run.start());
    SensorTransmitWidget *view = run.page.sensorPage();
    QCOMPARE(view->presentSteps(),
             (Steps { WriteStartProcess, ParametersWrite, ProtectAreaWrite, WriteEndProcess,
                      SensorRestart }));
    QCOMPARE(view->stepCell(ProtectAreaWrite)->progressMaximum(), 2);
    QVERIFY(succeeded.wait(HangGuardMs));
    QCOMPARE(view->stepCell(ProtectAreaWrite)->pageIndex(), int(ProgressState::Success));
}

// The pages are made when first shown or asked for. Made late, each shows what a page made at
// once shows after the same steps: the file description's rows and captions, and the sensor
// whose lost link fails the write.
void TestSensorTransmission::pagesMadeLateEqualPagesMadeAtOnce()
{
    SafetySensor first;
    SafetySensor second;
    const QVector<std::function<void(TransmitWidget &)>> steps {
        [&](TransmitWidget &page) { page.setSensor(&first); },
        [](TransmitWidget &page) {
            page.updateSettingsModel(QJsonObject { { QStringLiteral("isIpAddressVisible"), false },
                                                   { QStringLiteral("isSerialPlusType"), true },
                                                   { QStringLiteral("isOutputFoeType"), true } });
        },
        [](TransmitWidget &page) { page.clearFileInputs(); },
        [&](TransmitWidget &page) { page.setSensor(&second); },
        [](TransmitWidget &page) { page.setSensor(nullptr); },
    };
    TransmitWidget early;
    early.sensorPage();
    early.filePage();
    TransmitWidget late;
    for (const auto &step : steps) {
        step(early);
        step(late);
    }
    QVERIFY(!late.isPageBuilt(TransmitWidget::SensorTransmit));
    QVERIFY(!late.isPageBuilt(TransmitWidget::FileTransmit));
    QCOMPARE(widgetFace(late.filePage()), widgetFace(early.filePage()));
    QVERIFY(!late.filePage()
                 ->findChild<QLabel *>(QStringLiteral("ipLabel"))
                 ->isVisibleTo(late.filePage()));
    QCOMPARE(late.filePage()->deviceRecords(), early.filePage()->deviceRecords());
    const QStringList before = widgetFace(late.sensorPage());
    QCOMPARE(before, widgetFace(early.sensorPage()));
    emit second.disconnected();
    QVERIFY(widgetFace(late.sensorPage()) != before);
    QCOMPARE(widgetFace(late.sensorPage()), widgetFace(early.sensorPage()));

    // Shown, the page shows the current one at once.
    TransmitWidget shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(shown.isPageBuilt(TransmitWidget::SensorTransmit));
    QVERIFY(!shown.isPageBuilt(TransmitWidget::FileTransmit));
    QVERIFY(shown.sensorPage()->isVisible());
    shown.setCurrentIndex(TransmitWidget::FileTransmit);
    QVERIFY(shown.isPageBuilt(TransmitWidget::FileTransmit));
    QVERIFY(shown.filePage()->isVisible());
    QCOMPARE(shown.count(), 2);
}

VAROLAN_TEST(TestSensorTransmission)
#include "tst_transmitwidget.moc"
