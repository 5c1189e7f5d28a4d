#ifndef DISPLAYHOLD_H
#define DISPLAYHOLD_H

#include <QByteArray>

struct xcb_connection_t;

// A connection of the test's own to the X display the test runs on, taken before the
// application's and kept to the end.
//
// An X server started without -noreset (as `xvfb-run` starts it, and a display started by hand)
// resets when its last client leaves, and closes every connection it has accepted but not yet
// greeted: a test whose application connects at that moment ends with "could not connect to
// display" (or is killed by SIGPIPE while sending its greeting). With many GUI tests starting
// and ending side by side this happens now and then. The hold tries again a bounded number of
// times when its own connection is closed that way; once it is in, the server has a client
// until the test ends and does not reset under the application's connection, nor under that
// of a program the test starts on the same display.
class DisplayHold
{
public:
    static constexpr int DefaultAttempts = 20;

    DisplayHold() = default;
    ~DisplayHold();
    DisplayHold(const DisplayHold &) = delete;
    DisplayHold &operator=(const DisplayHold &) = delete;

    // Whether the application will use the X display named by DISPLAY (Qt's platform is xcb).
    static bool applicationUsesX();

    // Connects to `display` (DISPLAY when empty), trying up to `attempts` times while the server
    // closes the connection during its greeting. False, with the reason in error(), when no
    // attempt got in.
    bool take(const QByteArray &display = QByteArray(), int attempts = DefaultAttempts);
    bool isHeld() const { return m_connection != nullptr; }
    int attemptsMade() const { return m_attemptsMade; }
    QByteArray error() const { return m_error; }

private:
    xcb_connection_t *m_connection = nullptr;
    int m_attemptsMade = 0;
    QByteArray m_error;
};

#endif // DISPLAYHOLD_H
