/*
 * Builds the reference monitoring sheet as a single table: a status row, then tolerance and
 * response time if the setting and the model flags allow them.
 */
#include "reportreferencewidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

ReportReferenceWidget::ReportReferenceWidget(QWidget *parent) : SingleTableReportWidget(parent)
{ }

void ReportReferenceWidget::setWidgetModel(const QJsonObject &model)
{
    m_isReferenceSettingReadToArea
        = jsonBoolValue(model, QStringLiteral("isReferenceSettingReadToArea"), false);
    m_isReferenceResponseVisible
        = jsonBoolValue(model, QStringLiteral("isReferenceResponseVisible"), false);
}

QString ReportReferenceWidget::sectionKey() const
{
    return QStringLiteral("reference");
}

QString ReportReferenceWidget::sectionTitle() const
{
    return ReferenceMonitorSetting::sectionLabel();
}

// Gives between one and three rows, and the status row is there in each case.
ReportVariableTableRows ReportReferenceWidget::rows() const
{
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(reference->enabled())) };
    // With m_isReferenceSettingReadToArea set, even enabled monitoring shows its status row only.
    if (!reference->enabled() || m_isReferenceSettingReadToArea)
        return rows;
    rows << makeRow(ReferenceMonitorSetting::toleranceLabel(),
                    millimetreText(reference->tolerance()));
    // The text depends on the model code as well as on the stored time, so the same value may read
    // differently on another model.
    if (m_isReferenceResponseVisible)
        rows << makeRow(
            ReferenceMonitorSetting::responseTimeLabel(),
            ReferenceMonitorSetting::responseTimeText(reference->responseTime(), modelCode()));
    return rows;
}
