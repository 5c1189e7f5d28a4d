/*
 * Runs the sensor object's operations against a simulated sensor and checks three things: the
 * requests that reach it, the values it stores and the signals that come back. Most tests open a
 * SensorSession, add faults to its link where needed, start an operation and let the traffic come
 * to rest before they compare, because a late repeat or a second report would otherwise be missed.
 * WriteReports gathers the signals of a value write into ordered text lists. The remaining
 * operations are checked through spies or a recorder that finds signals by name.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "signalrecorder.h"
#include "simtcplink.h"
#include "simtcpserver.h"
#include "testregistry.h"
#include "waituntil.h"

#include "link/sharpprotocol.h"
#include "protocol/sensorwritemachine.h"
#include "protocol/singlecommandmachine.h"

#include <QMetaEnum>
#include <QtTest>

#include <functional>

// Lets the enumeration be a column of test data and be fetched from it. The macro has to stand at
// global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
using S = SensorTypeInformation;
using Operation = std::function<bool(SafetySensor &)>;

// The simulated sensor holds 0000 under this name at the start, so a stored 0A1F shows that the
// write arrived.
const SharpGeneralData Value(QStringLiteral("reserved_1"), QStringLiteral("0A1F"), QString(),
                             QString());

// The reports of the "#" configuration writes, in the order they came.
class WriteReports : public QObject
{
public:
    // The recorder is the context of each connection, so they end when it is destroyed. The tests
    // create it after the session, and it therefore goes first.
    explicit WriteReports(SafetySensor *sensor)
    {
        connect(sensor, &SafetySensor::error, this,
                [this](const QString &header, const QString &message) {
                    reports << header + ' ' + message;
                });
        connect(sensor, &SafetySensor::retryCountError, this,
                [this] { reports << QStringLiteral("retryCountError"); });
        connect(sensor, &SafetySensor::configurationWriteDone, this,
                [this] { reports << QStringLiteral("configurationWriteDone"); });
        // Kept apart from reports, because a failed write gives both an error and this signal, and
        // the tests compare reports as a complete list.
        connect(sensor, &SafetySensor::configurationWriteFailed, this,
                [this](const SharpGeneralData &data, RunEndCause::Cause cause) {
                    failures << data.name + '=' + data.value + ' '
                            + QMetaEnum::fromType<RunEndCause::Cause>().valueToKey(cause);
                });
    }
    // The error signal is joined as header, blank, message; the other two signals are entered
    // under their own names.
    QStringList reports;
    // Each failed write with what ended it, as the value its signal carries.
    QStringList failures;
};
} // namespace

// What the sensor object's operations send and which of its signals the replies give: flash
// discard, the "#" value writes and requests, modes, logs and checksum, against the simulated
// sensor.
class TestSensorOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void discardDuringTheParameterWriteSendsOneDiscard();
    void discardWithoutAWriteSendsOne();
    void valueWrites_data();
    void valueWrites();
    void valueWriteOnALostLinkTellsOfTheLoss_data();
    void valueWriteOnALostLinkTellsOfTheLoss();
    void refusedValueStaysAWriteErrorWhenTheLinkGoesAfter_data();
    void refusedValueStaysAWriteErrorWhenTheLinkGoesAfter();
    void secondValueWriteWhileOneRunsIsRefused();
    void requestsAndTheirSignals_data();
    void requestsAndTheirSignals();
    void settingModeIsNeededForDefaults();
};

void TestSensorOperations::discardDuringTheParameterWriteSendsOneDiscard()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    SensorWriteMachine *machine = sensor.currentWriteMachine();
    // Created before the write starts, so that no signal from its early steps is missed.
    QSignalSpy parameters(&sensor, &SafetySensor::parameterCountUpdated);
    QSignalSpy ended(&sensor, &SafetySensor::writingEnded);
    QSignalSpy finished(machine, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(sensor.allAreas(), sensor.sensorSettings()));
    // A second write is refused while the first runs. It returns false and leaves the running one
    // alone.
    QVERIFY(!sensor.writeConfiguration(sensor.allAreas(), sensor.sensorSettings()));
    // The first parameter count shows that the write has reached its parameter phase, so the
    // discard below falls into the middle of it and not before or after.
    QVERIFY(parameters.wait(HangGuardMs));
    QCOMPARE(machine->phase(), SensorWriteMachine::Parameters);

    QVERIFY(sensor.discardFlashWrite());
    QVERIFY(finished.wait(HangGuardMs));
    // The machine reaches its end, as finished shows, but a discarded write does not count as a
    // success.
    QVERIFY(!machine->isSucceeded());
    // Waits for the traffic to stop, otherwise a second discard still on its way would not be
    // counted.
    QVERIFY(session.quiesce());
    // The sensor's discard and the machine's own ending must not each send one. FE00, which would
    // complete the write, must not be sent at all.
    QCOMPARE(session.requestCount("FE02"), 1);
    QCOMPARE(session.requestCount("FE00"), 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().value<SafetyProtocolCommand::ConfirmStatus>(),
             SafetyProtocolCommand::Discard);
    // Nothing may follow the discard, such as a parameter that was still waiting to be sent.
    QCOMPARE(session.requests().last(), QByteArray("FE02"));
}

void TestSensorOperations::discardWithoutAWriteSendsOne()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    QSignalSpy ended(&sensor, &SafetySensor::writingEnded);
    // With no write running there is no machine to end, so the request goes out directly and is
    // the only one seen.
    QVERIFY(sensor.discardFlashWrite());
    QVERIFY(ended.wait(HangGuardMs));
    QVERIFY(session.settle());
    QCOMPARE(session.requests(), QList<QByteArray> { "FE02" });
    QCOMPARE(ended.count(), 1);
}

void TestSensorOperations::valueWrites_data()
{
    QTest::addColumn<SharpGeneralData>("data");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QString>("failure"); // the value and the cause its failure carries

    const QString writeError = QStringLiteral("configuration WriteError");
    const QByteArray write = "CWreserved_1=0A1F";
    const QByteArray read = "CRreserved_1";
    // Five sendings are the attempt limit; after the fifth the write gives up.
    const QByteArrayList fiveWrites { write, write, write, write, write };
    // A write counts as done only after the value has been read back, hence the second request.
    QTest::newRow("written and read back")
        << Value << QString() << QStringList { "configurationWriteDone" } << QByteArray("0A1F")
        << QByteArrayList { write, read } << QString();
    // The sensor takes the value but stays silent, so 0A1F is stored although the write is
    // reported as failed. A failed write therefore does not prove that the old value is still
    // there.
    QTest::newRow("write never answered")
        << Value << "cmd=CW,count=-1,silent" << QStringList { "retryCountError", writeError }
        << QByteArray("0A1F") << fiveWrites << "reserved_1=0A1F Unanswered";
    // Sent again up to the attempt limit; the failure names the refused value.
    QTest::newRow("write refused")
        << Value << "cmd=CW,count=-1,refuse" << QStringList { "retryCountError", writeError }
        << QByteArray("0000") << fiveWrites << "reserved_1=0A1F Refused";
    // A sensor busy at the first sending takes the next.
    QTest::newRow("write refused once")
        << Value << "cmd=CW,refuse" << QStringList { "configurationWriteDone" }
        << QByteArray("0A1F") << QByteArrayList { write, write, read } << QString();
    // The write itself was accepted and stored; only the answer to the reading differs. Nothing is
    // sent again, so there is no report of the attempt limit.
    QTest::newRow("read back changed")
        << Value << "cmd=CR,change" << QStringList { writeError } << QByteArray("0A1F")
        << QByteArrayList { write, read } << "reserved_1=0A1F Differs";
    // The equals sign separates name and value in the frame, so a name that contains one is turned
    // down before anything is sent. The failure text joins name and value with another such sign,
    // which gives reserved_1=1=00.
    QTest::newRow("name the frame cannot carry")
        << SharpGeneralData(QStringLiteral("reserved_1=1"), QStringLiteral("00"), QString(),
                            QString())
        << QString() << QStringList { writeError } << QByteArray("0000") << QByteArrayList()
        << "reserved_1=1=00 Failure";
}

void TestSensorOperations::valueWrites()
{
    QFETCH(SharpGeneralData, data);
    QFETCH(QString, fault);
    QFETCH(QByteArrayList, requests);
    QFETCH(QByteArray, stored);
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    if (!fault.isEmpty())
        session.link().addFault(fault);
    // Keeps the unanswered row short, since it has to wait out the timeout for each of its five
    // sendings.
    session.setReplyTimeout(50);
    SafetySensor &sensor = session.sensor();
    WriteReports writes(&sensor);
    QSignalSpy readDone(&sensor, &SafetySensor::configurationReadDone);

    sensor.writeConfigurationValue(data);
    // The first report may not be the last: retryCountError is followed by the write error. The
    // quiesce() after it lets the rest arrive before the whole list is compared.
    QTRY_VERIFY_WITH_TIMEOUT(!writes.reports.isEmpty(), HangGuardMs);
    QVERIFY(session.quiesce());
    QTEST(writes.reports, "reports");
    QCOMPARE(QByteArrayList(session.requests()), requests);
    // Asks the simulated sensor directly and not through the protocol, so an altered reply cannot
    // hide what was really stored.
    QCOMPARE(session.sim()->value("reserved_1"), stored);
    QFETCH(QString, failure);
    QCOMPARE(writes.failures, failure.isEmpty() ? QStringList() : QStringList { failure });
    // The read-back belonged to the write.
    QCOMPARE(readDone.count(), 0);
    QVERIFY(!sensor.singleCommandMachine()->isRunning());
}

void TestSensorOperations::valueWriteOnALostLinkTellsOfTheLoss_data()
{
    QTest::addColumn<bool>("lostBefore");
    QTest::newRow("link closed before the write") << true;
    QTest::newRow("sensor drops the link at the write") << false;
}

// The value was not at fault: the write reports why it failed, once, and ends.
void TestSensorOperations::valueWriteOnALostLinkTellsOfTheLoss()
{
    QFETCH(bool, lostBefore);
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    if (lostBefore) {
        sensor.close();
        // Closing may take a while to show, so the write is held back until the sensor counts as
        // unconnected; otherwise it could still go out.
        QTRY_VERIFY_WITH_TIMEOUT(!sensor.isConnected(), HangGuardMs);
    } else {
        // The sensor receives the request and then drops the link, so this row sees one CW and the
        // other none.
        session.link().addFault(QStringLiteral("cmd=CW,drop"));
    }
    WriteReports writes(&sensor);
    sensor.writeConfigurationValue(Value);
    QTRY_VERIFY_WITH_TIMEOUT(!writes.reports.isEmpty(), HangGuardMs);
    // Nothing queued or awaited is left that could report again.
    QVERIFY(session.settle());
    // The list holds the loss alone: no retryCountError, as sending again over a lost link is
    // pointless, and no write error.
    QCOMPARE(writes.reports,
             QStringList { QStringLiteral("Connection The connection to the sensor was lost.") });
    QCOMPARE(writes.failures, QStringList { "reserved_1=0A1F LinkLost" });
    QCOMPARE(session.requestCount("CW"), lostBefore ? 0 : 1);
    QVERIFY(!sensor.singleCommandMachine()->isRunning());
}

void TestSensorOperations::refusedValueStaysAWriteErrorWhenTheLinkGoesAfter_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("atTheLimit"); // what a listener of the attempt limit does
    QTest::addColumn<QStringList>("reports");
    const QStringList refused { QStringLiteral("cmd=CW,count=-1,status=61") };
    // The listener acts on the first of these two reports, so the second has to come out unchanged
    // although the link is gone by then.
    const QStringList limitThenError { "retryCountError", "configuration WriteError" };
    // The window replacement dialog ends its procedure on the refusal at the attempt limit and
    // releases the link before the write has ended: a serial port's close is a link going down.
    QTest::newRow("serial link released by the listener")
        << SimLink::Pty << refused << "release" << limitThenError;
    QTest::newRow("tcp link released by the listener")
        << SimLink::Tcp << refused << "release" << limitThenError;
    // Closed under the engine: the loss comes while the engine still tells of its limit.
    QTest::newRow("tcp link closed by the listener")
        << SimLink::Tcp << refused << "close" << limitThenError;
    QTest::newRow("sensor hangs up after refusing")
        << SimLink::Tcp << refused << "hang up" << limitThenError;
    // The loss comes while the refused value is being sent again, before the attempt limit.
    QTest::newRow("sensor drops the link at the repeat")
        << SimLink::Tcp << QStringList { "cmd=CW,refuse", "cmd=CW,drop" } << QString()
        << QStringList { "configuration WriteError" };
}

// The sensor refuses the value; the link goes at the first word of it, whoever closes it. The
// write is told by what ended it: the refusal.
void TestSensorOperations::refusedValueStaysAWriteErrorWhenTheLinkGoesAfter()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QStringList, faults);
    QFETCH(QString, atTheLimit);
    SensorSession session(sensorPair("VN 0"), kind, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // The order matters in the last row: its first fault answers the first sending with a refusal,
    // its second drops the link at the repeat.
    for (const QString &fault : qAsConst(faults))
        session.link().addFault(fault);
    session.setReplyTimeout(50);
    SafetySensor &sensor = session.sensor();
    WriteReports writes(&sensor);
    // Connected after WriteReports made its own connection, and slots run in the order they were
    // connected, so the limit is already noted when the link goes. The lambda runs inside the
    // signal, while the write is still in progress.
    QObject::connect(&sensor, &SafetySensor::retryCountError, &writes, [&] {
        if (atTheLimit == QLatin1String("release")) {
            // Takes the connection away from the sensor, whereas close() below shuts it and leaves
            // it attached.
            sensor.unsetConnection();
        } else if (atTheLimit == QLatin1String("close")) {
            sensor.close();
        } else if (atTheLimit == QLatin1String("hang up")) {
            // Here the far end breaks the connection, so the sensor learns of the loss only from
            // the link.
            for (SimTcpLink *link : session.link().server()->tcp()->findChildren<SimTcpLink *>())
                link->hangUp();
        }
    });
    sensor.writeConfigurationValue(Value);
    // Waits for the machine and not for a first report, since retryCountError arrives while the
    // write is still running.
    QTRY_VERIFY_WITH_TIMEOUT(!sensor.singleCommandMachine()->isRunning(), HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(!sensor.isConnected(), HangGuardMs);
    QVERIFY(session.settle());
    QTEST(writes.reports, "reports");
    // The cause is settled by the refusal. It must not turn into LinkLost because the link failed
    // before the write had ended.
    QCOMPARE(writes.failures, QStringList { "reserved_1=0A1F Refused" });
}

void TestSensorOperations::secondValueWriteWhileOneRunsIsRefused()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    WriteReports writes(&sensor);
    sensor.writeConfigurationValue(Value);
    // Called without returning to the event loop, so the first write cannot have finished yet.
    sensor.writeConfigurationValue(
        SharpGeneralData(QStringLiteral("reserved_2"), QStringLiteral("0001"), {}, {}));
    // The refusal is reported during the call itself, so no wait is needed. Its header is name and
    // value run together: reserved_2 and 0001.
    QCOMPARE(writes.reports, QStringList { "reserved_20001 isRunning" });
    QTRY_COMPARE_WITH_TIMEOUT(writes.reports.size(), 2, HangGuardMs);
    // The second report belongs to the first write, which goes on undisturbed.
    QCOMPARE(writes.reports.last(), QStringLiteral("configurationWriteDone"));
    // A refused write is dropped, not queued for later, so the caller has to repeat it.
    QCOMPARE(session.sim()->value("reserved_2"), QByteArray("0000"));

    // Free again: the next one goes out.
    sensor.writeConfigurationValue(
        SharpGeneralData(QStringLiteral("reserved_2"), QStringLiteral("0001"), {}, {}));
    QTRY_COMPARE_WITH_TIMEOUT(writes.reports.size(), 3, HangGuardMs);
    QCOMPARE(session.sim()->value("reserved_2"), QByteArray("0001"));
}

void TestSensorOperations::requestsAndTheirSignals_data()
{
    // The position of the operation in the array of the test function. A row and its lambda have
    // to be moved together.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("signal");

    QTest::newRow("device information") << 0 << QByteArray("IN") << "infoReadDone";
    // A read sends only the name; the value held in the same data object plays no part.
    QTest::newRow("value read") << 1 << QByteArray("CRreserved_1") << "configurationReadDone";
    QTest::newRow("value list") << 2 << QByteArray("CL") << "configurationListDone";
    QTest::newRow("measurement block") << 3 << QByteArray("GT0") << "measurementDataReady";
    QTest::newRow("value write mode") << 4 << QByteArray("PD") << "settingModeReady";
    QTest::newRow("value normal mode") << 5 << QByteArray("PE") << "normalModeReady";
    QTest::newRow("checksum") << 6 << QByteArray("CC00") << "crcCalculationDone";
    QTest::newRow("error log clear") << 7 << QByteArray("EC00") << "errorLogCleared";
    QTest::newRow("error log") << 8 << QByteArray("ER01") << "errorLogReady";
    QTest::newRow("detection log clear") << 9 << QByteArray("DC00") << "detectionLogCleared";
    QTest::newRow("detection log") << 10 << QByteArray("DL00") << "detectionLogReady";
    QTest::newRow("flash start") << 11 << QByteArray("FS00") << "flashWriteStarted";
    QTest::newRow("flash complete") << 12 << QByteArray("FE00") << "flashWriteEnded";
    QTest::newRow("normal mode") << 13 << QByteArray("NM00") << "modeChanged";
    // The sensor answers this request with a refusal, which has a signal of its own; modeChanged
    // is not emitted.
    QTest::newRow("wrong password") << 14 << QByteArray("SMwrong000") << "settingModeChangeFailed";
}

void TestSensorOperations::requestsAndTheirSignals()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, request);
    QFETCH(QString, signal);
    // The order has to match the operation numbers of the rows, 0 to 14; the compiler does not
    // check this.
    const Operation operations[] = {
        [](SafetySensor &s) { return s.readDeviceInformation(); },
        [](SafetySensor &s) { return s.readConfigurationValue(Value); },
        [](SafetySensor &s) { return s.listConfigurationValues(); },
        [](SafetySensor &s) { return s.readSharpMeasurementData(); },
        [](SafetySensor &s) { return s.shiftSharpSettingMode(); },
        [](SafetySensor &s) { return s.shiftSharpNormalMode(); },
        [](SafetySensor &s) { return s.calculateCrc(); },
        [](SafetySensor &s) { return s.clearErrorLog(); },
        [](SafetySensor &s) { return s.readErrorLog(); },
        [](SafetySensor &s) { return s.clearDetectionLog(); },
        [](SafetySensor &s) { return s.readDetectionLog(3); },
        [](SafetySensor &s) { return s.startFlashWrite(); },
        [](SafetySensor &s) { return s.completeFlashWrite(); },
        [](SafetySensor &s) { return s.shiftToNormalMode(); },
        [](SafetySensor &s) { return s.shiftToSettingMode(QStringLiteral("wrong")); },
    };
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // Finds signals by name, so that a row can state the one it expects as plain text.
    SignalRecorder recorder(&sensor);
    // True says only that the request was taken up; the outcome arrives later as a signal.
    QVERIFY(operations[operation](sensor));
    QVERIFY(session.settle());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(signal), 1, HangGuardMs);
    // One request and nothing else: no repeats and no further command sent along with it.
    QCOMPARE(session.requests(), QList<QByteArray> { request });
    QVERIFY(!recorder.emitted().contains(QStringLiteral("retryCountError")));
    // No row enters the setting mode, the one with the wrong password included.
    QVERIFY(!sensor.isSettingMode());
    // The mode is unknown until the sensor confirms one, so in the other rows both questions are
    // answered with false.
    QCOMPARE(sensor.isNormalMode(), signal == QLatin1String("modeChanged"));
}

void TestSensorOperations::settingModeIsNeededForDefaults()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // Refused on the sensor object's own record of the mode. The count of one DS further down
    // shows that this call sent nothing.
    QVERIFY(!sensor.setDefaultParameters("00"));
    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    QVERIFY(sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())));
    // The mode counts as changed only when the reply is in, so the defaults cannot be requested
    // straight after the call above.
    QVERIFY(mode.wait(HangGuardMs));
    QSignalSpy defaults(&sensor, &SafetySensor::defaultSettingDone);
    QVERIFY(sensor.setDefaultParameters("00"));
    QVERIFY(defaults.wait(HangGuardMs));
    QCOMPARE(session.requestCount("DS"), 1);

    // Detaching forgets the mode.
    sensor.unsetConnection();
    // Whatever is attached next may be in another mode, so the setting mode has to be requested
    // again before defaults are accepted.
    QVERIFY(!sensor.isSettingMode());
    QVERIFY(!sensor.setDefaultParameters("00"));
}

VAROLAN_TEST(TestSensorOperations)
#include "tst_sensoroperations.moc"
