// The configuration page's collection and loading: the edited configuration gathered from the
// editing widgets, and a configuration put back into them, in both editing forms.
#include "edition/editioncollector.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areatableload.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "edition/areapagelimits.h"
#include "edition/confirmwidget.h"
#include "edition/editionstate.h"
#include "edition/functionpagefields.h"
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
int protectionOutputsInUse(const SafetySensorSettings &settings, int areaProtections)
{
    const int entries
        = qMax(entriesInUse(settings.interlockSettings()), entriesInUse(settings.mutingSettings()));
    return qMax(1, qMax(areaProtections, entries));
}
} // namespace EditionCollectorRules

EditionCollector::EditionCollector(const EditionPages &pages, const EditionState &state,
                                   AreaPageLimits &limits)
    : m_pages(pages),
      m_state(state),
      m_limits(limits),
      m_loaded(std::make_unique<SafetySensorSettings>(nullptr, pages.areas->profile()))
{ }

EditionCollector::~EditionCollector()
{
    delete m_functionWindow;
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
    if (m_functionWindow)
        return m_functionWindow;
    // The page's configuration as it stands, before there is a window to collect from: what
    // the user changed of it (the active areas) stays changed once the window gives it back.
    m_windowSettings = collect();
    // Counted before the window exists: laying the area page out for the sensor tells the
    // page of a new area count, which collects, and a window not yet loaded would give its
    // own defaults.
    const int protections = EditionCollectorRules::protectionOutputsInUse(
        *m_windowSettings, m_pages.areas->protectionCount());
    // A window of its own, not a child: the collector keeps it and closes it.
    auto *window = new FunctionSettingWindow;
    window->applyDefinition(m_editionModel, m_pages.areas->profile());
    window->setProtectionCount(protections);
    window->setSensorSettings(m_windowSettings.get());
    window->setAreaComments(m_pages.areas->areaComments());
    m_functionWindow = window;
    // Only now are the tabs' announcements followed: while the window is set up its tabs
    // still hold their own defaults, and a tab announces a change as it is given its
    // protection count. Followed, that announcement would hand the defaults to the areas
    // (a muting item off empties the muting zone of every area, a detection width reaches
    // every zone) and put them into the configuration.
    QObject::connect(m_functionWindow, &FunctionSettingWindow::changeDependenceAreaSettings,
                     m_functionWindow, [this] { followWindowFunctions(); });
    // Made on first use, the window shows the configuration as it stood: what it gives back
    // now is what it was loaded with, as if it had been made at the load.
    if (m_state.usesFunctionWindow)
        m_untouched = UntouchedSettings(*gather(), *m_loaded);
    return m_functionWindow;
}

void EditionCollector::closeFunctionWindow()
{
    if (!m_functionWindow)
        return;
    m_functionWindow->notifyWindowClose();
    m_functionWindow->close();
}

std::unique_ptr<SafetySensorSettings> EditionCollector::copyOfLoaded() const
{
    // Values, not the parts: a copy made by the copy constructor shares them.
    auto copy = std::make_unique<SafetySensorSettings>(nullptr, m_pages.areas->profile());
    copy->assignValues(*m_loaded);
    return copy;
}

std::unique_ptr<SafetySensorSettings> EditionCollector::shownSettings() const
{
    std::unique_ptr<SafetySensorSettings> shown = copyOfLoaded();
    m_untouched.showIn(shown.get());
    return shown;
}

std::unique_ptr<SafetySensorSettings> EditionCollector::gather() const
{
    std::unique_ptr<SafetySensorSettings> settings = copyOfLoaded();
    // The encoder follows the pair being edited, not the one the page was made for.
    settings->encoderInputSetting()->setModel(m_pages.areas->profile().model());
    if (m_state.usesFunctionWindow) {
        if (m_functionWindow)
            m_functionWindow->saveSettings(settings.get());
        settings->sensingSetting()->setActiveAreas(m_pages.areas->areaCount());
    } else {
        FunctionPageFields::collect({ m_pages.general, m_pages.functions, m_pages.areas },
                                    m_state.model, *settings);
    }
    return settings;
}

std::unique_ptr<SafetySensorSettings> EditionCollector::collect() const
{
    std::unique_ptr<SafetySensorSettings> settings = gather();
    // What the area page counts is never the load's.
    const int activeAreas = settings->sensingSetting()->activeAreas();
    m_untouched.keepLoaded(settings.get(), *m_loaded);
    settings->sensingSetting()->setActiveAreas(activeAreas);
    stampApplicationFields(*settings);
    // Loads bring their values into the catalogue's ranges and the editors keep to them; this
    // holds for anything else that reached the configuration, so no write sends more.
    if (const AbstractCheckUnSupportSettings *checker = m_pages.areas->profile().unSupportChecker())
        checker->fieldRanges().bringIntoRange(settings.get());
    return settings;
}

void EditionCollector::load(const SafetySensorSettings &settings,
                            const std::function<void()> &alongside)
{
    // The area page is filled as part of the load, what `alongside` loads included: what it
    // tells meanwhile is no edit of the areas and no change to follow. Nothing else announces
    // the load either (the editors are filled quietly), so nothing collects before it is whole.
    // What the configuration gives the areas (ranges, widths, muting) is part of the load: no
    // undo step of its own.
    const AreaTableLoad areas(m_pages.areas->unsizedAreaTableModel());
    const QSignalBlocker areaPage(m_pages.areas);
    if (alongside)
        alongside();
    if (&settings != m_loaded.get())
        m_loaded->assignValues(settings);
    if (m_state.usesFunctionWindow)
        loadSettingsIntoWindow(*m_loaded);
    else
        loadSettingsIntoPages(*m_loaded);
    m_pages.confirm->setSensorSettings(m_loaded.get());
    m_pages.functions->setSensingButtonChecked(true);
    m_pages.functions->resetHighlightColors();
    m_untouched = UntouchedSettings(*gather(), *m_loaded);
    // Only now does a collection know what the editors showed of the load.
    m_limits.followLoad(collect().get());
}

void EditionCollector::resetToDefaults()
{
    // The defaults of the pair the page edits now, not of the pair when it was made.
    const int model = m_pages.areas->profile().model();
    m_loaded->setModel(model);
    m_loaded->init();
}

void EditionCollector::loadIntoOtherForm()
{
    const QSignalBlocker areaPage(m_pages.areas);
    if (m_state.usesFunctionWindow)
        loadSettingsIntoPages(*m_loaded);
    else if (m_functionWindow)
        loadSettingsIntoWindow(*m_loaded);
}

void EditionCollector::stampApplicationFields(SafetySensorSettings &settings) const
{
    GeneralSetting *general = settings.generalSetting();
    general->setAppVersion(ApplicationVersion::settingText());
    general->setPassword(m_sensorPassword);
    // The identifiers the confirmation page shows.
    general->setConfigurationID(m_pages.confirm->configurationID());
    general->setConfigurationIDNotFull(m_pages.confirm->configurationIDNotFull());
}

void EditionCollector::loadSettingsIntoWindow(const SafetySensorSettings &settings)
{
    // The window is made when first opened, from the configuration as it then stands.
    if (!m_functionWindow)
        return;
    // What the window announces while it is filled is no change of the functions to follow.
    const QSignalBlocker window(m_functionWindow);
    // The protection count first: the interlock and muting tabs rebuilt for it take what
    // their editors show into the window's configuration (still the last load's), which the
    // values of this load then replace.
    m_functionWindow->setProtectionCount(
        EditionCollectorRules::protectionOutputsInUse(settings, m_pages.areas->protectionCount()));
    m_windowSettings->assignValues(settings);
    m_functionWindow->setSensorSettings(m_windowSettings.get());
    m_functionWindow->setAreaComments(m_pages.areas->areaComments());
}

void EditionCollector::loadSettingsIntoPages(const SafetySensorSettings &settings)
{
    m_pages.general->loadSettings(settings);
    FunctionPageFields::load(
        { m_pages.functions, m_state.model, selectorProtectionCount(settings) }, settings);
    m_limits.loadLimits(&settings, warningRangeMm());
    // The laser-off area is where the configuration has it: its row is one above its number.
    if (!m_state.usesFunctionWindow) {
        const LaserOffModeSetting *laserOff = settings.laserOffModeSetting();
        m_pages.areas->holdLaserOffArea(laserOff && laserOff->enabled() ? laserOff->areaNumber() + 1
                                                                        : -1);
    }
}

int EditionCollector::selectorProtectionCount(const SafetySensorSettings &settings) const
{
    if (m_state.model != SensorTypeInformation::RTV)
        return settings.auxiliarySetting()->dualProtectionEnabled() ? 2 : 1;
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

SafetySensorSettings *
EditionCollector::settingsToCheck(SafetySensorSettings *given,
                                  std::unique_ptr<SafetySensorSettings> &collected) const
{
    if (given)
        return given;
    // The window's values live only in the window: they are checked as collected.
    if (!m_state.usesFunctionWindow)
        return nullptr;
    collected = collect();
    return collected.get();
}

// The area page takes what the write would carry, never an editor's own view of it: an editor
// that cannot show a loaded value (a function another one excludes, a choice it lacks) gives
// back another, which the collection puts back as loaded while the user leaves it alone.

void EditionCollector::showAreaMuting()
{
    m_limits.showMutingOf(collect().get());
}

void EditionCollector::showAreaLimits()
{
    m_limits.showLimitsOf(collect().get());
}

void EditionCollector::followWindowFunctions()
{
    if (m_state.usesFunctionWindow)
        m_limits.followConfiguration(collect().get());
}

void EditionCollector::initAreaPage()
{
    m_limits.loadLimits(collect().get(), warningRangeMm());
}
