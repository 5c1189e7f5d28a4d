/*
 * Passes loading and saving to a field table that the constructor has the address form fill, so
 * the fields need no handling of their own here.
 */
#include "ethernetinformationwidget.h"

#include "settingfields/ethernetaddressform.h"

#include <QVBoxLayout>

EthernetInformationWidget::EthernetInformationWidget(QWidget *parent)
    : ISensorSettingWidget(parent), m_ethernet(new EthernetAddressForm(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_ethernet);
    layout->addStretch();
    // Runs at construction, so the table is filled before a load, save or definition uses it.
    m_ethernet->addFields(m_fields);
}

void EthernetInformationWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void EthernetInformationWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}

void EthernetInformationWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_fields.applyDefinition(settingEditionModel);
    m_ethernet->applyReTransmitDefinition(settingEditionModel);
}
