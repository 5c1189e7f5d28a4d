#ifndef EDITIONCOLLECTOR_H
#define EDITIONCOLLECTOR_H

#include "areaedit/areaeditionwidget.h"
#include "edition/editionpages.h"

#include <QJsonObject>
#include <QStringList>


class AreaPageLimits;
class FunctionSettingWindow;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration being edited on the configuration page: the page's own configuration,
// gathered from the editing widgets (the general and function pages through their field rows,
// or the function setting window, which it makes on first use and keeps), and a configuration
// loaded back into them, in both editing forms. A collection starts from the configuration
// loaded last, so that every field no widget shows is written as it was read.
class EditionCollector
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    // Held while the editing widgets are given a load (settings, defaults, the areas, which give
    // the active-area count): before the outermost one, what the user had changed counts as
    // changed; after it, what the widgets give back is the load's.
    class RestScope
    {
    public:
        explicit RestScope(EditionCollector &collector);
        ~RestScope();
        RestScope(const RestScope &) = delete;
        RestScope &operator=(const RestScope &) = delete;

    private:
        EditionCollector &m_collector;
    };

    // Held while a configuration (or its areas) is loaded into the editors, which announce
    // what they are given as they load: a collection then would mix the editors loaded already
    // with those still holding the last configuration, in the very configuration being loaded.
    // The area page follows the collected configuration when the outermost load ends.
    class LoadScope
    {
    public:
        explicit LoadScope(EditionCollector &collector);
        ~LoadScope();
        LoadScope(const LoadScope &) = delete;
        LoadScope &operator=(const LoadScope &) = delete;

    private:
        EditionCollector &m_collector;
        bool m_outermost;
        // Ends last: what the widgets give back after the whole load is its rest.
        RestScope m_rest;
        // What the area page takes from the load is part of it, its following included.
        AreaEditionWidget::SettingsLoad m_areasLoad;
    };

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
    bool isLoading() const { return m_loading; }
    // The function setting window, made and loaded with the page's configuration on first use.
    FunctionSettingWindow *ensureFunctionWindow();
    void closeFunctionWindow();
    // The page's own configuration, which every collection fills.
    Settings *ownSettings() const { return m_settings; }
    // What the editing widgets gave back right after the last load.
    const Settings *shownSettings() const { return m_shownSettings; }

    // What the editing widgets show, over the configuration loaded last; a field still at the
    // value the widgets gave back right after that load is written as loaded.
    Settings *collect();
    // Shows a configuration in the form the pair edits in and on the confirmation page.
    void load(Settings *settings);
    // The page's own configuration and the one a collection starts from back to the defaults.
    void resetToDefaults();
    // The form the pair does not edit in shows the page's own configuration as well.
    void loadOwnSettingsIntoOtherForm();

    // Whether the user changed a setting in the editing widgets since the last settle: what
    // they give back now differs from what they gave back then or after a load, or differed
    // before a load replaced it. Loads and defaults change nothing of it.
    bool isEdited();
    // What the editing widgets give back now is the project as saved, opened or made new.
    void settle();
    // The configuration a check reads: the given one; without one, in the function-window form
    // the collected one, else none (the checks read the pages).
    Settings *settingsToCheck(Settings *settings);

    // The area page follows the functions being edited, as collect() gives them: what the
    // user did not edit, as it was loaded.
    void showAreaMuting();
    void showAreaLimits();
    void followWindowFunctions();
    // The area page starts from the editors' state before any load.
    void initAreaPage();

private:
    Settings *collectSettingsFromWindow();
    // The editing form's own gathering, before untouched fields are put back as loaded.
    Settings *collectSettingsFromEditors();
    Settings *collectSettingsFromPages();
    void rememberShownSettings();
    // What the editing widgets give back over the configuration loaded last, without what
    // every collection stamps on it (the application's version, the sensor's password, the
    // confirmed identifiers); in the page's own configuration or another.
    void gatherWindowValues(Settings *into) const;
    void gatherPageValues(Settings *into) const;
    void takeEditedValues(Settings *into) const;
    bool movedFromRest() const;
    void takeRest();
    void beginLoad();
    void endLoad();
    void stampApplicationFields(const QStringList &identifiers) const;
    // The configuration identifiers the confirmation page shows.
    QStringList confirmedIdentifiers() const;
    // The loaded configuration's values into the given one, the encoder set to the pair edited.
    void startFromBaseSettings(Settings *settings) const;
    void loadSettingsIntoWindow(Settings *settings);
    void loadSettingsIntoPages(Settings *settings);
    int selectorProtectionCount(Settings *settings) const;
    double warningRangeMm() const;

    EditionPages m_pages;
    const EditionState &m_state;
    AreaPageLimits &m_limits;
    QJsonObject m_editionModel;
    QString m_sensorPassword;
    Settings *m_settings;
    // What the editing widgets started from (the defaults, or the configuration read or
    // loaded last).
    Settings *m_baseSettings;
    // What the editing widgets gave back right after that load.
    Settings *m_shownSettings;
    // What they gave back at the last settle or the end of the last load (without the stamps);
    // none before the first load.
    Settings *m_restSettings;
    bool m_restTaken = false;
    // Open Load scopes.
    int m_loadDepth = 0;
    // A setting was changed before a load replaced it, since the last settle.
    bool m_editedBeforeLoad = false;
    FunctionSettingWindow *m_functionWindow = nullptr;
    // Set while a configuration is being loaded into the editors.
    bool m_loading = false;
};

#endif // EDITIONCOLLECTOR_H
