#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/stepsloadmemo.h"
#include "arrowprocesswidget.h"
#include "catalogue/pluginsmanager.h"
#include "edition/confirmwidget.h"
#include "edition/functionpagefields.h"
#include "edition/untouchedsettings.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/applicationversion.h"
#include "settings/safetysensorsettings.h"

#include <QSignalBlocker>

// The configuration page: gathering the edited configuration from the editing widgets and
// putting a configuration and its areas back into them, in both editing forms.

using SafetyData::SafetySensorSettings;

namespace {
// Interlock, muting and EDM entries the pages show; later entries keep their defaults.
constexpr int PageProtectionEntries = 5;
// The warning range without a sensor to ask.
constexpr double WarningRangeWithoutSensorMm = 20000.0;

bool anyMutingEntryEnabled(const SafetySensorSettings *settings)
{
    for (const MutingSetting *muting : settings->mutingSettings())
        if (muting && muting->enabled())
            return true;
    return false;
}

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
} // namespace

FunctionSettingWindow *SensorEditionWidget::ensureFunctionWindow()
{
    if (!m_functionWindow) {
        // A window of its own, not a child: the page keeps it and closes it.
        m_functionWindow = new FunctionSettingWindow;
        m_functionWindow->applyDefinition(m_settingEditionModel,
                                          PluginsManager::instance()->currentProfile());
        connect(m_functionWindow, &FunctionSettingWindow::changeDependenceAreaSettings, this,
                &SensorEditionWidget::changeFunctionSettings);
        m_functionWindow->setProtectionCount(
            protectionOutputsInUse(m_settings, m_areaPage->protectionCount()));
        m_functionWindow->setSensorSettings(m_settings);
    }
    return m_functionWindow;
}

SafetySensorSettings *SensorEditionWidget::collectSettingsFromEditors() const
{
    return usesFunctionWindow() ? collectSettingsFromWindow() : collectSettingsFromPages();
}

SafetySensorSettings *SensorEditionWidget::collectSettings() const
{
    SafetySensorSettings *settings = collectSettingsFromEditors();
    // What the page stamps and what the area page counts are never the load's.
    const GeneralSetting *general = settings->generalSetting();
    const QStringList stamped = { general->configurationID(), general->configurationIDNotFull() };
    const int activeAreas = settings->sensingSetting()->activeAreas();
    UntouchedSettings::keepLoaded(settings, *m_shownSettings, *m_baseSettings);
    stampApplicationFields(stamped);
    settings->sensingSetting()->setActiveAreas(activeAreas);
    return settings;
}

void SensorEditionWidget::rememberShownSettings()
{
    m_shownSettings->assignValues(*collectSettingsFromEditors());
}

void SensorEditionWidget::stampApplicationFields(const QStringList &identifiers) const
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setAppVersion(ApplicationVersion::settingText());
    general->setPassword(m_sensorPassword);
    general->setConfigurationID(identifiers.value(0));
    general->setConfigurationIDNotFull(identifiers.value(1));
}

QStringList SensorEditionWidget::confirmedIdentifiers() const
{
    // Read before the page's configuration is re-initialised: the confirmation page may be
    // showing that very configuration.
    return { m_confirmPage->configurationID(), m_confirmPage->configurationIDNotFull() };
}

void SensorEditionWidget::startFromBaseSettings(SafetySensorSettings *settings) const
{
    settings->assignValues(*m_baseSettings);
    // The encoder follows the pair being edited, not the one the page was made for.
    settings->encoderInputSetting()->setModel(m_areaPage->profile().model());
}

SafetySensorSettings *SensorEditionWidget::collectSettingsFromWindow() const
{
    const QStringList identifiers = confirmedIdentifiers();
    startFromBaseSettings(m_settings);
    if (m_functionWindow)
        m_functionWindow->saveSettings(m_settings);
    stampApplicationFields(identifiers);
    m_settings->sensingSetting()->setActiveAreas(m_areaPage->areaCount());
    return m_settings;
}

SafetySensorSettings *SensorEditionWidget::collectSettingsFromPages() const
{
    const QStringList identifiers = confirmedIdentifiers();
    startFromBaseSettings(m_settings);
    FunctionPageFields::collect({ m_generalPage, m_functionSelector, m_areaPage }, m_model,
                                *m_settings);
    stampApplicationFields(identifiers);
    return m_settings;
}

void SensorEditionWidget::loadSettings(SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // Corrections made in the page's own configuration are kept as well.
    m_baseSettings->assignValues(*settings);
    if (usesFunctionWindow())
        loadSettingsIntoWindow(settings);
    else
        loadSettingsIntoPages(settings);
    m_confirmPage->setSensorSettings(settings);
    m_functionSelector->setSensingButtonChecked(true);
    m_functionSelector->resetHighlightColors();
    m_stepBar->setFunctionDirty(false);
    rememberShownSettings();
}

void SensorEditionWidget::loadSettingsIntoWindow(SafetySensorSettings *settings)
{
    FunctionSettingWindow *window = ensureFunctionWindow();
    window->setProtectionCount(protectionOutputsInUse(settings, m_areaPage->protectionCount()));
    window->setSensorSettings(settings);
    window->setAreaComments(m_areaPage->areaComments());
    if (settings != m_settings) {
        // The window edits in place the configuration it was handed: it must hold the page's
        // own, never one a reader or a file still owns.
        collectSettingsFromWindow();
        window->setSensorSettings(m_settings);
    }
    changeFunctionSettings();
}

void SensorEditionWidget::loadSettingsIntoPages(SafetySensorSettings *settings)
{
    const GeneralSetting *general = settings->generalSetting();
    const IPAddressSetting *address = settings->ipAddressSetting();
    m_generalPage->setDate(general->date());
    m_generalPage->setProductId(general->productID());
    m_generalPage->setUserName(general->userName());
    m_generalPage->setFsoeAddress(general->slaveAddress());
    m_generalPage->setIpAddress(address->ipAddress());
    m_generalPage->setDefaultGateway(address->defaultGateway());
    m_generalPage->setSubnetMask(address->subnetMask());
    m_generalPage->setTcpReTransmitTime(address->tcpReTransmissionTime());
    loadFunctionsIntoSelector(settings);
    loadLimitsIntoAreaPage(settings);
}

int SensorEditionWidget::selectorProtectionCount(SafetySensorSettings *settings) const
{
    if (m_model != SensorTypeInformation::RTV)
        return settings->auxiliarySetting()->dualProtectionEnabled() ? 2 : 1;
    return protectionOutputsInUse(settings, m_areaPage->protectionCount());
}

void SensorEditionWidget::loadFunctionsIntoSelector(SafetySensorSettings *settings)
{
    FunctionSelector *selector = m_functionSelector;
    const SensingSetting *sensing = settings->sensingSetting();
    const bool dual = settings->auxiliarySetting()->dualProtectionEnabled();
    {
        const QSignalBlocker blocker(m_hasMinimumDetectionWidth ? nullptr : selector);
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
    if (m_model != SensorTypeInformation::RTV)
        selector->resetDualProtect(dual);
    selector->setProtectionCount(selectorProtectionCount(settings));

    selector->setInterlockChecked(anyInterlockEntryEnabled(settings), false);
    for (int i = PageProtectionEntries - 1; i >= 0; --i) {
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

    selector->setMutingChecked(anyMutingEntryEnabled(settings), false);
    for (int i = PageProtectionEntries - 1; i >= 0; --i) {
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

double SensorEditionWidget::warningRangeMm() const
{
    // The range the area table itself gives warning zones: a narrower one would cut the
    // warning zones of every loaded configuration.
    return m_sensor ? double(m_sensor->information()->areaMaxRange()) : WarningRangeWithoutSensorMm;
}

void SensorEditionWidget::loadLimitsIntoAreaPage(SafetySensorSettings *settings)
{
    m_areaPage->setWarningRange(warningRangeMm());
    m_areaPage->setProtectionRange(
        protectionRangeMm(settings->sensingSetting()->minimumDetectionWidth()));
    m_areaPage->setDualProtectionEnabled(settings->auxiliarySetting()->dualProtectionEnabled());
    m_areaPage->setReferenceMonitorEnabled(settings->referenceMonitorSetting()->enabled());
    m_areaPage->setMutingEnabled(anyMutingEntryEnabled(settings));
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    for (int k = 0; k < mutings.size(); ++k)
        m_areaPage->setMutingItemEnabled(k, mutings.at(k) && mutings.at(k)->enabled());
    m_areaPage->setAreaCount(settings->sensingSetting()->activeAreas(), true);
    updateEditMutingEnabled();
}

void SensorEditionWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (areas.isEmpty())
        return;
    // The project's and the sensor's copy of each area read the same text.
    const StepsLoadMemo::Scope load;
    {
        const QSignalBlocker blocker(m_areaPage);
        m_areaPage->initAreaModel(1);
    }
    QStringList contents;
    for (const auto &area : areas)
        contents.append((area ? area->content() : QString()) + m_areaSeparator);
    m_areaPage->setAreaCount(areas.size() - 1, false);
    updateEditMutingEnabled();
    m_areaPage->setAllAreasContent(contents);
    m_areaPage->updateRestRegions();
    const int laserOffRow = m_areaPage->noLaserAreaNumber();
    if (laserOffRow != -1)
        m_areaPage->setLaserOffArea(true, laserOffRow);
    m_confirmPage->setAllAreas(areas);
    if (usesFunctionWindow())
        SensorEditionWidget::loadSettings(collectSettingsFromWindow());
}

void SensorEditionWidget::initSensorSettings()
{
    m_settings->init();
    m_baseSettings->encoderInputSetting()->setModel(m_areaPage->profile().model());
    m_baseSettings->init();
    m_areaPage->setActiveArea(m_settings->sensingSetting()->activeAreas(), false);
    SensorEditionWidget::loadSettings(m_settings);
    // Both forms start from the defaults, whichever of them the pair edits in.
    if (usesFunctionWindow())
        loadSettingsIntoPages(m_settings);
    else if (m_functionWindow)
        loadSettingsIntoWindow(m_settings);
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setMasterSlaveEnabled(masterSlave->enabled());
    catalogue->setCurrentDevice(masterSlave->currentDevice());
    catalogue->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    catalogue->setVNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
}

void SensorEditionWidget::changeAreaSettings()
{
    if (usesFunctionWindow())
        SensorEditionWidget::loadSettings(collectSettingsFromWindow());
}

void SensorEditionWidget::changeFunctionSettings()
{
    if (!usesFunctionWindow())
        return;
    const SafetySensorSettings *settings = collectSettingsFromWindow();
    if (m_hasMinimumDetectionWidth)
        m_areaPage->setMinDetectionWidth(settings->sensingSetting()->minimumDetectionWidth());
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    m_areaPage->setReferenceMonitorEnabled(reference->enabled());
    m_areaPage->setRefMoniTolerance(reference->tolerance());
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    for (int i = 0; i < mutings.size(); ++i)
        m_areaPage->setMutingItemEnabled(i, mutings.at(i) && mutings.at(i)->enabled());
    m_areaPage->setMutingEnabled(anyMutingEntryEnabled(settings));
    m_areaPage->setMasterSlaveEnabled(settings->masterSlaveSetting()->enabled());
}

void SensorEditionWidget::updateEditMutingEnabled()
{
    if (usesFunctionWindow()) {
        const SafetySensorSettings *settings = collectSettingsFromWindow();
        const QList<MutingSetting *> mutings = settings->mutingSettings();
        for (int i = 0; i < mutings.size(); ++i)
            m_areaPage->setMutingItemEnabled(i, mutings.at(i) && mutings.at(i)->enabled());
        m_areaPage->setMutingEnabled(anyMutingEntryEnabled(settings));
        return;
    }
    const bool muting = m_functionSelector->isMutingChecked();
    m_areaPage->setMutingEnabled(muting);
    for (int i = 0; i < SafetySensorSettings::ProtectionCount; ++i)
        m_areaPage->setMutingItemEnabled(i,
                                         muting && m_functionSelector->isMutingFunctionChecked(i));
}

void SensorEditionWidget::updateAreaLimits()
{
    int index = 0;
    bool muting = false;
    bool reference = false;
    int tolerance = 0;
    if (usesFunctionWindow()) {
        const SafetySensorSettings *settings = collectSettingsFromWindow();
        index = settings->sensingSetting()->minimumDetectionWidth();
        muting = anyMutingEntryEnabled(settings);
        reference = settings->referenceMonitorSetting()->enabled();
        tolerance = settings->referenceMonitorSetting()->tolerance();
    } else {
        index = m_functionSelector->minDetectWidth();
        muting = m_functionSelector->isMutingChecked();
        reference = m_functionSelector->isReferenceMonitorChecked();
        tolerance = m_functionSelector->referenceMonitorTolerance();
    }
    if (m_model != SensorTypeInformation::VNQ && m_model != SensorTypeInformation::RTVQ)
        m_areaPage->setProtectionRange(protectionRangeMm(index));
    m_areaPage->setMutingEnabled(muting);
    m_areaPage->setReferenceMonitorEnabled(reference);
    if (m_model != SensorTypeInformation::RTV)
        m_areaPage->setRefMoniTolerance(tolerance);
}
