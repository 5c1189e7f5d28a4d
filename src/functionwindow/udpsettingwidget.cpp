/*
 * Edits the UDP communication setting: on or off, data type, mode, target address, port and cycle.
 * The widgets are built in code, except the data type control, which applyDefinition() creates
 * from the catalogue and which may therefore be absent. A small state machine follows the two mode
 * buttons and enables the address block only in target mode. Clicks by the user go through
 * modeClicked(), while load() sets the buttons directly and so leaves the target alone.
 */
#include "udpsettingwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/addresslineedit.h"
#include "settingfields/cataloguecontrol.h"
#include "settingfields/widgetmanager.h"
#include "settings/fieldbounds.h"
#include "settings/safetysensorsettings.h"
#include "settings/udpcommunicationsetting.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QState>
#include <QStateMachine>
#include <QVBoxLayout>

namespace {
// The address shown at the start and put back by resetTarget().
const char udpDefaultAddress[] = "192.168.0.10";
}

UDPSettingWidget::UDPSettingWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_udpGroup = new QGroupBox(this);
    m_udpGroup->setObjectName(QStringLiteral("udpGroupBox"));
    m_udpGroup->setCheckable(true);
    m_udpGroup->setChecked(false);
    QFont bold = m_udpGroup->font();
    bold.setBold(true);
    m_udpGroup->setFont(bold);
    outer->addWidget(m_udpGroup);
    outer->addStretch();
    auto *groupLayout = new QVBoxLayout(m_udpGroup);

    m_dataTypeGroup = new QGroupBox(m_udpGroup);
    m_dataTypeGroup->setObjectName(QStringLiteral("dataTypeGroup"));
    // The layout installs itself on the group box, which then owns it, so no pointer is kept.
    new QVBoxLayout(m_dataTypeGroup);
    groupLayout->addWidget(m_dataTypeGroup);

    auto *modeRow = new QHBoxLayout;
    groupLayout->addLayout(modeRow);
    auto *radios = new QVBoxLayout;
    m_onRequest = new QRadioButton(m_udpGroup);
    m_onRequest->setObjectName(QStringLiteral("onrequest"));
    m_targetMode = new QRadioButton(m_udpGroup);
    m_targetMode->setObjectName(QStringLiteral("targetmode"));
    radios->addWidget(m_onRequest);
    radios->addWidget(m_targetMode);
    radios->addStretch();
    modeRow->addLayout(radios);
    m_modeGroup = new QButtonGroup(this);
    // The button ids are the mode values themselves, which lets save() cast checkedId() straight
    // to a mode.
    m_modeGroup->addButton(m_onRequest, UdpCommunicationSetting::OnRequestMode);
    m_modeGroup->addButton(m_targetMode, UdpCommunicationSetting::TargetMode);

    auto *column = new QVBoxLayout;
    modeRow->addLayout(column, 1);
    m_ipWidget = new QWidget(m_udpGroup);
    m_ipWidget->setObjectName(QStringLiteral("ipWidget"));
    auto *ipForm = new QFormLayout(m_ipWidget);
    m_ipTitle = new QLabel(m_ipWidget);
    m_ipAddress = new AddressLineEdit(m_ipWidget);
    m_ipAddress->setObjectName(QStringLiteral("ipaddress"));
    m_ipAddress->setText(QLatin1String(udpDefaultAddress));
    m_gatewayTitle = new QLabel(m_ipWidget);
    m_gateway = new AddressLineEdit(m_ipWidget);
    m_gateway->setObjectName(QStringLiteral("gateway"));
    m_gateway->setText(QStringLiteral("0.0.0.0"));
    m_portTitle = new QLabel(m_ipWidget);
    m_port = new QSpinBox(m_ipWidget);
    m_port->setObjectName(QStringLiteral("port"));
    // The range goes in before the value: a new QSpinBox only reaches 99 and would cut a larger
    // port number down to that.
    const FieldBounds::Bounds port = FieldBounds::of(FieldBounds::UdpPort);
    m_port->setRange(port.minimum, port.maximum);
    m_port->setValue(UdpCommunicationSetting::DefaultPortNumber);
    ipForm->addRow(m_ipTitle, m_ipAddress);
    ipForm->addRow(m_gatewayTitle, m_gateway);
    ipForm->addRow(m_portTitle, m_port);
    // The UDP setting's gateway is not edited here.
    m_gatewayTitle->hide();
    m_gateway->hide();
    column->addWidget(m_ipWidget);

    m_cycleWidget = new QWidget(m_udpGroup);
    m_cycleWidget->setObjectName(QStringLiteral("cycleWidget"));
    auto *cycleForm = new QFormLayout(m_cycleWidget);
    m_cycleTitle = new QLabel(m_cycleWidget);
    m_cycle = new QSpinBox(m_cycleWidget);
    m_cycle->setObjectName(QStringLiteral("cycle"));
    const FieldBounds::Bounds interval = FieldBounds::of(FieldBounds::UdpInterval);
    m_cycle->setRange(interval.minimum, interval.maximum);
    cycleForm->addRow(m_cycleTitle, m_cycle);
    column->addWidget(m_cycleWidget);

    m_onRequest->setChecked(true);
    // The target address only matters in target mode.
    m_machine = new QStateMachine(this);
    auto *onRequestState = new QState(m_machine);
    auto *targetState = new QState(m_machine);
    // Both states assign the property because a state machine does not, by default, undo an
    // assignment when it leaves a state.
    onRequestState->assignProperty(m_ipWidget, "enabled", false);
    targetState->assignProperty(m_ipWidget, "enabled", true);
    for (QState *state : { onRequestState, targetState }) {
        // Cycle and data type do not depend on the mode, so both states give them the same value.
        state->assignProperty(m_cycleWidget, "enabled", true);
        state->assignProperty(m_dataTypeGroup, "enabled", true);
    }
    // toggled fires in both directions, but a transition listens only while its source state is
    // active. With on request chosen the target button is off, so its next toggle means it was
    // turned on; the way back works alike.
    onRequestState->addTransition(m_targetMode, &QRadioButton::toggled, targetState);
    onRequestState->addTransition(this, &UDPSettingWidget::targetModeHeldAtStart, targetState);
    targetState->addTransition(m_onRequest, &QRadioButton::toggled, onRequestState);
    m_machine->setInitialState(onRequestState);
    // start() does not enter the initial state at once, so the address block is disabled by hand
    // until then.
    m_ipWidget->setEnabled(false);
    // The machine starts on the next event; a mode loaded before then must still count. Told
    // by a signal of this widget, not the radio button's: nothing was toggled, and a toggle
    // the user did not make would count as the user's edit.
    connect(m_machine, &QStateMachine::started, this, [this] {
        if (m_targetMode->isChecked())
            emit targetModeHeldAtStart();
    });
    m_machine->start();

    // idClicked reports clicks but not setChecked(), so loading a mode neither resets the target
    // nor emits communicationModeChanged.
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &UDPSettingWidget::modeClicked);
    connect(m_udpGroup, &QGroupBox::toggled, this, &UDPSettingWidget::groupToggled);
    retranslate();
}

void UDPSettingWidget::resetTarget()
{
    m_ipAddress->setText(QLatin1String(udpDefaultAddress));
    m_port->setValue(UdpCommunicationSetting::DefaultPortNumber);
}

// A click on the on-request button discards a typed address and port, even if that mode was
// already chosen. The reset comes before the signal, so listeners find the defaults in place.
void UDPSettingWidget::modeClicked(int id)
{
    if (id == UdpCommunicationSetting::OnRequestMode)
        resetTarget();
    emit communicationModeChanged(id);
}

// Switching UDP off returns mode, address, port and data type to their defaults; the cycle keeps
// its value. The mode button is set in code, so communicationModeChanged is not emitted.
void UDPSettingWidget::groupToggled(bool checked)
{
    if (checked)
        return;
    m_onRequest->setChecked(true);
    resetTarget();
    if (m_dataTypeManager)
        m_dataTypeManager->setLocalValue(0);
}

void UDPSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject udp
        = jsonObjectValue(settingEditionModel, QStringLiteral("udp"), QJsonObject());
    // A definition without UDP data leaves the page as it is, including a control created earlier.
    if (udp.isEmpty())
        return;
    // The control is created once; later definitions only reconfigure it.
    if (!m_dataTypeManager) {
        m_dataTypeManager = createCatalogueControl(udp, this, m_dataTypeGroup);
        if (!m_dataTypeManager)
            return;
    }
    reconfigureCatalogueControl(m_dataTypeManager, udp);
    m_dataTypeManager->setLanguage(currentLanguageCode());
}

void UDPSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    // This must come first: if it unchecks the box, groupToggled() resets the fields at once, and
    // the loaded values below have to overwrite those defaults.
    m_udpGroup->setChecked(udp->enabled());
    if (udp->communicationMode() == UdpCommunicationSetting::OnRequestMode) {
        m_onRequest->setChecked(true);
    } else if (udp->communicationMode() == UdpCommunicationSetting::TargetMode) {
        m_targetMode->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment to show that neither mode applies.
        m_modeGroup->setExclusive(false);
        m_onRequest->setChecked(false);
        m_targetMode->setChecked(false);
        m_modeGroup->setExclusive(true);
    }
    // The data type shows only if applyDefinition() has already created the control, so the
    // definition has to come before the load.
    if (m_dataTypeManager)
        m_dataTypeManager->setLocalValue(int(udp->communicationData()));
    // The spin boxes clamp to the bounds set in the constructor, so a value outside them is shown,
    // and later saved, as the nearest limit.
    m_cycle->setValue(udp->interval());
    m_port->setValue(udp->portNumber());
    m_ipAddress->setText(udp->ipAddress());
}

void UDPSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    // The other fields are written whether or not the box is checked.
    udp->setEnabled(m_udpGroup->isChecked());
    udp->setCommunicationMode(
        UdpCommunicationSetting::CommunicationModeType(m_modeGroup->checkedId()));
    udp->setCommunicationData(UdpCommunicationSetting::CommunicationDataType(
        m_dataTypeManager ? m_dataTypeManager->localValue().toInt() : 0));
    udp->setInterval(m_cycle->value());
    udp->setIpAddress(m_ipAddress->text());
    udp->setPortNumber(m_port->value());
}

// Called at the end of the constructor, once the labels exist, and again on each language change.
void UDPSettingWidget::retranslate()
{
    m_udpGroup->setTitle(tr("UDP settings"));
    m_dataTypeGroup->setTitle(tr("Data type"));
    m_onRequest->setText(
        UdpCommunicationSetting::communicationModeTitle(UdpCommunicationSetting::OnRequestMode));
    m_targetMode->setText(
        UdpCommunicationSetting::communicationModeTitle(UdpCommunicationSetting::TargetMode));
    m_ipTitle->setText(tr("IP address"));
    m_gatewayTitle->setText(tr("Gateway"));
    m_portTitle->setText(tr("Port number"));
    m_cycleTitle->setText(tr("Cycle"));
}

void UDPSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_dataTypeManager)
            m_dataTypeManager->setLanguage(currentLanguageCode());
    }
    ISensorSettingWidget::changeEvent(event);
}
