/*
 * Carries the configuration between the editing widgets and the page's stored copies, and passes
 * on to the area page the limits that follow from it. loadSettings stores the loaded values in
 * m_baseSettings, fills the form in use and then records what the widgets show; collectSettings
 * reads the widgets back and compares against both copies. usesFunctionWindow() decides throughout
 * whether the function setting window or the general and function pages are the source.
 */
#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/stepsloadmemo.h"
#include "arrowprocesswidget.h"
#include "catalogue/pluginsmanager.h"
#include "edition/confirmwidget.h"
#include "edition/editioncollector.h"
#include "edition/untouchedsettings.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/applicationversion.h"
#include "settings/safetysensorsettings.h"

#include <QSignalBlocker>

// The configuration page: the collected configuration and the loaded one (the work is the
// collector's), its areas, and the area limits that follow the functions.

using SafetyData::SafetySensorSettings;

// Works from three versions: what the widgets give now, what they gave right after the load, and
// what was loaded. If 7 was loaded but a widget shows 5, an untouched 5 comes back as 7, while a 6
// entered by the user stays 6.
SafetySensorSettings *SensorEditionWidget::collectSettings() const
{
    SafetySensorSettings *settings = m_collector->collectSettingsFromEditors();
    // What the page stamps and what the area page counts are never the load's.
    const GeneralSetting *general = settings->generalSetting();
    // Read before keepLoaded runs, since that call may put loaded values over these fields; the
    // identifiers and the active area count are written back afterwards.
    const QStringList stamped = { general->configurationID(), general->configurationIDNotFull() };
    const int activeAreas = settings->sensingSetting()->activeAreas();
    UntouchedSettings::keepLoaded(settings, *m_shownSettings, *m_baseSettings);
    m_collector->stampApplicationFields(stamped);
    settings->sensingSetting()->setActiveAreas(activeAreas);
    return settings;
}

// A null configuration changes nothing, not even the stored base.
void SensorEditionWidget::loadSettings(SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // Corrections made in the page's own configuration are kept as well.
    m_baseSettings->assignValues(*settings);
    if (usesFunctionWindow())
        m_collector->loadSettingsIntoWindow(settings);
    else
        m_collector->loadSettingsIntoPages(settings);
    m_confirmPage->setSensorSettings(settings);
    m_functionSelector->setSensingButtonChecked(true);
    m_functionSelector->resetHighlightColors();
    m_stepBar->setFunctionDirty(false);
    // Must stay last: the snapshot has to hold what the filled widgets give back, or
    // collectSettings would take differences caused by the load for edits.
    m_collector->rememberShownSettings();
}

// The first element is the reference area. An empty list returns early, as it would otherwise ask
// for an area count of -1.
void SensorEditionWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (areas.isEmpty())
        return;
    // The project's and the sensor's copy of each area read the same text.
    const StepsLoadMemo::Scope load;
    const AreaEditionWidget::AreaChangesHeld held(m_areaPage);
    {
        // Keeps the area page's signals from announcing the passing one-area state; it ends with
        // this block, before the real count is set.
        const QSignalBlocker blocker(m_areaPage);
        m_areaPage->initAreaModel(1);
    }
    QStringList contents;
    // A null area still adds an entry holding just the separator, so the areas after it keep their
    // positions.
    for (const auto &area : areas)
        contents.append((area ? area->content() : QString()) + m_areaSeparator);
    // The reference area is not counted: five entries make a count of 4.
    m_areaPage->setAreaCount(areas.size() - 1, false);
    updateEditMutingEnabled();
    m_areaPage->setAllAreasContent(contents);
    m_areaPage->updateRestRegions();
    // -1 means that no area has the laser off.
    const int laserOffRow = m_areaPage->noLaserAreaNumber();
    if (laserOffRow != -1)
        m_areaPage->setLaserOffArea(true, laserOffRow);
    m_confirmPage->setAllAreas(areas);
    // This load replaces m_baseSettings with what the window gives back, so a caller holding its
    // own configuration loads it after the areas, as adjustUnsupportedSettings does.
    if (usesFunctionWindow())
        SensorEditionWidget::loadSettings(m_collector->collectSettingsFromWindow());
}

// Resets both stored copies before loading the defaults, so the following collectSettings compares
// against defaults and not against an earlier configuration.
void SensorEditionWidget::initSensorSettings()
{
    m_settings->init();
    m_baseSettings->encoderInputSetting()->setModel(m_areaPage->profile().model());
    m_baseSettings->init();
    m_areaPage->setActiveArea(m_settings->sensingSetting()->activeAreas(), false);
    SensorEditionWidget::loadSettings(m_settings);
    // Both forms start from the defaults, whichever of them the pair edits in.
    if (usesFunctionWindow())
        m_collector->loadSettingsIntoPages(m_settings);
    else if (m_functionWindow)
        m_collector->loadSettingsIntoWindow(m_settings);
    // The catalogue is optional; without one there are no master/slave choices to pass on.
    if (!m_catalogue)
        return;
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    m_catalogue->setMasterSlaveEnabled(masterSlave->enabled());
    m_catalogue->setCurrentDevice(masterSlave->currentDevice());
    m_catalogue->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    m_catalogue->setVNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
}

// Reloading makes the window's current values the new base and the new snapshot. With the pages in
// use it does nothing.
void SensorEditionWidget::changeAreaSettings()
{
    if (usesFunctionWindow())
        SensorEditionWidget::loadSettings(m_collector->collectSettingsFromWindow());
}

// Passes the window's values straight to the area page without loadSettings, so the stored base
// and snapshot stay as they were.
void SensorEditionWidget::changeFunctionSettings()
{
    if (!usesFunctionWindow())
        return;
    const SafetySensorSettings *settings = m_collector->collectSettingsFromWindow();
    if (m_hasMinimumDetectionWidth)
        m_areaPage->setMinDetectionWidth(settings->sensingSetting()->minimumDetectionWidth());
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    m_areaPage->setReferenceMonitorEnabled(reference->enabled());
    m_areaPage->setRefMoniTolerance(reference->tolerance());
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    // A null muting entry counts as switched off.
    for (int i = 0; i < mutings.size(); ++i)
        m_areaPage->setMutingItemEnabled(i, mutings.at(i) && mutings.at(i)->enabled());
    m_areaPage->setMutingEnabled(EditionCollector::anyMutingEntryEnabled(settings));
    m_areaPage->setMasterSlaveEnabled(settings->masterSlaveSetting()->enabled());
}

void SensorEditionWidget::updateEditMutingEnabled()
{
    if (usesFunctionWindow()) {
        const SafetySensorSettings *settings = m_collector->collectSettingsFromWindow();
        const QList<MutingSetting *> mutings = settings->mutingSettings();
        for (int i = 0; i < mutings.size(); ++i)
            m_areaPage->setMutingItemEnabled(i, mutings.at(i) && mutings.at(i)->enabled());
        m_areaPage->setMutingEnabled(EditionCollector::anyMutingEntryEnabled(settings));
        return;
    }
    const bool muting = m_functionSelector->isMutingChecked();
    m_areaPage->setMutingEnabled(muting);
    // A function's own switch counts only while muting as a whole is on: with muting off, a
    // checked function 2 still leaves item 2 disabled.
    for (int i = 0; i < SafetySensorSettings::ProtectionCount; ++i)
        m_areaPage->setMutingItemEnabled(i,
                                         muting && m_functionSelector->isMutingFunctionChecked(i));
}

// Reads the four values from whichever form is in use, then applies them in one place, so the
// model exceptions below hold for both forms.
void SensorEditionWidget::updateAreaLimits()
{
    int index = 0;
    bool muting = false;
    bool reference = false;
    int tolerance = 0;
    if (usesFunctionWindow()) {
        const SafetySensorSettings *settings = m_collector->collectSettingsFromWindow();
        index = settings->sensingSetting()->minimumDetectionWidth();
        muting = EditionCollector::anyMutingEntryEnabled(settings);
        reference = settings->referenceMonitorSetting()->enabled();
        tolerance = settings->referenceMonitorSetting()->tolerance();
    } else {
        index = m_functionSelector->minDetectWidth();
        muting = m_functionSelector->isMutingChecked();
        reference = m_functionSelector->isReferenceMonitorChecked();
        tolerance = m_functionSelector->referenceMonitorTolerance();
    }
    // For these two models the area page keeps the protection range it has, whatever the detection
    // width index says.
    if (m_model != SensorTypeInformation::VNQ && m_model != SensorTypeInformation::RTVQ)
        m_areaPage->setProtectionRange(protectionRangeMm(index));
    m_areaPage->setMutingEnabled(muting);
    m_areaPage->setReferenceMonitorEnabled(reference);
    // The RTV model likewise keeps its present tolerance, though its reference monitor switch is
    // still updated.
    if (m_model != SensorTypeInformation::RTV)
        m_areaPage->setRefMoniTolerance(tolerance);
}

// The first call sets just the overall muting switch, so the second is needed to bring the
// individual muting items into line.
void SensorEditionWidget::syncAreaPageSettings()
{
    updateAreaLimits();
    updateEditMutingEnabled();
}
