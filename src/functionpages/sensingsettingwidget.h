#ifndef SENSINGSETTINGWIDGET_H
#define SENSINGSETTINGWIDGET_H

#include "settings/sensingsetting.h"

#include <QJsonObject>
#include <QWidget>

class AuxiliaryOutputForm;
class ContaminationWarningForm;
class FirmwareProfile;
class OperationModeForm;
class QVBoxLayout;
class SensingGroupForm;
class SensorDisplayForm;

// The sensing page of the function selector: the sensing group it shares with the function
// setting window (detection width, area input mode and active areas, area input delay, laser
// off), then operation mode, LCD orientation, auxiliary outputs and contamination warning. Which
// controls show, and the choices of the width and the auxiliary outputs, come from the
// catalogue's "sensing" definition of the model. The page keeps no settings object: the function
// selector loads and reads it.
class SensingSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SensingSettingWidget(QWidget *parent = nullptr);

    // The "sensing" member of the profile's setting edition model.
    void applyProfile(const FirmwareProfile &profile);
    void applyDefinition(const QJsonObject &sensing);
    void updateAuxOutput1Choices(bool interlockUsed, bool mutingUsed, bool blockSignals);
    void updateAuxOutput2Choices(bool interlockUsed, bool mutingUsed, bool blockSignals);
    void setAuxiliaryOutputEnabled(bool enabled);

    int definedArea() const;
    int minDetectWidth() const;
    int auxOutput1() const;
    int auxOutput2() const;
    QString auxOutput1CurrentText() const;
    QString auxOutput2CurrentText() const;
    bool isDualProtectionChecked() const;
    // The model's catalogue offers auxiliary output 1.
    bool hasAuxiliaryOutput() const;
    SensingSetting::InputModeType inputModeType() const;
    bool isLaserOffChecked() const;
    bool isUpsideDownChecked() const;
    int areaInputDelayIndex() const;
    int contamiWarningIndex() const;

signals:
    void laserOffCheckToggled(bool state);
    void upsideDownCheckToggled(bool state);
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);
    void actualMinDetWidthChanged(int index);
    void activeAreaCountEditing(int count);
    void activeAreaCountEditFinished(int count);
    void actualAreaInpDelayChanged(int index);
    void actualDualProtectSelected(bool value);
    void languageChanged(QString language);
    void actualInputModeTypeChanged(SensingSetting::InputModeType inputModeType);
    void auxSettingReseted();

public slots:
    void setEncoderInput(bool check);
    void setLaserOffMode(bool state);
    void setUpsideDownConfig(bool state);
    void setMinDetectWidth(int value);
    void setAuxOutput1(int value);
    void setAuxOutput2(int value);
    void setInputDelay(int value);
    void setAreaInputDelayEnabled(bool value);
    void setLanguage(QString language);
    void setDefinedArea(int value, bool blockSignal = false);
    void setWarnActiveAreasActivated(bool value);
    void setWarnOperationModeActivated(bool value);
    void resetDualProtection(bool dualProtect);
    void setDualProtectionBlockChecked(bool dualProtect);
    void setDualProtectionEnabled(bool value);
    void setInputFixedMoeEnabled(bool value);
    bool isDualProtection() const;
    void applyEdmUse(bool value);
    void applyDualProtectUse(bool value);
    void applyMutingUse(bool value);
    void applyWarnOutputUse(bool value);
    void setContamiWarningValue(int value);
    void setInputModeType(SensingSetting::InputModeType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void connectSensingGroup();
    void buildOutputGroups(QVBoxLayout *pageLayout);

    SensingGroupForm *m_sensing = nullptr;

    OperationModeForm *m_operationMode = nullptr;
    SensorDisplayForm *m_display = nullptr;
    AuxiliaryOutputForm *m_auxOutputs = nullptr;
    ContaminationWarningForm *m_contamination = nullptr;
};

#endif // SENSINGSETTINGWIDGET_H
