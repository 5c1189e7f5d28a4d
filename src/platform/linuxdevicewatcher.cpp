/*
 * Turns file-system notices into devicesChanged. A change in the device folder is passed on
 * unfiltered, while a change in a port's folder elsewhere goes through lookAtWatchedPort, which
 * compares the port's presence with the one recorded last and reports only a difference.
 */
#include "linuxdevicewatcher.h"

#include <QDir>
#include <QFileInfo>

LinuxDeviceWatcher::LinuxDeviceWatcher(QObject *parent, const QString &deviceFolder)
    : DeviceWatcher(parent), m_deviceFolder(deviceFolder)
{
    m_folderWatcher.addPath(m_deviceFolder);
    connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &DeviceWatcher::devicesChanged);
    connect(&m_portFolderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &LinuxDeviceWatcher::lookAtWatchedPort);
}

QString LinuxDeviceWatcher::devicePath(const QString &portName) const
{
    // With the folder /dev, "ttyS0" becomes "/dev/ttyS0", while "/dev/pts/3" stays as it is.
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
    const QStringList watched = m_portFolderWatcher.directories();
    // Qt prints a warning when asked to remove an empty list.
    if (!watched.isEmpty())
        m_portFolderWatcher.removePaths(watched);
    if (portName.isEmpty())
        return;
    // A port in the device folder is told by that folder's notices already.
    const QString folder = QFileInfo(devicePath(portName)).absolutePath();
    if (QDir(folder) != QDir(m_deviceFolder))
        m_portFolderWatcher.addPath(folder);
}

void LinuxDeviceWatcher::lookAtWatchedPort()
{
    ++m_lookCount;
    const bool present = portExists(m_port);
    // Other entries of the folder come and go too; they leave the port's presence as it was.
    if (present == m_portPresent)
        return;
    m_portPresent = present;
    emit devicesChanged();
}
