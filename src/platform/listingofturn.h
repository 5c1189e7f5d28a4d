#ifndef LISTINGOFTURN_H
#define LISTINGOFTURN_H

#include "serialportlisting.h"

#include <QObject>

#include <functional>

// Lists the serial ports once per turn of the event loop: whoever asks within one turn (the
// welcome page and the tool bar's form as the window first shows, or both after a device
// event) shares one listing of the system, which takes a while; a later turn (a Rescan) lists
// anew. Asked on another thread than the application's, it lists every time.
class ListingOfTurn : public QObject
{
    Q_OBJECT
public:
    explicit ListingOfTurn(std::function<SerialPortList()> list, QObject *parent = nullptr);

    SerialPortList take();

private:
    std::function<SerialPortList()> m_list;
    SerialPortList m_taken;
    bool m_valid = false;
};

#endif // LISTINGOFTURN_H
