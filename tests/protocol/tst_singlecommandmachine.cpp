/*
 * Drives a verified write, a CW request followed by a CR read-back whose value has to match,
 * through SingleCommandMachine against a simulated sensor. SharpRun binds protocol, judge and
 * machine; open() joins them to the link, and run() takes the machine from its start to its
 * finished signal. The tests compare both ends: what the machine and the protocol report, and
 * which requests the sensor received and what value it holds afterwards. The two can disagree, as
 * a write may be stored although the run fails.
 */
#include "simlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"
#include "protocol/singlecommandmachine.h"

#include <QtTest>

namespace {
// The "#" protocol with its judge and a single command machine bound to it, linked to a
// simulated sensor.
struct SharpRun
{
    explicit SharpRun(SimLink::Kind kind) : link(kind)
    {
        protocol.setProtocolCommand(&judge);
        protocol.setReplyTimeout(3000);
        machine.setProtocol(&protocol);
        QObject::connect(&protocol, &AbstractProtocol::error,
                         [this](const QString &header, const QString &message) {
                             errors << header + ' ' + message;
                         });
    }
    // Members are destroyed in reverse order, the error list first and the link last. The protocol
    // lets go of the connection here, while the list its error handler appends to and the machine
    // still exist.
    ~SharpRun() { protocol.unsetConnection(); }

    bool open()
    {
        if (!link.open())
            return false;
        protocol.setConnection(link.connection());
        return true;
    }
    // One run to its end; false when it does not end in time.
    bool run()
    {
        // A spy of its own for each run, so a finished signal from an earlier run cannot count.
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        return finished.wait(HangGuardMs);
    }

    SimLink link;
    SharpProtocol protocol;
    SharpProtocolCommand judge;
    SingleCommandMachine machine;
    QStringList errors;
};

// Used both to set up the machine and to state the expected requests, so the sensor's record is
// compared with the same bytes.
const QByteArray Write = SharpProtocol::makeCWCommand("reserved_1", "0A1F");
const QByteArray Read = SharpProtocol::makeCRCommand("reserved_1");
} // namespace

// One verified write through the "#" protocol of a simulated sensor.
class TestSingleCommandMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneRun_data();
    void oneRun();
    void runsAgainWithTheSameRequests();
    void valueOfAnEarlierRunDoesNotVerify();
};

void TestSingleCommandMachine::oneRun_data()
{
    // Qt Test checks a value's type against its column, so the link kind is converted to int
    // wherever a row is filled.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QString>("error");
    QTest::addColumn<RunEndCause::Cause>("cause");
    QTest::addColumn<QByteArray>("stored");

    using C = RunEndCause;
    for (const SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp }) {
        // The prefix keeps the row names of the two link kinds apart.
        const QByteArray name = SimLink::kindName(kind).toLatin1() + ": ";
        QTest::newRow(name + "read back as written")
            << int(kind) << true << Read << QString() << true << QByteArrayList { Write, Read }
            << QString() << C::None << QByteArray("0A1F");
        // Only the read-back is altered: the sensor stores 0A1F but its reply says 0A10, so the
        // run fails while the stored value is right.
        QTest::newRow(name + "read back changed")
            << int(kind) << true << Read << "cmd=CR,change" << false
            << QByteArrayList { Write, Read } << "Verification error: write:0A1F read:0A10"
            << C::Differs << QByteArray("0A1F");
        // The engine sends the refused write again up to its limit; the sensor keeps nothing.
        QTest::newRow(name + "write refused")
            << int(kind) << true << Read << "cmd=CW,refuse,count=-1" << false
            << QByteArrayList { Write, Write } << QString() << C::Refused << QByteArray("0000");
        // The sensor has taken the value before the link goes, so a lost link does not mean that
        // nothing was written. No read-back follows.
        QTest::newRow(name + "link dropped at the write")
            << int(kind) << true << Read << "cmd=CW,drop" << false << QByteArrayList { Write }
            << "Connection The connection to the sensor was lost." << C::LinkLost
            << QByteArray("0A1F");
    }
    const int pty = SimLink::Pty;
    // With verification off no request goes out at all and the run still counts as succeeded; the
    // sensor keeps 0000.
    QTest::newRow("verification off")
        << pty << false << Read << QString() << true << QByteArrayList() << QString() << C::None
        << QByteArray("0000");
    // The run fails before the write is sent, so nothing is changed that could not be read back.
    QTest::newRow("no read-back request")
        << pty << true << QByteArray() << QString() << false << QByteArrayList() << QString()
        << C::Failure << QByteArray("0000");
    // The sensor stores the value and only its reply is missing: cause Unanswered, yet 0A1F is
    // there.
    QTest::newRow("write unanswered")
        << pty << true << Read << "cmd=CW,silent,count=-1" << false
        << QByteArrayList { Write, Write } << QString() << C::Unanswered << QByteArray("0A1F");
}

// Each run ends by what ended it, the cause kept with it.
void TestSingleCommandMachine::oneRun()
{
    QFETCH(int, kind);
    QFETCH(bool, verify);
    QFETCH(QByteArray, read);
    QFETCH(QString, fault);
    QFETCH(bool, succeeded);
    QFETCH(QByteArrayList, requests);
    QFETCH(QString, error);
    QFETCH(RunEndCause::Cause, cause);
    QFETCH(QByteArray, stored);

    SharpRun run { SimLink::Kind(kind) };
    QVERIFY2(run.open(), qPrintable(run.link.failure()));
    if (!fault.isEmpty())
        run.link.addFault(fault);
    // The silent row waits this out for each attempt: 2 x 50 = 100 in all, where 3000 would make
    // it 6000.
    run.protocol.setReplyTimeout(fault.contains("silent") ? 50 : 3000);
    // Counts all sendings, the first included: a refused or unanswered write shows up twice in the
    // requests.
    run.protocol.setMaxRetryCount(2);
    run.machine.setWriteRequest(Write);
    run.machine.setReadRequest(read);
    run.machine.setVerifyEnabled(verify);
    QSignalSpy ended(&run.machine, &SingleCommandMachine::succeeded);
    QSignalSpy cancelled(&run.machine, &SingleCommandMachine::singleCommandCancelled);

    QVERIFY(run.run());
    QCOMPARE(run.machine.isSucceeded(), succeeded);
    // A run emits exactly one of the two signals, once.
    QCOMPARE(ended.count(), succeeded ? 1 : 0);
    QCOMPARE(cancelled.count(), succeeded ? 0 : 1);
    QCOMPARE(run.machine.endCause(), cause);
    QCOMPARE(run.link.sensor()->requests(), requests);
    QCOMPARE(run.errors, error.isEmpty() ? QStringList() : QStringList { error });
    QCOMPARE(run.link.sensor()->value("reserved_1"), stored);
}

void TestSingleCommandMachine::runsAgainWithTheSameRequests()
{
    SharpRun run { SimLink::Pty };
    QVERIFY2(run.open(), qPrintable(run.link.failure()));
    run.machine.setWriteRequest(Write);
    run.machine.setReadRequest(Read);
    QVERIFY(run.run());
    QVERIFY(run.machine.isSucceeded());
    QVERIFY(run.run());
    QVERIFY(run.machine.isSucceeded());
    // The requests stay set after a run, so the second one sends the same pair again without new
    // setters.
    QCOMPARE(run.link.sensor()->requests(), (QByteArrayList { Write, Read, Write, Read }));
}

void TestSingleCommandMachine::valueOfAnEarlierRunDoesNotVerify()
{
    // The second run's read-back keeps no value: what the first run read must not pass for it.
    SharpRun run { SimLink::Pty };
    QVERIFY2(run.open(), qPrintable(run.link.failure()));
    run.machine.setWriteRequest(Write);
    run.machine.setReadRequest(Read);
    QVERIFY(run.run());
    QVERIFY(run.machine.isSucceeded());
    run.machine.setReadRequest(SharpProtocol::makeINCommand());
    QVERIFY(run.run());
    QVERIFY(!run.machine.isSucceeded());
    // The single entry comes from the second run. Its read part is empty, where a leftover 0A1F
    // would have matched the written value.
    QCOMPARE(run.errors, QStringList { "Verification error: write:0A1F read:" });
}

VAROLAN_TEST(TestSingleCommandMachine)

#include "tst_singlecommandmachine.moc"
