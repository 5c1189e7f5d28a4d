// The configuration page's collection and loading: the edited configuration gathered from the
// editing widgets, and a configuration put back into them, in both editing forms.
#include "edition/editioncollector.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/functionpagefields.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "protocol/safetysensor.h"
#include "settings/applicationversion.h"
#include "settings/safetysensorsettings.h"

using SafetyData::SafetySensorSettings;

// Named: the unity build puts this file beside others with helpers of their own.
namespace EditionCollectorRules {
// The warning range without a sensor to ask.
constexpr double WarningRangeWithoutSensorMm = 20000.0;

// One more than the highest index of an enabled entry; 0 when none is enabled.
template<typename Setting> int entriesInUse(const QList<Setting *> &entries)
{
    for (int index = entries.size() - 1; index >= 0; --index)
        if (entries.at(index) && entries.at(index)->enabled())
            return index + 1;
    return 0;
}

// The protection outputs whose interlock and muting entries an editor must show for a
// configuration of the models with one entry per output: those the areas draw and those whose
// entries are switched on. An editor given fewer drops the entries beyond its count when it is
// collected, and with a single output it moves an entry of a later output onto the first.
int protectionOutputsInUse(const SafetySensorSettings *settings, int areaProtections)
{
    const int entries = qMax(entriesInUse(settings->interlockSettings()),
                             entriesInUse(settings->mutingSettings()));
    return qMax(1, qMax(areaProtections, entries));
}
} // namespace EditionCollectorRules

EditionCollector::EditionCollector(SensorEditionWidget &page) : m_page(page)
{ }

bool EditionCollector::anyMutingEntryEnabled(const SafetySensorSettings *settings)
{
    return FunctionPageFields::anyEntryEnabled(settings->mutingSettings());
}

FunctionSettingWindow *EditionCollector::ensureFunctionWindow()
{
    if (!m_page.m_functionWindow) {
        // A window of its own, not a child: the page keeps it and closes it.
        m_page.m_functionWindow = new FunctionSettingWindow;
        m_page.m_functionWindow->applyDefinition(m_page.m_settingEditionModel,
                                                 m_page.m_areaPage->profile());
        QObject::connect(m_page.m_functionWindow,
                         &FunctionSettingWindow::changeDependenceAreaSettings, &m_page,
                         &SensorEditionWidget::changeFunctionSettings);
        m_page.m_functionWindow->setProtectionCount(EditionCollectorRules::protectionOutputsInUse(
            m_page.m_settings, m_page.m_areaPage->protectionCount()));
        m_page.m_functionWindow->setSensorSettings(m_page.m_settings);
        m_page.m_functionWindow->setAreaComments(m_page.m_areaPage->areaComments());
        // Made on first use, the window shows the configuration loaded last: what it shows
        // now is what it was loaded with, as if it had been made at the load.
        if (m_page.usesFunctionWindow())
            rememberShownSettings();
    }
    return m_page.m_functionWindow;
}

SafetySensorSettings *EditionCollector::collectSettingsFromEditors() const
{
    return m_page.usesFunctionWindow() ? collectSettingsFromWindow() : collectSettingsFromPages();
}

void EditionCollector::rememberShownSettings()
{
    m_page.m_shownSettings->assignValues(*collectSettingsFromEditors());
}

void EditionCollector::stampApplicationFields(const QStringList &identifiers) const
{
    GeneralSetting *general = m_page.m_settings->generalSetting();
    general->setAppVersion(ApplicationVersion::settingText());
    general->setPassword(m_page.m_sensorPassword);
    general->setConfigurationID(identifiers.value(0));
    general->setConfigurationIDNotFull(identifiers.value(1));
}

QStringList EditionCollector::confirmedIdentifiers() const
{
    // Read before the page's configuration is re-initialised: the confirmation page may be
    // showing that very configuration.
    return { m_page.m_confirmPage->configurationID(),
             m_page.m_confirmPage->configurationIDNotFull() };
}

void EditionCollector::startFromBaseSettings(SafetySensorSettings *settings) const
{
    settings->assignValues(*m_page.m_baseSettings);
    // The encoder follows the pair being edited, not the one the page was made for.
    settings->encoderInputSetting()->setModel(m_page.m_areaPage->profile().model());
}

SafetySensorSettings *EditionCollector::collectSettingsFromWindow() const
{
    const QStringList identifiers = confirmedIdentifiers();
    startFromBaseSettings(m_page.m_settings);
    if (m_page.m_functionWindow)
        m_page.m_functionWindow->saveSettings(m_page.m_settings);
    stampApplicationFields(identifiers);
    m_page.m_settings->sensingSetting()->setActiveAreas(m_page.m_areaPage->areaCount());
    return m_page.m_settings;
}

SafetySensorSettings *EditionCollector::collectSettingsFromPages() const
{
    const QStringList identifiers = confirmedIdentifiers();
    startFromBaseSettings(m_page.m_settings);
    FunctionPageFields::collect(
        { m_page.m_generalPage, m_page.m_functionSelector, m_page.m_areaPage }, m_page.m_model,
        *m_page.m_settings);
    stampApplicationFields(identifiers);
    return m_page.m_settings;
}

void EditionCollector::loadSettingsIntoWindow(SafetySensorSettings *settings)
{
    if (!m_page.m_functionWindow) {
        // The window is made when first opened, from the page's own configuration.
        if (settings != m_page.m_settings)
            collectSettingsFromWindow();
        m_page.changeFunctionSettings();
        return;
    }
    FunctionSettingWindow *window = m_page.m_functionWindow;
    window->setProtectionCount(EditionCollectorRules::protectionOutputsInUse(
        settings, m_page.m_areaPage->protectionCount()));
    window->setSensorSettings(settings);
    window->setAreaComments(m_page.m_areaPage->areaComments());
    if (settings != m_page.m_settings) {
        // The window edits in place the configuration it was handed: it must hold the page's
        // own, never one a reader or a file still owns.
        collectSettingsFromWindow();
        window->setSensorSettings(m_page.m_settings);
    }
    m_page.changeFunctionSettings();
}

void EditionCollector::loadSettingsIntoPages(SafetySensorSettings *settings)
{
    m_page.m_generalPage->loadSettings(*settings);
    loadFunctionsIntoSelector(settings);
    loadLimitsIntoAreaPage(settings);
}

int EditionCollector::selectorProtectionCount(SafetySensorSettings *settings) const
{
    if (m_page.m_model != SensorTypeInformation::RTV)
        return settings->auxiliarySetting()->dualProtectionEnabled() ? 2 : 1;
    return EditionCollectorRules::protectionOutputsInUse(settings,
                                                         m_page.m_areaPage->protectionCount());
}

void EditionCollector::loadFunctionsIntoSelector(SafetySensorSettings *settings)
{
    FunctionPageFields::load({ m_page.m_functionSelector, m_page.m_model,
                               m_page.m_hasMinimumDetectionWidth,
                               selectorProtectionCount(settings) },
                             *settings);
}

double EditionCollector::warningRangeMm() const
{
    // The range the area table itself gives warning zones: a narrower one would cut the
    // warning zones of every loaded configuration.
    return m_page.m_sensor ? double(m_page.m_sensor->information()->areaMaxRange())
                           : EditionCollectorRules::WarningRangeWithoutSensorMm;
}

void EditionCollector::loadLimitsIntoAreaPage(SafetySensorSettings *settings)
{
    m_page.m_areaPage->setWarningRange(warningRangeMm());
    m_page.m_areaPage->setProtectionRange(SensorEditionWidget::protectionRangeMm(
        settings->sensingSetting()->minimumDetectionWidth()));
    m_page.m_areaPage->setDualProtectionEnabled(
        settings->auxiliarySetting()->dualProtectionEnabled());
    m_page.m_areaPage->setReferenceMonitorEnabled(settings->referenceMonitorSetting()->enabled());
    m_page.m_areaPage->setMutingEnabled(EditionCollector::anyMutingEntryEnabled(settings));
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    for (int k = 0; k < mutings.size(); ++k)
        m_page.m_areaPage->setMutingItemEnabled(k, mutings.at(k) && mutings.at(k)->enabled());
    m_page.m_areaPage->setAreaCount(settings->sensingSetting()->activeAreas(), true);
    m_page.updateEditMutingEnabled();
}

void EditionCollector::initAreaPageFromSelector()
{
    m_page.m_areaPage->setDualProtectionEnabled(
        m_page.m_functionSelector->isDualProtectionChecked());
    m_page.m_areaPage->setReferenceMonitorEnabled(
        m_page.m_functionSelector->isReferenceMonitorChecked());
    m_page.updateEditMutingEnabled();
    m_page.m_areaPage->setAreaCount(m_page.m_functionSelector->definedArea(), true);
    m_page.m_areaPage->setWarningRange(warningRangeMm());
    m_page.m_areaPage->setProtectionRange(
        SensorEditionWidget::protectionRangeMm(m_page.m_minDetectionWidth));
}

void EditionCollector::applyAreaDefaults()
{
    m_page.m_areaPage->setOnDelay(m_page.m_onDelay);
    m_page.m_areaPage->setOffDelay(m_page.m_offDelay);
    m_page.m_areaPage->setMinDetectionWidth(m_page.m_minDetectionWidth);
}

SafetySensorSettings *EditionCollector::settingsToCheck(SafetySensorSettings *settings) const
{
    if (settings)
        return settings;
    // The window's values live only in the window: they are checked as collected.
    return m_page.usesFunctionWindow() ? collectSettingsFromWindow() : nullptr;
}
