/*
 * Produces one table of muting rows per protection zone. entryCount() limits the zones to the
 * stored entries, and entryRows() builds one zone's rows, with the hardware input flag from
 * setWidgetModel() changing both the rows and the input names.
 */
#include "reportmutingwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

ReportMutingWidget::ReportMutingWidget(QWidget *parent) : ProtectionBoxesReportWidget(parent)
{ }

void ReportMutingWidget::setWidgetModel(const QJsonObject &model)
{
    m_isUseHWInput = jsonBoolValue(model, QStringLiteral("isUseHWInput"), false);
}

QString ReportMutingWidget::sectionKey() const
{
    return QStringLiteral("muting");
}

QString ReportMutingWidget::sectionTitle() const
{
    return MutingSetting::sectionLabel();
}

QString ReportMutingWidget::entryKey() const
{
    return QStringLiteral("muting%1");
}

// Three protections with two stored entries give 2, and a negative count gives 0, so indexes below
// the result are valid in entryRows().
int ReportMutingWidget::entryCount() const
{
    // At most the entries the configuration holds, whatever protection count is handed over.
    return qBound(0, protectionCount(), sensorSettings()->mutingSettings().size());
}

// The index must be below entryCount(), as at() does not accept one past the end. A null entry
// gives no rows; disabled muting gives the status row alone.
ReportVariableTableRows ReportMutingWidget::entryRows(int index) const
{
    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    const MutingSetting *muting = settings->mutingSettings().at(index);
    if (!muting)
        return {};
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(muting->enabled())) };
    if (!muting->enabled())
        return rows;
    // Only the first two zones can take the override signal from a hardware input; a list too
    // short for the index reads as false.
    if (index < 2 && m_isUseHWInput)
        rows << makeRow(
            MutingSetting::overrideSignalLabel(),
            MutingSetting::inputSourceText(
                settings->sensingSetting()->mutingHardwareInputUsed().value(index, false)));
    // Without hardware inputs the second protection's muting comes in on MUTING3 and MUTING4.
    const bool firstPair = m_isUseHWInput || index == 0;
    // The same stored sequence is worded for one of two input pairs. Index 1 without hardware
    // inputs gets the 3/4 text; with them it gets the 1/2 text, as index 0 does in both cases.
    rows << makeRow(MutingSetting::inputSequenceLabel(),
                    firstPair ? MutingSetting::inputSequence12Text(muting->inputSequence())
                              : MutingSetting::inputSequence34Text(muting->inputSequence()))
         << makeRow(MutingSetting::inputIntervalLabel(),
                    MutingSetting::inputTimeDifferenceText(muting->inputTimeDifference()))
         << makeRow(MutingSetting::maxMutingPeriodLabel(),
                    MutingSetting::maximumMutingPeriodText(muting->maximumMutingPeriod()))
         << makeRow(MutingSetting::maxOverridePeriodLabel(),
                    MutingSetting::maximumOverridePeriodText(muting->maximumOverridePeriod()));
    return rows;
}
