#ifndef SERIALPORTLISTING_H
#define SERIALPORTLISTING_H

#include "serialmakerids.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// One present serial port as the system reports it.
struct SerialDeviceInfo
{
    QString portName;
    QString description;
    bool hasUsbIds = false;
    quint16 vendorId = 0;
    quint16 productId = 0;

    // "USB\VID_xxxx&PID_xxxx" with upper-case digits for a USB device, else empty.
    QString hardwareId() const;
};

using SerialPortEnumerator = std::function<QList<SerialDeviceInfo>()>;
// (port name, description) in the order the system lists the ports.
using SerialPortList = QList<QPair<QString, QString>>;

// The system's ports (QSerialPortInfo) described by the configured maker IDs.
SerialPortList listSerialPorts();
// Ports without a name are left out; a hardware ID holding a maker ID (case-sensitive) gives
// the family's fixed description, any other port keeps its own.
SerialPortList listSerialPorts(const SerialPortEnumerator &enumerator, const SerialMakerIds &ids);
SerialPortEnumerator systemSerialPortEnumerator();

#endif // SERIALPORTLISTING_H
