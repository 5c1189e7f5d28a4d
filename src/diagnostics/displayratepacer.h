#ifndef DISPLAYRATEPACER_H
#define DISPLAYRATEPACER_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Lets a view fed at the sensor's rate show what it was given at most once a display frame: a
// request after a quiet frame is due at once, the requests that follow within the frame are
// gathered into one at the frame's end. A sensor can answer far faster than a screen shows.
class DisplayRatePacer : public QObject
{
    Q_OBJECT
public:
    explicit DisplayRatePacer(QObject *parent = nullptr);

    // Shortest time between two dues; one frame of the primary screen by default. 0 makes
    // every request due at once.
    void setFrameInterval(int ms) { m_frameInterval = qMax(0, ms); }
    int frameInterval() const { return m_frameInterval; }

    void request();
    // A gathered request becomes due now; nothing when none waits.
    void flush();
    // A gathered request is dropped.
    void cancel() { m_timer.stop(); }
    bool isPending() const { return m_timer.isActive(); }

Q_SIGNALS:
    void due();

private:
    void run();

    int m_frameInterval;
    QTimer m_timer;
    QElapsedTimer m_sinceDue;
};

#endif // DISPLAYRATEPACER_H
