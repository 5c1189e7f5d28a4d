#ifndef SENSINGCOMMONSETTINGWIDGET_H
#define SENSINGCOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class WidgetManager;

// The "Sensing settings" group: minimum detection width, area input mode, active areas, area
// input delay and laser off mode. The active-area maximum follows from how many area inputs the
// loaded configuration's other functions leave free.
class SensingCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit SensingCommonSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;

    // The maximum of the active areas for an input mode (0 pair, 1 fixed) under the loaded
    // dependencies; 0 for another mode.
    int activeAreaMaximum(int inputMode) const;
    // How many area inputs a fixed-mode count of areas takes.
    static int fixedModeInputCount(int areas);
    int inputMode() const { return m_inputMode; }

signals:
    void languageChanged(QString language);
    void actualAreaInpDelayChanged(int index);
    void activeAreaCountEditing(int count);
    void activeAreaCountEditFinished(int count);
    void laserOffCheckToggled(bool state);

public slots:
    void setLanguage(QString language);
    void setAreaInputDelayEnabled(bool enabled);
    void setWarnActiveAreasActivated(bool activated);
    void setMinDetectWidth(int value);
    void setInputDelay(int index);
    void setDefinedArea(int value, bool blockSignal);
    void setLaserOffMode(bool state);
    void setInputFixedModeEnabled(bool enabled);
    void setInputModeType(int type);
    void setActualActiveAreaMaximum();
    void inputPairToggled(bool checked);
    void inputFixedToggled(bool checked);
    void areaCountEditingNotifi(int value);
    void areaCountEditFinishedNotifi();
    void updateLaserOffModeText(bool state, bool blockSignal);
    void setActualMinDetectWidth(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void fillDelayItems();
    void updateInputCountDisplay();
    void activeAreaCountSettled();

    QGroupBox *m_group = nullptr;
    QWidget *m_minDetectWidthWidget = nullptr;
    QLabel *m_minDetectWidthLabel = nullptr;
    QLabel *m_maxProtectDistLabel = nullptr;
    QGroupBox *m_inputModeGroup = nullptr;
    QRadioButton *m_pairButton = nullptr;
    QRadioButton *m_fixedButton = nullptr;
    QWidget *m_fixedDetailWidget = nullptr;
    QLabel *m_inputCountText = nullptr;
    QLabel *m_inputCount = nullptr;
    QLabel *m_highCountText = nullptr;
    QLabel *m_highCount = nullptr;
    QWidget *m_activeAreaWidget = nullptr;
    QLabel *m_areaLabel = nullptr;
    QSpinBox *m_areaSpinBox = nullptr;
    QLabel *m_warnActiveAreasLabel = nullptr;
    QWidget *m_areaInputWidget = nullptr;
    QLabel *m_areaInputLabel = nullptr;
    QComboBox *m_areaInputDelay = nullptr;
    QCheckBox *m_laserOffCheckBox = nullptr;
    WidgetManager *m_minDetectWidthManager = nullptr;

    int m_savedDelayIndex = 0;
    int m_activeAreaCount = 1;
    bool m_edmUsed = false;
    bool m_dualProtection = false;
    bool m_encoderUsed = false;
    bool m_mutingUsed = false;
    bool m_encoderAreaLimit = false;
    int m_inputMode = 0;
    // The EtherCAT models choose their areas elsewhere.
    bool m_areasChosenElsewhere = false;
};

#endif // SENSINGCOMMONSETTINGWIDGET_H
