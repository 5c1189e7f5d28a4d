#ifndef FUNCTIONSELECTOR_H
#define FUNCTIONSELECTOR_H

#include "catalogue/firmwareprofile.h"
#include "functioncombinationrules.h"
#include "settings/areasequencedestination.h"
#include "settings/encoderpatternsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"

#include <memory>
#include <QMap>
#include <QVector>
#include <QWidget>

class AreaSequenceSettingWidget;
class EDMSettingWidget;
class EncoderInputSetting;
class EncoderInputSettingWidget;
class InterlockSettingWidget;
class MasterSlaveSettingWidget;
class MutingSettingWidget;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class ReferenceMonitorSettingWidget;
class SensingSettingWidget;
class WireConnectionDialog;

using ProtectionType = int;

// The function page: a row per safety function with its on/off box and the button that opens
// its page, the pages, and the live wire table of the hard-wired cable. It keeps the
// functions' combinations valid, passes a change in one page on to the others, marks what
// needs a review after a change elsewhere, and is how the configuration page loads and
// collects the function settings.
class FunctionSelector : public QWidget
{
    Q_OBJECT
public:
    // The review marks.
    enum FunctionType { SensingReview = 0x01, InterlockReview = 0x04, AreaSequenceReview = 0x20 };
    Q_DECLARE_FLAGS(FuncTypes, FunctionType)

    explicit FunctionSelector(QWidget *parent = nullptr);
    ~FunctionSelector() override;

    SensingSettingWidget *sensingPage() const { return m_sensing; }
    EDMSettingWidget *edmPage() const { return m_edm; }
    InterlockSettingWidget *interlockPage() const { return m_interlock; }
    ReferenceMonitorSettingWidget *referencePage() const { return m_reference; }
    MutingSettingWidget *mutingPage() const { return m_muting; }
    AreaSequenceSettingWidget *areaSequencePage() const { return m_areaSequence; }
    MasterSlaveSettingWidget *masterSlavePage() const { return m_masterSlave; }
    EncoderInputSettingWidget *encoderPage() const { return m_encoder; }
    bool changeState() const { return m_changed; }
    bool isSlave() const { return m_slave; }
    // The signal of each wire as the table shows it, wire order.
    QStringList pinTexts() const;

    // The pair's model code and its setting definitions, applied in the configuration page's
    // order.
    void applyProfile(const FirmwareProfile &profile);

    // Showing a configuration.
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
    void updateAuxiliaryOutput(ProtectionType type);
    void setMutingChecked(bool on, bool isBlocked = false);
    void setEachMutingChecked(ProtectionType type, bool on);
    void changeMutingEnabled(ProtectionType type, bool on);
    void setMutingInputSequence(ProtectionType type, int index);
    void setMutingInputInterval(ProtectionType type, int index);
    void setMaximumMutingPeriod(ProtectionType type, int index);
    void setMaximumOverridePeriod(ProtectionType type, int index);
    void setMutingHWChecked(const QList<bool> &checks);
    void setEDMChecked(bool on, bool isBlocked = false);
    void changeEDM1Enabled(bool on);
    void changeEDM2Enabled(bool on);
    void setEDMOnDelay(ProtectionType type, int index);
    void setEDMOffDelay(ProtectionType type, int index);
    void setReferenceMonitorChecked(bool on);
    void setReferenceMonitorTolerance(int millimetres);
    void setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    void setMasterSlaveChecked(bool on);
    void setSlaveCount(int count);
    void setCurrentDevice(int device);
    void setOwnOutputsUsed(bool used);
    void setSendSlaveOssdChecked(bool on);
    void setVNCompatibleModeChecked(bool on);
    void setEncoderInputSetting(const EncoderInputSetting *setting);
    void update4PatternSetting();
    void setAreaSequenceChecked(bool on);
    void setAreaSequenceSetting(const QVector<AreaSequenceDestination> &sequence);
    void setAreaComments(const QStringList &comments);

    // Definitions and steps.
    void applySensingModel(const QJsonObject &sensing);
    void applyEdmModel(const QJsonObject &edm);
    void applyReferenceMonitorModel(const QJsonObject &referenceMonitor);
    void applyEncoderInputModel(const QJsonObject &encoderInput);
    void applyMasterSlaveModel(const QJsonObject &masterSlave);
    void applyInterlockModel(const QJsonObject &interlock);
    void applyMutingModel(const QJsonObject &muting);
    void applyInvalidCombinationModel(const QJsonObject &functionSelector);
    void applyAreaSequenceModel(const QJsonObject &areaSequence);
    void setFunctionButtonsVisible(bool visible);
    void setSensingButtonChecked(bool checked);
    void resetHighlightColors();
    void setChangeState(bool changed) { m_changed = changed; }
    void closeEncoderCalculator();

    // Collecting the configuration.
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

signals:
    void selectorMinDetWidthChanged(int index);
    void selectorActiveAreaChanged(int count);
    void selectorDualProtectEnabled(bool on);
    void selectorAreaInpDelayChanged(int index);
    void selectorLaserOffChecked(bool on);
    void selectorAreaSwitchingInputModeChanged(SensingSetting::InputModeType type);
    void updateMutingEnable();
    void selectorMutEnabled(ProtectionType type, bool on);
    void selectorInterlock2Enabled(bool on);
    void selectorEdm1Enabled(bool on);
    void selectorEdm2Enabled(bool on);
    void selectorEdm1OnDelayChanged(int index);
    void selectorEdm1OffDelayChanged(int index);
    void selectorEdm2OnDelayChanged(int index);
    void selectorEdm2OffDelayChanged(int index);
    void selectorRefMoniEnabled(bool on);
    void selectorToleranceChanged(int millimetres);
    void selectorResponseTimeChanged(ReferenceMonitorSetting::ResponseTimeType type);
    void selectorAreaSequenceEnabled(bool on);
    void selectorMasterSlaveEnabled(bool on);
    void selectorCurrentDeviceChanged(int device);
    void selectorSlaveCountChanged(int count);
    void selectorSlaveOutputUsed(bool used);
    void selectorTransmitSlaveOSSDChanged(bool on);
    void selectorVNCompatibleModeChanged(bool on);
    void selectorEncInputEnabled(bool on);
    void selectorPulse1Changed(int value);
    void selectorPulse2Changed(int value);
    void selectorErrToleranceChanged(int value);
    void pinAssignChanged();
    void auxOutputChanged();

public slots:
    void updateFunctionCombination();
    void editingAreaCountNotifi(int count);
    void editFinishedAreaCountNotifi(int count);
    void pinAssignTableChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void edmSettingChecked(bool on);
    void interlockSettingChecked(bool on);
    void mutingSettingChecked(bool on);
    void showReferenceMonitorCaution(bool on);
    void areaSequenceSettingChecked(bool on);
    void showMasterSlaveCaution(bool on);
    void masterSlaveCheckChanged(bool on);
    void encoderInputSettingChecked(bool on);
    void dualProtectionEnabled(bool on);
    void setSelectorCurrentDevice(int device);
    void slaveOutputsUsed(bool used);
    void changeVNCompatibleMode(bool on);
    void areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type);
    void updateEncoderSequence();
    void showAuxiliaryOutputWarning();

private:
    enum Page {
        SensingPage,
        EdmPage,
        InterlockPage,
        ReferencePage,
        MutingPage,
        AreaSequencePage,
        MasterSlavePage,
        EncoderPage,
        NonePage
    };

    void buildForm();
    void buildButtonColumn();
    void buildPageStack();
    void buildPinTable();
    void retranslate();
    void connectPages();
    void connectFunctionButtons();
    void connectSensingAndProtections();
    void connectPageValues();
    void createPinTable();
    void switchToPage(Page page, QCheckBox *reviewedBox);
    void switchToTitle();
    void setFunctionButton(QToolButton *button, bool on);
    void leaveFunction(QCheckBox *box, bool on);
    void disableBox(QCheckBox *box);
    void clearHighlight(QCheckBox *box);
    void verifyFunctionTypeChange(FuncTypes flags);
    void markChanged() { m_changed = true; }
    void markChangedAndPin();
    FunctionCombinationRules::State combinationState() const;
    void setBoxAllowed(QCheckBox *box, bool allowed);
    void updateAuxiliaryOutputs();
    void updateAuxiliaryOutputChoices(int index, bool withPageInputs);
    bool interlockUsedFor(int index) const;
    bool mutingUsedFor(int index) const;
    void updateEncoderCombination();
    QList<int> encoderAreaList() const;

    SensingSettingWidget *m_sensing = nullptr;
    EDMSettingWidget *m_edm = nullptr;
    InterlockSettingWidget *m_interlock = nullptr;
    ReferenceMonitorSettingWidget *m_reference = nullptr;
    MutingSettingWidget *m_muting = nullptr;
    AreaSequenceSettingWidget *m_areaSequence = nullptr;
    MasterSlaveSettingWidget *m_masterSlave = nullptr;
    EncoderInputSettingWidget *m_encoder = nullptr;

    QWidget *m_functionButtonWidget = nullptr;
    QFrame *m_sensingFrame = nullptr;
    QLabel *m_sensingLabel = nullptr;
    QCheckBox *m_edmCheck = nullptr;
    QWidget *m_interlockWidget = nullptr;
    QCheckBox *m_interlockCheck = nullptr;
    QFrame *m_interlockFlame = nullptr;
    QLabel *m_interlockLabel = nullptr;
    QCheckBox *m_referenceCheck = nullptr;
    QWidget *m_mutingWidget = nullptr;
    QCheckBox *m_mutingCheck = nullptr;
    QFrame *m_mutingFlame = nullptr;
    QLabel *m_mutingLabel = nullptr;
    QCheckBox *m_areaSequenceCheck = nullptr;
    QCheckBox *m_masterSlaveCheck = nullptr;
    QCheckBox *m_encoderCheck = nullptr;
    QToolButton *m_buttons[NonePage] = {};
    QButtonGroup *m_buttonGroup = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_noneLabel = nullptr;
    QTableWidget *m_pinTable = nullptr;
    QMap<int, QTableWidgetItem *> m_pinItems;
    std::unique_ptr<WireConnectionDialog> m_wireDialog;

    FirmwareProfile m_profile;
    FunctionCombinationRules::Flags m_flags;
    int m_savedCurrentDevice = 0;
    bool m_savedOwnOutputsUsed = true;
    bool m_savedTransmitSlaveOssd = false;
    bool m_savedVNCompatibleMode = false;
    bool m_slave = false;
    bool m_changed = false;
    int m_model = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FunctionSelector::FuncTypes)

#endif // FUNCTIONSELECTOR_H
