/*
 * Checks how the protocol sends its requests: what text goes out, when a request waits in the
 * queue, and what happens when a reply is late, damaged or unexpected. Most tests open a
 * ProtocolSession to a simulated sensor, call the protocol, let the exchange finish and compare
 * the requests the sensor received with the signals the protocol gave. A shared table of one-shot
 * requests drives two tests, once with each request sent alone and once with it waiting behind
 * others. Spies are attached before the requests they watch, since a signal given earlier would be
 * missed.
 */
#include "protocolsession.h"
#include "testregistry.h"

#include "settings/safetysensorsettings.h"

#include <QtTest>

#include <functional>

// The link kind is a table column, and QFETCH needs its type known to the meta-type system.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
using Operation = std::function<bool(SafetyProtocol &)>;

// One row of the shared table: how to make a request, what it should look like on the line and how
// its answer shows.
struct OneShot
{
    // Serves as the row label and as the key for oneShot(), which returns the first match, so
    // names must be unique.
    const char *name;
    Operation operation;
    // Compared with startsWith(), so it may be just the beginning of what is sent.
    QByteArray request;
    const char *signal; // the protocol's answer; null: none checked
};

// One-shot requests with the request each sends and the signal its acknowledgement gives.
const QList<OneShot> &oneShots()
{
    // Built once on first use and kept until the program ends, so references to its entries stay
    // valid in the tests. The password "abc" is filled with '0' to eight characters, which makes
    // "UW00abc00000".
    static const QList<OneShot> list = {
        { "flash start", [](SafetyProtocol &p) { return p.startFlashWrite(); }, "FS00",
          SIGNAL(flashWriteStarted()) },
        { "flash end", [](SafetyProtocol &p) { return p.endFlashWrite(0); }, "FE00",
          SIGNAL(flashWriteEnded(SafetyProtocolCommand::ConfirmStatus)) },
        { "flash discard", [](SafetyProtocol &p) { return p.endFlashWrite(2); }, "FE02",
          SIGNAL(flashWriteEnded(SafetyProtocolCommand::ConfirmStatus)) },
        { "normal mode", [](SafetyProtocol &p) { return p.shiftToNormalMode(); }, "NM00",
          SIGNAL(normalModeShifted()) },
        { "error log clear", [](SafetyProtocol &p) { return p.clearErrorLog(); }, "EC00",
          SIGNAL(errorLogClearDone()) },
        { "checksum", [](SafetyProtocol &p) { return p.calculateCrc(); }, "CC00",
          SIGNAL(crcClaculated()) },
        { "detection log clear", [](SafetyProtocol &p) { return p.clearDetectionLog(); }, "DC00",
          SIGNAL(detectionLogClearDone()) },
        { "defaults", [](SafetyProtocol &p) { return p.setDefaultParameters("00"); }, "DS00",
          SIGNAL(defaultParamSetDone()) },
        { "setting mode", [](SafetyProtocol &p) { return p.shiftToSettingMode("12345678"); },
          "SM12345678", SIGNAL(settingModeShifted(bool)) },
        { "password", [](SafetyProtocol &p) { return p.changePassword("abc"); }, "UW00abc00000",
          SIGNAL(passwordChangeDone()) },
        { "sensing write",
          [](SafetyProtocol &p) { return p.writeSensingSetting(p.sensorSettings()); }, "SW00",
          SIGNAL(sensingSettingWrote()) },
        { "collection data", [](SafetyProtocol &p) { return p.readCollectionData("10"); }, "CR10",
          nullptr },
        { "detection log", [](SafetyProtocol &p) { return p.readDetectionLog(); }, "DL00",
          SIGNAL(detectionLogReady(QVector<DetectionLogData>)) },
    };
    return list;
}

const OneShot &oneShot(const QString &name)
{
    // Tests carry the name in their rows and look the entry up again here, which spares
    // registering OneShot as a meta-type.
    for (const OneShot &entry : oneShots()) {
        if (name == QLatin1String(entry.name))
            return entry;
    }
    // qFatal() does not return, so a misspelt name stops the run and no return value is needed
    // after it.
    qFatal("no one-shot request %s", qPrintable(name));
}

// Sends a request and queues two more behind it, none answered yet.
void queueTwoBehindOne(ProtocolSession &session)
{
    // The first request goes out at once and awaits its reply. No events are processed between the
    // calls, so the two reads find it unanswered and stay in the queue.
    FirstVnProtocol &protocol = session.protocol();
    protocol.shiftToNormalMode();
    protocol.readErrorLog();
    protocol.readErrorLog();
}
} // namespace

class TestSafetyProtocolRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void passwords_data();
    void passwords();
    void oneShotRequests_data();
    void oneShotRequests();
    void queuedRequestsGoOutInTurn_data();
    void queuedRequestsGoOutInTurn();
    void periodicRequestsDoNotPileUp_data();
    void periodicRequestsDoNotPileUp();
    void refusedWithoutBuilderOrLink();
    void timeoutSendsTheRequestAgain();
    void badCrcIsReported();
    void rebootReply_data();
    void rebootReply();
    void behavingStrangelyDropsEverything();
};

void TestSafetyProtocolRequests::passwords_data()
{
    // The password exchange runs once over each kind of link, with the same expectations.
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("pty") << SimLink::Pty;
    QTest::newRow("tcp") << SimLink::Tcp;
}

void TestSafetyProtocolRequests::passwords()
{
    QFETCH(SimLink::Kind, kind);
    ProtocolSession session(sensorPair("VN 0"), kind);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    FirstVnProtocol &protocol = session.protocol();
    // A shift to setting mode ends in one of two signals, shifted or failed, so both are watched
    // to show that a refusal gives just the failure.
    QSignalSpy shifted(&protocol, &SafetyProtocol::settingModeShifted);
    QSignalSpy failed(&protocol, &SafetyProtocol::settingModeFailed);
    QSignalSpy changed(&protocol, &SafetyProtocol::passwordChangeDone);

    // Four characters are filled with '0' to eight: a wrong password here.
    QVERIFY(session.run([](SafetyProtocol &p) { return p.shiftToSettingMode("1234"); }));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(shifted.count(), 0);
    // Nine characters keep their first eight.
    QVERIFY(session.run([](SafetyProtocol &p) { return p.shiftToSettingMode("123456789"); }));
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(shifted.first().first().toBool(), false);
    QVERIFY(session.run([](SafetyProtocol &p) { return p.changePassword("9876"); }));
    QCOMPARE(changed.count(), 1);
    // The new password is filled up as the ones for setting mode are, so "9876" is stored as
    // "98760000" and the same four characters open setting mode afterwards.
    QCOMPARE(session.sensor()->password(), QByteArray("98760000"));
    QVERIFY(session.run([](SafetyProtocol &p) { return p.shiftToSettingMode("9876"); }));
    QCOMPARE(shifted.count(), 2);
    QVERIFY(session.sensor()->isInSettingMode());
    QCOMPARE(session.requests(),
             (QList<QByteArray> { "SM12340000", "SM12345678", "UW0098760000", "SM98760000" }));
    QVERIFY(session.errors().isEmpty());
}

void TestSafetyProtocolRequests::oneShotRequests_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("name");
    // Each link kind is combined with each entry that names a signal. Entries without one are left
    // out because the test waits on a spy that needs a signal; the queue test still covers them.
    for (const SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp }) {
        for (const OneShot &entry : oneShots()) {
            if (entry.signal)
                QTest::addRow("%s %s", qPrintable(SimLink::kindName(kind)), entry.name)
                    << kind << QString::fromLatin1(entry.name);
        }
    }
}

void TestSafetyProtocolRequests::oneShotRequests()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, name);
    const OneShot &entry = oneShot(name);
    ProtocolSession session(sensorPair("VN 0"), kind);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // Defaults are accepted only in setting mode.
    session.sensor()->setSettingMode(entry.request.startsWith("DS"));
    // The entry's signal is not null here, because the data function added no row for an entry
    // without one.
    QSignalSpy answered(&session.protocol(), entry.signal);
    QVERIFY(session.run(entry.operation));
    QCOMPARE(answered.count(), 1);
    // Exactly one request may reach the sensor; a repeat after a timeout would show up here.
    QCOMPARE(session.requests().size(), 1);
    QVERIFY(session.requests().first().startsWith(entry.request));
    QVERIFY(session.errors().isEmpty());
    // The signal for the end of a flash write tells which kind it was. The expected status is the
    // last digit of the request, so "FE02" must give the status with value 2.
    if (entry.request.startsWith("FE"))
        QCOMPARE(answered.first().first().value<SafetyProtocolCommand::ConfirmStatus>(),
                 SafetyProtocolCommand::ConfirmStatus(entry.request.right(1).toInt()));
}

void TestSafetyProtocolRequests::queuedRequestsGoOutInTurn_data()
{
    QTest::addColumn<QString>("name");
    for (const OneShot &entry : oneShots()) {
        // "normal mode" is left out because "NM00" is already the first request
        // queueTwoBehindOne() sends. Its signal would come twice and the count of 1 would not
        // hold.
        if (qstrcmp(entry.name, "normal mode") != 0)
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
}

void TestSafetyProtocolRequests::queuedRequestsGoOutInTurn()
{
    QFETCH(QString, name);
    const OneShot &entry = oneShot(name);
    ProtocolSession session(sensorPair("VN 0"), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    FirstVnProtocol &protocol = session.protocol();
    // Defaults need the setting mode, which the queued "NM00" leaves: it is back by the time
    // the requests behind it arrive.
    SimSensor *sim = session.sensor();
    // The hook acts when the simulated sensor receives an "ER" request. Both reads go out before
    // the entry's own request, so setting mode is on again when "DS00" arrives.
    if (entry.request.startsWith("DS")) {
        QObject::connect(sim, &SimSensor::requestReceived, sim, [sim](const QByteArray &request) {
            if (request.startsWith("ER"))
                sim->setSettingMode(true);
        });
    }
    // An entry without a signal still needs a valid spy. destroyed() is not given while the
    // session keeps the protocol alive, so its count stays 0 as expected below.
    QSignalSpy answered(&protocol, entry.signal ? entry.signal : SIGNAL(destroyed()));
    queueTwoBehindOne(session);
    // The queue holds just the waiting requests; "NM00" has been sent already and is not counted.
    QCOMPARE(protocol.sendQueue().size(), 2);

    // Behind queued requests every one-shot request waits its turn and reports true.
    QVERIFY(entry.operation(protocol));
    // The new request must be added at the end, leaving the two reads ahead of it in place.
    QCOMPARE(protocol.sendQueue().size(), 3);
    QVERIFY(protocol.sendQueue().last().startsWith(entry.request));
    QVERIFY(session.settle());
    const QList<QByteArray> requests = session.requests();
    // Four requests in total: the one sent at once, the two reads and the entry's own, in the
    // order they were made.
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.mid(0, 3), (QList<QByteArray> { "NM00", "ER01", "ER01" }));
    QVERIFY(requests.last().startsWith(entry.request));
    QCOMPARE(answered.count(), entry.signal ? 1 : 0);
    QVERIFY(session.errors().isEmpty());
}

void TestSafetyProtocolRequests::periodicRequestsDoNotPileUp_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<QByteArray>("request");
    // The flag picks the call in the test: true for a scan, false for sensor information, which is
    // tried with another sensor pair.
    QTest::newRow("scans") << "VN 0" << true << QByteArray("AR00");
    QTest::newRow("sensor information") << "VNQ 1" << false << QByteArray("SI00");
}

void TestSafetyProtocolRequests::periodicRequestsDoNotPileUp()
{
    QFETCH(QString, pair);
    QFETCH(bool, scan);
    QFETCH(QByteArray, request);
    ProtocolSession session(sensorPair(qPrintable(pair)), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    FirstVnProtocol &protocol = session.protocol();
    // Both kinds of periodic request go through one call, so the steps below are the same for
    // either row.
    const auto periodic = [&] {
        return scan ? protocol.getMeasurementdata() : protocol.requestSensorInformation();
    };
    // "NM00" goes out at once and keeps the link busy, so the password change waits and gives the
    // periodic request something to stand behind.
    QVERIFY(protocol.shiftToNormalMode());
    QVERIFY(protocol.changePassword("12345678"));
    // A periodic request never takes another's place, nor piles up behind it.
    QVERIFY(periodic());
    // The second call reports true although it adds nothing: a request of the same kind is already
    // waiting.
    QVERIFY(periodic());
    QCOMPARE(protocol.sendQueue(), (QList<QByteArray> { "UW0012345678", request }));
    QVERIFY(session.settle());
    QCOMPARE(session.requests(), (QList<QByteArray> { "NM00", "UW0012345678", request }));
    // On an empty queue it goes out at once.
    QVERIFY(periodic());
    QVERIFY(protocol.sendQueue().isEmpty());
    // Sent at once, the request has left the queue and is listed among the replies still awaited.
    QCOMPARE(protocol.awaitedReplies(), QList<QByteArray> { request });
    QVERIFY(session.settle());
    QVERIFY(session.errors().isEmpty());
}

void TestSafetyProtocolRequests::refusedWithoutBuilderOrLink()
{
    // No builder for this pair: the builder's requests are refused and nothing is queued.
    FirstVnProtocol unsupported(9, SensorTypeInformation::VN);
    unsupported.createCommandGenerator();
    // With no generator for the pair, the calls below must check for null and return false rather
    // than use it.
    QVERIFY(!unsupported.commandGenerator());
    QVERIFY(!unsupported.shiftToNormalMode());
    QVERIFY(!unsupported.readErrorLog());
    QVERIFY(!unsupported.readDetectionLog());
    QVERIFY(!unsupported.writeSensingSetting(unsupported.sensorSettings()));
    QVERIFY(!unsupported.writeCorrectionData("10", { 1, 2 }));
    // Nor is there a judge to name the scan request.
    QVERIFY(!unsupported.getMeasurementdata());
    // Checked after all the refusals, so a request that returned false but was queued anyway would
    // be found.
    QVERIFY(unsupported.sendQueue().isEmpty());

    // Without a link nothing can be sent: the send's failure is the answer.
    FirstVnProtocol unlinked;
    unlinked.createCommandGenerator();
    QVERIFY(unlinked.commandGenerator());
    // This protocol has a generator, so the request can be built; the false comes from the
    // sending.
    QVERIFY(!unlinked.shiftToNormalMode());
}

void TestSafetyProtocolRequests::timeoutSendsTheRequestAgain()
{
    ProtocolSession session(sensorPair("VN 0"), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // The fault is set after open() and makes the sensor leave an "NM" request unanswered. The
    // short timeout keeps the wait for the repeat brief.
    session.link().addFault("cmd=NM,silent");
    session.protocol().setReplyTimeout(100);
    QSignalSpy shifted(&session.protocol(), &SafetyProtocol::normalModeShifted);
    QVERIFY(session.run([](SafetyProtocol &p) { return p.shiftToNormalMode(); }));
    // The same request again; a slow machine may need one more, never another request.
    const QList<QByteArray> requests = session.requests();
    QVERIFY(requests.size() >= 2);
    // Comparing the count with the size proves that nothing but "NM00" was sent, however many
    // repeats there were.
    QCOMPARE(requests.count("NM00"), requests.size());
    // However often the request was sent, it is reported done once, and the repeats must not have
    // used up the retry count.
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(session.retryCountErrors(), 0);
}

void TestSafetyProtocolRequests::badCrcIsReported()
{
    ProtocolSession session(sensorPair("VN 0"), SimLink::Pty);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // The simulated sensor answers "NM" with a wrong checksum, so a reply does arrive but cannot
    // be accepted.
    session.link().addFault("cmd=NM,crc");
    QSignalSpy shifted(&session.protocol(), &SafetyProtocol::normalModeShifted);
    QVERIFY(session.run([](SafetyProtocol &p) { return p.shiftToNormalMode(); }));
    QCOMPARE(session.errors(), QStringList { "CRCError" });
    // The rejected reply counts as a failure of the request, which goes out again.
    QCOMPARE(session.requests(), (QList<QByteArray> { "NM00", "NM00" }));
    // Only the good reply to the second request may give the signal; the damaged one must not.
    QCOMPARE(shifted.count(), 1);
}

void TestSafetyProtocolRequests::rebootReply_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("done");
    // The statuses "00" and "01" both count as done. Another status, or an empty one, counts as
    // failed.
    QTest::newRow("00") << QByteArray("00") << true;
    QTest::newRow("01") << QByteArray("01") << true;
    QTest::newRow("02") << QByteArray("02") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSafetyProtocolRequests::rebootReply()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, done);
    FirstVnProtocol protocol;
    QSignalSpy succeeded(&protocol, &SafetyProtocol::rebootCommandDone);
    QSignalSpy failed(&protocol, &SafetyProtocol::rebootCommandFailed);
    // The reply handler is called directly, so no session is needed. Exactly one of the two
    // signals must follow, chosen by the status alone.
    protocol.onRebootCommandDone(status);
    QCOMPARE(succeeded.count(), done ? 1 : 0);
    QCOMPARE(failed.count(), done ? 0 : 1);
    // This protocol was never given a link, and sending the command reports false.
    QVERIFY(!protocol.sendRebootCommand());
}

void TestSafetyProtocolRequests::behavingStrangelyDropsEverything()
{
    ProtocolSession session(sensorPair("VN 0"), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // Leaves one request unanswered and two waiting, so that dropping has both an awaited reply
    // and a queue to clear.
    queueTwoBehindOne(session);
    QSignalSpy strange(&session.protocol(), &AbstractProtocol::behavingStrangeError);
    session.protocol().onBehavingStrangely();
    QCOMPARE(strange.count(), 1);
    // Idle right after the call, before any reply could be processed: the awaited reply is
    // forgotten along with the queue.
    QVERIFY(session.protocol().isIdle());
    // The reply to the dropped request finds nothing awaited and sends nothing more.
    QVERIFY(session.quiesce());
    // The sensor saw just the request sent before the drop. Had the queue survived, the late reply
    // would have let an "ER01" follow.
    QCOMPARE(session.requests(), QList<QByteArray> { "NM00" });
}

VAROLAN_TEST(TestSafetyProtocolRequests)
#include "tst_safetyprotocolrequests.moc"
