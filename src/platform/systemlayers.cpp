/*
 * Chooses at compile time which device watcher and taskbar indicator the program gets: the Linux
 * ones on Linux, the null ones elsewhere. Callers see only the base types, so each platform branch
 * must define both aliases.
 */
#include "systemlayers.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include "linuxdevicewatcher.h"
#include "linuxtaskbarindicator.h"
using SystemDeviceWatcher = LinuxDeviceWatcher;
using SystemTaskbarIndicator = LinuxTaskbarIndicator;
#else
#include "nulldevicewatcher.h"
#include "nulltaskbarindicator.h"
using SystemDeviceWatcher = NullDeviceWatcher;
using SystemTaskbarIndicator = NullTaskbarIndicator;
#endif

DeviceWatcher *SystemLayers::createDeviceWatcher(QObject *parent)
{
    return new SystemDeviceWatcher(parent);
}

TaskbarIndicator *SystemLayers::createTaskbarIndicator(QWidget *window)
{
    return new SystemTaskbarIndicator(window);
}
