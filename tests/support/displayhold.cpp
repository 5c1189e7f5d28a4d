#include "displayhold.h"

#include <QtGlobal>

#include <chrono>
#include <csignal>
#include <thread>

#include <xcb/xcb.h>

namespace {
// Long enough for the server to finish a reset before the next attempt.
constexpr std::chrono::milliseconds PauseBetweenAttempts(50);

// A connection closed by the server during the greeting fails the write with EPIPE: the
// signal that comes with it would end the test, so it is ignored while connecting.
class SigpipeIgnored
{
public:
    SigpipeIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_restore = ::sigaction(SIGPIPE, &ignore, &m_previous) == 0;
    }
    ~SigpipeIgnored()
    {
        if (m_restore)
            ::sigaction(SIGPIPE, &m_previous, nullptr);
    }
    SigpipeIgnored(const SigpipeIgnored &) = delete;
    SigpipeIgnored &operator=(const SigpipeIgnored &) = delete;

private:
    struct sigaction m_previous {};
    bool m_restore = false;
};

QByteArray describeConnectionError(int code)
{
    switch (code) {
    case XCB_CONN_ERROR:
        return "the connection was refused or closed";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "the display name is not valid";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "the display has no such screen";
    default:
        return "xcb error " + QByteArray::number(code);
    }
}
} // namespace

DisplayHold::~DisplayHold()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool DisplayHold::applicationUsesX()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           && (platform.isEmpty() || platform.startsWith("xcb"));
}

bool DisplayHold::take(const QByteArray &display, int attempts)
{
    if (m_connection)
        return true;
    const SigpipeIgnored sigpipeIgnored;
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    m_attemptsMade = 0;
    while (m_attemptsMade < attempts) {
        if (m_attemptsMade > 0)
            std::this_thread::sleep_for(PauseBetweenAttempts);
        ++m_attemptsMade;
        xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
        const int code = xcb_connection_has_error(connection);
        if (code == 0) {
            m_connection = connection;
            m_error.clear();
            return true;
        }
        xcb_disconnect(connection);
        m_error = "could not connect to X display " + name + ": " + describeConnectionError(code);
        // Only a refused or closed connection is worth another attempt.
        if (code != XCB_CONN_ERROR)
            break;
    }
    m_error += " (" + QByteArray::number(m_attemptsMade) + " attempts)";
    return false;
}
