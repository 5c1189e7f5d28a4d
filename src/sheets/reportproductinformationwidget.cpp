/*
 * Lists the general setting's identity, user, date and configuration IDs in a single table, with
 * the FSoE slave address added where the model flag asks for it.
 */
#include "reportproductinformationwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

ReportProductInformationWidget::ReportProductInformationWidget(QWidget *parent)
    : SingleTableReportWidget(parent)
{ }

// A model without the key leaves the address row out.
void ReportProductInformationWidget::setWidgetModel(const QJsonObject &model)
{
    m_isFSoESlaveAddressVisible
        = jsonBoolValue(model, QStringLiteral("isFSoESlaveAddressVisible"), false);
}

QString ReportProductInformationWidget::sectionKey() const
{
    return QStringLiteral("productInformation");
}

QString ReportProductInformationWidget::sectionTitle() const
{
    return GeneralSetting::productInformationLabel();
}

// There is no enabled state to test here, so the five fixed rows appear for every configuration,
// whatever their text.
ReportVariableTableRows ReportProductInformationWidget::rows() const
{
    const GeneralSetting *general = sensorSettings()->generalSetting();
    ReportVariableTableRows rows;
    rows << makeRow(GeneralSetting::productIdentityLabel(), general->productID())
         << makeRow(GeneralSetting::userNameLabel(), general->userName())
         << makeRow(GeneralSetting::dateLabel(), general->date());
    // Sits between the two fixed groups so that the address comes after the date and before the
    // configuration IDs.
    if (m_isFSoESlaveAddressVisible)
        rows << makeRow(GeneralSetting::fsoeAddressLabel(), hexText(general->slaveAddress(), 4));
    rows << makeRow(GeneralSetting::configurationIdLabel(), general->configurationID())
         << makeRow(GeneralSetting::configurationIdWithoutIpLabel(),
                    general->configurationIDNotFull());
    return rows;
}
