#ifndef SERIALPORTLISTING_H
#define SERIALPORTLISTING_H

#include "serialmakerids.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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

// The system's ports (QSerialPortInfo) described by the configured maker IDs, then the
// configured sensor device paths; the system enumerated once per turn of the event loop
// (ListingOfTurn).
SerialPortList listSerialPorts();
// Ports without a name are left out; a hardware ID holding a maker ID (case-sensitive) gives
// the family's fixed description, any other port keeps its own.
SerialPortList listSerialPorts(const SerialPortEnumerator &enumerator, const SerialMakerIds &ids);
// As above, followed by each present device of sensorDevicePaths that the enumerator did not
// list, named by its path and described as the sensor family's device. A path with a blank is
// left out: the connection form cuts the port name at the first blank.
SerialPortList listSerialPorts(const SerialPortEnumerator &enumerator, const SerialMakerIds &ids,
                               const QStringList &sensorDevicePaths);
// Devices the system does not list as serial ports but that are the sensor's (the simulated
// sensor's pseudo-terminal): the paths in the environment variable VAROLAN_SENSOR_DEVICES
// (separated by ':'), then those of the string list "SensorDevices" in the per-user settings
// store.
QStringList configuredSensorDevicePaths();
SerialPortEnumerator systemSerialPortEnumerator();

#endif // SERIALPORTLISTING_H
