/*
 * Supplies the EDM titles, the entry count and each entry's rows, while the base class makes and
 * fills the boxes.
 */
#include "reportedmwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/edmsetting.h"
#include "settings/safetysensorsettings.h"

ReportEDMWidget::ReportEDMWidget(QWidget *parent) : ProtectionBoxesReportWidget(parent)
{ }

void ReportEDMWidget::setWidgetModel(const QJsonObject &model)
{
    // The fallback is true but the member starts as false, so the sheet stays hidden until a model
    // is read.
    m_isEdmSettingVisible = jsonBoolValue(model, QStringLiteral("isEdmSettingVisible"), true);
}

QString ReportEDMWidget::sectionKey() const
{
    return QStringLiteral("edm");
}

QString ReportEDMWidget::sectionTitle() const
{
    return EDMSetting::sectionLabel();
}

QString ReportEDMWidget::entryKey() const
{
    return QStringLiteral("edm%1");
}

int ReportEDMWidget::entryCount() const
{
    return sensorSettings()->edmSettings().size();
}

ReportVariableTableRows ReportEDMWidget::entryRows(int index) const
{
    const EDMSetting *edm = sensorSettings()->edmSettings().at(index);
    // A null entry still counts in entryCount(), so its box appears with no rows.
    if (!edm)
        return {};
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(edm->enabled())) };
    // A disabled entry has one row, an enabled one three.
    if (edm->enabled())
        rows << makeRow(onDelayLabel(), EDMSetting::delayText(edm->onDelay(), true))
             << makeRow(offDelayLabel(), EDMSetting::delayText(edm->offDelay(), false));
    return rows;
}
