#ifndef SOCKETSCLOSED_H
#define SOCKETSCLOSED_H

#include <QAbstractSocket>
#include <QObject>

// Every socket the owner holds has seen its end, and none is connecting: no late disconnect or
// new link is on its way. A test waits for this after a close, rather than for a time.
inline bool socketsClosed(const QObject &owner)
{
    for (const QAbstractSocket *socket : owner.findChildren<QAbstractSocket *>()) {
        if (socket->state() != QAbstractSocket::UnconnectedState)
            return false;
    }
    return true;
}

#endif // SOCKETSCLOSED_H
