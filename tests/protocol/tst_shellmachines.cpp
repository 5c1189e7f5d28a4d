/*
 * Runs the shell's settings read and its disconnection as state machines against a simulated VN
 * sensor, and compares the order of the sensor's signals with the one expected for the state its
 * scan stream was in. Each test opens its own ShellSession, binds one machine to its sensor,
 * attaches spies and then starts the machine and waits for its finished signal. That signal comes
 * after success, error and cancellation alike, so the result is read from isCollected() or
 * isEnded(). Faults and shorter timeouts are set after the session has opened, so they touch the
 * machine's run and not the opening.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/settingscollectionmachine.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
// How the scan stream stands when a machine starts.
enum StreamState {
    StreamOff, // never started
    StreamRunning, // scans follow each other
    StreamHeldWithoutScan // reported running, but held and with no scan asked for
};

// A session of a VN sensor with a whole configuration, its area table ready for a read.
struct ShellSession
{
    ShellSession()
        : session(sensorPair("VN 7"), SimLink::Tcp, protocolTableForTests(),
                  SimWiredConfiguration::vn(7))
    { }

    bool open()
    {
        if (!session.open())
            return false;
        AreaTableModel *areas = sensor().areaModel();
        areas->setMaxRange(20000.0);
        areas->setRegionCount(3);
        areas->updateAreaTypes(true);
        return true;
    }

    // Brings the scan stream into the state; false when it does not get there.
    bool setStream(StreamState state)
    {
        // Nothing is started for this state; the check confirms that open() has left the stream
        // off.
        if (state == StreamOff)
            return !sensor().isMeasurementRunning();
        QSignalSpy scans(&sensor(), &SafetySensor::measurmentContinuousReady);
        sensor().startMeasurement();
        // A second scan shows that scans follow each other, which one alone would not.
        if (!QTest::qWaitFor([&scans] { return scans.count() >= 2; }, 5000))
            return false;
        if (state == StreamRunning)
            return true;
        // wait() counts only emissions that come after it is called, so this relies on the stop
        // being reported later, from the event loop.
        QSignalSpy stopped(&sensor(), &SafetySensor::measurementStopped);
        sensor().setMeasurementPaused(true);
        // Both conditions make up the held state: the last scan has been stopped, yet
        // isMeasurementRunning() still says true. A machine started now finds a running stream to
        // pause but gets no further stop from it.
        return stopped.wait(HangGuardMs) && sensor().isMeasurementRunning();
    }

    SafetySensor &sensor() { return session.sensor(); }

    SensorSession session;
};

// The order in which the sensor's stream and read signals came.
QStringList *logSensor(SafetySensor &sensor, QObject *context)
{
    auto *names = new QStringList;
    QObject::connect(context, &QObject::destroyed, [names] { delete names; });
    QObject::connect(&sensor, &SafetySensor::measurementPaused, context,
                     [names] { *names << "paused"; });
    QObject::connect(&sensor, &SafetySensor::measurementStopped, context,
                     [names] { *names << "stopped"; });
    QObject::connect(&sensor, &SafetySensor::readingStarted, context,
                     [names] { *names << "read"; });
    QObject::connect(&sensor, &SafetySensor::modeChanged, context,
                     [names] { *names << "mode changed"; });
    return names;
}
} // namespace

// Lets the enum travel through QVariant as a test column. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(StreamState)

// The shell's read-configuration and disconnection machines against the simulated sensor.
class TestShellMachines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these slots by name: one ending in _data fills the rows for the test named the
    // same without that ending, so the two have to be renamed together.
    void readStartsOnceTheStreamHasStopped_data();
    void readStartsOnceTheStreamHasStopped();
    void readCollectsWhatTheSensorAnnounced();
    void readEndsInErrorWhenTheLinkGivesUp();
    void cancelledReadNeverStarts();
    void disconnectionReturnsToNormalMode_data();
    void disconnectionReturnsToNormalMode();
    void disconnectionEndsInErrorWhenTheModeChangeIsNotAnswered();
};

void TestShellMachines::readStartsOnceTheStreamHasStopped_data()
{
    QTest::addColumn<StreamState>("stream");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("stream off: read at once") << StreamOff << QStringList { "read" };
    QTest::newRow("stream running: paused, stopped, then read")
        << StreamRunning << QStringList { "paused", "stopped", "read" };
    // No scan is on its way, so no stop is ever reported: the read goes on after the wait.
    QTest::newRow("held stream without a scan in flight")
        << StreamHeldWithoutScan << QStringList { "paused", "read" };
}

void TestShellMachines::readStartsOnceTheStreamHasStopped()
{
    QFETCH(StreamState, stream);
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    QVERIFY(shell.setStream(stream));
    SettingsCollectionMachine machine;
    machine.setSensor(&shell.sensor());
    machine.setReadWait(20);
    // The held row sits this wait out. In the running row the stop has to arrive within it, or
    // "read" would be logged ahead of "stopped".
    machine.setStopWait(200);
    // Logging begins after setStream(), so the pause and the stop that produced the held state are
    // not in the list.
    const QStringList *order = logSensor(shell.sensor(), &machine);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    // start() only queues the start for the event loop, so finished cannot be emitted before the
    // wait below begins.
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QTEST(*order, "order");
    QVERIFY(machine.isCollected());
}

void TestShellMachines::readCollectsWhatTheSensorAnnounced()
{
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    // The machine is declared after its parent and so destroyed first, which takes it off the
    // parent's list of children before that list is deleted.
    QObject owner;
    SettingsCollectionMachine machine(&owner);
    machine.setSensor(&shell.sensor());
    machine.setReadWait(0);
    QVERIFY(!machine.sensorSettings()); // none until the sensor announces one

    // The configuration page's own areas are shown reset while the read runs.
    const QSharedPointer<AreaObject> pageArea = shell.sensor().areaAt(0);
    QVERIFY(pageArea);
    // Both flags are switched on first, so finding them off later shows that the machine reset
    // them.
    pageArea->setEnabled(true);
    pageArea->setMutingEnabled(true);
    // The null entry makes the reset meet a missing area, which it has to pass over.
    machine.setAreas({ pageArea, nullptr });

    QSignalSpy settings(&shell.sensor(), &SafetySensor::sensorSettingsReady);
    QSignalSpy areas(&shell.sensor(), &SafetySensor::allAreasReady);
    QSignalSpy errors(&machine, &SettingsCollectionMachine::errorOccurred);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy started(&machine, &QStateMachine::started);
    machine.start();
    QVERIFY(started.wait(HangGuardMs));
    // Looked at between started and finished, so the reset is seen to happen as the run begins and
    // not with its result.
    QVERIFY(!pageArea->isEnabled());
    QVERIFY(!pageArea->isMutingEnabled());
    QVERIFY(finished.wait(HangGuardMs));

    QVERIFY(machine.isCollected());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(settings.count(), 1);
    // Pointers are compared: the machine hands out the very object the sensor announced.
    QCOMPARE(machine.sensorSettings(),
             settings.first().first().value<SafetyData::SafetySensorSettings *>());
    QCOMPARE(machine.storedAreas(),
             areas.first().first().value<SettingsCollectionMachine::AreaList>());
    // storedAreas() matches the list announced by allAreasReady, while areas() has to match the
    // model's remote areas, row for row.
    AreaTableModel *model = shell.sensor().areaModel();
    const SettingsCollectionMachine::AreaList read = machine.areas();
    // With an empty list the loop below would pass without comparing anything.
    QVERIFY(read.size() > 1);
    QCOMPARE(read.size(), model->rowCount());
    for (int row = 0; row < read.size(); ++row)
        QCOMPARE(read.at(row), model->remoteArea(row));

    // A second run starts uncollected.
    started.clear();
    machine.start();
    QVERIFY(started.wait(HangGuardMs));
    QVERIFY(!machine.isCollected());
    // The spy still holds the first run's signal; wait() returns true only for a further one.
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(machine.isCollected());
}

void TestShellMachines::readEndsInErrorWhenTheLinkGivesUp()
{
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    shell.session.setReplyTimeout(30);
    SettingsCollectionMachine machine;
    machine.setSensor(&shell.sensor());
    machine.setReadWait(0);
    // The fault names no command, so it holds for any request, and count=-1 keeps it in force
    // through the repeats.
    shell.session.link().addFault(QStringLiteral("count=-1,silent"));
    QSignalSpy errors(&machine, &SettingsCollectionMachine::errorOccurred);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    // However many requests go unanswered, the run reports a single error.
    QCOMPARE(errors.count(), 1);
    QVERIFY(!machine.isCollected());
}

void TestShellMachines::cancelledReadNeverStarts()
{
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    SettingsCollectionMachine machine;
    machine.setSensor(&shell.sensor());
    // Leaves a gap between the start and the read for the cancellation to fall into.
    machine.setReadWait(50);
    QSignalSpy reading(&shell.sensor(), &SafetySensor::readingStarted);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy started(&machine, &QStateMachine::started);
    machine.start();
    QVERIFY(started.wait(HangGuardMs));
    emit machine.stateMachineCancelled();
    // Polls the count instead of calling wait(), so it also passes when finished was emitted
    // during the emit above.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, HangGuardMs);
    QVERIFY(!machine.isWaitingToRead()); // nothing is left to start the read
    QCOMPARE(reading.count(), 0);
    QVERIFY(!machine.isCollected());
}

void TestShellMachines::disconnectionReturnsToNormalMode_data()
{
    QTest::addColumn<bool>("forcePause");
    QTest::addColumn<StreamState>("stream");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("stream off: normal mode at once")
        << false << StreamOff << QStringList { "mode changed" };
    // Forcing adds "paused" although no stream runs; compare the row above, where the mode changes
    // at once.
    QTest::newRow("stream off, pause forced")
        << true << StreamOff << QStringList { "paused", "mode changed" };
    QTest::newRow("stream running")
        << false << StreamRunning << QStringList { "paused", "stopped", "mode changed" };
    QTest::newRow("held stream without a scan in flight")
        << false << StreamHeldWithoutScan << QStringList { "paused", "mode changed" };
}

void TestShellMachines::disconnectionReturnsToNormalMode()
{
    QFETCH(bool, forcePause);
    QFETCH(StreamState, stream);
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    QVERIFY(shell.setStream(stream));
    DisconnectionMachine machine;
    machine.setSensor(&shell.sensor());
    machine.setStopWait(200);
    machine.setForcePause(forcePause);
    const QStringList *order = logSensor(shell.sensor(), &machine);
    QSignalSpy informationPaused(&shell.sensor(), &SafetySensor::sensorInformationPaused);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QTEST(*order, "order");
    // The information is paused together with the stream: once when a pause was logged, otherwise
    // not at all.
    QCOMPARE(informationPaused.count(), order->contains("paused") ? 1 : 0);
    QCOMPARE(shell.session.requestCount("NM"), 1);
    QVERIFY(machine.isEnded());
    // The flag holds for one run: the forced row set it to true and finds it false here, so it has
    // to be set again before another run.
    QVERIFY(!machine.isForcePause());
}

void TestShellMachines::disconnectionEndsInErrorWhenTheModeChangeIsNotAnswered()
{
    ShellSession shell;
    QVERIFY2(shell.open(), qPrintable(shell.session.failure()));
    shell.session.setReplyTimeout(30);
    // Limited to NM, so the pause is still answered and only the mode change fails.
    shell.session.link().addFault(QStringLiteral("cmd=NM,count=-1,silent"));
    DisconnectionMachine machine;
    machine.setSensor(&shell.sensor());
    machine.setStopWait(200);
    machine.setForcePause(true);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(!machine.isEnded());
    // The forced pause is dropped after a failed run as well.
    QVERIFY(!machine.isForcePause());
    QVERIFY(shell.session.requestCount("NM") >= 1);
}

VAROLAN_TEST(TestShellMachines)
#include "tst_shellmachines.moc"
