/*
 * Keeps the state of a master and slave coupling and supplies the texts shown for it. Values come
 * in through the constructor, the setters, init() or assignment; of these only setters emit, and
 * only those whose value has a change signal. The text functions are static, so a caller can label
 * a row without holding a setting.
 */
#include "masterslavesetting.h"

#include "storeifchanged.h"

MasterSlaveSetting::MasterSlaveSetting(QObject *parent, bool enabled, int slaveCount,
                                       int currentDevice, bool slaveOutputsUsed,
                                       bool slaveCountEnabled, bool sendSlaveOssd,
                                       bool vnCompatibleModeEnabled)
    : QObject(parent),
      m_enabled(enabled),
      m_slaveCount(slaveCount),
      m_currentDevice(currentDevice),
      m_slaveOutputsUsed(slaveOutputsUsed),
      m_slaveCountEnabled(slaveCountEnabled),
      m_sendSlaveOssd(sendSlaveOssd),
      m_vnCompatibleModeEnabled(vnCompatibleModeEnabled)
{ }

// Device 0 is the master and has no number; any other index is shown as it is, so 2 gives "Slave
// 2" before translation.
QString MasterSlaveSetting::deviceName(int device)
{
    return device == 0 ? tr("Master") : tr("Slave %1").arg(device);
}

// Restores the constructor's default values, not the ones a caller passed to it. Connected views
// must read them again afterwards.
void MasterSlaveSetting::init()
{
    m_enabled = false;
    m_slaveCount = 1;
    m_currentDevice = 0;
    m_slaveOutputsUsed = true;
    m_slaveCountEnabled = true;
    m_sendSlaveOssd = false;
    m_vnCompatibleModeEnabled = false;
}

void MasterSlaveSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void MasterSlaveSetting::setSlaveCount(int slaveCount)
{
    if (storeIfChanged(m_slaveCount, slaveCount))
        emit slaveCountChanged(slaveCount);
}

void MasterSlaveSetting::setCurrentDevice(int currentDevice)
{
    if (storeIfChanged(m_currentDevice, currentDevice))
        emit currentDeviceChanged(currentDevice);
}

void MasterSlaveSetting::setSlaveOutputsUsed(bool slaveOutputsUsed)
{
    if (storeIfChanged(m_slaveOutputsUsed, slaveOutputsUsed))
        emit slaveOutputsUsedChanged(slaveOutputsUsed);
}

void MasterSlaveSetting::setSlaveCountEnabled(bool slaveCountEnabled)
{
    if (storeIfChanged(m_slaveCountEnabled, slaveCountEnabled))
        emit slaveCountEnabledChanged(slaveCountEnabled);
}

// No signal exists for this flag, so code that shows it has to ask again after a change.
// slaveOssdTransmitted() combines it with m_enabled.
void MasterSlaveSetting::setSendSlaveOssd(bool sendSlaveOssd)
{
    m_sendSlaveOssd = sendSlaveOssd;
}

// Stored without a signal too, and not a Q_PROPERTY.
void MasterSlaveSetting::setVNCompatibleModeEnabled(bool enabled)
{
    m_vnCompatibleModeEnabled = enabled;
}

QString MasterSlaveSetting::sectionLabel()
{
    return tr("Master slave settings");
}

QString MasterSlaveSetting::currentDeviceLabel()
{
    return tr("Current device");
}

QString MasterSlaveSetting::slaveCountLabel()
{
    return tr("Slave count");
}

QString MasterSlaveSetting::useSlaveOutputsLabel()
{
    return tr("Use slave outputs");
}

QString MasterSlaveSetting::compatibilityModeLabel()
{
    return tr("Compatibility Mode");
}

QString MasterSlaveSetting::transmitSlaveOutputLabel()
{
    return tr("Transmit slave's output state to master");
}

// QObject's own assignment is disabled, hence the copy field by field. A field added to the class
// must be added here as well, or the target keeps its old value.
MasterSlaveSetting &MasterSlaveSetting::operator=(const MasterSlaveSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_slaveCount = other.m_slaveCount;
    m_currentDevice = other.m_currentDevice;
    m_slaveOutputsUsed = other.m_slaveOutputsUsed;
    m_slaveCountEnabled = other.m_slaveCountEnabled;
    m_sendSlaveOssd = other.m_sendSlaveOssd;
    m_vnCompatibleModeEnabled = other.m_vnCompatibleModeEnabled;
    return *this;
}
