#ifndef EDITIONCOLLECTOR_H
#define EDITIONCOLLECTOR_H

#include "edition/editionpages.h"
#include "edition/untouchedsettings.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

class AreaPageLimits;
class FunctionSettingWindow;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration being edited on the configuration page: the configuration as loaded last
// (a read, a file, the defaults) and the user's edits in the editing widgets (the general and
// function pages through their field rows, or the function setting window, which it makes on
// first use and keeps). A collection starts from the configuration as loaded and takes from
// the widgets what the user changed there: a field still at the value the widgets gave back
// right after the load was not touched, and keeps the loaded value, which a widget may not be
// able to show.
class EditionCollector
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    EditionCollector(const EditionPages &pages, const EditionState &state, AreaPageLimits &limits);
    ~EditionCollector();
    EditionCollector(const EditionCollector &) = delete;
    EditionCollector &operator=(const EditionCollector &) = delete;

    // The catalogue's edition model: the function setting window's definition. A window made
    // already takes it, or closes when the pair no longer edits in it.
    void setEditionModel(const QJsonObject &model);
    // The sensor's password goes into every collected configuration.
    void setSensorPassword(const QString &password) { m_sensorPassword = password; }
    FunctionSettingWindow *functionWindow() const { return m_functionWindow; }
    // The function setting window, made and loaded with the page's configuration on first use.
    FunctionSettingWindow *ensureFunctionWindow();
    void closeFunctionWindow();
    // The configuration as loaded last, or the defaults.
    const Settings &loadedSettings() const { return *m_loaded; }
    // What the editing widgets gave back right after the last load; the caller's own.
    std::unique_ptr<Settings> shownSettings() const;

    // What the editing widgets show over the configuration as loaded, with what every
    // collection stamps (the application's version, the sensor's password, the confirmed
    // identifiers); the caller's own.
    std::unique_ptr<Settings> collect() const;
    // Shows a configuration in the form the pair edits in and on the confirmation page; what
    // `alongside` loads (the areas) goes first, as part of the same load. The area page then
    // follows the collected configuration. Nothing the pages tell while they are filled is
    // taken for an edit or followed: their announcements are held until the load is whole.
    void load(const Settings &settings, const std::function<void()> &alongside = {});
    // The configuration as loaded back to the defaults of the pair the page edits now, not
    // loaded into the widgets yet.
    void resetToDefaults();
    // The form the pair does not edit in shows the configuration as loaded as well.
    void loadIntoOtherForm();
    // The configuration a check reads: the given one; without one, in the function-window form
    // a collected one, kept in `collected`, else none (the checks read the pages).
    Settings *settingsToCheck(Settings *given, std::unique_ptr<Settings> &collected) const;

    // The area page follows the functions being edited, as collect() gives them: what the
    // user did not edit, as it was loaded.
    void showAreaMuting();
    void showAreaLimits();
    void followWindowFunctions();
    // The area page starts from the editors' state before any load.
    void initAreaPage();

private:
    // A configuration of its own holding the configuration as loaded.
    std::unique_ptr<Settings> copyOfLoaded() const;
    // The configuration as loaded, with the editors' values over it, without the stamps.
    std::unique_ptr<Settings> gather() const;
    void stampApplicationFields(Settings &settings) const;
    void loadSettingsIntoWindow(const Settings &settings);
    void loadSettingsIntoPages(const Settings &settings);
    int selectorProtectionCount(const Settings &settings) const;
    double warningRangeMm() const;

    EditionPages m_pages;
    const EditionState &m_state;
    AreaPageLimits &m_limits;
    QJsonObject m_editionModel;
    QString m_sensorPassword;
    // The configuration as loaded last (a read, a file, a correction, the defaults).
    std::unique_ptr<Settings> m_loaded;
    // The fields the editing widgets showed otherwise right after that load, with what they
    // showed: a field that still reads so was not edited.
    UntouchedSettings m_untouched;
    FunctionSettingWindow *m_functionWindow = nullptr;
    // The configuration the function setting window shows and edits in place: its own, never
    // the loaded one.
    std::unique_ptr<Settings> m_windowSettings;
};

#endif // EDITIONCOLLECTOR_H
