#include "runendcause.h"

#include "link/abstractprotocol.h"

#include <QObject>

void RunEndCause::watch(AbstractProtocol *protocol, QObject *context)
{
    if (!protocol || m_watched == protocol)
        return;
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        QObject::disconnect(watch);
    m_watched = protocol;
    m_watches = {
        QObject::connect(protocol, &AbstractProtocol::connectionLost, context,
                         [this] { note(LinkLost); }),
        QObject::connect(protocol, &AbstractProtocol::retryCountError, context,
                         [this] { note(Failure); }),
        QObject::connect(protocol, &AbstractProtocol::behavingStrangeError, context,
                         [this] { note(Failure); }),
        // The sensor refused what was sent: the engine may still repeat it, but the answer
        // was given, and a link that goes down afterwards does not change it.
        QObject::connect(protocol, &AbstractProtocol::errorDetected, context,
                         [this](const QString &error) {
                             if (error == refusal())
                                 note(Failure);
                         }),
    };
}

QString RunEndCause::refusal()
{
    return AbstractProtocolCommand::errorName(AbstractProtocolCommand::StatusError);
}

void RunEndCause::begin()
{
    m_running = true;
    m_cause = None;
}

void RunEndCause::note(Cause cause)
{
    if (m_running && m_cause == None)
        m_cause = cause;
}
