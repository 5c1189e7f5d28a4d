#ifndef LINUXDEVICEWATCHER_H
#define LINUXDEVICEWATCHER_H

#include "devicewatcher.h"

#include <QFileSystemWatcher>

// Device notices on Linux: the device folder's entries (where serial devices appear and
// vanish) are watched by the file system, and so is the folder of the watched port's device
// where it lives elsewhere (a pseudo-terminal under /dev/pts, a link under /dev/serial): the
// port is looked at when its folder changes, never on a clock.
class LinuxDeviceWatcher : public DeviceWatcher
{
    Q_OBJECT
public:
    // The folder is /dev unless a test gives its own.
    explicit LinuxDeviceWatcher(QObject *parent = nullptr,
                                const QString &deviceFolder = QStringLiteral("/dev"));

    bool portExists(const QString &portName) const override;
    void watchPort(const QString &portName) override;
    QString watchedPort() const { return m_port; }

    // How many times the watched port has been looked at after a change of its folder.
    int lookCount() const { return m_lookCount; }

    QString devicePath(const QString &portName) const;

private:
    void lookAtWatchedPort();

    QString m_deviceFolder;
    QFileSystemWatcher m_folderWatcher;
    // The watched port's folder when it is not the device folder.
    QFileSystemWatcher m_portFolderWatcher;
    QString m_port;
    bool m_portPresent = false;
    int m_lookCount = 0;
};

#endif // LINUXDEVICEWATCHER_H
