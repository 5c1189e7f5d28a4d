#ifndef FUNCTIONSELECTOR_H
#define FUNCTIONSELECTOR_H

#include "catalogue/firmwareprofile.h"
#include "functionsettingswriter.h"
#include "selectorfunction.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"

#include <QJsonObject>
#include <QWidget>

#include <memory>

class EncoderInputSetting;
class FunctionPageNavigation;
class FunctionPinTable;
class FunctionSelectorReactions;
class PluginsManager;

// The function page: a row per safety function with its on/off box and the button that opens
// its page, the pages, and the live wire table of the hard-wired cable. It keeps the
// functions' combinations valid, passes a change in one page on to the others and marks what
// needs a review after a change elsewhere (its reactions). The configuration page loads and
// collects the function settings through it (the setters and getters of its bases).
class FunctionSelector : public QWidget, public FunctionSettingsWriter
{
    Q_OBJECT
public:
    explicit FunctionSelector(QWidget *parent = nullptr);
    ~FunctionSelector() override;

    // The signal of each wire as the table shows it, wire order.
    QStringList pinTexts() const;

    // The pair's model code and its setting definitions, applied in the configuration page's
    // order.
    void applyProfile(const FirmwareProfile &profile);
    // The catalogue told of the master/slave choices, as the response times depend on them;
    // none by default.
    void setCatalogue(PluginsManager *catalogue);

    // Showing a configuration: the setters that run the selector's own reactions.
    void changeMutingEnabled(ProtectionType type, bool on);
    void changeEDM1Enabled(bool on);
    void changeEDM2Enabled(bool on);
    void setReferenceMonitorChecked(bool on);
    void setMasterSlaveChecked(bool on);
    void setEncoderInputSetting(const EncoderInputSetting *setting);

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

private:
    void connectFunctionRows();
    void connectSensingAndProtections();
    void connectPageValues();
    void relayReactions();

    FunctionPinTable *m_pinTable = nullptr;
    std::unique_ptr<FunctionPageNavigation> m_navigation;
    FunctionSelectorReactions *m_reactions = nullptr;
};

#endif // FUNCTIONSELECTOR_H
