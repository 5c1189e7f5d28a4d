/*
 * Takes the TCP connection through its life on the loopback interface: refused and cancelled
 * attempts, a peer that closes at once, disconnecting, reconnecting and sending. The last two
 * tests run on the serial link as well, since they cover behaviour common to both. A test uses a
 * bare connection, a SimServer or an open SimLink, and both ends share one event loop, so nothing
 * moves until the test waits. HangGuardMs limits the waits for expected events, so a missing
 * signal fails the test instead of blocking it.
 */
#include "simlink.h"
#include "socketsclosed.h"
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "waituntil.h"

#include "simserver.h"
#include "simtcplink.h"
#include "simtcpserver.h"

#include "catalogue/pluginsmanager.h"
#include "link/kethernetconnection.h"

#include <QtTest>

// Lets a SimLink::Kind travel in a QVariant, which the data table's column and QFETCH need.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
quint16 closedPort()
{
    // The system picks a free port, and closing the probe leaves nobody listening on it, so a
    // connect is refused. The number is read before close(), because a server that is not
    // listening reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

class TestEthernetConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The link needs no catalogue.
    void cleanupTestCase() { QVERIFY(!PluginsManager::hasInstance()); }
    void closedPortGivesUpAfterFiveAttempts();
    void peerClosingDuringConfirmationEndsEarly();
    void cancelEndsAtTheNextFailure();
    void disconnectIsAnnouncedOnce();
    void reconnectRightAfterADisconnect();
    void staleDisconnectLeavesTheNextLink();
    void sendWithoutLinkFails();
    void newConnectionForgetsTheStoredSensor();
    void bytesAreTracedOnlyWhenAsked_data();
    void bytesAreTracedOnlyWhenAsked();
};

void TestEthernetConnection::closedPortGivesUpAfterFiveAttempts()
{
    KEthernetConnection connection;
    // The port a connection reports before it has been given one.
    QCOMPARE(connection.deviceExtra(), 10940L);
    QSignalSpy attempts(&connection, &KEthernetConnection::startConnection);
    QSignalSpy finished(&connection, &KEthernetConnection::connectionFinished);
    QSignalSpy connected(&connection, &KConnection::connected);
    QSignalSpy failed(&connection, &KConnection::connectionFailed);
    connection.connectToDevice(QStringLiteral("127.0.0.1"), closedPort());
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(finished.first().first().toBool(), false);
    // One startConnection per attempt, while connectionFinished comes only after the last of them.
    QCOMPARE(attempts.count(), 5);
    QCOMPARE(connection.attemptCount(), 5);
    QCOMPARE(connected.count(), 0);
    // connectionFailed reports the loss of a link, and this one never came up.
    QCOMPARE(failed.count(), 0);
    QVERIFY(!connection.isConnected());
}

void TestEthernetConnection::peerClosingDuringConfirmationEndsEarly()
{
    SimServer server;
    // The TCP connect itself succeeds and the close follows, so the failure falls into the
    // confirmation time.
    server.tcp()->setCloseOnAccept(true);
    QVERIFY(server.listenTcp(0));
    KEthernetConnection connection;
    connection.setConfirmTime(60000); // the peer's close comes well inside it, even under load
    QSignalSpy attempts(&connection, &KEthernetConnection::startConnection);
    QSignalSpy finished(&connection, &KEthernetConnection::connectionFinished);
    QSignalSpy failed(&connection, &KConnection::connectionFailed);
    connection.connectToDevice(QStringLiteral("127.0.0.1"), server.tcpPort());
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(finished.first().first().toBool(), false);
    // A refused port is tried five times, but a peer that accepts and then closes ends the connect
    // after one attempt.
    QCOMPARE(attempts.count(), 1);
    QCOMPARE(server.tcp()->acceptedCount(), 1);
    // The socket's late disconnect is no loss of a link that never came up.
    QTRY_VERIFY_WITH_TIMEOUT(socketsClosed(connection), HangGuardMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
}

void TestEthernetConnection::cancelEndsAtTheNextFailure()
{
    KEthernetConnection connection;
    QSignalSpy attempts(&connection, &KEthernetConnection::startConnection);
    QSignalSpy finished(&connection, &KEthernetConnection::connectionFinished);
    connection.connectToDevice(QStringLiteral("127.0.0.1"), closedPort());
    // Called before the event loop runs again. The attempt under way ends with its own failure and
    // no other follows, so the count is 1 and not 5.
    connection.cancelConnection();
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(attempts.count(), 1);
}

void TestEthernetConnection::disconnectIsAnnouncedOnce()
{
    SimLink link(SimLink::Tcp);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    auto *connection = static_cast<KEthernetConnection *>(link.connection());
    QSignalSpy disconnected(connection, &KConnection::disconnected);
    QSignalSpy failed(connection, &KConnection::connectionFailed);
    // A request sent just before still reaches the sensor.
    TestSafetyProtocol protocol;
    protocol.setConnection(connection);
    protocol.appendCommands({ "VR00" });
    protocol.unsetConnection();
    // The disconnect returns at once: it runs no event loop of its own, in which a reply
    // could reach a caller that is going away.
    bool eventTaken = false;
    // The timer is due at once and would fire in any event loop that ran inside
    // disconnectFromDevice(), so an unset flag shows that none did.
    QTimer::singleShot(0, connection, [&eventTaken] { eventTaken = true; });
    connection->disconnectFromDevice();
    QVERIFY(!eventTaken);
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(socketsClosed(*connection), HangGuardMs);
    // Compared again after the sockets have closed, because a second announcement could come with
    // the late close.
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!connection->isConnected());
    // The sensor sees its end of the link closed, after the request.
    QTRY_VERIFY_WITH_TIMEOUT(link.server()->tcp()->findChildren<SimTcpLink *>().isEmpty(),
                             HangGuardMs);
    // Read only after the sensor's end has gone, when no more bytes can arrive: the request came
    // through, and came once.
    QCOMPARE(link.sensor()->requests(), QList<QByteArray> { "VR00" });
}

// A connect asked for right after a disconnect (the window replacement reconnects so): the
// old link is closed and announced first, then the new one comes up and carries requests.
void TestEthernetConnection::reconnectRightAfterADisconnect()
{
    SimLink link(SimLink::Tcp);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    auto *connection = static_cast<KEthernetConnection *>(link.connection());
    QSignalSpy disconnected(connection, &KConnection::disconnected);
    QSignalSpy finished(connection, &KEthernetConnection::connectionFinished);
    connection->disconnectFromDevice();
    // The test runs no event loop between the two calls, so the connection has to put the close
    // and the new connect in order by itself.
    connection->connectToDevice(QStringLiteral("127.0.0.1"), link.server()->tcpPort());
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(connection->isConnected());
    // One accepted by link.open() and one by the reconnect.
    QCOMPARE(link.server()->tcp()->acceptedCount(), 2);
    // acceptedCount() also counts links that have ended, so the living ones are counted here; the
    // old one may take a moment to go.
    QTRY_COMPARE_WITH_TIMEOUT(link.server()->tcp()->findChildren<SimTcpLink *>().size(), 1,
                              HangGuardMs);

    TestSafetyProtocol protocol;
    protocol.setConnection(connection);
    QSignalSpy done(&protocol, &AbstractProtocol::allCommandsReceived);
    protocol.appendCommands({ "VR00" });
    // Only a reply shows that the new link carries data both ways.
    QVERIFY(done.wait(HangGuardMs));
}

// A disconnect asked for on a link already down waits out its time-out; a connection made
// meanwhile is not closed when that time-out ends.
void TestEthernetConnection::staleDisconnectLeavesTheNextLink()
{
    SimLink link(SimLink::Tcp);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    auto *connection = static_cast<KEthernetConnection *>(link.connection());
    // Short, so that the time-out of the second disconnect ends within this test.
    connection->setDisconnectTimeout(100);
    QSignalSpy disconnected(connection, &KConnection::disconnected);
    connection->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, HangGuardMs);
    // The link is already down, so this call starts the wait that must not touch the next link.
    connection->disconnectFromDevice();
    QSignalSpy finished(connection, &KEthernetConnection::connectionFinished);
    connection->connectToDevice(QStringLiteral("127.0.0.1"), link.server()->tcpPort());
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(connection->isConnected());
    QSignalSpy failed(connection, &KConnection::connectionFailed);
    // Waiting for 400 ms covers the 100 ms time-out well. Here wait() is expected to run out, as a
    // signal would mean that the new link was closed.
    QVERIFY(!failed.wait(400));
    QVERIFY(connection->isConnected());
}

void TestEthernetConnection::sendWithoutLinkFails()
{
    KEthernetConnection connection;
    QSignalSpy failed(&connection, &KConnection::connectionFailed);
    QCOMPARE(connection.send("x"), -1LL);
    // No event loop has run since send(), so the signal must have come from within the call.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!connection.open(QStringLiteral("127.0.0.1")));
}

void TestEthernetConnection::newConnectionForgetsTheStoredSensor()
{
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Pty }) {
        SimLink link(kind);
        QVERIFY2(link.open(), qPrintable(link.failure()));
        KConnection *connection = link.connection();
        connection->setIdentifiedSensor(QStringLiteral("ZEB-05VN"), QStringLiteral("02.04.01r"));
        // The same sensor and firmware count as incompatible over TCP and compatible over the
        // serial link. On TCP, the check after reopen() therefore passes only if the old identity
        // was dropped.
        QCOMPARE(connection->isFirmwareCompatible(), kind != SimLink::Tcp);
        QSignalSpy connected(connection, &KConnection::connected);
        connection->reopen();
        // The signal may already have come during reopen(), and wait() sees only new ones, so the
        // spy's list is looked at first.
        QVERIFY(!connected.isEmpty() || connected.wait(HangGuardMs));
        QVERIFY(connection->isFirmwareCompatible());
        QVERIFY(connection->productName().isEmpty());
        QVERIFY(connection->firmwareVersion().isEmpty());
    }
}

void TestEthernetConnection::bytesAreTracedOnlyWhenAsked_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("traced");
    // Two kinds with two settings make four rows, named like "pty, untraced".
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Pty }) {
        for (bool traced : { false, true }) {
            QTest::addRow("%s, %s", qPrintable(SimLink::kindName(kind)),
                          traced ? "traced" : "untraced")
                << kind << traced;
        }
    }
}

// A traced link shows its bytes with the password hidden; an untraced one, as the program
// runs, shows none (and so masks none).
void TestEthernetConnection::bytesAreTracedOnlyWhenAsked()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, traced);
    SimLink link(kind);
    link.setTraced(traced);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    TestSafetyProtocol protocol;
    protocol.setConnection(link.connection());
    QSignalSpy infos(link.connection(), &KConnection::info);
    QByteArray received;
    // Collects the raw bytes apart from the trace, to show that masking changes only what is
    // displayed.
    connect(link.connection(), &KConnection::dataReceived, this,
            [&received](const QByteArray &bytes) { received += bytes; });
    QSignalSpy done(&protocol, &AbstractProtocol::allCommandsReceived);
    protocol.appendCommands({ "SM12345678", "VR00" });
    QVERIFY(done.wait(HangGuardMs));
    QStringList texts;
    // Joins the title and text of every message, so that one search covers them all.
    for (const QList<QVariant> &info : qAsConst(infos))
        texts << info.at(0).toString() + ' ' + info.at(1).toString();
    const QString all = texts.join('\n');
    // Holds for both settings: the password must not show up in any message.
    QVERIFY2(!all.contains(QStringLiteral("12345678")), qPrintable(all));
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
    // and the zeros would become part of it.
    QCOMPARE(all.contains(QStringLiteral("send \x02"
                                         "0014SM********")),
             traced);
    // The reply repeats the password, so it is masked here too, while the 00 behind it stays
    // readable.
    QCOMPARE(all.contains(QStringLiteral("Recv \x02"
                                         "0016SM********00")),
             traced);
    // Without tracing there must be no message at all, not merely none with these bytes.
    if (!traced)
        QCOMPARE(all, QString());
    // The replies came all the same.
    QVERIFY(received.contains("SM1234567800"));
}

VAROLAN_TEST(TestEthernetConnection)
#include "tst_ethernetconnection.moc"
