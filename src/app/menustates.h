#ifndef MENUSTATES_H
#define MENUSTATES_H

#include <QObject>

class MainWindowUi;
class ModePages;
class ModeSelection;
class QJsonArray;
class SafetySensor;

// The enabled and visible states of the main window's menus, actions, selector tool bars and
// mode bar buttons: the fixed sets the mode switches apply, one table, and the rules of the
// file actions and of the menu lock.
class MenuStates : public QObject
{
    Q_OBJECT
public:
    MenuStates(MainWindowUi *ui, ModeSelection *modeBar, SafetySensor *sensor, ModePages *pages,
               QObject *parent);

    // The fixed sets of menu and action states the mode switches apply.
    enum class StateSet {
        ServiceActionsOff,
        MonitorOnline,
        MonitorOffline,
        ConfigurationOnline,
        ConfigurationOffline,
        SettingModeRestore,
        // SettingModeRestore before a file is loaded into the configuration page, without the
        // return to the page's first step: the loader decides when.
        SettingModeRestoreForLoad,
        NormalModeRestore
    };
    void applyStateSet(StateSet set);
    // The online or offline set of the mode in force.
    void applyConnectionModeActions();
    // Quit, and New, Open, Save, Save As as the mode allows them.
    void applyFileRule(bool enabled);
    // Every menu, the Home action and the connection tool bar, for a recording, a replay or a
    // transmission.
    void applyMenuLock(bool enabled);
    void setFileActionsEnabled(bool newAndOpen, bool saveAndSaveAs);
    // The version and model tool bars.
    void setSelectorBarsEnabled(bool enabled);
    // Change Password, the two initializations and the window replacement.
    void setServiceActionsEnabled(bool enabled);
    // Whether the General, Function or Area step of the configuration page is active (a page
    // not made yet will start on the General step).
    bool isAnyEditionStepActive() const;
    // The entries the pair's catalogue shows or hides.
    void applyEntryVisibility(const QJsonArray &mainWindowModel);

private:
    MainWindowUi *ui;
    ModeSelection *m_modeBar;
    SafetySensor *m_sensor;
    ModePages *m_pages;
};

#endif // MENUSTATES_H
