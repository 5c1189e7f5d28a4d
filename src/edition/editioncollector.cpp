// The configuration page's collection and loading: the edited configuration gathered from the
// editing widgets, and a configuration put back into them, in both editing forms.
#include "edition/editioncollector.h"

#include "areaedit/areaeditionwidget.h"
#include "catalogue/pluginsmanager.h"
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

#include <QSignalBlocker>

using SafetyData::SafetySensorSettings;

// Named: the unity build puts this file beside others with helpers of their own.
namespace EditionCollectorRules {
// Interlock, muting and EDM entries the pages show; later entries keep their defaults.
constexpr int PageEntries = 5;
// The warning range without a sensor to ask.
constexpr double WarningRangeWithoutSensorMm = 20000.0;

bool anyInterlockEntryEnabled(const SafetySensorSettings *settings)
{
    for (const InterlockSetting *interlock : settings->interlockSettings())
        if (interlock && interlock->enabled())
            return true;
    return false;
}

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
    for (const MutingSetting *muting : settings->mutingSettings())
        if (muting && muting->enabled())
            return true;
    return false;
}

FunctionSettingWindow *EditionCollector::ensureFunctionWindow()
{
    if (!m_page.m_functionWindow) {
        // A window of its own, not a child: the page keeps it and closes it.
        m_page.m_functionWindow = new FunctionSettingWindow;
        m_page.m_functionWindow->applyDefinition(m_page.m_settingEditionModel,
                                                 PluginsManager::instance()->currentProfile());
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
    FunctionSelector *selector = m_page.m_functionSelector;
    const SensingSetting *sensing = settings->sensingSetting();
    const bool dual = settings->auxiliarySetting()->dualProtectionEnabled();
    {
        const QSignalBlocker blocker(m_page.m_hasMinimumDetectionWidth ? nullptr : selector);
        selector->setMinDetectWidth(sensing->minimumDetectionWidth());
    }
    selector->setAreaInputDelay(sensing->areaInputDelay());
    selector->setLaserOffMode(settings->laserOffModeSetting()->enabled());
    {
        const QSignalBlocker blocker(selector);
        selector->resetDualProtect(dual);
    }
    selector->setUpsideDownConfig(settings->nanoSegDisplaySetting()->enabled());
    selector->setContamiWarningValue(sensing->contamiWarning());
    if (m_page.m_model != SensorTypeInformation::RTV)
        selector->resetDualProtect(dual);
    selector->setProtectionCount(selectorProtectionCount(settings));

    selector->setInterlockChecked(EditionCollectorRules::anyInterlockEntryEnabled(settings), false);
    for (int i = EditionCollectorRules::PageEntries - 1; i >= 0; --i) {
        const InterlockSetting *interlock = settings->interlockSetting(i);
        if (!interlock)
            continue;
        selector->changeInterlockEnabled(i, interlock->enabled());
        selector->setCommunicationError(i, interlock->communicationError());
        selector->setStartRestartMode(i, interlock->startRestartMode());
        selector->setInterlockDelay(i, interlock->delay());
        selector->setCommErrRestartMode(i, interlock->commErrRestartMode());
        selector->updateAuxiliaryOutput(i);
    }
    selector->setInterlockHWChecked(sensing->interlockHardwareInputUsed());

    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    selector->setReferenceMonitorChecked(reference->enabled());
    // Through the largest tolerance first, so that a smaller one is always taken as a change.
    selector->setReferenceMonitorTolerance(100);
    selector->setReferenceMonitorTolerance(reference->tolerance());
    selector->setReferenceResponseTime(reference->responseTime());

    selector->setMutingChecked(EditionCollector::anyMutingEntryEnabled(settings), false);
    for (int i = EditionCollectorRules::PageEntries - 1; i >= 0; --i) {
        const MutingSetting *muting = settings->mutingSetting(i);
        if (!muting)
            continue;
        selector->setEachMutingChecked(i, muting->enabled());
        selector->changeMutingEnabled(i, muting->enabled());
        selector->setMutingInputSequence(i, muting->inputSequence());
        selector->setMutingInputInterval(i, muting->inputTimeDifference());
        selector->setMaximumMutingPeriod(i, muting->maximumMutingPeriod());
        selector->setMaximumOverridePeriod(i, muting->maximumOverridePeriod());
        selector->updateAuxiliaryOutput(i);
    }
    selector->setMutingHWChecked(sensing->mutingHardwareInputUsed());

    const EDMSetting *edm1 = settings->edmSetting(0);
    const EDMSetting *edm2 = settings->edmSetting(1);
    if (edm1 && edm2) {
        selector->setEDMChecked(edm1->enabled() || edm2->enabled(), false);
        selector->changeEDM1Enabled(edm1->enabled());
        selector->changeEDM2Enabled(edm2->enabled());
        selector->setEDMOnDelay(0, edm1->onDelay());
        selector->setEDMOffDelay(0, edm1->offDelay());
        selector->setEDMOnDelay(1, edm2->onDelay());
        selector->setEDMOffDelay(1, edm2->offDelay());
    }

    const MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    selector->setMasterSlaveChecked(masterSlave->enabled());
    selector->setSlaveCount(masterSlave->slaveCount());
    selector->setCurrentDevice(masterSlave->currentDevice());
    selector->setOwnOutputsUsed(masterSlave->slaveOutputsUsed());
    selector->setSendSlaveOssdChecked(masterSlave->sendSlaveOssd());
    selector->setVNCompatibleModeChecked(masterSlave->vnCompatibleModeEnabled());

    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    {
        const QSignalBlocker blocker(selector);
        selector->setEncoderInputSetting(encoder);
        selector->setAreaSwitchingInputModeType(sensing->inputModeType());
    }
    selector->setDefinedArea(sensing->activeAreas(), false);
    selector->editFinishedAreaCountNotifi(sensing->activeAreas());
    selector->setEncoderInputSetting(encoder);
    selector->update4PatternSetting();

    const AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    selector->setAreaSequenceChecked(sequence->isEnabled());
    selector->setAreaSequenceSetting(sequence->destination());

    selector->setAuxiliaryOutput1(sensing->auxOutput1());
    selector->setAuxiliaryOutput2(sensing->auxOutput2());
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
