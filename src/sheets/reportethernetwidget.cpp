/*
 * Supplies the Ethernet sheet's title and rows from the IP address setting, with the model flags
 * deciding whether the sheet and its retransmission time row appear.
 */
#include "reportethernetwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/ipaddresssetting.h"
#include "settings/safetysensorsettings.h"

ReportEthernetWidget::ReportEthernetWidget(QWidget *parent) : SingleTableReportWidget(parent)
{ }

// The two defaults differ: a model without these keys shows the sheet, but with address, mask and
// gateway only. Until this has run both flags are false, so isSheetShown() reports false.
void ReportEthernetWidget::setWidgetModel(const QJsonObject &model)
{
    m_isEthernetInformationVisible
        = jsonBoolValue(model, QStringLiteral("isEthernetInformationVisible"), true);
    m_isTCPRetransmissonTimeVisible
        = jsonBoolValue(model, QStringLiteral("isTCPRetransmissonTimeVisible"), false);
}

QString ReportEthernetWidget::sectionKey() const
{
    return QStringLiteral("ethernet");
}

QString ReportEthernetWidget::sectionTitle() const
{
    return IPAddressSetting::sectionLabel();
}

ReportVariableTableRows ReportEthernetWidget::rows() const
{
    const IPAddressSetting *ip = sensorSettings()->ipAddressSetting();
    ReportVariableTableRows rows;
    rows << makeRow(IPAddressSetting::ipAddressLabel(), ip->ipAddress())
         << makeRow(IPAddressSetting::subnetMaskLabel(), ip->subnetMask())
         << makeRow(IPAddressSetting::defaultGatewayLabel(), ip->defaultGateway());
    // Added last, so the first three rows keep their places on every model.
    if (m_isTCPRetransmissonTimeVisible)
        rows << makeRow(IPAddressSetting::tcpRetransmissionTimeLabel(),
                        IPAddressSetting::tcpReTransmissionTimeText(ip->tcpReTransmissionTime()));
    return rows;
}
