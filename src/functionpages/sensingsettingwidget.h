#ifndef SENSINGSETTINGWIDGET_H
#define SENSINGSETTINGWIDGET_H

#include "activearealimits.h"
#include "settings/sensingsetting.h"

#include <QJsonObject>
#include <QWidget>

class FirmwareProfile;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class WidgetManager;

// The sensing page of the function selector: detection width, area input mode and active
// areas, area input delay, laser off, operation mode, LCD orientation, auxiliary outputs and
// contamination warning. Which controls show, and the choices of the width and the auxiliary
// outputs, come from the catalogue's "sensing" definition of the model. The page keeps no
// settings object: the function selector loads and reads it.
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
    bool hasAuxiliaryOutput() const { return m_auxOutput1Visible; }
    SensingSetting::InputModeType inputModeType() const { return m_inputModeType; }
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
    void activeAreaMaxChanged();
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
    bool isDualProtection() const { return m_inputUse.dualProtection; }
    void applyEdmUse(bool value);
    void applyDualProtectUse(bool value);
    void applyMutingUse(bool value);
    void applyWarnOutputUse(bool value);
    void setContamiWarningValue(int value);
    void setInputModeType(SensingSetting::InputModeType type);
    void inputPairToggled(bool value);
    void inputFixedToggled(bool value);
    void areaCountEditingNotifi(int value);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setActualMinDetectWidth(int value);
    void updateLaserOffModeText(bool state, bool blockSignal = false);
    void updateUpsidedownText(bool state, bool blockSignal = false);
    void setActualActiveAreaMaximum();
    void areaCountEditFinishedNotifi();

private:
    struct AuxOutput
    {
        WidgetManager *editor = nullptr;
        QJsonObject definition;
        QWidget *row = nullptr;
        QLabel *label = nullptr;
    };

    void buildForm();
    void buildSensingGroup();
    void buildOutputGroups(QVBoxLayout *pageLayout);
    void retranslate();
    void updateAuxOutputChoices(int output, bool interlockUsed, bool mutingUsed, bool blockSignals);
    void buildMinWidthEditor(const QJsonObject &definition);
    void takeAreaCount(int count);
    void takeInputModeType(SensingSetting::InputModeType type);
    void updateInputSignalCounts();

    WidgetManager *m_minWidthEditor = nullptr;
    AuxOutput m_aux[2];
    QJsonObject m_lcdDefinition;
    bool m_auxOutput1Visible = false;
    ActiveAreaLimits::InputUse m_inputUse;
    int m_definedAreaCount = 1;
    SensingSetting::InputModeType m_inputModeType = SensingSetting::PairInputMode;

    QGroupBox *m_sensingGroup = nullptr;
    QWidget *m_minWidthWidget = nullptr;
    QWidget *m_minDetectWidthRow = nullptr;
    QLabel *m_minDetectWidthLabel = nullptr;
    QLabel *m_maxProtectDist = nullptr;
    QGroupBox *m_inputFixedGroup = nullptr;
    QRadioButton *m_inputPair = nullptr;
    QRadioButton *m_inputFixed = nullptr;
    QWidget *m_inputFixedDetail = nullptr;
    QLabel *m_inputCountText = nullptr;
    QLabel *m_inputCount = nullptr;
    QLabel *m_highCountText = nullptr;
    QLabel *m_highCount = nullptr;
    QWidget *m_activeAreaWidget = nullptr;
    QLabel *m_areaLabel = nullptr;
    QSpinBox *m_areaDefinedCount = nullptr;
    QLabel *m_warnActiveAreas = nullptr;
    QWidget *m_areaInputWidget = nullptr;
    QLabel *m_areaInputDelayLabel = nullptr;
    QComboBox *m_areaInputDelay = nullptr;
    QCheckBox *m_laserOff = nullptr;
    QGroupBox *m_operationModeGroup = nullptr;
    QRadioButton *m_warningOutput = nullptr;
    QRadioButton *m_dualProtectOutput = nullptr;
    QLabel *m_warnOperationMode = nullptr;
    QGroupBox *m_nanoSegGroup = nullptr;
    QCheckBox *m_upsideDown = nullptr;
    QGroupBox *m_auxOutputGroup = nullptr;
    QGroupBox *m_contamiWarningGroup = nullptr;
    QLabel *m_contamiWarningLabel = nullptr;
    QComboBox *m_contamiWarning = nullptr;
};

#endif // SENSINGSETTINGWIDGET_H
