#ifndef SIMREPLY_H
#define SIMREPLY_H

#include "simframing.h"

// One reply of the simulated sensor, kept in its parts so that a fault can replace the
// status wherever the reply's layout puts it.
struct SimReply
{
    bool none = true; // the sensor does not answer
    SimFraming::Kind kind = SimFraming::Safety;
    QByteArray head;
    QByteArray status;
    QByteArray tail;
    bool restarts = false; // the sensor restarts (drops the link) once the reply is out
    int delayMs = 0; // before the first byte, as a paced scan stream has it

    static SimReply make(SimFraming::Kind kind, const QByteArray &head, const QByteArray &status,
                         const QByteArray &tail = QByteArray())
    {
        return SimReply { false, kind, head, status, tail, false, 0 };
    }
    // The record (the part after the status, or before it in a reply without data) grows
    // by recordDelta '0' characters, or loses as many at its end. A changed record keeps its
    // length and differs in its last character (or the one at changeAt): a read-back that
    // is not what was written.
    QByteArray payload(const QByteArray &statusOverride = QByteArray(), int recordDelta = 0,
                       bool changed = false, int changeAt = -1) const
    {
        QByteArray front = head;
        QByteArray back = tail;
        QByteArray &record = back.isEmpty() ? front : back;
        if (recordDelta > 0)
            record.append(QByteArray(recordDelta, '0'));
        else if (recordDelta < 0)
            record.chop(-recordDelta);
        if (changed && !back.isEmpty()) {
            const int at = changeAt >= 0 && changeAt < back.size() ? changeAt : back.size() - 1;
            back[at] = back.at(at) == '0' ? '1' : '0';
        }
        return front + (statusOverride.isEmpty() ? status : statusOverride) + back;
    }
};

#endif // SIMREPLY_H
