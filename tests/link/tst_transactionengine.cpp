/*
 * Drives the protocol engine over a fake connection and checks the frames it sends, the replies it
 * passes to the judge and the signals it emits. A request goes from the send queue to the awaited
 * list. A delivered frame or a time-out then either completes it, sends it again or, at the fifth
 * failure, ends it. Tests that need no time-out raise the limit to 5000 ms, so that appending,
 * delivering and checking happen in one go; the others let the event loop run until a signal or
 * state appears.
 */
#include "fakeconnection.h"
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "teststatusjudge.h"
#include "waituntil.h"

#include "link/safetyprotocolformat.h"

#include "settings/kcrc16calculator.h"

#include <QtTest>

namespace {
// Wraps a payload with the production frame format and CRC, so that expected requests and scripted
// replies follow the same framing as the engine. The tests can then be written in plain payloads
// such as "NM00".
QByteArray frame(const QByteArray &payload)
{
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    return format.buildFrame(payload);
}

// Collects the second argument of each recorded signal, which is the message text of warning and
// error. A spy on a signal with fewer than two arguments must not be passed, since at(1) would be
// out of range.
QStringList texts(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(1).toString();
    return list;
}

// An engine on a fake connection, with a short reply time-out.
struct Rig
{
    // Connects the two halves and sets 20 ms, so that tests which wait for real time-outs stay
    // quick: five in a row take about 100 ms. A test that delivers replies by hand should raise
    // the limit first, or a slow machine may add a repeat in between.
    Rig()
    {
        protocol.setConnection(&connection);
        protocol.setReplyTimeout(20);
    }
    // Declared before the protocol and therefore destroyed after it: the protocol is given a
    // pointer to this object and must not outlive it.
    FakeConnection connection;
    TestSafetyProtocol protocol;
};
} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once for each row of
// the slot with the same name plus _data. No state is carried from one test to the next, as each
// builds its own objects on the stack.
class TestTransactionEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sendsOneRequestAtATime();
    void mismatchedReplyRepeatsTheRequest();
    void secondReplyToARequestSentAgainIsDropped();
    void requestAnsweredForEachSendingKeepsTheLinkInStep_data();
    void requestAnsweredForEachSendingKeepsTheLinkInStep();
    void fiveFailuresEndTheRequest_data();
    void fiveFailuresEndTheRequest();
    void refusedRequestIsSentAgain_data();
    void refusedRequestIsSentAgain();
    void timeoutsAndBadRepliesCountApart();
    void unaskedReplyIsDroppedUnjudged();
    void noiseWhileIdleIsNoFailure();
    void storesAcceptedRepliesOnly();
    void namesJudgeErrors_data();
    void namesJudgeErrors();
    void noSecondSendDuringThePause();
    void requestQueuedAfterAClearInThePauseGoesOut();
    void refusedSendIsRetriedToTheLimit();
    void disconnectClearsTheAwaitedReply();
    void lostLinkEndsTheRequestsWithoutRepeat_data();
    void lostLinkEndsTheRequestsWithoutRepeat();
    void emptyBatchCompletesAtOnce();
    void unframablePayloadEndsTheRequest();
    void clearQueueLetsTheNextRequestGoAtOnce();
    void listenerMayEmptyTheListsWhileJudged();
    void tracesMaskThePassword();
};

// The second request must stay in the queue until the first has its reply, and the completion
// signal must wait for the last one. The checks follow directly on each call because sending and
// the handling of a delivered frame are synchronous when no command interval is set.
void TestTransactionEngine::sendsOneRequestAtATime()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    QCOMPARE(rig.connection.sent, QList<QByteArray> { frame("NM00") });
    // The queue holds bare payloads; framing is applied on the way to the connection. The request
    // that is out has already left this list.
    QCOMPARE(rig.protocol.sendQueue(), QList<QByteArray> { "FS00" });
    rig.connection.deliver(frame("NM0000"));
    QCOMPARE(rig.connection.sent, (QList<QByteArray> { frame("NM00"), frame("FS00") }));
    QCOMPARE(received.count(), 0);
    rig.connection.deliver(frame("FS0000"));
    QCOMPARE(received.count(), 1);
    QVERIFY(rig.protocol.isIdle());
}

// A well-formed reply with other command letters counts as a reception failure and triggers a
// repeat at once, without waiting for the time-out. The judge must not see it, since its status
// belongs to another request.
void TestTransactionEngine::mismatchedReplyRepeatsTheRequest()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    rig.protocol.appendCommand("VR42");
    rig.connection.deliver(frame("NM0000"));
    QCOMPARE(rig.connection.sent, (QList<QByteArray> { frame("VR42"), frame("VR42") }));
    QCOMPARE(texts(warnings), QStringList { "Reception failed count 1" });
    QVERIFY(rig.protocol.judge()->judged.isEmpty());
}

// A reply late past its time-out: the request went out again and the sensor answers both.
// The first answer is taken for it; the second, arriving while the next request is awaited,
// is dropped, so that the next request is sent once and the link stays in step.
void TestTransactionEngine::secondReplyToARequestSentAgainIsDropped()
{
    Rig rig;
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    // Runs the event loop until the 20 ms time-out has fired once. By then NM00 has gone out
    // twice, so two answers are due from the sensor.
    QVERIFY(warnings.wait(HangGuardMs));
    QCOMPARE(rig.connection.sent.count(), 2);
    // Raised before the replies arrive, so that FS00, sent on the first of them, does not run into
    // a 20 ms time-out and blur the count of sendings.
    rig.protocol.setReplyTimeout(5000);
    rig.connection.deliver(frame("NM0000"));
    rig.connection.deliver(frame("NM0000"));
    QCOMPARE(rig.connection.sent,
             (QList<QByteArray> { frame("NM00"), frame("NM00"), frame("FS00") }));
    rig.connection.deliver(frame("FS0000"));
    QCOMPARE(received.count(), 1);
    QVERIFY(rig.protocol.isIdle());
    QCOMPARE(texts(warnings), QStringList { "Timeout failed count 1" });
    // Only the one second reply is forgiven: a mismatch after it is a failure again.
    rig.protocol.appendCommand("FS00");
    rig.connection.deliver(frame("NM0000"));
    // Three frames from the first part, then FS00 and its repeat after the mismatch: 3 + 2 = 5.
    // Had the engine gone on forgiving NM replies, the count would have stayed at 4.
    QCOMPARE(rig.connection.sent.count(), 5);
    QCOMPARE(texts(warnings).last(), QStringLiteral("Reception failed count 1"));
}

// In each row the replies match the sendings one for one, so their number equals that of the sent
// column. The taken column is shorter by the surplus: with two time-outs NM00 goes out three
// times, and of its three replies one is taken and two are dropped.
void TestTransactionEngine::requestAnsweredForEachSendingKeepsTheLinkInStep_data()
{
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<int>("timeouts"); // of the first request, before any reply
    QTest::addColumn<QByteArray>("stray"); // a reply of an earlier request, come first
    QTest::addColumn<QByteArrayList>("replies"); // the sensor's, one for each sending, in order
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArrayList>("taken");
    QTest::newRow("two time-outs")
        << QByteArrayList { "NM00", "FS00", "EC00" } << 2 << QByteArray()
        << QByteArrayList { "NM0000", "NM0000", "NM0000", "FS0000", "EC0000" }
        << QByteArrayList { "NM00", "NM00", "NM00", "FS00", "EC00" }
        << QByteArrayList { "NM0000", "FS0000", "EC0000" };
    // No time-out here: the stray VR reply is a mismatch and causes the repeat of NM00. That
    // leaves two NM replies to come, the second of which must be dropped while FS00 is awaited.
    QTest::newRow("reply of an earlier request")
        << QByteArrayList { "NM00", "FS00", "EC00" } << 0 << QByteArray("VR420000")
        << QByteArrayList { "NM0000", "NM0000", "FS0000", "EC0000" }
        << QByteArrayList { "NM00", "NM00", "FS00", "EC00" }
        << QByteArrayList { "NM0000", "FS0000", "EC0000" };
    // Same command letters: the late completion must not be taken for the confirm.
    QTest::newRow("flash end then its confirm")
        << QByteArrayList { "FE00", "FE01" } << 1 << QByteArray()
        << QByteArrayList { "FE0000", "FE0000", "FE0100" }
        << QByteArrayList { "FE00", "FE00", "FE01" } << QByteArrayList { "FE0000", "FE0100" };
    // Replies that cannot be told apart: the one left over is still dropped.
    QTest::newRow("same read twice")
        << QByteArrayList { "SR04", "SR04", "EC00" } << 1 << QByteArray()
        << QByteArrayList { "SR040012", "SR040012", "SR040012", "EC0000" }
        << QByteArrayList { "SR04", "SR04", "SR04", "EC00" }
        << QByteArrayList { "SR040012", "SR040012", "EC0000" };
}

// The sensor answers every sending, also the ones the engine gave up on: the surplus replies
// are dropped, every later request goes out once and gets its own reply.
void TestTransactionEngine::requestAnsweredForEachSendingKeepsTheLinkInStep()
{
    QFETCH(QByteArrayList, requests);
    QFETCH(int, timeouts);
    QFETCH(QByteArray, stray);
    QFETCH(QByteArrayList, replies);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArrayList, taken);
    Rig rig;
    // Long enough that the time-outs which count are the ones called by hand below.
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    rig.protocol.appendCommands(requests);
    // Calling the slot directly stands for an expired timer, which gives an exact number of
    // repeats without any waiting.
    for (int i = 0; i < timeouts; ++i)
        rig.protocol.onTimeout();
    if (!stray.isEmpty())
        rig.connection.deliver(frame(stray));
    for (const QByteArray &reply : replies)
        rig.connection.deliver(frame(reply));
    // Compared as one ordered list, so an extra repeat, a lost request and a wrong order would all
    // make the test fail.
    QList<QByteArray> expectedFrames;
    for (const QByteArray &payload : sent)
        expectedFrames << frame(payload);
    QCOMPARE(rig.connection.sent, expectedFrames);
    QByteArrayList judged;
    // A reply reaches the judge split into command letters and data; joined again, it can be
    // compared with the payloads of the row.
    for (const ReceivedEventArgs &reply : rig.protocol.judge()->judged)
        judged << reply.command + reply.data;
    QCOMPARE(judged, taken);
    QCOMPARE(received.count(), 1);
    QVERIFY(rig.protocol.isIdle());
    // Dropping a surplus reply must not raise a warning. Just the row with a stray reply expects
    // one, for the mismatch itself.
    QCOMPARE(texts(warnings).filter("Reception").count(), stray.isEmpty() ? 0 : 1);
}

// The receivedSignals column separates two kinds of failure. Time-outs and bad frames end the
// request without allCommandsReceived, while a reply that could be parsed, though it was wrong or
// refused, still leads to that signal once at the end.
void TestTransactionEngine::fiveFailuresEndTheRequest_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: no reply at all
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("receivedSignals");
    QTest::addColumn<RunEndCause::Cause>("cause");
    QTest::newRow("time-outs") << QByteArray() << "Timeout failed count %1" << 0
                               << RunEndCause::Unanswered;
    QTest::newRow("replies of another request")
        << frame("FS0000") << "Reception failed count %1" << 1 << RunEndCause::Unanswered;
    QTest::newRow("bad frames") << QByteArray('\x02' + QByteArray("000ENM00FFFF") + '\x03')
                                << "Reception failed count %1" << 0 << RunEndCause::Unanswered;
    QTest::newRow("refusals") << frame("NM0001") << "Reception failed count %1" << 1
                              << RunEndCause::Refused;
}

// Whatever the kind of failure, the limit is five sendings in total, the first included. Failures
// one to four give a numbered warning and a repeat; the fifth gives retryCountError in place of a
// warning and empties both lists.
void TestTransactionEngine::fiveFailuresEndTheRequest()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, warning);
    QFETCH(int, receivedSignals);
    Rig rig;
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    QSignalSpy sent(&rig.protocol, &AbstractProtocol::allCommandsSent);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    QSignalSpy ended(&rig.protocol, &AbstractProtocol::exchangeEnded);
    rig.protocol.appendCommand("NM00");
    // Each delivery is handled before the next one, so five rounds use up the five attempts. The
    // row without a reply skips the loop and waits for the timer instead.
    for (int i = 0; i < 5 && !reply.isEmpty(); ++i)
        rig.connection.deliver(reply);
    if (reply.isEmpty())
        QVERIFY(exhausted.wait(HangGuardMs));
    QCOMPARE(exhausted.count(), 1);
    QCOMPARE(rig.connection.sent.count(), 5);
    QCOMPARE(texts(warnings),
             (QStringList { warning.arg(1), warning.arg(2), warning.arg(3), warning.arg(4) }));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(received.count(), receivedSignals);
    QVERIFY(rig.protocol.sendQueue().isEmpty());
    QVERIFY(rig.protocol.awaitedReplies().isEmpty());
    QCOMPARE(ended.count(), 1);
    // Compares the signal's argument with the "cause" column of the current row, which is why that
    // column is not fetched above.
    QTEST(ended.first().first().value<RunEndCause::Cause>(), "cause");
}

void TestTransactionEngine::refusedRequestIsSentAgain_data()
{
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<RunEndCause::Cause>("cause"); // None: the request was answered
    const QByteArray refused = frame("NM0001");
    QTest::newRow("taken at the second sending")
        << QByteArrayList { refused, frame("NM0000") } << RunEndCause::None;
    // The last failure is no refusal: the sensor refused the request all the same.
    QTest::newRow("refused, then replies of another request")
        << QByteArrayList { refused, frame("FS0000"), frame("FS0000"), frame("FS0000"),
                            frame("FS0000") }
        << RunEndCause::Refused;
}

// A sensor busy at the first sending may take the next one: a refusal is counted as a failed
// reply, and the request behind it waits its turn.
void TestTransactionEngine::refusedRequestIsSentAgain()
{
    QFETCH(QByteArrayList, replies);
    QFETCH(RunEndCause::Cause, cause);
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy detected(&rig.protocol, &AbstractProtocol::errorDetected);
    QSignalSpy ended(&rig.protocol, &AbstractProtocol::exchangeEnded);
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    for (const QByteArray &reply : qAsConst(replies))
        rig.connection.deliver(reply);
    // Both rows hold exactly one refusal. Replies of another request are not judged and therefore
    // add no errorDetected.
    QCOMPARE(detected.count(), 1);
    QCOMPARE(detected.first().first().toString(), QStringLiteral("StatusError"));
    QList<QByteArray> sent;
    // Each scripted reply answers one sending of NM00, so there are as many NM00 frames as
    // replies: two in the first row, five in the second.
    for (int i = 0; i < replies.size(); ++i)
        sent << frame("NM00");
    if (cause == RunEndCause::None) {
        QVERIFY(ended.isEmpty());
        // An accepted reply resets the counter, so that the next request starts with its full
        // number of attempts.
        QCOMPARE(rig.protocol.receptionFailureCount(), 0);
        sent << frame("FS00");
    } else {
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<RunEndCause::Cause>(), cause);
        // Giving up on NM00 also discards FS00 from the queue. The engine is idle and FS00 is
        // missing from the expected frames.
        QVERIFY(rig.protocol.isIdle());
    }
    QCOMPARE(rig.connection.sent, sent);
}

void TestTransactionEngine::timeoutsAndBadRepliesCountApart()
{
    Rig rig;
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    rig.protocol.appendCommand("NM00");
    // Four replies of another request, each after a time-out: a parsed frame resets the
    // time-out counter, so neither counter reaches five.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(warnings.wait(HangGuardMs));
        QCOMPARE(warnings.last().at(1).toString(), QStringLiteral("Timeout failed count 1"));
        rig.connection.deliver(frame("FS0000"));
        QCOMPARE(warnings.last().at(1).toString(),
                 QStringLiteral("Reception failed count %1").arg(i + 1));
    }
    // The first sending plus two repeats in each of the four rounds, one for the time-out and one
    // for the mismatch: 1 + 4 x 2 = 9. A single shared counter would have reached five in the
    // third round.
    QCOMPARE(rig.connection.sent.count(), 9);
    QCOMPARE(exhausted.count(), 0);
    rig.connection.deliver(frame("NM0000"));
    QVERIFY(rig.protocol.isIdle());
    QCOMPARE(exhausted.count(), 0);
}

// With nothing awaited, a valid reply is still reported through both completion signals but not
// passed to the judge. A listener can therefore receive allCommandsReceived without having asked
// for anything.
void TestTransactionEngine::unaskedReplyIsDroppedUnjudged()
{
    Rig rig;
    QSignalSpy sent(&rig.protocol, &AbstractProtocol::allCommandsSent);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    rig.connection.deliver(frame("NM0000"));
    QCOMPARE(received.count(), 1);
    QCOMPARE(sent.count(), 1);
    QVERIFY(rig.protocol.judge()->judged.isEmpty());
}

void TestTransactionEngine::noiseWhileIdleIsNoFailure()
{
    Rig rig;
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    // Six rounds, one more than the limit of five, so that a counter running while idle would show
    // up as retryCountError as well as in the warnings.
    for (int i = 0; i < 6; ++i)
        rig.connection.deliver('\x02' + QByteArray("garbage!!!!!!") + '\x03');
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(exhausted.count(), 0);
    QCOMPARE(rig.protocol.receptionFailureCount(), 0);
}

// Storing has to be started before the replies come in. The refused SR0001AAAA leaves no entry;
// the repeat it causes is answered by SR0000BBBB, which is stored first, and the order of the list
// is the order of acceptance.
void TestTransactionEngine::storesAcceptedRepliesOnly()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    rig.protocol.startStoringReplies();
    rig.protocol.appendCommand("SR00");
    rig.protocol.appendCommand("SR01");
    rig.connection.deliver(frame("SR0001AAAA")); // refused, and sent again
    rig.connection.deliver(frame("SR0000BBBB"));
    rig.connection.deliver(frame("SR0100CCCC"));
    QCOMPARE(rig.protocol.storedReplies(),
             (QList<ReceivedEventArgs> { { "SR", "0000BBBB" }, { "SR", "0100CCCC" } }));
    rig.protocol.clearReceivedData();
    QVERIFY(rig.protocol.storedReplies().isEmpty());
}

void TestTransactionEngine::namesJudgeErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name"); // null: nothing emitted
    QTest::newRow("status") << 0 << "StatusError";
    QTest::newRow("length") << 1 << "CommandLengthError";
    QTest::newRow("parameter") << 2 << "ParameterWrong";
    QTest::newRow("area CRC") << 3 << "MismatchAreaCrc";
    QTest::newRow("sub-header") << 4 << "UnknownSubHeader";
    QTest::newRow("command") << 5 << "UnknownCommand";
    QTest::newRow("none") << -1 << QString();
    QTest::newRow("out of table") << 9 << "";
}

void TestTransactionEngine::namesJudgeErrors()
{
    QFETCH(int, error);
    QFETCH(QString, name);
    TestSafetyProtocol protocol;
    QSignalSpy detected(&protocol, &AbstractProtocol::errorDetected);
    // The slot is called directly, with no connection set. The cast from int lets a row pass
    // values such as -1 and 9 along with those that have a name.
    protocol.onCommandErrorDetected(AbstractProtocolCommand::CommandErrorType(error),
                                    ReceivedEventArgs("NM", "0001"), "01");
    QCOMPARE(detected.count(), name.isNull() ? 0 : 1);
    // Null, not merely empty, marks the row that expects no signal, so the check must stay
    // isNull().
    if (!name.isNull())
        QCOMPARE(detected.first().first().toString(), name);
}

// With a command interval the request waits before it is sent, and in that time neither an
// incoming frame nor a new request may start a second sending.
void TestTransactionEngine::noSecondSendDuringThePause()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    rig.protocol.setCommandInterval(30);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    // Inside the pause: a stray reply arrives and another request is queued.
    QTimer::singleShot(5, &rig.protocol, [&] {
        rig.connection.deliver(frame("XX0000"));
        rig.protocol.appendCommand("FS00");
    });
    rig.protocol.appendCommand("NM00");
    // Nothing leaves before the pause is over, and the call does not wait for it.
    QVERIFY(rig.connection.sent.isEmpty());
    QVERIFY(!rig.protocol.isIdle());
    QTRY_COMPARE_WITH_TIMEOUT(rig.connection.sent, QList<QByteArray> { frame("NM00") },
                              HangGuardMs);
    // The stray reply in the pause must not complete NM00, which had not even been sent when it
    // arrived.
    QCOMPARE(received.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.protocol.sendQueue(), QList<QByteArray> { "FS00" }, HangGuardMs);
    rig.connection.deliver(frame("NM0000"));
    // The next request pauses in its turn.
    QCOMPARE(rig.connection.sent, QList<QByteArray> { frame("NM00") });
    QTRY_COMPARE_WITH_TIMEOUT(rig.connection.sent,
                              (QList<QByteArray> { frame("NM00"), frame("FS00") }), HangGuardMs);
}

// The lists emptied during the pause (a read ending, a stream restarted) and a request queued
// at once: that request goes out after the pause, none is stranded in the queue.
void TestTransactionEngine::requestQueuedAfterAClearInThePauseGoesOut()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    rig.protocol.setCommandInterval(30);
    // SR00 is withdrawn while its pause is still running. The pause that was started for it must
    // then serve AR00, or AR00 would sit in the queue with nothing to send it.
    QTimer::singleShot(5, &rig.protocol, [&] {
        rig.protocol.clearQueue();
        rig.protocol.appendCommand("AR00");
    });
    rig.protocol.appendCommand("SR00");
    QTRY_COMPARE_WITH_TIMEOUT(rig.connection.sent, QList<QByteArray> { frame("AR00") },
                              HangGuardMs);
    QCOMPARE(rig.protocol.awaitedReplies(), QList<QByteArray> { "AR00" });
    // Emptied and left empty: nothing goes, and the engine is idle at once.
    rig.connection.deliver(frame("AR0000"));
    rig.protocol.appendCommand("SR00");
    rig.protocol.clearQueue();
    QVERIFY(rig.protocol.isIdle());
    // The engine counts as idle as soon as its lists are empty, but isQuiet is polled, to let
    // pending timers finish. The count after it then shows that the withdrawn SR00 did not slip
    // out.
    QTRY_VERIFY_WITH_TIMEOUT(rig.protocol.isQuiet(), HangGuardMs);
    QCOMPARE(rig.connection.sent.size(), 1);
}

// A send the connection turns down is treated like one left unanswered: the request stays in the
// awaited list and is repeated from the event loop until the limit. The fake connection records
// refused attempts too, hence five entries in its sent list.
void TestTransactionEngine::refusedSendIsRetriedToTheLimit()
{
    Rig rig;
    rig.connection.refuseSends = true;
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    rig.protocol.appendCommand("NM00");
    QCOMPARE(rig.protocol.awaitedReplies(), QList<QByteArray> { "NM00" });
    QVERIFY(exhausted.wait(HangGuardMs));
    QCOMPARE(rig.connection.sent.count(), 5);
    QVERIFY(rig.protocol.isIdle());
}

// Both the awaited NM00 and the queued FS00 must go when the connection drops. If the awaited
// entry stayed behind, EC00 would be held back for a reply that cannot come.
void TestTransactionEngine::disconnectClearsTheAwaitedReply()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    rig.connection.drop();
    QVERIFY(rig.protocol.isIdle());
    rig.protocol.appendCommand("EC00");
    QCOMPARE(rig.connection.sent.last(), frame("EC00"));
}

void TestTransactionEngine::lostLinkEndsTheRequestsWithoutRepeat_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("link fails") << "fails";
    QTest::newRow("link closed") << "closed";
    // Down without a word: found at the reply time-out.
    QTest::newRow("link found down") << "down";
}

// A lost link is no failed attempt: no repeat, no warning and no retryCountError, just one
// connectionLost and one error text. Requests already accepted are discarded.
void TestTransactionEngine::lostLinkEndsTheRequestsWithoutRepeat()
{
    QFETCH(QString, how);
    Rig rig;
    QSignalSpy lost(&rig.protocol, &AbstractProtocol::connectionLost);
    QSignalSpy errors(&rig.protocol, &AbstractProtocol::error);
    QSignalSpy warnings(&rig.protocol, &AbstractProtocol::warning);
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    if (how == QLatin1String("fails")) {
        rig.connection.fail();
    } else {
        // Set before drop(), so that the link already reads as down when the engine reacts. In the
        // "down" row nothing is signalled, and the 20 ms reply time-out is what makes the engine
        // look.
        rig.connection.connectedState = false;
        if (how == QLatin1String("closed"))
            rig.connection.drop();
    }
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, HangGuardMs);
    // No reply time-out left to send again.
    QTRY_VERIFY_WITH_TIMEOUT(rig.protocol.isQuiet(), HangGuardMs);
    QCOMPARE(rig.connection.sent, QList<QByteArray> { frame("NM00") });
    QVERIFY(rig.protocol.isIdle());
    QCOMPARE(texts(errors), QStringList { "The connection to the sensor was lost." });
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(exhausted.count(), 0);

    // A request for the dead link is dropped at once, the loss told no second time.
    QVERIFY(!rig.protocol.appendCommand("EC00"));
    QVERIFY(rig.protocol.isIdle());
    QCOMPARE(lost.count(), 2);
    QCOMPARE(errors.count(), 1);

    // The next link reports its own loss.
    rig.connection.connectedState = true;
    // The connected signal is what allows the error text to be given again. After it the next
    // failure raises the errors from 1 to 2.
    emit rig.connection.connected();
    rig.protocol.appendCommand("EC00");
    QCOMPARE(rig.connection.sent.last(), frame("EC00"));
    rig.connection.fail();
    QCOMPARE(errors.count(), 2);
    QVERIFY(rig.protocol.isIdle());
}

// A caller waiting for completion must get it even if there was nothing to send, otherwise it
// would wait for ever. The empty list and the empty payload each give one pair of signals, so both
// counts reach 2.
void TestTransactionEngine::emptyBatchCompletesAtOnce()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy sent(&rig.protocol, &AbstractProtocol::allCommandsSent);
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    rig.protocol.appendCommands({});
    rig.protocol.appendCommand(QByteArray());
    QCOMPARE(sent.count(), 2);
    QCOMPARE(received.count(), 2);
    QVERIFY(rig.connection.sent.isEmpty());
    // While a request is out, an empty batch reports nothing: completion comes with it.
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommands({ QByteArray(), QByteArray() });
    QCOMPARE(received.count(), 2);
    rig.connection.deliver(frame("NM0000"));
    QCOMPARE(received.count(), 3);
}

// A payload one byte over the maximum can never be framed, so repeating it would be pointless. It
// ends at the first attempt with one error and one retryCountError, and nothing reaches the
// connection.
void TestTransactionEngine::unframablePayloadEndsTheRequest()
{
    Rig rig;
    QSignalSpy exhausted(&rig.protocol, &AbstractProtocol::retryCountError);
    QSignalSpy errors(&rig.protocol, &AbstractProtocol::error);
    rig.protocol.appendCommand(QByteArray(SafetyProtocolFormat::MaxPayloadSize + 1, 'A'));
    QCOMPARE(exhausted.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(rig.connection.sent.isEmpty());
    QVERIFY(rig.protocol.isIdle());
}

// Despite its name, clearQueue also forgets the request that is out. FS00 therefore leaves at once
// although NM00 was never answered.
void TestTransactionEngine::clearQueueLetsTheNextRequestGoAtOnce()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    rig.protocol.appendCommand("NM00");
    rig.protocol.clearQueue();
    rig.protocol.appendCommand("FS00");
    QCOMPARE(rig.connection.sent.last(), frame("FS00"));
}

void TestTransactionEngine::listenerMayEmptyTheListsWhileJudged()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    // The listener runs inside the handling of the reply and takes the connection away, which
    // empties the lists under the engine. On return the engine must look at its state afresh: FS00
    // is gone and must not be sent, so the count stays at 1.
    connect(rig.protocol.judge(), &TestStatusJudge::replyAccepted, &rig.protocol,
            [&] { rig.protocol.unsetConnection(); });
    rig.protocol.appendCommand("NM00");
    rig.protocol.appendCommand("FS00");
    rig.connection.deliver(frame("NM0000"));
    QVERIFY(rig.protocol.isIdle());
    QCOMPARE(rig.connection.sent.count(), 1);
}

void TestTransactionEngine::tracesMaskThePassword()
{
    Rig rig;
    rig.protocol.setReplyTimeout(5000);
    QSignalSpy detected(&rig.protocol, &AbstractProtocol::errorDetected);
    // A password holding a frame marker cannot be framed; the trace hides it all the same.
    rig.protocol.appendCommand("SM1234\x03"
                               "678");
    rig.protocol.appendCommand("SM12345678");
    rig.protocol.appendCommand("NM00");
    // A rejected reply that carries the password is reported masked.
    rig.connection.deliver(frame("SM1234567801"));
    // Without this check an empty trace would let the loop below pass with nothing examined.
    QVERIFY(!rig.connection.trace.isEmpty());
    for (const QByteArray &line : qAsConst(rig.connection.trace)) {
        // The halves are searched for separately, so a trace that shows just part of the password
        // fails too. The first request contains 1234 but not 5678, as the marker takes the place
        // of the 5.
        QVERIFY2(!line.contains("1234"), line.constData());
        QVERIFY2(!line.contains("5678"), line.constData());
    }
    QVERIFY(rig.connection.trace.contains("Request cannot be framed: SM********"));
    QVERIFY(rig.connection.trace.contains("Not received command yet: SM********"));
    QCOMPARE(detected.count(), 1);
    // The ten characters behind the command letters, eight of the password and two more, are
    // replaced one for one, so the reported data keeps its length.
    QCOMPARE(detected.first().at(1).value<ReceivedEventArgs>(),
             ReceivedEventArgs("SM", "**********"));
}

// The moc file is included after this line because the Q_OBJECT class is defined in a source file
// and not in a header; without it the class would lack its meta-object code at link time.
VAROLAN_TEST(TestTransactionEngine)
#include "tst_transactionengine.moc"
