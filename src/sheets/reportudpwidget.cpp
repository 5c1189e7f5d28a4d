/*
 * Builds the UDP section of the report. One catalogue flag, read through isSheetShown(), governs
 * the section as a whole, while the UDP setting itself decides how many rows it has.
 */
#include "reportudpwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/safetysensorsettings.h"
#include "settings/udpcommunicationsetting.h"

ReportUDPWidget::ReportUDPWidget(QWidget *parent) : SingleTableReportWidget(parent)
{ }

void ReportUDPWidget::setWidgetModel(const QJsonObject &model)
{
    // Passes false as the fallback, so the section has to be asked for by the catalogue.
    m_isUdpSettingVisible = jsonBoolValue(model, QStringLiteral("isUdpSettingVisible"), false);
}

QString ReportUDPWidget::sectionKey() const
{
    return QStringLiteral("udp");
}

QString ReportUDPWidget::sectionTitle() const
{
    return UdpCommunicationSetting::sectionLabel();
}

ReportVariableTableRows ReportUDPWidget::rows() const
{
    const UdpCommunicationSetting *udp = sensorSettings()->udpCommunicationSetting();
    ReportVariableTableRows rows;
    rows << makeRow(UdpCommunicationSetting::communicationModeLabel(),
                    UdpCommunicationSetting::communicationModeText(udp));
    // The mode row is already in, so a disabled output still reports its mode and nothing else.
    if (!udp->enabled())
        return rows;
    // Target mode gives five rows in total; another mode, while enabled, gives three, without
    // address and port.
    if (udp->communicationMode() == UdpCommunicationSetting::TargetMode)
        rows << makeRow(UdpCommunicationSetting::ipAddressLabel(), udp->ipAddress())
             << makeRow(UdpCommunicationSetting::portNumberLabel(),
                        QString::number(udp->portNumber()));
    rows << makeRow(UdpCommunicationSetting::cycleLabel(), QString::number(udp->interval()))
         << makeRow(UdpCommunicationSetting::dataTypeLabel(),
                    UdpCommunicationSetting::communicationDataText(udp->communicationData()));
    return rows;
}
