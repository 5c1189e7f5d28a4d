#ifndef MONITORCONFIGURATIONWATCH_H
#define MONITORCONFIGURATIONWATCH_H

#include <QObject>
#include <QPointer>

class SafetySensor;

// Whether the configuration the monitor page read last is still the sensor's. A sensor takes
// a new configuration only in setting mode, so a read stays true from its success until the
// link changes, the sensor enters setting mode, something is written to it, or another read
// rewrites the areas the page shows. Another visit of the monitor then need not read it again.
class MonitorConfigurationWatch : public QObject
{
    Q_OBJECT
public:
    explicit MonitorConfigurationWatch(QObject *parent = nullptr);

    // Watches this sensor; what was read from another is forgotten.
    void watch(SafetySensor *sensor);
    // The page's own read starts: its success makes the configuration current.
    void expectRead();
    // The read ended without handing a configuration over (error, cancel).
    void readAbandoned();
    bool isCurrent() const { return m_current; }
    void forget();

private:
    void readStarted();
    void readSucceeded();

    QPointer<SafetySensor> m_sensor;
    bool m_readExpected = false;
    bool m_current = false;
};

#endif // MONITORCONFIGURATIONWATCH_H
