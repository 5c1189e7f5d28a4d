#ifndef EDITIONCOLLECTOR_H
#define EDITIONCOLLECTOR_H

#include <QStringList>

class FunctionSettingWindow;
class SensorEditionWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page's gathering of the edited configuration from its editing widgets
// (the general and function pages through their field rows, or the function setting window),
// and the loading of a configuration back into them. A part of the page it is made for: it
// fills the page's own configuration.
class EditionCollector
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    explicit EditionCollector(SensorEditionWidget &page);

    static bool anyMutingEntryEnabled(const Settings *settings);

    // The function setting window, made and loaded with the page's configuration on first use.
    FunctionSettingWindow *ensureFunctionWindow();
    Settings *collectSettingsFromWindow() const;
    Settings *collectSettingsFromPages() const;
    // The editing form's own gathering, before untouched fields are put back as loaded.
    Settings *collectSettingsFromEditors() const;
    void rememberShownSettings();
    void stampApplicationFields(const QStringList &identifiers) const;
    // The configuration identifiers the confirmation page shows.
    QStringList confirmedIdentifiers() const;
    void loadSettingsIntoWindow(Settings *settings);
    void loadSettingsIntoPages(Settings *settings);
    double warningRangeMm() const;
    // The area page starts from the function page's state.
    void initAreaPageFromSelector();
    // Areas made when the page is sized anew take the defaults given last.
    void applyAreaDefaults();
    // The configuration a check reads: the given one; without one, in the function-window form
    // the collected one, else none (the checks read the pages).
    Settings *settingsToCheck(Settings *settings) const;

private:
    // The loaded configuration's values into the given one, the encoder set to the pair edited.
    void startFromBaseSettings(Settings *settings) const;
    void loadFunctionsIntoSelector(Settings *settings);
    void loadLimitsIntoAreaPage(Settings *settings);
    int selectorProtectionCount(Settings *settings) const;

    SensorEditionWidget &m_page;
};

#endif // EDITIONCOLLECTOR_H
