#ifndef SIMCHANNEL_H
#define SIMCHANNEL_H

#include <QByteArray>

// One link of the simulated sensor (a TCP connection or the pseudo-terminal).
class SimChannel
{
public:
    virtual ~SimChannel() = default;
    virtual void writeBytes(const QByteArray &bytes) = 0;
    // Ends the link as a pulled cable would; the channel may be gone afterwards.
    virtual void hangUp() = 0;
};

#endif // SIMCHANNEL_H
