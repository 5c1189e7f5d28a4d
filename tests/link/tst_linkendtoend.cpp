/*
 * Runs the safety protocol and the "#" protocol against a simulated sensor over a real
 * pseudo-terminal or TCP link. A test opens a Session, plants faults in the simulator, queues
 * commands and waits for a signal, with HangGuardMs bounding the wait. It then compares what the
 * sensor received with what the protocol's judge was given. Faults are set before the commands
 * they apply to, and reply time-outs after the session is opened, because opening sets its own.
 */
#include "simlink.h"
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "teststatusjudge.h"
#include "waituntil.h"

#include "simpty.h"
#include "simsensor.h"
#include "simtcpserver.h"

#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "link/protocolmanager.h"
#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"

#include <QtTest>

// Qt needs the type registered to carry it in a test table and in QFETCH. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
// Shared by the _data slots that vary only the kind of link, so each of those tests runs once on a
// pty and once over TCP.
void addLinkRows()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("pty") << SimLink::Pty;
    QTest::newRow("tcp") << SimLink::Tcp;
}
} // namespace

// Both protocols on one real link to the simulated sensor.
class TestLinkEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The link needs no catalogue.
    void cleanupTestCase() { QVERIFY(!PluginsManager::hasInstance()); }
    void requestsGoOutOneAtATime_data() { addLinkRows(); }
    void requestsGoOutOneAtATime();
    void splitReplyAmongOtherFramesArrivesWhole_data() { addLinkRows(); }
    void splitReplyAmongOtherFramesArrivesWhole();
    void repliesKeepTheOrderOfTheirRequests_data() { addLinkRows(); }
    void repliesKeepTheOrderOfTheirRequests();
    void silentSensorGetsFiveSends_data() { addLinkRows(); }
    void silentSensorGetsFiveSends();
    void faultyReplyIsRepeated_data();
    void faultyReplyIsRepeated();
    void settingRecordsAreStoredAndEchoed_data() { addLinkRows(); }
    void settingRecordsAreStoredAndEchoed();
    void sharpWriteReadsBackEqual_data() { addLinkRows(); }
    void sharpWriteReadsBackEqual();
    void droppedLinkIsReported_data() { addLinkRows(); }
    void droppedLinkIsReported();
    void confirmedFlashEndRestartsTheSensor_data() { addLinkRows(); }
    void confirmedFlashEndRestartsTheSensor();
    void lateFlashEndReplyIsNotTakenForTheConfirm_data() { addLinkRows(); }
    void lateFlashEndReplyIsNotTakenForTheConfirm();
    void exemptedSensorVersionReplyOverTcp_data();
    void exemptedSensorVersionReplyOverTcp();

private:
    // Everything one test needs for a link with both protocols attached. The judges stay reachable
    // so that tests can look at the replies behind the signals.
    struct Session
    {
        explicit Session(SimLink::Kind kind, const SimFixture &fixture = SimFixture::withDefaults())
            : link(kind, fixture)
        { }
        // Can be called again after the link was lost, and then attaches both protocols to the
        // link's connection anew. On failure it returns before touching them, and link.failure()
        // holds the reason.
        bool open()
        {
            if (!link.open())
                return false;
            // The safety protocol is attached first, so when one piece of the stream completes a
            // frame of each kind, its frame is delivered first.
            safety.setConnection(link.connection());
            sharp.setProtocolCommand(&sharpJudge);
            sharp.setConnection(link.connection());
            // Each successful open() sets these values again, so a test that wants a shorter
            // time-out has to set it afterwards.
            safety.setReplyTimeout(2000);
            sharp.setReplyTimeout(2000);
            return true;
        }
        // Declared first and therefore destroyed last: both protocols are gone before the link
        // whose connection they were given.
        SimLink link;
        TestSafetyProtocol safety;
        SharpProtocol sharp;
        SharpProtocolCommand sharpJudge;
    };
};

void TestLinkEndToEnd::requestsGoOutOneAtATime()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // A delayed reply and one in two pieces leave gaps in which an impatient sender would let the
    // next request out; the sensor would count that as overlapping.
    session.link.addFault("cmd=NM,delay=40");
    session.link.addFault("cmd=FS,split=2,gap=10");
    QSignalSpy done(&session.safety, &AbstractProtocol::allCommandsReceived);
    session.safety.appendCommands({ "NM00", "FS00", "EC00" });
    QVERIFY(done.wait(HangGuardMs));
    QCOMPARE(session.link.sensor()->requests(), (QList<QByteArray> { "NM00", "FS00", "EC00" }));
    QCOMPARE(session.link.sensor()->overlappingRequests(), 0);
    QCOMPARE(session.safety.judge()->judged.count(), 3);
    // The reply repeats the request's "00" and adds the status "00". That it is judged as one
    // reply shows that the two pieces were joined.
    QCOMPARE(session.safety.judge()->judged.at(1), ReceivedEventArgs("FS", "0000"));
}

void TestLinkEndToEnd::splitReplyAmongOtherFramesArrivesWhole()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // The "#" reply is held back and leaves in the same stream as the safety reply, after
    // a stray line feed, the whole cut into three pieces.
    session.link.addFault("cmd=IN,hold");
    session.link.addFault("cmd=VR,stray=0A,split=3,gap=10");
    QStringList done;
    connect(&session.sharp, &SharpProtocol::onSharpINCommandDone,
            [&](const QVector<SharpGeneralData> &records) {
                done << QStringLiteral("IN %1").arg(records.size());
            });
    connect(session.safety.judge(), &TestStatusJudge::replyAccepted,
            [&](const ReceivedEventArgs &reply) { done << QString::fromLatin1(reply.command); });
    // Stream order holds within one demultiplexer, which cuts both kinds; not across the two
    // protocols, as each has its own: frames completed by one piece reach the protocol
    // attached first before the other.
    QStringList cut;
    ProtocolManager *manager = session.safety.protocolManager();
    // A "#" frame starts with its command letters, whereas a safety frame has four length digits
    // in front, hence mid(4, 2).
    connect(manager, &ProtocolManager::onSharpDataReceived,
            [&](const QByteArray &frame) { cut << "#" + QString::fromLatin1(frame.left(2)); });
    connect(manager, &ProtocolManager::onSafetyDataReceived,
            [&](const QByteArray &frame) { cut << QString::fromLatin1(frame.mid(4, 2)); });
    QSignalSpy warnings(&session.safety, &AbstractProtocol::warning);
    QSignalSpy sharpWarnings(&session.sharp, &AbstractProtocol::warning);

    // The two protocols queue separately, so the unanswered "IN" does not keep "VR42" from going
    // out. The held reply depends on that, as it leaves together with the safety reply.
    session.sharp.appendCommand(SharpProtocol::makeINCommand());
    session.safety.appendCommand("VR42");
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, HangGuardMs);
    QCOMPARE(cut, (QStringList { "#IN", "VR" }));
    // Sorted because completion order between the two protocols is not fixed; the order in the
    // stream was already checked through cut.
    done.sort();
    QCOMPARE(done, (QStringList { "IN 5", "VR" }));
    // The stray line feed, though it is the end mark of a "#" frame, must be dropped without a
    // warning from either protocol.
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(sharpWarnings.count(), 0);
    const QByteArray version = session.safety.judge()->judged.first().data;
    QVERIFY(version.startsWith("4200ZEB-05VN"));
    // The length shows that none of the three pieces was lost: 4 characters for "4200" and 111 of
    // comma-separated fields.
    QCOMPARE(version.size(), 115);
}

void TestLinkEndToEnd::repliesKeepTheOrderOfTheirRequests()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // Two requests in one write, bypassing the engine (as a repeat after a time-out does):
    // the second reply waits for the first one's last piece, neither tearing nor passing it.
    session.link.addFault("cmd=VR,split=3,gap=10");
    QStringList replies;
    // This manager cuts the stream on its own, as the session's protocols have queued nothing and
    // await no reply.
    ProtocolManager manager;
    manager.setConnection(session.link.connection());
    connect(&manager, &ProtocolManager::onSafetyDataReceived,
            [&](const QByteArray &frame) { replies << QString::fromLatin1(frame.mid(4, 2)); });
    // makeFrame() only builds the bytes; sending them directly leaves the protocol's queue out of
    // it.
    session.link.connection()->send(session.safety.makeFrame("VR00")
                                    + session.safety.makeFrame("NM00"));
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, HangGuardMs);
    QCOMPARE(replies, (QStringList { "VR", "NM" }));
}

void TestLinkEndToEnd::silentSensorGetsFiveSends()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    session.safety.setReplyTimeout(30);
    // A count of -1 keeps the fault in force for every repeat; without it a later sending would be
    // answered and the retries would never run out.
    session.link.addFault("cmd=NM,silent,count=-1");
    QSignalSpy warnings(&session.safety, &AbstractProtocol::warning);
    QSignalSpy exhausted(&session.safety, &AbstractProtocol::retryCountError);
    QSignalSpy sent(&session.safety, &AbstractProtocol::allCommandsSent);

    session.safety.appendCommand("NM00");
    session.safety.appendCommand("FS00");
    QVERIFY(exhausted.wait(HangGuardMs));
    QCOMPARE(sent.count(), 1);
    QStringList texts;
    for (const QList<QVariant> &warning : qAsConst(warnings))
        texts << warning.at(0).toString() + ": " + warning.at(1).toString();
    // The first four time-outs each warn and send again, which makes five sendings in all. The
    // fifth raises retryCountError instead of a warning.
    QCOMPARE(texts,
             (QStringList {
                 "Connection: Timeout failed count 1", "Connection: Timeout failed count 2",
                 "Connection: Timeout failed count 3", "Connection: Timeout failed count 4" }));
    // Giving up discards the whole queue: "FS00", still waiting behind the failed command, is
    // dropped and not sent.
    QVERIFY(session.safety.sendQueue().isEmpty());
    QVERIFY(session.safety.awaitedReplies().isEmpty());
    // Nothing more leaves afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(session.link.sensor()->requests().count(), 5, HangGuardMs);
    // Both ends must have come to rest before the list is compared, or a late sixth request would
    // go unnoticed.
    QTRY_VERIFY_WITH_TIMEOUT(session.safety.isQuiet() && session.link.isQuiet(), HangGuardMs);
    QCOMPARE(session.link.sensor()->requests(),
             (QList<QByteArray> { "NM00", "NM00", "NM00", "NM00", "NM00" }));
    QCOMPARE(exhausted.count(), 1);
}

void TestLinkEndToEnd::faultyReplyIsRepeated_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("faultText");
    QTest::addColumn<QString>("detected"); // judge error name, or empty
    // Only the bad status gets as far as the judge and has an error name. The CRC and length
    // faults are refused while parsing, and the stray bytes lie outside the frame and do no harm.
    const QList<QPair<QString, QString>> faults = {
        { QStringLiteral("crc"), QString() },
        { QStringLiteral("lowercrc"), QString() },
        { QStringLiteral("length=1"), QString() },
        { QStringLiteral("length=-1"), QString() },
        { QStringLiteral("status=01"), QStringLiteral("StatusError") },
        { QStringLiteral("stray=FFFE4141"), QString() },
    };
    // Six faults on two kinds of link make twelve rows, named after both.
    for (SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp }) {
        for (const auto &entry : faults)
            QTest::addRow("%s %s", qPrintable(SimLink::kindName(kind)), qPrintable(entry.first))
                << kind << entry.first << entry.second;
    }
}

void TestLinkEndToEnd::faultyReplyIsRepeated()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, faultText);
    QFETCH(QString, detected);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // The lower-case fault needs letters to act on: a CRC of digits alone would look the same and
    // be accepted.
    session.link.sensor()->setRecord("SR00", "ABCDEF12"); // a reply whose CRC has letters
    session.link.addFault("cmd=SR," + faultText);
    QSignalSpy warnings(&session.safety, &AbstractProtocol::warning);
    QSignalSpy errors(&session.safety, &AbstractProtocol::errorDetected);
    QSignalSpy done(&session.safety, &AbstractProtocol::allCommandsReceived);

    session.safety.appendCommand("SR00");
    QVERIFY(done.wait(HangGuardMs));
    const bool stray = faultText.startsWith("stray");
    // A refusal is sent again as a garbled reply is: the sensor may take the next sending.
    QCOMPARE(session.link.sensor()->requests().count(), stray ? 1 : 2);
    QCOMPARE(warnings.count(), stray ? 0 : 1);
    // errorDetected stays silent for garbled replies, which cause a warning and a repeat only.
    QCOMPARE(errors.count(), detected.isEmpty() ? 0 : 1);
    if (!detected.isEmpty())
        QCOMPARE(errors.first().first().toString(), detected);
    // last() picks the good reply whether or not a refused one was recorded before it. Its data
    // are the record number "00", the status "00" and the record.
    QCOMPARE(session.safety.judge()->judged.last(), ReceivedEventArgs("SR", "0000ABCDEF12"));
}

void TestLinkEndToEnd::settingRecordsAreStoredAndEchoed()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // The first "SM" is answered with status 60. Unless the judge accepts that, it would count as
    // a refusal and the command would be repeated, upsetting the four replies expected below.
    session.safety.judge()->acceptedStatuses << "60";
    QSignalSpy done(&session.safety, &AbstractProtocol::allCommandsReceived);
    // The sensor announces VN 2.4, whose interlock record has 20 characters.
    session.safety.appendCommands(
        { "SM00000000", "SM12345678", "SW040102030A0B0C0D0E0F10", "SR04" });
    QVERIFY(done.wait(HangGuardMs));
    const QList<ReceivedEventArgs> &judged = session.safety.judge()->judged;
    QCOMPARE(judged.count(), 4);
    // For "SM" and "SW" the status follows the repeated data: "00000000" + "60". For "SR" it comes
    // between the record number and the record: "04" + "00" + the 20 characters written.
    QCOMPARE(judged.at(0), ReceivedEventArgs("SM", "0000000060"));
    QCOMPARE(judged.at(1), ReceivedEventArgs("SM", "1234567800"));
    QCOMPARE(judged.at(2), ReceivedEventArgs("SW", "040102030A0B0C0D0E0F1000"));
    QCOMPARE(judged.at(3), ReceivedEventArgs("SR", "04000102030A0B0C0D0E0F10"));
}

void TestLinkEndToEnd::sharpWriteReadsBackEqual()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    QSignalSpy read(&session.sharp, &SharpProtocol::onSharpCRCommandDone);
    // The write and the read back are queued between "PD" and "PE"; at the end the sensor must
    // have left its value write mode.
    session.sharp.appendCommand(SharpProtocol::makePDCommand());
    QVERIFY(session.sharp.writeValue("reserved_2", "0A1F"));
    QVERIFY(session.sharp.readValue("reserved_2"));
    session.sharp.appendCommand(SharpProtocol::makePECommand());
    QVERIFY(read.wait(HangGuardMs));
    // Three views of one value: what the protocol wrote, what it read back and what the sensor
    // holds. Comparing only the first two would miss an echo that was never stored.
    QCOMPARE(session.sharp.writtenData(), QByteArray("0A1F"));
    QCOMPARE(session.sharp.readData(), session.sharp.writtenData());
    QCOMPARE(session.link.sensor()->value("reserved_2"), QByteArray("0A1F"));
    // The read is reported while "PE" is still to be dealt with, so the mode can be checked only
    // once the protocol is idle.
    QTRY_VERIFY_WITH_TIMEOUT(session.sharp.isIdle(), HangGuardMs);
    QVERIFY(!session.link.sensor()->isInValueWriteMode());
}

void TestLinkEndToEnd::droppedLinkIsReported()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    // The sensor cuts the link on this request instead of answering. The connection has to notice
    // by itself, without the test closing it.
    session.link.addFault("cmd=NM,drop");
    QSignalSpy failed(session.link.connection(), &KConnection::connectionFailed);
    session.safety.appendCommand("NM00");
    QVERIFY(failed.wait(HangGuardMs));
    QVERIFY(!session.link.connection()->isConnected());
}

void TestLinkEndToEnd::confirmedFlashEndRestartsTheSensor()
{
    QFETCH(SimLink::Kind, kind);
    SimFixture fixture = SimFixture::withDefaults();
    // Keeps the sensor away long enough for the refused link to be observed before it returns.
    fixture.restartOfflineMs = 300;
    Session session(kind, fixture);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    SimSensor *sim = session.link.sensor();
    // Puts the sensor in setting mode directly, which spares the test the "SM" exchange.
    sim->setSettingMode(true);
    QSignalSpy reopened(session.link.server()->pty(), &SimPty::reopened);
    QSignalSpy failed(session.link.connection(), &KConnection::connectionFailed);
    QSignalSpy done(&session.safety, &AbstractProtocol::allCommandsReceived);
    // The EDM group (12 characters on VN 2.4) inside a flash write, completed and confirmed.
    session.safety.appendCommands({ "FS00", "SW0301020304050A", "FE00", "FE01" });
    QVERIFY(done.wait(HangGuardMs));
    // "01" comes from the confirm "FE01" and "00" is the status; the completion "FE00" would have
    // given "0000".
    QCOMPARE(session.safety.judge()->judged.last(), ReceivedEventArgs("FE", "0100"));
    QVERIFY(failed.wait(HangGuardMs));
    // A group written with "SW03" is stored under the name it is read by, "SR03".
    QCOMPARE(sim->storedRecords().value("SR03"), QByteArray("01020304050A"));
    QVERIFY(!sim->isInSettingMode());
    // While it restarts no link is taken: the port refuses, the terminal is gone.
    if (kind == SimLink::Tcp) {
        // The count is taken before the attempt, so an unchanged value proves that the server took
        // no connection, beyond open() having failed.
        const int accepted = session.link.server()->tcp()->acceptedCount();
        QVERIFY(!session.link.open());
        QCOMPARE(session.link.server()->tcp()->acceptedCount(), accepted);
    } else {
        QVERIFY(!session.link.server()->pty()->isOpen());
        QVERIFY(reopened.wait(HangGuardMs));
    }
    // The macro evaluates its expression repeatedly, so this keeps calling open() until the sensor
    // is back. Each success attaches the protocols again, without which the next command would
    // have no link.
    QTRY_VERIFY_WITH_TIMEOUT(session.open(), HangGuardMs);
    session.safety.appendCommand("SR03");
    QVERIFY(done.wait(HangGuardMs));
    // The record is read over the new link, which shows that the confirmed write outlived the
    // restart.
    QCOMPARE(session.safety.judge()->judged.last(),
             ReceivedEventArgs("SR",
                               "0300"
                               "01020304050A"));
}

// The completion's reply comes after its time-out: the sensor answers it and the completion
// sent again, both before the confirm's reply. The confirm goes out once and its own reply
// ends the write.
void TestLinkEndToEnd::lateFlashEndReplyIsNotTakenForTheConfirm()
{
    QFETCH(SimLink::Kind, kind);
    Session session(kind);
    QVERIFY2(session.open(), qPrintable(session.link.failure()));
    SimSensor *sim = session.link.sensor();
    sim->setSettingMode(true);
    session.safety.setReplyTimeout(500);
    // 800 against a time-out of 500 makes the first "FE00" expire and be sent again before its
    // reply arrives. The fault names all four characters, so "FE01" is not delayed.
    session.link.addFault("cmd=FE00,delay=800");
    QSignalSpy warnings(&session.safety, &AbstractProtocol::warning);
    QSignalSpy done(&session.safety, &AbstractProtocol::allCommandsReceived);
    session.safety.appendCommands({ "FS00", "SW0301020304050A", "FE00", "FE01" });
    QVERIFY(done.wait(HangGuardMs));
    // Replies to completion and confirm share the letters "FE" and differ only in the data, "0000"
    // against "0100". Matching by letters alone would let the second late reply end the write.
    QCOMPARE(session.safety.judge()->judged.last(), ReceivedEventArgs("FE", "0100"));
    const QList<QByteArray> requests = sim->requests();
    QCOMPARE(requests.last(), QByteArray("FE01"));
    QCOMPARE(requests.count("FE01"), 1);
    // A lower bound, because how many repeats go out depends on timing. The confirm has no such
    // leeway and must be sent exactly once.
    QVERIFY(requests.count("FE00") >= 2);
    // Time-out warnings are expected here; one starting with "Reception" is not, so the surplus
    // reply has to pass quietly.
    for (const QList<QVariant> &warning : qAsConst(warnings))
        QVERIFY(!warning.at(1).toString().startsWith("Reception"));
    QCOMPARE(sim->storedRecords().value("SR03"), QByteArray("01020304050A"));
}

void TestLinkEndToEnd::exemptedSensorVersionReplyOverTcp_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<int>("requests");
    // One request means the damaged reply was accepted, two that it was refused and asked for
    // again.
    QTest::newRow("the exempted pair") << QByteArray("02.04.01r") << 1;
    QTest::newRow("another firmware") << QByteArray("02.04.02") << 2;
}

// Works without a Session, as only the safety protocol takes part and the link is always TCP. The
// protocol keeps its own default time-out.
void TestLinkEndToEnd::exemptedSensorVersionReplyOverTcp()
{
    QFETCH(QByteArray, firmware);
    QFETCH(int, requests);
    SimFixture fixture = SimFixture::withDefaults();
    // Must be set before the link is created, since the simulated sensor takes its version reply
    // from this fixture.
    fixture.firmware = firmware;
    SimLink link(SimLink::Tcp, fixture);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    TestSafetyProtocol safety;
    safety.setConnection(link.connection());
    // The fault damages one reply, so the repeat comes back intact and the wait below ends in both
    // rows; only the number of requests tells them apart.
    link.addFault("cmd=VR,crc");
    QSignalSpy done(&safety, &AbstractProtocol::allCommandsReceived);
    safety.appendCommand("VR42");
    QVERIFY(done.wait(HangGuardMs));
    // The exempted sensor's version reply is taken without its CRC; any other is repeated.
    QCOMPARE(link.sensor()->requests().count(), requests);
}

VAROLAN_TEST(TestLinkEndToEnd)
#include "tst_linkendtoend.moc"
