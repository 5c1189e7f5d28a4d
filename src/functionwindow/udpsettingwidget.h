/*
 * Declares a settings page that exchanges its values with a SafetySensorSettings object through
 * load and save, and takes a JSON model through applyDefinition. Its controls are held as plain
 * pointers, and two signals pass mode information to listeners.
 */
#ifndef UDPSETTINGWIDGET_H
#define UDPSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

// Forward declarations are enough here because these types are used only as pointers; a source
// file that dereferences one must include its full header.
class AddressLineEdit;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStateMachine;
class WidgetManager;

// The UDP measurement-data output: on/off, mode, data type, target address, port and cycle.
class UDPSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit UDPSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

signals:
    void communicationModeChanged(int mode);
    // The mode the configuration held when the address's state machine started was the
    // target mode.
    void targetModeHeldAtStart();

protected:
    void changeEvent(QEvent *event) override;

private:
    void modeClicked(int id);
    void groupToggled(bool checked);
    void resetTarget();
    void retranslate();

    // These pointers are null until assigned. The class declares no destructor, so what they refer
    // to has to be freed elsewhere, in Qt normally by the parent object.
    QGroupBox *m_udpGroup = nullptr;
    QGroupBox *m_dataTypeGroup = nullptr;
    QRadioButton *m_onRequest = nullptr;
    QRadioButton *m_targetMode = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QWidget *m_ipWidget = nullptr;
    QWidget *m_cycleWidget = nullptr;
    QLabel *m_ipTitle = nullptr;
    QLabel *m_gatewayTitle = nullptr;
    QLabel *m_portTitle = nullptr;
    QLabel *m_cycleTitle = nullptr;
    AddressLineEdit *m_ipAddress = nullptr;
    AddressLineEdit *m_gateway = nullptr;
    QSpinBox *m_port = nullptr;
    QSpinBox *m_cycle = nullptr;
    WidgetManager *m_dataTypeManager = nullptr;
    QStateMachine *m_machine = nullptr;
};

#endif // UDPSETTINGWIDGET_H
