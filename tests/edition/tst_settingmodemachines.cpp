/*
 * Runs the edition, default and reboot state machines against a simulated sensor that answers,
 * refuses or stays silent. A typical test opens a session, brings the sensor into the needed mode,
 * adds faults to the link, creates its spies, starts the machine and waits for it to finish. It
 * then compares the machine's success with what the simulated sensor received and with the state
 * of the link. The edition machine only asks for a password, and the test sends the login itself.
 * The reboot tests also compare the logged steps, gathered in a list that is emptied before each
 * run.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "edition/sensordefaultmachine.h"
#include "edition/sensoreditionmachine.h"
#include "edition/sensorrebootmachine.h"

#include <QtTest>

namespace {
// Scan requests so far: "AR00", or "PD00" on the later VNQ lines.
int scanRequests(const SensorSession &session)
{
    // Adding both counts spares the callers the choice of command; the one a sensor does not use
    // adds 0.
    return session.requestCount("AR00") + session.requestCount("PD00");
}

// A session with the information polling (where the sensor has one) and the scan stream running, as
// the main window leaves them before a mode change.
bool startStreams(SensorSession &session, bool information = true)
{
    SafetySensor &sensor = session.sensor();
    // Scans come late enough that a pause always finds one outstanding.
    session.link().addFault(QStringLiteral("cmd=AR00,count=-1,delay=20"));
    session.link().addFault(QStringLiteral("cmd=PD00,count=-1,delay=20"));
    // Only the VNQ sensors keep an information record.
    if (information && session.pair().model == SensorTypeInformation::VNQ)
        sensor.startSensorInformation();
    sensor.startMeasurement();
    // Waiting for two requests shows that the scans repeat, where one would only show that the
    // first was sent. The result is false if they have not come within five seconds, so callers
    // wrap the call in QVERIFY.
    return QTest::qWaitFor([&session] { return scanRequests(session) >= 2; }, 5000);
}

// The spy exists before the login goes out, so the signal cannot be missed. The chain stops at the
// first failure: a login that could not be sent is not waited for. The mode itself is read last,
// because the signal alone does not prove which mode was reached.
bool enterSettingMode(SensorSession &session)
{
    QSignalSpy mode(&session.sensor(), &SafetySensor::modeChanged);
    return session.sensor().shiftToSettingMode(QString::fromLatin1(session.sim()->password()))
        && mode.wait(HangGuardMs) && session.sensor().isSettingMode();
}

// Signals of the sensor and requests of the simulated sensor in the order they came.
class OrderLog : public QObject
{
public:
    // Both sources write into one list, which keeps their order relative to each other; two
    // separate spies would only give counts. The request is a prefix, so "DS" also records "DS01".
    // The lambda holds its own copy of it, because the argument may be a temporary that is gone
    // after the constructor.
    OrderLog(SafetySensor *sensor, SimSensor *sim, const QByteArray &request)
    {
        connect(sensor, &SafetySensor::measurementStopped, this,
                [this] { entries << QStringLiteral("measurementStopped"); });
        connect(sim, &SimSensor::requestReceived, this, [this, request](const QByteArray &p) {
            if (p.startsWith(request))
                entries << QString::fromLatin1(p);
        });
    }
    QStringList entries;
};

// The sensor object's error reports, as "header: message".
class ErrorLog : public QObject
{
public:
    explicit ErrorLog(SafetySensor *sensor)
    {
        connect(sensor, &SafetySensor::error, this,
                [this](const QString &header, const QString &message) {
                    texts << header + QStringLiteral(": ") + message;
                });
    }
    // Compares header and message as a whole, so the string here must be kept equal to the
    // sensor's wording. After a change there this would return false even for a real loss.
    bool tellsOfALoss() const
    {
        return texts.contains(QStringLiteral("Connection: The connection to the sensor was lost."));
    }
    QStringList texts;
};

// Collects the reboot machine's log lines: its steps traced, its failures.
const char RebootLogCategory[] = "varolan.edition.reboot";
// Lives outside the test class because a Qt message handler is a plain function without an object
// to store into.
QStringList rebootLines;
void collectRebootLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category can be null, so it is tested before the comparison. Messages of other
    // categories are not passed on while this handler is installed.
    if (context.category && qstrcmp(context.category, RebootLogCategory) == 0)
        rebootLines << message;
}
} // namespace

// The edition machine brings a streaming sensor into setting mode over a real link.
class TestSensorEditionMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loginEndsInSettingMode_data();
    void loginEndsInSettingMode();
    void refusedLoginWaitsUntilCancelled();
    void silentSensorEndsInError();
    void versionReplyUpdatesTheInformationOnce();
};

void TestSensorEditionMachine::loginEndsInSettingMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("tcp") << int(SimLink::Tcp);
    QTest::newRow("pty") << int(SimLink::Pty);
}

void TestSensorEditionMachine::loginEndsInSettingMode()
{
    QFETCH(int, kind);
    SensorSession session(sensorPair("VNQ 1"), SimLink::Kind(kind), protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // Without running streams the two checks in the password lambda would pass even if the machine
    // paused nothing.
    QVERIFY(startStreams(session));
    SafetySensor &sensor = session.sensor();
    SensorEditionMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);
    QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    // The connection has to stand before start(), as the machine goes no further than its question
    // until the login sent here changes the mode.
    connect(&machine, &SensorEditionMachine::passwordRequired, &sensor, [&] {
        // Both streams are paused before the password is asked for.
        QVERIFY(!sensor.isMeasurementRunning());
        QVERIFY(!sensor.isSensorInformationRunning());
        sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    });
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
    QCOMPARE(ready.first().at(1).toBool(), false);
    QVERIFY(machine.isSucceeded());
    QVERIFY(session.sim()->isInSettingMode());
}

// A wrong password does not end the machine: it stays running, neither succeeded nor finished,
// until it is cancelled.
void TestSensorEditionMachine::refusedLoginWaitsUntilCancelled()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(startStreams(session));
    SafetySensor &sensor = session.sensor();
    SensorEditionMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy refused(&sensor, &SafetySensor::settingModeChangeFailed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    connect(&machine, &SensorEditionMachine::passwordRequired, &sensor,
            [&sensor] { sensor.shiftToSettingMode(QStringLiteral("wrong")); });
    machine.start();
    QVERIFY(refused.wait(HangGuardMs));
    // Proving that nothing happened takes time for it to happen: the link settles and the pending
    // events are handled before the machine is found still running.
    QVERIFY(session.settle());
    QCoreApplication::processEvents();
    QVERIFY(machine.isRunning());
    QCOMPARE(finished.count(), 0);
    // This signal is an input to the machine, emitted here from outside. The machine handles it in
    // the event loop, hence the repeated check instead of a direct one.
    emit machine.stateMachineCancelled();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, HangGuardMs);
    QVERIFY(!machine.isSucceeded());
    QVERIFY(!session.sim()->isInSettingMode());
}

void TestSensorEditionMachine::silentSensorEndsInError()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(startStreams(session));
    // The short reply timeout lets the unanswered login fail soon. Unlike a refusal, silence must
    // end the machine without a cancel, and no mode change may be announced.
    session.setReplyTimeout(50);
    session.link().addFault(QStringLiteral("cmd=SM,silent,count=-1"));
    SafetySensor &sensor = session.sensor();
    SensorEditionMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    connect(&machine, &SensorEditionMachine::passwordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(ready.count(), 0);
}

// The session is never opened: the test emits the sensor's signal itself, so the replies need no
// link.
void TestSensorEditionMachine::versionReplyUpdatesTheInformationOnce()
{
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    SafetySensor &sensor = session.sensor();
    SensorEditionMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy changed(&machine, &SensorEditionMachine::generalSettingsChanged);
    const GeneralSetting before = machine.generalSetting();

    // Six fields are one short of a full reply, so the machine ignores them although model,
    // version and serial number are all present.
    emit sensor.versionReadDone({ "ZEB-05VN ", "02.04.03", "a", "b", "c", "12345678" });
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QVERIFY(machine.generalSetting() == before);

    const QByteArrayList seven = { "ZEB-05VN  ", "02.04.03", "a", "b", "c", "12345678", "d" };
    emit sensor.versionReadDone(seven);
    // The same reply again brings no second announcement, since it changes nothing in the stored
    // settings.
    emit sensor.versionReadDone(seven);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, HangGuardMs);
    // The first announcement has arrived by now; handling the remaining events gives an unwanted
    // second one the chance to be counted.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    const GeneralSetting announced = changed.first().first().value<GeneralSetting>();
    // The fields are taken by position: 0 is the model, 1 the firmware and 5 the serial number.
    // The model loses its padding, so "ZEB-05VN  " becomes "ZEB-05VN". The reply leaves the
    // product ID as it was.
    QCOMPARE(announced.sensorModel(), QStringLiteral("ZEB-05VN"));
    QCOMPARE(announced.firmwareVersion(), QStringLiteral("02.04.03"));
    QCOMPARE(announced.serialNumber(), QStringLiteral("12345678"));
    QCOMPARE(announced.productID(), before.productID());
    QVERIFY(machine.generalSetting() == announced);
}

// The default machine restores the factory settings of a sensor in setting mode.
class TestSensorDefaultMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsGoOutAfterTheStreamStopped();
    void everyPairEndsInSuccess_data();
    void everyPairEndsInSuccess();
    void silentSensorKeepsTheLink();
    void cancelWhileOutstandingKeepsTheLink();
};

void TestSensorDefaultMachine::defaultsGoOutAfterTheStreamStopped()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // The mode change comes first and the scans are started afterwards, so that a stream is
    // running in setting mode when the machine begins.
    QVERIFY(enterSettingMode(session));
    // In setting mode the information polling is already paused.
    QVERIFY(startStreams(session, false));
    SafetySensor &sensor = session.sensor();
    OrderLog order(&sensor, session.sim(), "DS");
    SensorDefaultMachine machine;
    machine.setSensor(&sensor);
    machine.setSubHeader("01");
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(machine.isSucceeded());
    // The sub header is appended to the command, "DS" and "01" giving "DS01". The list also proves
    // that the scans were stopped before the request and that it went out only once.
    QCOMPARE(order.entries, QStringList({ "measurementStopped", "DS01" }));
    QCOMPARE(session.sim()->defaultsHeaders(), QList<QByteArray> { "01" });
    // Success includes closing the link, as the sensor restarts after taking its defaults.
    QVERIFY(!sensor.isConnected());
}

void TestSensorDefaultMachine::everyPairEndsInSuccess_data()
{
    QTest::addColumn<QByteArray>("pair");
    // Each row carries only the pair's name; the test looks the pair up again by it.
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

// The acknowledgement is the last word of the link: closing it for the sensor's restart
// reports nothing, although the engine is still handing that very reply on.
void TestSensorDefaultMachine::everyPairEndsInSuccess()
{
    QFETCH(QByteArray, pair);
    SensorSession session(sensorPair(pair.constData()), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(enterSettingMode(session));
    SafetySensor &sensor = session.sensor();
    ErrorLog errors(&sensor);
    SensorDefaultMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(machine.isSucceeded());
    // No sub header was set on this machine, so the request carries "00".
    QCOMPARE(session.sim()->defaultsHeaders(), QList<QByteArray> { "00" });
    // What the closed link still reports has come.
    QTRY_VERIFY_WITH_TIMEOUT(session.link().isClosed(), HangGuardMs);
    QCOMPARE(errors.texts, QStringList());
}

// An unanswered request ends the machine in failure by itself. The simulated sensor has recorded
// no defaults, and the link stays open, as it is closed only after an acknowledgement.
void TestSensorDefaultMachine::silentSensorKeepsTheLink()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(enterSettingMode(session));
    session.setReplyTimeout(50);
    session.link().addFault(QStringLiteral("cmd=DS,mute"));
    SensorDefaultMachine machine;
    machine.setSensor(&session.sensor());
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(!machine.isSucceeded());
    QVERIFY(session.sensor().isConnected());
    QVERIFY(session.sim()->defaultsHeaders().isEmpty());
}

void TestSensorDefaultMachine::cancelWhileOutstandingKeepsTheLink()
{
    SensorSession session(sensorPair("VNQ 1"), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(enterSettingMode(session));
    // The long timeout keeps the request outstanding. With a short one the run could fail by
    // itself before the cancel, and the test would prove nothing about cancelling.
    session.setReplyTimeout(60000);
    session.link().addFault(QStringLiteral("cmd=DS,silent"));
    SensorDefaultMachine machine;
    machine.setSensor(&session.sensor());
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    // The cancel waits until the request has reached the simulated sensor, so that it falls into
    // the wait for the reply and not into an earlier step.
    QTRY_COMPARE_WITH_TIMEOUT(session.requestCount("DS"), 1, HangGuardMs);
    emit machine.stateMachineCancelled();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, HangGuardMs);
    QVERIFY(!machine.isSucceeded());
    QVERIFY(session.sensor().isConnected());
}

// The reboot machine sends the reboot request twice and closes the link; a refused, unanswered
// or garbled request ends it in failure with the scans running again.
class TestSensorRebootMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void runs_data();
    void runs();

private:
    // The handler that init() replaced; cleanup() puts it back.
    QtMessageHandler m_previousHandler = nullptr;
};

// QtTest calls this before each data row, so the lines of one row never mix with those of the
// next.
void TestSensorRebootMachine::init()
{
    rebootLines.clear();
    // The steps are traced at debug level, which the program leaves off.
    QLoggingCategory::setFilterRules(
        QStringLiteral("%1.debug=true").arg(QLatin1String(RebootLogCategory)));
    m_previousHandler = qInstallMessageHandler(collectRebootLines);
}

// QtTest calls this after a failed row too, so the collecting handler never outlives its test.
void TestSensorRebootMachine::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    QLoggingCategory::setFilterRules(QString());
}

void TestSensorRebootMachine::runs_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeded");
    // Counts what the simulated sensor receives, not the machine's steps. The engine repeats an
    // unanswered request by itself, so five requests can stand under a single sendRebootCommand
    // line.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("lines");

    const QString prefix = QStringLiteral("SensorRebootMachine::");
    // Each row begins with these three steps, because the first send is traced even when it fails.
    const QStringList start = { prefix + "parameterInitialized", prefix + "measurementStopped",
                                prefix + "sendRebootCommand" };
    // A good run enters the send step a second time and then ends: five lines in all for two
    // requests.
    const QStringList rebooted
        = start + QStringList { prefix + "sendRebootCommand", prefix + "sensorRebootEnd" };
    for (const char *pair : { "VNQ 1", "VNQ 4", "VNQ 5", "RTVQ 1" })
        QTest::newRow(pair) << QByteArray(pair) << QString() << true << 2 << rebooted;
    // With after=1 the first request passes and the second is refused. That makes two requests and
    // two send lines, but the run ends in sensorError.
    QTest::newRow("second request refused")
        << QByteArray("VNQ 5") << QStringLiteral("cmd=SB,after=1,status=05") << false << 2
        << start + QStringList { prefix + "sendRebootCommand", prefix + "sensorError" };
    // The engine gives up after its five attempts: the run ends instead of waiting for ever.
    QTest::newRow("first request unanswered")
        << QByteArray("VNQ 4") << QStringLiteral("cmd=SB,count=-1,silent") << false << 5
        << start + QStringList { prefix + "sensorError" };
    // (The status keeps the simulated sensor from restarting on the repeats.)
    QTest::newRow("replies with a bad CRC")
        << QByteArray("RTVQ 1") << QStringLiteral("cmd=SB,count=-1,crc,status=00") << false << 5
        << start + QStringList { prefix + "sensorError" };
    // The send step is entered but nothing leaves, hence 0 requests. The extra line is the
    // machine's own message about the failed send, logged in the same category as the steps.
    QTest::newRow("VN pair has no reboot request")
        << QByteArray("VN 0") << QString() << false << 0
        << start
            + QStringList { "The sensor's restart request could not be sent.",
                            prefix + "sensorError" };
}

void TestSensorRebootMachine::runs()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, fault);
    QFETCH(bool, succeeded);
    QFETCH(int, requests);
    QFETCH(QStringList, lines);

    SensorSession session(sensorPair(pair.constData()), SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QVERIFY(startStreams(session));
    session.setReplyTimeout(100);
    // The fault is added once the scans are running, so it meets the reboot requests and not the
    // start of the session.
    if (!fault.isEmpty())
        session.link().addFault(fault);
    SafetySensor &sensor = session.sensor();
    ErrorLog errors(&sensor);
    OrderLog order(&sensor, session.sim(), "SB");
    SensorRebootMachine machine;
    machine.setSensor(&sensor);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(machine.isSucceeded(), succeeded);
    // With requests = 2 this gives measurementStopped, SB00, SB00; with 0 only the stop remains.
    // The scans must have stopped before the first reboot request in each row.
    QStringList expectedOrder { "measurementStopped" };
    for (int i = 0; i < requests; ++i)
        expectedOrder << QStringLiteral("SB00");
    QCOMPARE(order.entries, expectedOrder);
    // The whole list is compared, so an additional, missing or reordered step fails the row.
    QCOMPARE(rebootLines, lines);
    // The link is closed exactly when the reboot succeeded; after a failure the sensor is still
    // there to be used.
    QCOMPARE(sensor.isConnected(), !succeeded);
    // What a closed link still reports has come.
    if (succeeded)
        QVERIFY(QTest::qWaitFor([&session] { return session.link().isClosed(); }));
    // Only a report of a lost connection is ruled out, since closing the link for a restart is
    // intended. Other error texts are allowed, as the failing rows may bring them.
    QVERIFY2(!errors.tellsOfALoss(), qPrintable(errors.texts.join(QLatin1Char('\n'))));
    if (!succeeded) {
        // The scans that ran before run again.
        QVERIFY(sensor.isMeasurementRunning());
        // The running flag alone does not show traffic, so the count is taken now and has to grow.
        const int scans = scanRequests(session);
        QTRY_VERIFY_WITH_TIMEOUT(scanRequests(session) > scans, HangGuardMs);
    }
}

// The single moc include below covers all three test classes, as moc writes one output for the
// whole source file.
VAROLAN_TEST(TestSensorEditionMachine)
VAROLAN_TEST(TestSensorDefaultMachine)
VAROLAN_TEST(TestSensorRebootMachine)
#include "tst_settingmodemachines.moc"
