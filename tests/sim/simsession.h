#ifndef SIMSESSION_H
#define SIMSESSION_H

#include "simfault.h"
#include "simframing.h"

#include <QObject>
#include <QPointer>
#include <QQueue>

class SimChannel;
class SimSensor;

// The exchange on one link: cuts requests out of the received bytes, lets the sensor answer
// and writes the replies with the faults the sensor holds for them.
class SimSession : public QObject
{
    Q_OBJECT
public:
    SimSession(SimSensor *sensor, SimChannel *channel, QObject *parent = nullptr);
    ~SimSession() override;

    void receive(const QByteArray &bytes);

private:
    void answer(const SimFraming::Request &request);
    void schedule(const QByteArray &bytes, const SimFault &fault);
    void writeNext();
    void restartAfterReply();

    // Between a restarting sensor's last reply and the end of its link.
    static constexpr int RestartGapMs = 20;
    bool m_restartPending = false;

    struct Piece
    {
        QByteArray bytes;
        int pauseMs; // after the piece before it
    };

    QPointer<SimSensor> m_sensor;
    SimChannel *m_channel;
    QByteArray m_buffer;
    QByteArray m_held;
    // Reply pieces not yet written, in order: a reply never overtakes or tears one that is
    // still being written, as a sensor's replies leave one after the other.
    QQueue<Piece> m_outbox;
};

#endif // SIMSESSION_H
