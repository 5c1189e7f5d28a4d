#include "ethernetinformationwidget.h"

#include "addresslineedit.h"
#include "catalogue/jsonvalues.h"
#include "cataloguecontrol.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/widgetmanager.h"
#include "settings/ipaddresssetting.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

EthernetInformationWidget::EthernetInformationWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_addressGroup = new QGroupBox(this);
    m_addressGroup->setObjectName(QStringLiteral("addressGroupBox"));
    QFont bold = m_addressGroup->font();
    bold.setBold(true);
    m_addressGroup->setFont(bold);
    outer->addWidget(m_addressGroup);
    auto *form = new QFormLayout(m_addressGroup);
    m_ipTitle = new QLabel(m_addressGroup);
    m_subnetTitle = new QLabel(m_addressGroup);
    m_gatewayTitle = new QLabel(m_addressGroup);
    m_ipAddress = new QLineEdit(m_addressGroup);
    m_ipAddress->setObjectName(QStringLiteral("ipAddress"));
    m_subnetMask = new QLineEdit(m_addressGroup);
    m_subnetMask->setObjectName(QStringLiteral("subnetMask"));
    m_defaultGateway = new QLineEdit(m_addressGroup);
    m_defaultGateway->setObjectName(QStringLiteral("defaultGateway"));
    form->addRow(m_ipTitle, m_ipAddress);
    form->addRow(m_subnetTitle, m_subnetMask);
    form->addRow(m_gatewayTitle, m_defaultGateway);

    m_reTransmitParent = new QWidget(this);
    m_reTransmitParent->setObjectName(QStringLiteral("tcpReTransmitTimeParent"));
    auto *row = new QHBoxLayout(m_reTransmitParent);
    row->setContentsMargins(0, 0, 0, 0);
    m_reTransmitTitle = new QLabel(m_reTransmitParent);
    m_reTransmitContainer = new QWidget(m_reTransmitParent);
    m_reTransmitContainer->setObjectName(QStringLiteral("tcpReTransmitTimeWidget"));
    auto *containerLayout = new QHBoxLayout(m_reTransmitContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_reTransmitTitle);
    row->addWidget(m_reTransmitContainer, 1);
    outer->addWidget(m_reTransmitParent);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("tcpReTransmitTimeWarningLabel"));
    m_warningLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warningLabel->setWordWrap(true);
    outer->addWidget(m_warningLabel);
    outer->addStretch();

    resetAddressFields();
    m_reTransmitParent->hide();
    refreshWarning();
    retranslate();
}

void EthernetInformationWidget::resetAddressFields()
{
    for (QLineEdit *edit : { m_ipAddress, m_subnetMask, m_defaultGateway }) {
        if (!edit->validator())
            edit->setValidator(AddressLineEdit::createIpv4Validator(edit));
    }
    m_ipAddress->setText(QStringLiteral("192.168.0.10"));
    m_defaultGateway->setText(QStringLiteral("192.168.0.1"));
    m_subnetMask->setText(QStringLiteral("255.255.255.0"));
}

void EthernetInformationWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const bool shown
        = jsonBoolValue(settingEditionModel, QStringLiteral("EthernetInformation"), false);
    if (!shown)
        resetAddressFields();
    m_addressGroup->setVisible(shown);

    const QJsonObject reTransmit = jsonObjectValue(
        settingEditionModel, QStringLiteral("EtherReTransmitTime"), QJsonObject());
    if (reTransmit.isEmpty()) {
        if (m_reTransmitManager)
            m_reTransmitManager->setDefault();
        m_reTransmitParent->hide();
        refreshWarning();
        return;
    }
    buildReTransmitControl(reTransmit);
    refreshWarning();
    m_reTransmitParent->show();
}

void EthernetInformationWidget::buildReTransmitControl(const QJsonObject &definition)
{
    if (!m_reTransmitManager) {
        m_reTransmitManager = createCatalogueControl(definition, this, m_reTransmitContainer);
        if (!m_reTransmitManager)
            return;
        m_reTransmitManager->setLanguage(currentLanguageCode());
        connect(m_reTransmitManager, &WidgetManager::localValueChanged, this,
                &EthernetInformationWidget::refreshWarning);
    }
    reconfigureCatalogueControl(m_reTransmitManager, definition);
}

void EthernetInformationWidget::refreshWarning()
{
    m_warningLabel->setVisible(m_reTransmitManager
                               && m_reTransmitManager->localValue().toInt() < WarningLimit);
}

void EthernetInformationWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const IPAddressSetting *address = settings->ipAddressSetting();
    m_ipAddress->setText(address->ipAddress());
    m_defaultGateway->setText(address->defaultGateway());
    m_subnetMask->setText(address->subnetMask());
    if (m_reTransmitManager
        && m_reTransmitManager->localValue().toInt() != address->tcpReTransmissionTime()) {
        m_reTransmitManager->setLocalValue(address->tcpReTransmissionTime());
        refreshWarning();
    }
}

void EthernetInformationWidget::save(SafetyData::SafetySensorSettings *settings)
{
    IPAddressSetting *address = settings->ipAddressSetting();
    address->setIpAddress(m_ipAddress->text());
    address->setDefaultGateway(m_defaultGateway->text());
    address->setSubnetMask(m_subnetMask->text());
    address->setTCPReTransmissonTime(m_reTransmitManager ? m_reTransmitManager->localValue().toInt()
                                                         : int(DefaultReTransmitTime));
    settings->setIpAddressSetting(address);
}

void EthernetInformationWidget::retranslate()
{
    m_addressGroup->setTitle(tr("Ethernet information"));
    m_ipTitle->setText(tr("IP address"));
    m_subnetTitle->setText(tr("Subnet mask"));
    m_gatewayTitle->setText(tr("Default gateway"));
    m_reTransmitTitle->setText(tr("TCP Retransmission time out"));
    m_warningLabel->setText(tr("Warning: Settings less than 1 second may affect the network as "
                               "network traffic might increase."));
}

void EthernetInformationWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_reTransmitManager) {
            const QVariant value = m_reTransmitManager->localValue();
            m_reTransmitManager->setLanguage(currentLanguageCode());
            m_reTransmitManager->setLocalValue(value);
        }
    }
    ISensorSettingWidget::changeEvent(event);
}
