/*
 * Runs the scan stream and the sensor-information stream of a sensor object and checks the order
 * of its signals. In the tests with a link, a session provides the sensor and a simulated device,
 * and a StreamLog attached before the stream of interest starts notes the signals as they arrive.
 * The tests then start, pause or hold a stream, wait for a name to appear in the log, and compare
 * the log with the number of requests the simulator received. As a reply triggers the next
 * request, a gap between the two numbers shows a repeated or surplus request.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QtTest>

namespace {
using S = SensorTypeInformation;

// The names of the stream signals, in the order they came.
class StreamLog : public QObject
{
public:
    // Only signals emitted after construction are noted, so the place where a log is created
    // decides what it can show. The log is the context object of its connections, so they end when
    // it is destroyed.
    explicit StreamLog(SafetySensor *sensor)
    {
        using T = SafetySensor;
        // These signals take no arguments and so share one pointer type, which lets a single loop
        // connect them; the ones with data need their own handlers further down.
        const std::pair<void (T::*)(), const char *> plain[] = {
            { &T::measurementStarted, "started" },
            { &T::measurementStopped, "stopped" },
            { &T::measurementPaused, "paused" },
            { &T::sensorInformationStarted, "information started" },
            { &T::sensorInformationStopped, "information stopped" },
            { &T::sensorInformationPaused, "information paused" },
        };
        // The capture copies the pointer to the literal, which stays valid after this local array
        // is gone.
        for (const auto &signal : plain)
            connect(sensor, signal.first, this, [this, name = signal.second] { names << name; });
        // Both kinds of scan go into the same list, so its size is the number of scans delivered,
        // while the names tell a running stream from the one scan that arrives after a pause.
        connect(sensor, &T::measurmentContinuousReady, this, [this](const SafetyLogData &log) {
            names << "continuous";
            scans << log;
        });
        connect(sensor, &T::measurmentSingleShotReady, this, [this](const SafetyLogData &log) {
            names << "single shot";
            scans << log;
        });
        connect(sensor, &T::sensorInformationReady, this,
                [this](const SensorInformationData &) { names << "information"; });
    }
    // Compares whole names, so "stopped" does not count "information stopped".
    int count(const char *name) const { return names.count(QLatin1String(name)); }
    // With the size taken earlier as index this gives only what came later, and an empty list if
    // nothing did.
    QStringList since(int index) const { return names.mid(index); }

    QStringList names;
    QList<SafetyLogData> scans;
};

// A table with a single entry, for the VNQ version that the tests with the information stream
// open.
SensorProtocolTable vnqTable()
{
    return SensorProtocolTable().add(1, S::VNQ, standIn(1, S::VNQ));
}
} // namespace

// The live scan stream and the sensor-information stream against the simulated sensor: each
// reply asks for the next, and the two brakes stop them after the reply already asked for.
class TestSensorStreams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scansFollowEachOtherWithoutATimer();
    void pauseDeliversTheOutstandingScanOnceAndAsksNoMore();
    void heldStreamOnlyRestartsWhileNotPaused();
    void nothingStartsWithoutALink();
    void informationReplyWhilePausedOnlyStops();
    void passwordChangeWhileStreamingPausesFirst();
    void holdsEndWithTheirLink();
};

void TestSensorStreams::scansFollowEachOtherWithoutATimer()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    KltInformation *information = sensor.information();
    // The four values take effect on the scans through updateConverter, so they are set before it
    // and before the stream starts. The first scan is later expected to carry them in the order
    // 384, 1024, 44, 725.
    information->setValue(QStringLiteral("front_step"), QStringLiteral("384"));
    information->setValue(QStringLiteral("num_steps"), QStringLiteral("1024"));
    information->setValue(QStringLiteral("first_step"), QStringLiteral("44"));
    information->setValue(QStringLiteral("last_step"), QStringLiteral("725"));
    sensor.updateConverter();
    // A reply time-out longer than the wait: a scan that came only by a retry never arrives.
    session.setReplyTimeout(60000);
    StreamLog log(&sensor);
    sensor.startMeasurement();
    QVERIFY(sensor.isMeasurementRunning());
    QVERIFY(waitUntil([&log] { return log.count("continuous") >= 20; }));
    // Each reply asked for the next scan once: none was asked again.
    const int scans = log.count("continuous");
    const int asked = session.requestCount("AR00");
    // The request for the next scan may already be out when the counts are read: 20 scans go with
    // 20 or 21 requests, and 22 would mean that one was repeated.
    QVERIFY2(asked == scans || asked == scans + 1,
             qPrintable(QStringLiteral("%1 requests for %2 scans").arg(asked).arg(scans)));
    QCOMPARE(log.count("single shot"), 0);
    QCOMPARE(log.scans.first().response.converter(), Converter(384, 1024, 44, 725));
    // Ends the stream and waits for its last reply, so that the session is not taken down with a
    // request still out.
    sensor.pauseMeasurement();
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 1, HangGuardMs);
}

void TestSensorStreams::pauseDeliversTheOutstandingScanOnceAndAsksNoMore()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // Replies come late enough that the pause always finds a request out.
    session.link().addFault(QStringLiteral("cmd=AR00,count=-1,delay=30"));
    StreamLog log(&sensor);
    sensor.startMeasurement();
    QTRY_VERIFY_WITH_TIMEOUT(log.count("continuous") >= 2, HangGuardMs);
    // Taken before the pause, so "paused" itself belongs to the expected names. No events are
    // processed between these two lines, so no scan can slip in between.
    const int from = log.names.size();
    sensor.pauseMeasurement();
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 1, HangGuardMs);
    // Lets the link come to rest first; a request wrongly sent after the stop would otherwise be
    // missed by the checks below.
    QVERIFY(session.quiesce());
    QCOMPARE(log.since(from), QStringList({ "paused", "single shot", "stopped" }));
    // Each request brought exactly one scan, so none was asked after the pause. (Counting the
    // simulator's requests at the pause would miss the one still on its way to it.)
    QCOMPARE(session.requestCount("AR00"), log.scans.size());
    QVERIFY(!sensor.isMeasurementRunning());
}

void TestSensorStreams::heldStreamOnlyRestartsWhileNotPaused()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    StreamLog log(&sensor);

    // Held while running: the stream stops; released, it goes on.
    sensor.startMeasurement();
    QTRY_VERIFY_WITH_TIMEOUT(log.count("continuous") >= 1, HangGuardMs);
    sensor.setMeasurementPaused(true);
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 1, HangGuardMs);
    // Read after the stop, when no more scans are due, so a higher count can only come from the
    // stream going on again. Releasing the hold is enough for that, without another start.
    const int continuous = log.count("continuous");
    sensor.setMeasurementPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(log.count("continuous") > continuous, HangGuardMs);

    // Paused, then released from the hold: it stays paused.
    sensor.pauseMeasurement();
    // The log counts from its creation, so this is the second stop, after the one caused by the
    // hold; the last wait of the test expects the third.
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 2, HangGuardMs);
    const int from = log.names.size();
    const int asked = session.requestCount("AR00");
    // Setting and releasing the hold on a paused stream must leave no trace: no signal in the log
    // and no further scan request at the simulator.
    sensor.setMeasurementPaused(true);
    sensor.setMeasurementPaused(false);
    QVERIFY(session.quiesce());
    QCOMPARE(log.since(from), QStringList());
    QCOMPARE(session.requestCount("AR00"), asked);

    // Only a new start ends the pause, and the request count rising above its earlier value proves
    // it.
    sensor.startMeasurement();
    QTRY_VERIFY_WITH_TIMEOUT(session.requestCount("AR00") > asked, HangGuardMs);
    sensor.pauseMeasurement();
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 3, HangGuardMs);
}

void TestSensorStreams::nothingStartsWithoutALink()
{
    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    // With the version set there is a protocol, so the refusals below are due to the absent link,
    // and the send queue can be looked at in the last line.
    sensor.setVersionType(0, S::VN);
    StreamLog log(&sensor);
    sensor.startMeasurement();
    sensor.startSensorInformation();
    // Pausing a stream that never ran is silent too: the log is expected to have no "paused"
    // entry.
    sensor.pauseMeasurement();
    QVERIFY(!sensor.isMeasurementRunning());
    QVERIFY(!sensor.isSensorInformationRunning());
    QVERIFY(!sensor.writeConfiguration(sensor.allAreas(), sensor.sensorSettings()));
    QVERIFY(!sensor.readCollectionData("10"));
    QCOMPARE(log.names, QStringList());
    // Nothing may be left waiting either, or it could go out once a link is there.
    QVERIFY(sensor.currentProtocol()->sendQueue().isEmpty());
}

void TestSensorStreams::informationReplyWhilePausedOnlyStops()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, vnqTable());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    session.link().addFault(QStringLiteral("cmd=SI00,count=-1,delay=30"));
    StreamLog log(&sensor);
    sensor.startSensorInformation();
    QTRY_VERIFY_WITH_TIMEOUT(log.count("information") >= 2, HangGuardMs);
    sensor.pauseSensorInformation();
    // Taken after the pause, unlike in the scan test, so whatever the pause call itself emits is
    // left out of the comparison.
    const int from = log.names.size();
    QTRY_COMPARE_WITH_TIMEOUT(log.count("information stopped"), 1, HangGuardMs);
    QVERIFY(session.quiesce());
    QCOMPARE(log.since(from), QStringList({ "information stopped" }));
    // Each request but the one out at the pause brought one report: none was asked after it.
    QCOMPARE(session.requestCount("SI00"), log.count("information") + 1);
}

void TestSensorStreams::passwordChangeWhileStreamingPausesFirst()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // Refused as long as the sensor is not in setting mode; the same call is accepted further
    // down, once the mode has changed.
    QVERIFY(!sensor.changePassword(QStringLiteral("NEWPASS1")));
    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    QVERIFY(mode.wait(HangGuardMs));
    QVERIFY(sensor.isSettingMode());
    QCOMPARE(mode.first().first().value<KSensor::ActionMode>(), KSensor::SettingMode);

    StreamLog log(&sensor);
    QSignalSpy changed(&sensor, &SafetySensor::passwordChangeCompleted);
    sensor.startMeasurement();
    QTRY_VERIFY_WITH_TIMEOUT(log.count("continuous") >= 1, HangGuardMs);
    QVERIFY(sensor.changePassword(QStringLiteral("NEWPASS1")));
    // Checked without processing events in between, so the pause has to happen inside
    // changePassword and not with some later reply.
    QCOMPARE(log.names.last(), QStringLiteral("paused"));
    QVERIFY(changed.wait(HangGuardMs));
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 1, HangGuardMs);
    QCOMPARE(session.sim()->password(), QByteArray("NEWPASS1"));
    // The password request must be the last one the simulator saw: a scan request after it would
    // mean that the stream had gone on.
    QCOMPARE(session.requests().last(), QByteArray("UW00NEWPASS1"));
}

// A hold set on one link (a dialog open while the link went down) is gone on the next: that
// link's scans and sensor information stream past their first reply.
void TestSensorStreams::holdsEndWithTheirLink()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, vnqTable());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    sensor.startMeasurement();
    sensor.startSensorInformation();
    // Both holds are set while the streams run and are not released before the link goes, so only
    // the loss of the link can clear them.
    sensor.setMeasurementPaused(true);
    sensor.setSensorInformationPaused(true);
    sensor.unsetConnection();
    QVERIFY(!sensor.isMeasurementRunning());
    QVERIFY(!sensor.isSensorInformationRunning());

    QVERIFY2(session.open(), qPrintable(session.failure()));
    // Created after the second open, so the zero counts below are about the new link only and
    // signals from the first cannot disturb them.
    StreamLog log(&sensor);
    sensor.startMeasurement();
    sensor.startSensorInformation();
    // One reply would prove nothing, since a held stream still delivers the one already asked for.
    // Five of each show that the replies go on asking for the next.
    QTRY_VERIFY_WITH_TIMEOUT(log.count("continuous") >= 5 && log.count("information") >= 5,
                             HangGuardMs);
    QCOMPARE(log.count("single shot"), 0);
    QCOMPARE(log.count("stopped"), 0);
    QCOMPARE(log.count("information stopped"), 0);
    sensor.pauseMeasurement();
    sensor.pauseSensorInformation();
    QTRY_COMPARE_WITH_TIMEOUT(log.count("stopped"), 1, HangGuardMs);
}

VAROLAN_TEST(TestSensorStreams)
#include "tst_sensorstreams.moc"
