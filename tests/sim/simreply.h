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

    static SimReply make(SimFraming::Kind kind, const QByteArray &head, const QByteArray &status,
                         const QByteArray &tail = QByteArray())
    {
        return SimReply{false, kind, head, status, tail};
    }
    QByteArray payload(const QByteArray &statusOverride = QByteArray()) const
    {
        return head + (statusOverride.isEmpty() ? status : statusOverride) + tail;
    }
};

#endif // SIMREPLY_H
