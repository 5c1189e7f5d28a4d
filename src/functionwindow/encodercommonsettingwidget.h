#ifndef ENCODERCOMMONSETTINGWIDGET_H
#define ENCODERCOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QJsonObject>
#include <QPointer>

class EncoderCommonFSoESettingWidget;
class EncoderCommonZEBSettingWidget;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TabWidgetV2;
class WidgetManager;

// The "Encoder input" sub-tab of the encoder tab: where the switching velocity comes from, the
// use of the hardware inputs, the four-encoder vehicle (width and right-side pair), and the
// panels of the sensor's own encoders (ZEB) and of the FSoE velocities. Its rules keep only the
// combinations a configuration can have editable.
class EncoderCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderCommonSettingWidget(QWidget *parent = nullptr);
    ~EncoderCommonSettingWidget() override;

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &encoderInput) override;

    EncoderCommonZEBSettingWidget *zebPanel() const;
    EncoderCommonFSoESettingWidget *fsoePanel() const;
    // The area switching selector; null while the catalogue describes none it knows.
    WidgetManager *areaSwitchingSelector() const;
    // The selector's value, 0 without a selector.
    int areaSwitchType() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    QWidget *buildInputSettingRow();
    QGroupBox *buildFourEncoderGroup();
    void retranslateUi();
    void rebuildSelectorChoices();
    void applyEnableRules();

    QJsonObject m_definition;
    QPointer<WidgetManager> m_selector;
    bool m_interlockOnHardware = false;
    bool m_staticSensorVelocity = false;
    // While a configuration is loaded the rules enable and disable, but force no value: what
    // was read stays as it was unless the user changes what it depends on.
    bool m_loading = false;
    QPointer<EncoderCommonZEBSettingWidget> m_zebPanel;
    QPointer<EncoderCommonFSoESettingWidget> m_fsoePanel;

    QPointer<QGroupBox> m_inputSettingsGroupBox;
    QPointer<QLabel> m_warningLabel;
    QPointer<QWidget> m_areaInputSettingWidget;
    QPointer<QLabel> m_areaInputLabel;
    QPointer<QWidget> m_areaSwitchWidget;
    QPointer<QFrame> m_splitLine;
    QPointer<QWidget> m_hardwareInputSettingWidget;
    QPointer<QCheckBox> m_hardwareInput;
    QPointer<QGroupBox> m_use4Input;
    QPointer<QGroupBox> m_agvGroup;
    QPointer<QSpinBox> m_agvSpinBox;
    QPointer<QGroupBox> m_rightSideGroup;
    QPointer<QRadioButton> m_rightSide12;
    QPointer<QRadioButton> m_rightSide34;
    QPointer<TabWidgetV2> m_tabs;
};

#endif // ENCODERCOMMONSETTINGWIDGET_H
