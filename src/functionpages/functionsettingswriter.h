#ifndef FUNCTIONSETTINGSWRITER_H
#define FUNCTIONSETTINGSWRITER_H

#include "functionsettingsreader.h"
#include "masterslavememory.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensortypeinformation.h"

#include <QStringList>

#include <functional>

// Shows a configuration in the function page: the setters through which the configuration page
// loads the function settings into the rows and pages. Ticking a box here runs its function's
// handler as a click would, unless the setter blocks it; "changed" setters count as an edit.
class FunctionSettingsWriter : public FunctionSettingsReader
{
public:
    void setChangeState(bool changed) { m_changed = changed; }
    // What the selector's reactions to a user's change share with the setters.
    void markChanged() { m_changed = true; }
    void markChangedAndPin();
    // The wire table must follow a change: tells whoever the owner set to listen.
    void pinsChanged();
    void setPinsChangedHandler(std::function<void()> handler);
    void setSlave(bool slave) { m_slave = slave; }
    MasterSlaveMemory &masterSlaveMemory() { return m_masterSlaveMemory; }
    // Only the model is kept.
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);

    void setMinDetectWidth(int index);
    void setAreaInputDelay(int index);
    void setLaserOffMode(bool on);
    void setUpsideDownConfig(bool on);
    void resetDualProtect(bool dual);
    void setContamiWarningValue(int value);
    void setAreaSwitchingInputModeType(SensingSetting::InputModeType type);
    void setAuxiliaryOutput1(int value);
    void setAuxiliaryOutput2(int value);
    void setDefinedArea(int count, bool blockSignal = false);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    void setInterlockChecked(bool on, bool isBlocked = false);
    void changeInterlockEnabled(ProtectionType type, bool on);
    void setCommunicationError(ProtectionType type, bool on);
    void setStartRestartMode(ProtectionType type, int mode);
    void setInterlockDelay(ProtectionType type, int index);
    void setCommErrRestartMode(ProtectionType type, int mode);
    void setInterlockHWChecked(const QList<bool> &checks);
    // The choices of auxiliary output 1 (type 0) or 2 (type 1) after an interlock or muting
    // change of that protection.
    void updateAuxiliaryOutput(ProtectionType type);
    void updateAuxiliaryOutputs();
    void setMutingChecked(bool on, bool isBlocked = false);
    void setEachMutingChecked(ProtectionType type, bool on);
    void setMutingInputSequence(ProtectionType type, int index);
    void setMutingInputInterval(ProtectionType type, int index);
    void setMaximumMutingPeriod(ProtectionType type, int index);
    void setMaximumOverridePeriod(ProtectionType type, int index);
    void setMutingHWChecked(const QList<bool> &checks);
    void setEDMChecked(bool on, bool isBlocked = false);
    void setEDMOnDelay(ProtectionType type, int index);
    void setEDMOffDelay(ProtectionType type, int index);
    void setReferenceMonitorTolerance(int millimetres);
    void setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    void setSlaveCount(int count);
    void setCurrentDevice(int device);
    void setOwnOutputsUsed(bool used);
    void setSendSlaveOssdChecked(bool on);
    void setVNCompatibleModeChecked(bool on);
    void update4PatternSetting();
    void setAreaSequenceChecked(bool on);
    void setAreaSequenceSetting(const QVector<AreaSequenceDestination> &sequence);
    void setAreaComments(const QStringList &comments);
    void closeEncoderCalculator();

protected:
    FunctionSettingsWriter() = default;
    ~FunctionSettingsWriter() = default;

    // With the page inputs, a protection counts for an output only where its page also has it
    // on (RTV: its hardware input); a new model definition refreshes without them.
    void updateAuxiliaryOutputChoices(int index, bool withPageInputs);

    MasterSlaveMemory m_masterSlaveMemory;

private:
    std::function<void()> m_pinsChanged;
};

#endif // FUNCTIONSETTINGSWRITER_H
