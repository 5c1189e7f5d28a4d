/*
 * Builds the master/slave sheet as a single table whose rows depend on the device's place in the
 * chain and on flags read from the model.
 */
#include "reportmasterslavewidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"

ReportMasterSlaveWidget::ReportMasterSlaveWidget(QWidget *parent) : SingleTableReportWidget(parent)
{ }

// A model without these keys still shows the sheet, but without the compatibility mode and slave
// output transmission rows.
void ReportMasterSlaveWidget::setWidgetModel(const QJsonObject &model)
{
    m_isVNCompatibleModeVisible
        = jsonBoolValue(model, QStringLiteral("isVNCompatibleModeVisible"), false);
    m_isMasterSlaveSettingVisible
        = jsonBoolValue(model, QStringLiteral("isMasterSlaveSettingVisible"), true);
    m_isSendSlaveOssdVisible
        = jsonBoolValue(model, QStringLiteral("isSendSlaveOssdVisible"), false);
}

QString ReportMasterSlaveWidget::sectionKey() const
{
    return QStringLiteral("masterSlave");
}

QString ReportMasterSlaveWidget::sectionTitle() const
{
    return MasterSlaveSetting::sectionLabel();
}

// A disabled chain gives the status row alone. Otherwise device 0, the master, lists its slave
// count, while a device such as 2 lists whether slave outputs are used.
ReportVariableTableRows ReportMasterSlaveWidget::rows() const
{
    const MasterSlaveSetting *chain = sensorSettings()->masterSlaveSetting();
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(chain->enabled())) };
    if (!chain->enabled())
        return rows;
    const bool master = chain->currentDevice() == 0;
    rows << makeRow(MasterSlaveSetting::currentDeviceLabel(),
                    MasterSlaveSetting::deviceName(chain->currentDevice()));
    if (master) {
        rows << makeRow(MasterSlaveSetting::slaveCountLabel(),
                        QString::number(chain->slaveCount()));
    } else {
        rows << makeRow(MasterSlaveSetting::useSlaveOutputsLabel(),
                        enabledText(chain->slaveOutputsUsed()));
        // Sending the slave output is listed only while slave outputs are in use, and only on
        // models that have the option.
        if (m_isSendSlaveOssdVisible && chain->slaveOutputsUsed())
            rows << makeRow(MasterSlaveSetting::transmitSlaveOutputLabel(),
                            enabledText(chain->sendSlaveOssd()));
    }
    // Outside the branch above, because this row applies to master and slave alike.
    if (m_isVNCompatibleModeVisible)
        rows << makeRow(MasterSlaveSetting::compatibilityModeLabel(),
                        enabledText(chain->vnCompatibleModeEnabled()));
    return rows;
}
