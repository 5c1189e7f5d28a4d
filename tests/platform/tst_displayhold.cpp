#include "displayhold.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {
// Whether the peer closed the socket, read to its end within the hang guard.
bool closedByPeer(int fd)
{
    char buffer[256];
    for (;;) {
        pollfd readable { fd, POLLIN, 0 };
        if (::poll(&readable, 1, HangGuardMs) != 1)
            return false;
        const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return true;
    }
}

// A client socket connected to the display's server that has not sent its greeting yet.
class UngreetedClient
{
public:
    explicit UngreetedClient(int displayNumber)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(displayNumber);
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        if (m_fd >= 0
            && ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~UngreetedClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UngreetedClient(const UngreetedClient &) = delete;
    UngreetedClient &operator=(const UngreetedClient &) = delete;

    bool isConnected() const { return m_fd >= 0; }
    // Sends the greeting (little-endian, protocol 11.0, no authorisation) and says whether the
    // server answered Success.
    bool greetingAccepted() const
    {
        const char greeting[12] = { 'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        if (::send(m_fd, greeting, sizeof(greeting), MSG_NOSIGNAL) != qint64(sizeof(greeting)))
            return false;
        pollfd readable { m_fd, POLLIN, 0 };
        char status = 0;
        return ::poll(&readable, 1, HangGuardMs) == 1 && ::recv(m_fd, &status, 1, 0) == 1
               && status == 1;
    }

private:
    int m_fd = -1;
};
} // namespace

class TestDisplayHold : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void lastClientLeavingDropsAGreetingOnlyWithoutTheHold_data();
    void lastClientLeavingDropsAGreetingOnlyWithoutTheHold();
    void takingGivesUpAfterItsAttempts_data();
    void takingGivesUpAfterItsAttempts();

private:
    QProcess m_server;
    int m_displayNumber = -1;
};

// A server as `xvfb-run` starts one: it resets when its last client leaves.
void TestDisplayHold::init()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    m_server.start(QStringLiteral("Xvfb"),
                   { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("320x240x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    QByteArray number;
    QVERIFY(waitUntil([&] {
        number += m_server.readAllStandardOutput();
        return number.contains('\n') || m_server.state() == QProcess::NotRunning;
    }));
    bool ok = false;
    m_displayNumber = number.trimmed().toInt(&ok);
    QVERIFY2(ok, m_server.readAllStandardError().constData());
}

void TestDisplayHold::cleanup()
{
    m_server.kill();
    m_server.waitForFinished(HangGuardMs);
}

void TestDisplayHold::lastClientLeavingDropsAGreetingOnlyWithoutTheHold_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("no hold: the reset drops it") << false;
    QTest::newRow("held: no reset") << true;
}

void TestDisplayHold::lastClientLeavingDropsAGreetingOnlyWithoutTheHold()
{
    QFETCH(bool, held);
    const QByteArray display = ':' + QByteArray::number(m_displayNumber);
    DisplayHold hold;
    if (held)
        QVERIFY2(hold.take(display), hold.error().constData());

    // A client that has connected but not yet greeted, as a test starting while another ends.
    const UngreetedClient starting(m_displayNumber);
    QVERIFY(starting.isConnected());
    // Another client comes and goes. Its greeting is answered after the server accepted the
    // first connection, which was queued before it; it leaves by closing its side, and the
    // server closing the other side says it has dealt with its leaving.
    xcb_connection_t *ending = xcb_connect(display.constData(), nullptr);
    QCOMPARE(xcb_connection_has_error(ending), 0);
    const int endingSocket = xcb_get_file_descriptor(ending);
    QCOMPARE(::shutdown(endingSocket, SHUT_WR), 0);
    const bool endingClosed = closedByPeer(endingSocket);
    xcb_disconnect(ending);
    QVERIFY(endingClosed);

    QCOMPARE(starting.greetingAccepted(), held);
}

void TestDisplayHold::takingGivesUpAfterItsAttempts_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("attemptsMade");
    // No server: tried again, as a server in the middle of a reset may come back.
    QTest::newRow("no server") << QByteArray(":65000") << 3 << 3;
    // A name that cannot name a display never will.
    QTest::newRow("malformed name") << QByteArray("no display") << 3 << 1;
}

void TestDisplayHold::takingGivesUpAfterItsAttempts()
{
    QFETCH(QByteArray, display);
    QFETCH(int, attempts);
    QFETCH(int, attemptsMade);
    DisplayHold hold;
    QVERIFY(!hold.take(display, attempts));
    QVERIFY(!hold.isHeld());
    QCOMPARE(hold.attemptsMade(), attemptsMade);
    QVERIFY2(hold.error().contains(display), hold.error().constData());
}

VAROLAN_TEST(TestDisplayHold)
#include "tst_displayhold.moc"
