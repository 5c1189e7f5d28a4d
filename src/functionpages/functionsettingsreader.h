#ifndef FUNCTIONSETTINGSREADER_H
#define FUNCTIONSETTINGSREADER_H

#include "functioncombinationrules.h"
#include "functionpagestack.h"
#include "functionpintexts.h"
#include "settings/areasequencedestination.h"
#include "settings/encoderpatternsetting.h"
#include "settings/sensingsetting.h"

#include <QList>
#include <QVector>

class FunctionRowColumn;

using ProtectionType = int;

// The configuration as the function page holds it, read from its function rows and pages: what
// the configuration page collects, and what the combination rules and the wire table look at.
// Reading changes nothing.
class FunctionSettingsReader
{
public:
    SensingSettingWidget *sensingPage() const { return m_pages->sensing(); }
    EDMSettingWidget *edmPage() const { return m_pages->edm(); }
    InterlockSettingWidget *interlockPage() const { return m_pages->interlock(); }
    ReferenceMonitorSettingWidget *referencePage() const { return m_pages->reference(); }
    MutingSettingWidget *mutingPage() const { return m_pages->muting(); }
    AreaSequenceSettingWidget *areaSequencePage() const { return m_pages->areaSequence(); }
    MasterSlaveSettingWidget *masterSlavePage() const { return m_pages->masterSlave(); }
    EncoderInputSettingWidget *encoderPage() const { return m_pages->encoder(); }
    // Whether the user edited anything since the flag was last cleared.
    bool changeState() const { return m_changed; }
    // The chosen current device is a slave.
    bool isSlave() const { return m_slave; }

    bool isLaserOffChecked() const;
    bool isUpsideDownChecked() const;
    SensingSetting::InputModeType inputModeType() const;
    bool isDualProtection() const;
    bool isDualProtectionChecked() const;
    int definedArea() const;
    int minDetectWidth() const;
    int areaInputDelayIndex() const;
    int contamiWarningIndex() const;
    int auxiliaryOutput1() const;
    int auxiliaryOutput2() const;
    bool isEDMChecked(ProtectionType type) const;
    int edmOnDelayIndex(ProtectionType type) const;
    int edmOffDelayIndex(ProtectionType type) const;
    bool isReferenceMonitorChecked() const;
    int referenceMonitorTolerance() const;
    int referenceResponseTime() const;
    bool isInterlockChecked() const;
    bool isInterlockProtectionChecked(ProtectionType type) const;
    int startRestartMode(ProtectionType type) const;
    int commErrRestartMode(ProtectionType type) const;
    int interlockDelayIndex(ProtectionType type) const;
    bool isCommunicationErrorChecked(ProtectionType type) const;
    QList<bool> interlockHWChecked() const;
    bool isMutingChecked() const;
    bool isMutingFunctionChecked(ProtectionType type) const;
    int mutingInputSequence(ProtectionType type) const;
    int mutingInputInterval(ProtectionType type) const;
    int maximumMutingPeriod(ProtectionType type) const;
    int maximumOverridePeriod(ProtectionType type) const;
    QList<bool> mutingHWChecked() const;
    bool isMasterSlaveChecked() const;
    int currentDevice() const;
    int slaveCount() const;
    bool isUseOssdOutputs() const;
    bool isSendSlaveOssdChecked() const;
    bool isVNCompatibleModeChecked() const;
    bool isAreaSequenceChecked() const;
    QVector<AreaSequenceDestination> areaSequenceSetting() const;
    bool isAllAreaSequenceAssigned() const;
    bool isEncoderInputChecked() const;
    QVector<EncoderPatternSetting> encoderPatternSettings() const;
    QList<int> encoderPulses() const;
    int errorTolerance() const;
    int errorTolerance34() const;
    bool isInputEChecked() const;
    bool isEncoderHWInputChecked() const;
    bool isEncoderInput34Checked() const;
    int encoderPatternCount() const;
    int rightSideEncoder() const;
    int inputCombination3() const;
    int inputCombination4() const;
    int baseLine() const;
    bool hasDuplicateEncoderArea() const;
    bool hasEncoderPattern() const;
    bool hasAssignedEncoderArea() const;
    bool isEncoder34InputSame() const;
    int encoderSpeedDeadBand() const;

    // The controls the combination rules look at.
    FunctionCombinationRules::State combinationState() const;
    // Every area the encoder patterns use, once each, ascending.
    QList<int> encoderAreaList() const;

protected:
    FunctionSettingsReader() = default;
    ~FunctionSettingsReader() = default;
    FunctionSettingsReader(const FunctionSettingsReader &) = delete;
    FunctionSettingsReader &operator=(const FunctionSettingsReader &) = delete;

    // The controls the wire table's texts follow.
    FunctionPinTexts::Controls pinControls() const;
    // Whether interlock (muting) protects the output of protection `index`.
    bool interlockUsedFor(int index) const;
    bool mutingUsedFor(int index) const;

    // Set once by the owner, which builds them.
    FunctionRowColumn *m_rows = nullptr;
    FunctionPageStack *m_pages = nullptr;
    // The sensor model the pages show (SensorTypeInformation::SensorModel), -1 until known.
    int m_model = -1;
    bool m_slave = false;
    bool m_changed = false;
};

#endif // FUNCTIONSETTINGSREADER_H
