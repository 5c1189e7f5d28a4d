#ifndef DEVICEWATCHER_H
#define DEVICEWATCHER_H

#include <QObject>
#include <QString>

// Tells when serial devices come or go, and whether a port's device is still present, so that
// an unplugged sensor is noticed even before its link reports a failure.
class DeviceWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the port's device is present: a port name ("ttyUSB0") names a device under
    // /dev, a path names itself.
    virtual bool portExists(const QString &portName) const = 0;
    // Also reports the coming and going of this port's device, wherever it lives (a
    // pseudo-terminal is no listed serial device); an empty name stops it.
    virtual void watchPort(const QString &portName) = 0;

Q_SIGNALS:
    void devicesChanged();
};

#endif // DEVICEWATCHER_H
