#ifndef LINUXDEVICEWATCHER_H
#define LINUXDEVICEWATCHER_H

#include "devicewatcher.h"

#include <QFileSystemWatcher>
#include <QTimer>

// Device notices on Linux: the device folder's entries (where serial devices appear and
// vanish) are watched by the file system, and the watched port's device file is looked at
// on a timer, since a pseudo-terminal's folder gives no notices.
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

    // How often the watched port's device file is looked at (1000 ms).
    void setPollInterval(int ms) { m_poll.setInterval(ms); }
    int pollInterval() const { return m_poll.interval(); }
    // How many times the watched port has been looked at.
    int pollCount() const { return m_pollCount; }

    QString devicePath(const QString &portName) const;

private:
    void pollWatchedPort();

    QString m_deviceFolder;
    QFileSystemWatcher m_folderWatcher;
    QTimer m_poll;
    QString m_port;
    bool m_portPresent = false;
    int m_pollCount = 0;
};

#endif // LINUXDEVICEWATCHER_H
