#ifndef LISTINGOFTURN_H
#define LISTINGOFTURN_H

#include "serialportlisting.h"

#include <QObject>

#include <functional>

// Enumerates the system's serial ports once per turn of the event loop: whoever asks within one
// turn (the welcome page and the tool bar's form as the window first shows, or both after a
// device event) shares one enumeration, which takes a while; a later turn (a Rescan)
// enumerates anew. Asked on another thread than the application's, it enumerates every time.
class ListingOfTurn : public QObject
{
    Q_OBJECT
public:
    explicit ListingOfTurn(SerialPortEnumerator enumerate, QObject *parent = nullptr);

    QList<SerialDeviceInfo> take();

private:
    SerialPortEnumerator m_enumerate;
    QList<SerialDeviceInfo> m_taken;
    bool m_valid = false;
};

#endif // LISTINGOFTURN_H
