#ifndef NULLDEVICEWATCHER_H
#define NULLDEVICEWATCHER_H

#include "devicewatcher.h"

// For systems without device notices: never reports, and takes every port for present.
class NullDeviceWatcher : public DeviceWatcher
{
    Q_OBJECT
public:
    using DeviceWatcher::DeviceWatcher;

    bool portExists(const QString &portName) const override
    {
        Q_UNUSED(portName)
        return true;
    }
    void watchPort(const QString &portName) override { Q_UNUSED(portName) }
};

#endif // NULLDEVICEWATCHER_H
