#include "linuxdevicewatcher.h"

#include <QFileInfo>

namespace {
constexpr int DevicePollInterval = 1000;
} // namespace

LinuxDeviceWatcher::LinuxDeviceWatcher(QObject *parent, const QString &deviceFolder)
    : DeviceWatcher(parent), m_deviceFolder(deviceFolder)
{
    m_folderWatcher.addPath(m_deviceFolder);
    connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &DeviceWatcher::devicesChanged);
    m_poll.setInterval(DevicePollInterval);
    connect(&m_poll, &QTimer::timeout, this, &LinuxDeviceWatcher::pollWatchedPort);
}

QString LinuxDeviceWatcher::devicePath(const QString &portName) const
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return m_deviceFolder + QLatin1Char('/') + portName;
}

bool LinuxDeviceWatcher::portExists(const QString &portName) const
{
    return !portName.isEmpty() && QFileInfo::exists(devicePath(portName));
}

void LinuxDeviceWatcher::watchPort(const QString &portName)
{
    m_port = portName;
    m_portPresent = portExists(portName);
    if (portName.isEmpty())
        m_poll.stop();
    else
        m_poll.start();
}

void LinuxDeviceWatcher::pollWatchedPort()
{
    ++m_pollCount;
    const bool present = portExists(m_port);
    if (present == m_portPresent)
        return;
    m_portPresent = present;
    emit devicesChanged();
}
