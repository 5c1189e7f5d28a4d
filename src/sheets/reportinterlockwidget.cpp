/*
 * Produces one table of interlock rows per protection zone. setWidgetModel() stores the flags for
 * the optional rows, entryCount() limits how many zones there are, and entryRows() builds the rows
 * of one zone from the current sensor settings.
 */
#include "reportinterlockwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

ReportInterlockWidget::ReportInterlockWidget(QWidget *parent) : ProtectionBoxesReportWidget(parent)
{ }

void ReportInterlockWidget::setWidgetModel(const QJsonObject &model)
{
    m_isUseHWInput = jsonBoolValue(model, QStringLiteral("isUseHWInput"), false);
    m_isInterlockMsCommVisible
        = jsonBoolValue(model, QStringLiteral("isInterlockMsCommVisible"), false);
}

QString ReportInterlockWidget::sectionKey() const
{
    return QStringLiteral("interlock");
}

QString ReportInterlockWidget::sectionTitle() const
{
    return InterlockSetting::sectionLabel();
}

QString ReportInterlockWidget::entryKey() const
{
    return QStringLiteral("interlock%1");
}

// With three protections but two stored entries the result is 2, and a negative count gives 0.
// This keeps indexes below the result valid for the at() call in entryRows().
int ReportInterlockWidget::entryCount() const
{
    // At most the entries the configuration holds, whatever protection count is handed over.
    return qBound(0, protectionCount(), sensorSettings()->interlockSettings().size());
}

// The index must be below entryCount(). A null entry gives no rows, and a disabled interlock gives
// its status row alone.
ReportVariableTableRows ReportInterlockWidget::entryRows(int index) const
{
    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    const InterlockSetting *interlock = settings->interlockSettings().at(index);
    if (!interlock)
        return {};
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(interlock->enabled())) };
    if (!interlock->enabled())
        return rows;
    // Only the first two zones have this row. value() falls back to false if the list of hardware
    // inputs is shorter than the index.
    if (index < 2 && m_isUseHWInput)
        rows << makeRow(
            InterlockSetting::resetSignalLabel(),
            InterlockSetting::inputSourceText(
                settings->sensingSetting()->interlockHardwareInputUsed().value(index, false)));
    rows << makeRow(InterlockSetting::startRestartLabel(),
                    InterlockSetting::startRestartModeText(interlock->startRestartMode()))
         << makeRow(InterlockSetting::delayLabel(),
                    InterlockSetting::delayText(interlock->delay()));
    // Needs all three: one of the first two zones, a model that has the option, and an enabled
    // master/slave chain.
    if (index < 2 && m_isInterlockMsCommVisible && settings->masterSlaveSetting()->enabled()) {
        rows << makeRow(InterlockSetting::independentCommErrorLabel(),
                        enabledText(interlock->communicationError()));
        // This row has the same caption as the restart row above but holds the mode for
        // communication errors, so it must directly follow the communication error row.
        if (interlock->communicationError())
            rows << makeRow(
                InterlockSetting::startRestartLabel(),
                InterlockSetting::startRestartModeText(interlock->commErrRestartMode()));
    }
    return rows;
}
