#include "simpty.h"

#include "simsensor.h"
#include "simsession.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimPty::SimPty(SimSensor *sensor, QObject *parent)
    : QObject(parent)
    , m_sensor(sensor)
{
}

SimPty::~SimPty()
{
    close();
    for (int slave : qAsConst(m_hungUpSlaves))
        ::close(slave);
}

bool SimPty::open()
{
    close();
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_master = m_slave = -1;
        return false;
    }
    // Raw both ways: no echo, no line editing, no translation of line feeds.
    termios mode {};
    ::tcgetattr(m_slave, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(m_slave, TCSANOW, &mode);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QString::fromLocal8Bit(name);
    m_session = new SimSession(m_sensor, this, this);
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &SimPty::onReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &SimPty::flushPending);
    return true;
}

void SimPty::close()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    m_readNotifier = m_writeNotifier = nullptr;
    delete m_session;
    m_session = nullptr;
    // As in hangUp: the application's port may still be open on this terminal (a fresh one
    // opened for a reconnect, the old link closed after). Were that port its last holder, its
    // close would free the terminal's number before the port removes its lock file, and
    // another process handed the number would find it locked.
    keepSlaveOpen();
    closeDevice();
}

void SimPty::keepSlaveOpen()
{
    if (m_slave >= 0)
        m_hungUpSlaves.append(m_slave);
    m_slave = -1;
}

void SimPty::closeDevice()
{
    m_pending.clear();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_master = m_slave = -1;
}

void SimPty::onReadable()
{
    char chunk[4096];
    QByteArray bytes;
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    if (!bytes.isEmpty() && m_session)
        m_session->receive(bytes);
}

void SimPty::writeBytes(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    m_pending.append(bytes);
    flushPending();
}

qint64 SimPty::writeNow(const QByteArray &bytes)
{
    const int master = m_master;
    return master < 0 ? -1 : ::write(master, bytes.constData(), size_t(bytes.size()));
}

bool SimPty::waitForDelivery(int timeoutMs)
{
    if (m_slave < 0)
        return false;
    pollfd slave {m_slave, POLLIN, 0};
    return ::poll(&slave, 1, timeoutMs) > 0 && (slave.revents & POLLIN);
}

void SimPty::flushPending()
{
    while (!m_pending.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n <= 0)
            break;
        m_pending.remove(0, int(n));
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

void SimPty::unplug()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    m_readNotifier = m_writeNotifier = nullptr;
    delete m_session;
    m_session = nullptr;
    // As in hangUp: our slave side stays open until this object goes, so that the terminal's
    // number is not handed to another process while the application's lock file still names it.
    keepSlaveOpen();
    closeDevice();
}

void SimPty::hangUp()
{
    // The session that asked is still on the stack: reopen once it has returned, or once a
    // restarting sensor takes links again.
    QTimer::singleShot(m_sensor ? m_sensor->offlineRemainingMs() : 0, this, [this] {
        if (!isOpen() && open())
            emit reopened(m_path);
    });
    if (m_readNotifier)
        m_readNotifier->setEnabled(false);
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
    // Closing the master hangs the application's port up; our slave side stays open. The
    // terminal's number is freed when its last side closes, and a serial port closes its
    // device before it removes its lock file for that number: another process could get
    // the number in between and find it locked.
    keepSlaveOpen();
    closeDevice();
}
