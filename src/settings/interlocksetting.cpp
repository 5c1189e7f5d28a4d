/*
 * Holds the interlock values of one protection and turns their codes into display text. Each
 * setter passes the new value through storeIfChanged and emits its signal when that returns true,
 * while init, the copy constructor and the assignment write the members directly and stay silent.
 * The held flags travel with the values in copies, so a mode read from a sensor's record can still
 * be written back with the flags it came with. A new field has to be added to the copy
 * constructor, the assignment and init alike.
 */
#include "interlocksetting.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

InterlockSetting::InterlockSetting(QObject *parent, bool enabled, SRMode startRestartMode,
                                   int delay, bool visible, bool communicationError,
                                   int commErrRestartMode)
    : QObject(parent),
      m_enabled(enabled),
      m_startRestartMode(startRestartMode),
      m_delay(delay),
      m_visible(visible),
      m_communicationError(communicationError),
      m_commErrRestartMode(commErrRestartMode)
{
    registerSettingsMetaTypes();
}

// QObject cannot be copied, so the base is built afresh: the copy has no parent, name or
// connections, and its maker has to see to its lifetime. The held flags are copied as well, as
// they belong to the mode.
InterlockSetting::InterlockSetting(const InterlockSetting &other)
    : QObject(nullptr),
      m_enabled(other.m_enabled),
      m_startRestartMode(other.m_startRestartMode),
      m_delay(other.m_delay),
      m_visible(other.m_visible),
      m_communicationError(other.m_communicationError),
      m_commErrRestartMode(other.m_commErrRestartMode),
      m_heldManualStart(other.m_heldManualStart),
      m_heldManualRestart(other.m_heldManualRestart)
{ }

void InterlockSetting::init()
{
    m_enabled = false;
    m_startRestartMode = StartManualRestartAuto;
    m_delay = 0;
    m_visible = false;
    m_communicationError = false;
    m_commErrRestartMode = 0;
    // -1 marks that no flags are held; without this reset, flags from an earlier read would
    // outlive the mode they were read with.
    m_heldManualStart = -1;
    m_heldManualRestart = -1;
}

InterlockSetting::SRMode InterlockSetting::modeOfFlags(int manualStart, int manualRestart)
{
    if (manualStart == 1 && manualRestart == 1)
        return StartManualRestartManual;
    // An automatic start needs a restart flag of exactly 0: 0/0 gives StartAutoRestartAuto, while
    // 0/1 and 1/0 both end in StartManualRestartAuto. That mode is written as 1/0, so a 0/1 pair
    // has to be kept in the held flags to be written back unchanged.
    return manualStart != 1 && manualRestart == 0 ? StartAutoRestartAuto : StartManualRestartAuto;
}

void InterlockSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void InterlockSetting::setStartRestartMode(SRMode startRestartMode)
{
    if (storeIfChanged(m_startRestartMode, startRestartMode))
        emit startRestartModeChanged(startRestartMode);
}

void InterlockSetting::setDelay(int delay)
{
    if (storeIfChanged(m_delay, delay))
        emit delayChanged(delay);
}

void InterlockSetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

void InterlockSetting::setCommunicationError(bool communicationError)
{
    if (storeIfChanged(m_communicationError, communicationError))
        emit communicationErrorChanged(communicationError);
}

void InterlockSetting::setCommErrRestartMode(int commErrRestartMode)
{
    if (storeIfChanged(m_commErrRestartMode, commErrRestartMode))
        emit commErrRestartModeChanged(commErrRestartMode);
}

QString InterlockSetting::inputSourceText(bool hardwareInput)
{
    return hardwareInput ? tr("Use hardware IO") : tr("Use EtherCAT communication");
}

QString InterlockSetting::startRestartModeText(int mode)
{
    switch (mode) {
    case StartManualRestartAuto:
        //: Start or restart of the interlock: by the operator (Manual) or by itself (Auto).
        return QStringLiteral("%1/%2").arg(tr("Manual"), tr("Auto"));
    case StartManualRestartManual:
        // The single argument fills both places, giving the same word for start and restart.
        return QStringLiteral("%1/%1").arg(tr("Manual"));
    case StartAutoRestartAuto:
        return QStringLiteral("%1/%1").arg(tr("Auto"));
    default:
        // A code outside SRMode gives empty text.
        return QString();
    }
}

QString InterlockSetting::delayText(int code)
{
    // The code counts from zero, so 0 shows as 1 second and 4 as 5.
    return QStringLiteral("%1 [%2]").arg(code + 1).arg(tr("sec"));
}

QString InterlockSetting::sectionLabel()
{
    return tr("Interlock settings");
}

QString InterlockSetting::startRestartLabel()
{
    return tr("Start / Restart setting");
}

QString InterlockSetting::delayLabel()
{
    return tr("Delay");
}

QString InterlockSetting::independentCommErrorLabel()
{
    return tr("Independent setting for master/slave communication error");
}

QString InterlockSetting::resetSignalLabel()
{
    //: %1 names the input signal, as printed on the sensor's cable.
    return tr("%1 signal").arg(QStringLiteral("Reset/RES_REQ"));
}

InterlockSetting &InterlockSetting::operator=(const InterlockSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_startRestartMode = other.m_startRestartMode;
    m_delay = other.m_delay;
    m_visible = other.m_visible;
    m_communicationError = other.m_communicationError;
    m_commErrRestartMode = other.m_commErrRestartMode;
    m_heldManualStart = other.m_heldManualStart;
    m_heldManualRestart = other.m_heldManualRestart;
    return *this;
}
