#ifndef SIMSESSION_H
#define SIMSESSION_H

#include "simfault.h"
#include "simframing.h"

#include <QObject>
#include <QPointer>

class SimChannel;
class SimSensor;

// The exchange on one link: cuts requests out of the received bytes, lets the sensor answer
// and writes the replies with the faults the sensor holds for them.
class SimSession : public QObject
{
    Q_OBJECT
public:
    SimSession(SimSensor *sensor, SimChannel *channel, QObject *parent = nullptr);

    void receive(const QByteArray &bytes);

private:
    void answer(const SimFraming::Request &request);
    void schedule(const QByteArray &bytes, const SimFault &fault);

    QPointer<SimSensor> m_sensor;
    SimChannel *m_channel;
    QByteArray m_buffer;
    QByteArray m_held;
    int m_pending = 0; // replies still being written
};

#endif // SIMSESSION_H
