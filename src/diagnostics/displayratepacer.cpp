/*
 * Turns requests into due() signals at screen pace: request() measures from the last signal and
 * either runs at once or starts a single timer.
 */
#include "diagnostics/displayratepacer.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int displayFrameInterval()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 0;
    // 60 Hz gives 17 ms; no screen or a rate under 1 gives 16.
    return rate >= 1 ? qBound(1, qRound(1000 / rate), 1000) : 16;
}
} // namespace

DisplayRatePacer::DisplayRatePacer(QObject *parent)
    : QObject(parent), m_frameInterval(displayFrameInterval())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DisplayRatePacer::run);
}

void DisplayRatePacer::request()
{
    if (m_timer.isActive())
        return;
    // Before the first due a full frame counts as passed. With 17 ms frames, a request 5 ms after
    // a due waits 12.
    const qint64 since = m_sinceDue.isValid() ? m_sinceDue.elapsed() : m_frameInterval;
    if (since >= m_frameInterval)
        run();
    else
        m_timer.start(int(m_frameInterval - since));
}

void DisplayRatePacer::flush()
{
    if (m_timer.isActive())
        run();
}

void DisplayRatePacer::run()
{
    m_timer.stop();
    // Restarted before the signal, so a slot that requests again is timed from this due.
    m_sinceDue.start();
    emit due();
}
