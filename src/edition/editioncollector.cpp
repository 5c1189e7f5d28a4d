// The configuration page's collection and loading: the edited configuration gathered from the
// editing widgets, and a configuration put back into them, in both editing forms.
#include "edition/editioncollector.h"

#include "areaedit/areaeditionwidget.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "edition/areapagelimits.h"
#include "edition/confirmwidget.h"
#include "edition/editionstate.h"
#include "edition/functionpagefields.h"
#include "edition/untouchedsettings.h"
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

EditionCollector::EditionCollector(const EditionPages &pages, const EditionState &state,
                                   AreaPageLimits &limits)
    : m_pages(pages),
      m_state(state),
      m_limits(limits),
      m_settings(new SafetySensorSettings(nullptr, state.model)),
      m_baseSettings(new SafetySensorSettings(nullptr, state.model)),
      m_shownSettings(new SafetySensorSettings(nullptr, state.model)),
      m_restSettings(new SafetySensorSettings(nullptr, state.model))
{ }

EditionCollector::~EditionCollector()
{
    delete m_functionWindow;
    delete m_settings;
    delete m_baseSettings;
    delete m_shownSettings;
    delete m_restSettings;
}

void EditionCollector::setEditionModel(const QJsonObject &model)
{
    m_editionModel = model;
    if (!m_functionWindow)
        return;
    if (m_state.usesFunctionWindow)
        m_functionWindow->applyDefinition(model, m_pages.areas->profile());
    else
        closeFunctionWindow();
}

FunctionSettingWindow *EditionCollector::ensureFunctionWindow()
{
    if (!m_functionWindow) {
        // The page's configuration as it stands, before there is a window to collect from;
        // what the user changed of it (the active areas) stays changed once the window gives
        // back what it shows.
        std::optional<RestScope> load;
        if (m_state.usesFunctionWindow) {
            collect();
            load.emplace(*this);
        }
        // Counted before the window exists: laying the area page out for the sensor tells the
        // page of a new area count, which collects, and a window not yet loaded would give its
        // own defaults.
        const int protections = EditionCollectorRules::protectionOutputsInUse(
            m_settings, m_pages.areas->protectionCount());
        // A window of its own, not a child: the collector keeps it and closes it.
        m_functionWindow = new FunctionSettingWindow;
        m_functionWindow->applyDefinition(m_editionModel, m_pages.areas->profile());
        m_functionWindow->setProtectionCount(protections);
        m_functionWindow->setSensorSettings(m_settings);
        m_functionWindow->setAreaComments(m_pages.areas->areaComments());
        // Only now are the tabs' announcements followed: while the window is set up its tabs
        // still hold their own defaults, and a tab announces a change as it is given its
        // protection count. Followed, that announcement would hand the defaults to the areas
        // (a muting item off empties the muting zone of every area, a detection width reaches
        // every zone) and put them into the configuration.
        QObject::connect(m_functionWindow, &FunctionSettingWindow::changeDependenceAreaSettings,
                         m_functionWindow, [this] { followWindowFunctions(); });
        // Made on first use, the window shows the configuration loaded last: what it shows
        // now is what it was loaded with, as if it had been made at the load.
        if (load)
            rememberShownSettings();
    }
    return m_functionWindow;
}

void EditionCollector::closeFunctionWindow()
{
    if (!m_functionWindow)
        return;
    m_functionWindow->notifyWindowClose();
    m_functionWindow->close();
}

SafetySensorSettings *EditionCollector::collect()
{
    SafetySensorSettings *settings = collectSettingsFromEditors();
    // What the page stamps and what the area page counts are never the load's.
    const GeneralSetting *general = settings->generalSetting();
    const QStringList stamped = { general->configurationID(), general->configurationIDNotFull() };
    const int activeAreas = settings->sensingSetting()->activeAreas();
    UntouchedSettings::keepLoaded(settings, *m_shownSettings, *m_baseSettings);
    stampApplicationFields(stamped);
    settings->sensingSetting()->setActiveAreas(activeAreas);
    // Loads bring their values into the catalogue's ranges and the editors keep to them; this
    // holds for anything else that reached the configuration, so no write sends more.
    if (const AbstractCheckUnSupportSettings *checker = m_pages.areas->profile().unSupportChecker())
        checker->fieldRanges().bringIntoRange(settings);
    return settings;
}

EditionCollector::RestScope::RestScope(EditionCollector &collector) : m_collector(collector)
{
    m_collector.beginLoad();
}

EditionCollector::RestScope::~RestScope()
{
    m_collector.endLoad();
}

EditionCollector::LoadScope::LoadScope(EditionCollector &collector)
    : m_collector(collector),
      m_outermost(!collector.m_loading),
      m_rest(collector),
      m_areasLoad(collector.m_pages.areas)
{
    m_collector.m_loading = true;
}

EditionCollector::LoadScope::~LoadScope()
{
    if (!m_outermost)
        return;
    m_collector.m_loading = false;
    // Only now does a collection know what the editors showed of the load.
    m_collector.m_limits.followConfiguration(m_collector.collect());
}

void EditionCollector::load(SafetySensorSettings *settings)
{
    const LoadScope scope(*this);
    // Corrections made in the page's own configuration are kept as well.
    m_baseSettings->assignValues(*settings);
    if (m_state.usesFunctionWindow)
        loadSettingsIntoWindow(settings);
    else
        loadSettingsIntoPages(settings);
    m_pages.confirm->setSensorSettings(settings);
    m_pages.functions->setSensingButtonChecked(true);
    m_pages.functions->resetHighlightColors();
    rememberShownSettings();
}

void EditionCollector::resetToDefaults()
{
    // The defaults of the pair the page edits now, not of the pair when it was made. Until
    // they are loaded into the widgets, what the widgets give back over them is the load's too.
    const RestScope scope(*this);
    const int model = m_pages.areas->profile().model();
    for (SafetySensorSettings *settings : { m_settings, m_baseSettings, m_shownSettings })
        settings->setModel(model);
    m_settings->init();
    m_baseSettings->init();
}

void EditionCollector::loadOwnSettingsIntoOtherForm()
{
    if (m_state.usesFunctionWindow)
        loadSettingsIntoPages(m_settings);
    else if (m_functionWindow)
        loadSettingsIntoWindow(m_settings);
}

SafetySensorSettings *EditionCollector::collectSettingsFromEditors()
{
    return m_state.usesFunctionWindow ? collectSettingsFromWindow() : collectSettingsFromPages();
}

void EditionCollector::rememberShownSettings()
{
    m_shownSettings->assignValues(*collectSettingsFromEditors());
}

bool EditionCollector::isEdited()
{
    return m_editedBeforeLoad || movedFromRest();
}

void EditionCollector::settle()
{
    m_editedBeforeLoad = false;
    takeRest();
}

void EditionCollector::takeEditedValues(Settings *into) const
{
    if (m_state.usesFunctionWindow)
        gatherWindowValues(into);
    else
        gatherPageValues(into);
}

bool EditionCollector::movedFromRest() const
{
    if (!m_restTaken)
        return false;
    SafetySensorSettings now(nullptr, m_state.model);
    takeEditedValues(&now);
    return !UntouchedSettings::sameValues(now, *m_restSettings);
}

void EditionCollector::beginLoad()
{
    // A load within a load (the settings the areas' load gives back) is part of the outer one.
    if (m_loadDepth++ == 0 && movedFromRest())
        m_editedBeforeLoad = true;
}

void EditionCollector::endLoad()
{
    if (--m_loadDepth == 0)
        takeRest();
}

void EditionCollector::takeRest()
{
    takeEditedValues(m_restSettings);
    m_restTaken = true;
}

void EditionCollector::stampApplicationFields(const QStringList &identifiers) const
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setAppVersion(ApplicationVersion::settingText());
    general->setPassword(m_sensorPassword);
    general->setConfigurationID(identifiers.value(0));
    general->setConfigurationIDNotFull(identifiers.value(1));
}

QStringList EditionCollector::confirmedIdentifiers() const
{
    // Read before the page's configuration is re-initialised: the confirmation page may be
    // showing that very configuration.
    return { m_pages.confirm->configurationID(), m_pages.confirm->configurationIDNotFull() };
}

void EditionCollector::startFromBaseSettings(SafetySensorSettings *settings) const
{
    settings->assignValues(*m_baseSettings);
    // The encoder follows the pair being edited, not the one the page was made for.
    settings->encoderInputSetting()->setModel(m_pages.areas->profile().model());
}

SafetySensorSettings *EditionCollector::collectSettingsFromWindow()
{
    const QStringList identifiers = confirmedIdentifiers();
    gatherWindowValues(m_settings);
    stampApplicationFields(identifiers);
    return m_settings;
}

SafetySensorSettings *EditionCollector::collectSettingsFromPages()
{
    const QStringList identifiers = confirmedIdentifiers();
    gatherPageValues(m_settings);
    stampApplicationFields(identifiers);
    return m_settings;
}

void EditionCollector::gatherWindowValues(SafetySensorSettings *into) const
{
    startFromBaseSettings(into);
    if (m_functionWindow)
        m_functionWindow->saveSettings(into);
    into->sensingSetting()->setActiveAreas(m_pages.areas->areaCount());
}

void EditionCollector::gatherPageValues(SafetySensorSettings *into) const
{
    startFromBaseSettings(into);
    FunctionPageFields::collect({ m_pages.general, m_pages.functions, m_pages.areas },
                                m_state.model, *into);
}

void EditionCollector::loadSettingsIntoWindow(SafetySensorSettings *settings)
{
    if (!m_functionWindow) {
        // The window is made when first opened, from the page's own configuration.
        if (settings != m_settings)
            collectSettingsFromWindow();
        return;
    }
    m_functionWindow->setProtectionCount(
        EditionCollectorRules::protectionOutputsInUse(settings, m_pages.areas->protectionCount()));
    m_functionWindow->setSensorSettings(settings);
    m_functionWindow->setAreaComments(m_pages.areas->areaComments());
    if (settings != m_settings) {
        // The window edits in place the configuration it was handed: it must hold the page's
        // own, never one a reader or a file still owns.
        collectSettingsFromWindow();
        m_functionWindow->setSensorSettings(m_settings);
    }
}

void EditionCollector::loadSettingsIntoPages(SafetySensorSettings *settings)
{
    m_pages.general->loadSettings(*settings);
    FunctionPageFields::load({ m_pages.functions, m_state.model, m_state.hasMinimumDetectionWidth,
                               selectorProtectionCount(settings) },
                             *settings);
    m_limits.loadLimits(settings, warningRangeMm());
}

int EditionCollector::selectorProtectionCount(SafetySensorSettings *settings) const
{
    if (m_state.model != SensorTypeInformation::RTV)
        return settings->auxiliarySetting()->dualProtectionEnabled() ? 2 : 1;
    return EditionCollectorRules::protectionOutputsInUse(settings,
                                                         m_pages.areas->protectionCount());
}

double EditionCollector::warningRangeMm() const
{
    // The range the area table itself gives warning zones: a narrower one would cut the
    // warning zones of every loaded configuration.
    return m_state.sensor ? double(m_state.sensor->information()->areaMaxRange())
                          : EditionCollectorRules::WarningRangeWithoutSensorMm;
}

SafetySensorSettings *EditionCollector::settingsToCheck(SafetySensorSettings *settings)
{
    if (settings)
        return settings;
    // The window's values live only in the window: they are checked as collected.
    return m_state.usesFunctionWindow ? collect() : nullptr;
}

// The area page takes what the write would carry, never an editor's own view of it: an editor
// that cannot show a loaded value (a function another one excludes, a choice it lacks) gives
// back another, which the collection puts back as loaded while the user leaves it alone.

void EditionCollector::showAreaMuting()
{
    if (!m_loading)
        m_limits.showMutingOf(collect());
}

void EditionCollector::showAreaLimits()
{
    if (!m_loading)
        m_limits.showLimitsOf(collect());
}

void EditionCollector::followWindowFunctions()
{
    if (m_state.usesFunctionWindow && !m_loading)
        m_limits.followConfiguration(collect());
}

void EditionCollector::initAreaPage()
{
    m_limits.loadLimits(collect(), warningRangeMm());
}
