#ifndef SENSORSESSION_H
#define SENSORSESSION_H

#include "sensorpairs.h"
#include "simlink.h"

#include "protocol/safetysensor.h"

#include <QScopedPointer>

// A sensor object linked to a simulated sensor of one pair, its protocol chosen and the others
// detached as the main window does after the version read. Reply time-outs are shortened, and
// reads go without the catalogue's pause between requests.
class SensorSession
{
public:
    SensorSession(const SensorPair &pair, SimLink::Kind kind, const SensorProtocolTable &table,
                  const SimFixture &fixture = SimFixture::withDefaults());
    ~SensorSession();

    // Opens the link, attaches it and selects the pair; false with the reason in failure().
    bool open();
    QString failure() const { return m_link.failure(); }
    // Waits until the active protocol and the "#" protocol have nothing queued or awaited.
    bool settle(int timeoutMs = 10000);
    // As settle(), and then until nothing is in flight on the link either: what the sensor
    // logged is all there is to count.
    bool quiesce(int timeoutMs = 10000);
    // Shortens every reply time-out of the sensor's protocols.
    void setReplyTimeout(int ms);

    SafetySensor &sensor() { return *m_sensor; }
    // Destroys the sensor object while its link stays, as the program does when it closes.
    void destroySensor() { m_sensor.reset(); }
    SimSensor *sim() const { return m_link.sensor(); }
    SimLink &link() { return m_link; }
    const SensorPair &pair() const { return m_pair; }
    QList<QByteArray> requests() const { return m_link.sensor()->requests(); }
    // How many of the requests since the sensor opened start with the text.
    int requestCount(const QByteArray &start) const;

private:
    SensorPair m_pair;
    SimLink m_link;
    QScopedPointer<SafetySensor> m_sensor;
};

#endif // SENSORSESSION_H
