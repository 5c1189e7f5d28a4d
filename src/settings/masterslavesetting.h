#ifndef MASTERSLAVESETTING_H
#define MASTERSLAVESETTING_H

#include <QObject>
#include <QString>

// Coupling of several sensors as one master and its slaves.
class MasterSlaveSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int slaveCount READ slaveCount WRITE setSlaveCount NOTIFY slaveCountChanged)
    Q_PROPERTY(
        int currentDevice READ currentDevice WRITE setCurrentDevice NOTIFY currentDeviceChanged)
    Q_PROPERTY(bool slaveOutputsUsed READ slaveOutputsUsed WRITE setSlaveOutputsUsed NOTIFY
                   slaveOutputsUsedChanged)
    Q_PROPERTY(bool slaveCountEnabled READ slaveCountEnabled WRITE setSlaveCountEnabled NOTIFY
                   slaveCountEnabledChanged)

public:
    explicit MasterSlaveSetting(QObject *parent = nullptr, bool enabled = false, int slaveCount = 1,
                                int currentDevice = 0, bool slaveOutputsUsed = true,
                                bool slaveCountEnabled = true, bool sendSlaveOssd = false,
                                bool vnCompatibleModeEnabled = false);

    bool enabled() const { return m_enabled; }
    int slaveCount() const { return m_slaveCount; }
    // 0 is the master, n is slave n.
    int currentDevice() const { return m_currentDevice; }
    bool slaveOutputsUsed() const { return m_slaveOutputsUsed; }
    bool slaveCountEnabled() const { return m_slaveCountEnabled; }
    bool sendSlaveOssd() const { return m_sendSlaveOssd; }
    bool vnCompatibleModeEnabled() const { return m_vnCompatibleModeEnabled; }
    bool isMaster() const { return m_currentDevice == 0; }
    // Slaves send their output states to the master: the coupling is on and the flag set. A
    // coupling that is off keeps the flag for when it is switched on again.
    bool slaveOssdTransmitted() const { return m_enabled && m_sendSlaveOssd; }

    static QString deviceName(int device);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString currentDeviceLabel();
    static QString slaveCountLabel();
    static QString useSlaveOutputsLabel();
    static QString compatibilityModeLabel();
    static QString transmitSlaveOutputLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    MasterSlaveSetting &operator=(const MasterSlaveSetting &other);

signals:
    void enabledChanged(bool enabled);
    void slaveCountChanged(int slaveCount);
    void currentDeviceChanged(int currentDevice);
    void slaveOutputsUsedChanged(bool slaveOutputsUsed);
    void slaveCountEnabledChanged(bool slaveCountEnabled);

public slots:
    void init();
    void setEnabled(bool enabled);
    void setSlaveCount(int slaveCount);
    void setCurrentDevice(int currentDevice);
    void setSlaveOutputsUsed(bool slaveOutputsUsed);
    void setSlaveCountEnabled(bool slaveCountEnabled);
    void setSendSlaveOssd(bool sendSlaveOssd);
    void setVNCompatibleModeEnabled(bool enabled);

private:
    bool m_enabled;
    int m_slaveCount;
    int m_currentDevice;
    bool m_slaveOutputsUsed;
    bool m_slaveCountEnabled;
    bool m_sendSlaveOssd;
    bool m_vnCompatibleModeEnabled;
};

#endif // MASTERSLAVESETTING_H
