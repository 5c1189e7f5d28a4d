/*
 * Turns received bytes into requests and queues the sensor's replies as timed pieces. Bytes enter
 * through receive(), answer() pairs a valid request with its fault and reply, schedule() cuts the
 * result into the outbox and writeNext() drains it to the channel. A non-empty outbox also means
 * that a write is under way, which schedule() and restartAfterReply() rely on.
 */
#include "simsession.h"

#include "simchannel.h"
#include "simsensor.h"

#include <QTimer>

SimSession::SimSession(SimSensor *sensor, SimChannel *channel, QObject *parent)
    : QObject(parent), m_sensor(sensor), m_channel(channel)
{ }

SimSession::~SimSession()
{
    // Gives back the pieces that will never be written, so the sensor's count of due pieces stays
    // balanced.
    if (m_sensor)
        m_sensor->notePiecesDue(-m_outbox.size());
}

void SimSession::receive(const QByteArray &bytes)
{
    if (m_sensor)
        m_sensor->noteReceived(bytes.size());
    m_buffer.append(bytes);
    // Answering can end in this session's deletion; the guard stops the loop before it touches a
    // dead object.
    const QPointer<SimSession> self(this);
    const QList<SimFraming::Request> requests = SimFraming::cut(m_buffer);
    for (const SimFraming::Request &request : requests) {
        if (!self)
            return;
        answer(request);
    }
}

void SimSession::answer(const SimFraming::Request &request)
{
    if (!m_sensor)
        return;
    if (!request.valid) {
        m_sensor->noteInvalidRequest();
        return;
    }
    if (!m_outbox.isEmpty())
        m_sensor->noteOverlappingRequest();
    // Taken first: a sensor falling silent at this request does not act on it.
    const SimFault fault = m_sensor->takeFault(request.payload);
    if (fault.mute)
        m_sensor->mute();
    // The sensor handles the request before drop and silent are looked at, so it reaches the
    // sensor even when no reply leaves.
    const SimReply reply = fault.refuse ? m_sensor->refuse(request.kind, request.payload)
                                        : m_sensor->respond(request.kind, request.payload);
    if (fault.drop) {
        m_channel->hangUp();
        return;
    }
    if (reply.none || fault.silent)
        return;
    const SimFraming::CrcMode crc = fault.wrongCrc ? SimFraming::WrongCrc
        : fault.lowerCaseCrc                       ? SimFraming::LowerCaseCrc
                                                   : SimFraming::GoodCrc;
    const QByteArray bytes = fault.stray
        + SimFraming::build(reply.kind,
                            reply.payload(fault.status, fault.recordDelta, fault.change,
                                          fault.changeAt),
                            crc, fault.lengthDelta);
    // Held bytes go out in front of the next scheduled reply, under that reply's delay and
    // cutting.
    if (fault.hold) {
        m_held += bytes;
        return;
    }
    SimFault paced = fault;
    // The longer delay wins, they do not add up: 50 and 200 give 200.
    paced.delayMs = qMax(fault.delayMs, reply.delayMs);
    schedule(m_held + bytes, paced);
    m_held.clear();
    if (reply.restarts && fault.status.isEmpty())
        restartAfterReply();
}

void SimSession::restartAfterReply()
{
    // A restarting sensor answers first; the link goes once the reply has left.
    m_restartPending = true;
    // An unpaused reply has drained before the flag was set, so the timer starts here; otherwise
    // writeNext() starts it once the queue is empty.
    if (m_outbox.isEmpty())
        QTimer::singleShot(RestartGapMs, this, [this] { m_channel->hangUp(); });
}

void SimSession::schedule(const QByteArray &bytes, const SimFault &fault)
{
    const bool idle = m_outbox.isEmpty();
    const int pieces = qBound(1, fault.pieces, qMax(1, bytes.size()));
    // Rounded up, the last piece taking the rest: 10 bytes in 4 pieces leave as 3, 3, 3 and 1.
    const int size = (bytes.size() + pieces - 1) / pieces;
    for (int i = 0; i < pieces; ++i) {
        m_outbox.enqueue({ bytes.mid(i * size, i == pieces - 1 ? -1 : size),
                           i == 0 ? fault.delayMs : fault.pieceGapMs });
    }
    if (m_sensor)
        m_sensor->notePiecesDue(pieces);
    // With older pieces queued, a timer is already pending and will reach the new ones.
    if (idle)
        writeNext();
}

void SimSession::writeNext()
{
    while (!m_outbox.isEmpty()) {
        if (m_outbox.head().pauseMs > 0) {
            QTimer::singleShot(m_outbox.head().pauseMs, this, [this] {
                // The piece stays queued during its pause; zeroing the pause lets the next pass
                // write it.
                m_outbox.head().pauseMs = 0;
                writeNext();
            });
            return;
        }
        const QByteArray piece = m_outbox.dequeue().bytes;
        if (m_sensor) {
            m_sensor->notePiecesDue(-1);
            m_sensor->noteWritten(piece.size());
        }
        m_channel->writeBytes(piece);
    }
    if (m_restartPending)
        QTimer::singleShot(RestartGapMs, this, [this] { m_channel->hangUp(); });
}
