/*
 * Runs the reboot types ConfirmReboot, WithOutReboot and NotConnectReboot and compares the
 * requests sent, the result and the error message. The fixture scripts which device states the
 * sensor reports after its restart, and these decide how long ConfirmReboot goes on polling. The
 * waits are static settings: init() shortens them before each test and cleanup() restores them, so
 * a test may change them again without undoing it.
 */
#include "owrbench.h"
#include "testregistry.h"
#include "waituntil.h"

#include "protocol/safetyprotocol.h"
#include "simtcpserver.h"
#include "windowreplacement/owr_abstractprodutcommand.h"
#include "windowreplacement/owr_timing.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString CalibrationFailed = QStringLiteral(
    "Calibration failed. Please try again.\nIf it fails repeatedly, contact the help desk.");

// The states are meant for the polls after the restart, and the final state is the one the sensor
// reports otherwise. The quiet time of 20 ms is shorter than the 50 ms restart wait set in init().
SimFixture restartingFixture(const QList<QByteArray> &states, const QByteArray &finalState)
{
    SimFixture fixture = SimFixture::withDefaults();
    fixture.restartQuietMs = 20;
    fixture.restartDeviceStates = states;
    fixture.deviceState = finalState;
    return fixture;
}
} // namespace

// The flash end of each reboot type against the simulated sensor over TCP, waits shortened.
class TestOwrRebootMachines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // QtTest calls this after each test, a failed one included, so shortened waits do not reach
    // other test classes.
    void cleanup() { OWR_Timing::restoreDefaults(); }
    void confirmRebootPollsUntilReady();
    void confirmRebootFailsOnceTheReadyLimitHasPassed();
    void confirmRebootFailsWhenTheLinkCannotBeOpened();
    void refusedFlashEndFailsInsteadOfWaiting();
    void withOutRebootEndsAfterAnyAnswer();
    void notConnectRebootOnlyEndsTheFlashWrite();
};

void TestOwrRebootMachines::init()
{
    OWR_Timing::setRestartWaitMs(50);
    OWR_Timing::setPollWaitMs(10);
    OWR_Timing::setWithoutRebootWaitMs(10);
    OWR_Timing::setReadyLimitMs(5000);
}

void TestOwrRebootMachines::confirmRebootPollsUntilReady()
{
    // State "2" keeps the polling going and "3" ends it, so three states make three IN requests
    // after FE01.
    OwrBench bench(1, SimLink::Tcp, restartingFixture({ "2", "2", "3" }, "2"));
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QSignalSpy reconnected(bench.command(), &OWR_AbstractProdutCommand::reConnectSuccess);
    QVERIFY(bench.runReboot(ConfirmReboot));
    QCOMPARE(reconnected.count(), 1);
    QCOMPARE(bench.requests(), (QList<QByteArray> { "FE01", "IN", "IN", "IN" }));
    QVERIFY(bench.rebootMachine(ConfirmReboot)->errorMessage().isEmpty());
}

void TestOwrRebootMachines::confirmRebootFailsOnceTheReadyLimitHasPassed()
{
    // With 40 ms between polls, 150 ms leaves room for about three. The check asks for two, as
    // timing varies.
    OWR_Timing::setReadyLimitMs(150);
    OWR_Timing::setPollWaitMs(40);
    OwrBench bench(3, SimLink::Tcp, restartingFixture({}, "2"));
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QVERIFY(!bench.runReboot(ConfirmReboot));
    QVERIFY(bench.requestCount("IN") >= 2);
    QCOMPARE(bench.rebootMachine(ConfirmReboot)->errorMessage(), CalibrationFailed);

    // The sensor is reachable again after the failed wait: a later flash end goes through.
    bench.rebootMachine(ConfirmReboot)->clearErrorMessage();
    bench.sim()->clearRequests();
    bench.sim()->clearFaults();
    OWR_Timing::setReadyLimitMs(5000);
    QVERIFY(bench.settle());
    QTRY_VERIFY_WITH_TIMEOUT(bench.link().isQuiet(), HangGuardMs);
    // NotConnectReboot does not ask for the device state, which is still "2" here, so it can
    // succeed.
    QVERIFY(bench.runReboot(NotConnectReboot));
    QCOMPARE(bench.requests(), QList<QByteArray> { "FE01" });
}

void TestOwrRebootMachines::confirmRebootFailsWhenTheLinkCannotBeOpened()
{
    OwrBench bench(1, SimLink::Tcp, restartingFixture({}, "3"));
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    // FE01 still goes out over the link already open. It is the connection made after the restart
    // that finds nobody listening.
    bench.link().server()->tcp()->close();
    QSignalSpy errors(bench.command(), &OWR_AbstractProdutCommand::error);
    QVERIFY(!bench.runReboot(ConfirmReboot, 20000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(bench.requests(), QList<QByteArray> { "FE01" });
}

void TestOwrRebootMachines::refusedFlashEndFailsInsteadOfWaiting()
{
    OwrBench bench(1, SimLink::Tcp);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    // A count of -1 keeps the refusal in place for the repeated requests too, so no retry gets
    // through.
    bench.link().addFault(QStringLiteral("cmd=FE,count=-1,status=99"));
    QVERIFY(!bench.runReboot(ConfirmReboot));
    QCOMPARE(bench.rebootMachine(ConfirmReboot)->errorMessage(), CalibrationFailed);
    QCOMPARE(bench.requestCount("IN"), 0);
    // Sent again up to the attempt limit before the machine gives up.
    QCOMPARE(bench.requestCount("FE"), bench.sensor().currentProtocol()->maxRetryCount());
}

void TestOwrRebootMachines::withOutRebootEndsAfterAnyAnswer()
{
    OwrBench bench(1, SimLink::Tcp);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QVERIFY(bench.runReboot(WithOutReboot));
    // This type ends with FE03 where the others send FE01, and the link stays open.
    QCOMPARE(bench.requests(), QList<QByteArray> { "FE03" });
    QVERIFY(bench.sensor().isConnected());
}

void TestOwrRebootMachines::notConnectRebootOnlyEndsTheFlashWrite()
{
    OwrBench bench(0, SimLink::Tcp);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QSignalSpy reconnected(bench.command(), &OWR_AbstractProdutCommand::reConnectSuccess);
    QVERIFY(bench.runReboot(NotConnectReboot));
    // The run is over by now. Waiting for a quiet link gives an unwanted poll or reconnection time
    // to appear before the lists are compared.
    QVERIFY(bench.settle());
    QTRY_VERIFY_WITH_TIMEOUT(bench.link().isQuiet(), HangGuardMs);
    QCOMPARE(bench.requests(), QList<QByteArray> { "FE01" });
    QCOMPARE(reconnected.count(), 0);
}

VAROLAN_TEST(TestOwrRebootMachines)
#include "tst_owrrebootmachines.moc"
