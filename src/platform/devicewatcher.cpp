/*
 * Chooses the watcher at compile time: LinuxDeviceWatcher on Linux, NullDeviceWatcher elsewhere.
 */
#include "devicewatcher.h"

#include "linuxdevicewatcher.h"
#include "nulldevicewatcher.h"

DeviceWatcher *DeviceWatcher::create(QObject *parent)
{
#ifdef Q_OS_LINUX
    return new LinuxDeviceWatcher(parent);
#else
    return new NullDeviceWatcher(parent);
#endif
}
