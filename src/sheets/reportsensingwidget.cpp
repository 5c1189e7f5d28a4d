/*
 * Builds the sensing section of the report as one table. setWidgetModel() takes the catalogue
 * model and keeps a set of flags; rows() later reads those flags together with the current
 * configuration and appends rows in a fixed order. Most of the flags decide whether a row appears,
 * while one changes how the auxiliary output texts are worked out. Labels and value texts come
 * from SensingSetting, so this code chooses and orders but formats little itself.
 */
#include "reportsensingwidget.h"

#include "catalogue/jsonvalues.h"
#include "settings/auxiliarysetting.h"
#include "settings/interlocksetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/mutingsetting.h"
#include "settings/nanosegdisplaysetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"

ReportSensingWidget::ReportSensingWidget(QWidget *parent) : SingleTableReportWidget(parent)
{ }

void ReportSensingWidget::setWidgetModel(const QJsonObject &model)
{
    // The second argument is the fallback passed along for the key. The first three rows default
    // to shown and the remaining flags to off, so a model that says nothing gives a different
    // table from the all-false state before this call. Storing the flags does not refill the
    // table; they count from the next time rows() runs.
    const auto flag = [&model](const char *key, bool byDefault) {
        return jsonBoolValue(model, QLatin1String(key), byDefault);
    };
    m_isMinDetectionWidthVisible = flag("isMinDetectionWidthVisible", true);
    m_isDisplayUpSideVisible = flag("isDisplayUpSideVisible", true);
    m_isOperationModeVisible = flag("isOperationModeVisible", true);
    m_isLaserOffModeVisible = flag("isLaserOffModeVisible", false);
    m_isAuxiliaryOutputVisible = flag("isAuxiliaryOutputVisible", false);
    m_isUseHWInput = flag("isUseHWInput", false);
    m_isContamiWarningVisible = flag("isContamiWarningVisible", false);
    m_isInputModeTypeVisible = flag("isInputModeTypeVisible", false);
}

QString ReportSensingWidget::sectionKey() const
{
    return QStringLiteral("sensing");
}

QString ReportSensingWidget::sectionTitle() const
{
    return SensingSetting::sectionLabel();
}

ReportVariableTableRows ReportSensingWidget::rows() const
{
    // The configuration is dereferenced straight away, so it must be set before the rows are
    // built.
    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    const SensingSetting *sensing = settings->sensingSetting();
    ReportVariableTableRows rows;
    if (m_isMinDetectionWidthVisible)
        rows << makeRow(
            SensingSetting::minDetectionWidthLabel(),
            SensingSetting::detectionWidthAndDistanceText(sensing->minimumDetectionWidth()));
    if (m_isInputModeTypeVisible)
        rows << makeRow(SensingSetting::areaInputModeLabel(),
                        SensingSetting::inputModeTypeText(sensing->inputModeType()));
    rows << makeRow(SensingSetting::activeAreasLabel(), QString::number(sensing->activeAreas()))
         << makeRow(SensingSetting::areaInputDelayLabel(),
                    SensingSetting::areaInputDelayText(sensing->areaInputDelay()));
    if (m_isLaserOffModeVisible)
        rows << makeRow(SensingSetting::laserOffModeLabel(),
                        enabledText(settings->laserOffModeSetting()->enabled()));
    if (m_isOperationModeVisible)
        rows << makeRow(SensingSetting::operationModeLabel(),
                        SensingSetting::zoneCombinationText(
                            settings->auxiliarySetting()->dualProtectionEnabled()));
    if (m_isDisplayUpSideVisible) {
        // The model code changes the caption alone; the direction text comes from the same setting
        // in both cases.
        const bool lcd = modelCode() == SensorTypeInformation::RTV
            || modelCode() == SensorTypeInformation::RTVQ;
        rows << makeRow(
            lcd ? SensingSetting::lcdLabel() : SensingSetting::segmentDisplayLabel(),
            SensingSetting::displayDirectionText(settings->nanoSegDisplaySetting()->enabled()));
    }
    if (m_isAuxiliaryOutputVisible) {
        // An output set to code 0 names the function of its protection: the reset request
        // when the interlock is on (and on hardware IO where that is chosen), else muting.
        const QList<InterlockSetting *> interlocks = settings->interlockSettings();
        const QList<MutingSetting *> mutings = settings->mutingSettings();
        const QList<bool> interlockWired = sensing->interlockHardwareInputUsed();
        const QList<bool> mutingWired = sensing->mutingHardwareInputUsed();
        bool reset[2];
        bool muting[2];
        for (int k = 0; k < 2; ++k) {
            // QList::value() yields a null pointer past the end, so a configuration with fewer
            // than two interlocks or mutings counts the absent one as off instead of reading out
            // of range.
            const bool interlockOn = interlocks.value(k) && interlocks.value(k)->enabled();
            const bool mutingOn = mutings.value(k) && mutings.value(k)->enabled();
            // With m_isUseHWInput set, an enabled interlock and interlockWired holding just
            // {true}, reset[0] is true and reset[1] is false through the fallback. With the flag
            // clear the wired lists are ignored and being enabled is enough.
            reset[k] = interlockOn && (!m_isUseHWInput || interlockWired.value(k, false));
            muting[k] = mutingOn && (!m_isUseHWInput || mutingWired.value(k, false));
        }
        // Output 1 is paired with index 0 of the protections and output 2 with index 1.
        rows << makeRow(SensingSetting::auxiliaryOutputLabel(1),
                        SensingSetting::auxOutput1Text(sensing->auxOutput1(), reset[0], muting[0]))
             << makeRow(SensingSetting::auxiliaryOutputLabel(2),
                        SensingSetting::auxOutput2Text(sensing->auxOutput2(), reset[1], muting[1]));
    }
    if (m_isContamiWarningVisible)
        rows << makeRow(SensingSetting::contaminationWarningLabel(),
                        SensingSetting::contamiWarningText(sensing->contamiWarning()));
    return rows;
}
