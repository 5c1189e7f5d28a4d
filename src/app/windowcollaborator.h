#ifndef WINDOWCOLLABORATOR_H
#define WINDOWCOLLABORATOR_H

#include <QObject>

class FileAreaManager;
class ImportModelSelectorWidget;
class MainWindowUi;
class MenuStates;
class ModePages;
class ModeSelection;
class ModeSwitcher;
class ModelSelectionWidget;
class OpticalWindowReplacementWidget;
class PluginsManager;
class ProjectFileCommands;
class SafetySensor;
class SensorSession;
class StatusBarIndicators;
class WelcomeWindowWidget;
struct ModeFlags;

// The main window's parts that its collaborators (the file commands, the mode switches, the
// session's course) work on; each takes those it needs. The window hands them over once, as
// far as they are made (the file commands come first: `files` and `modes` are empty for
// them); a collaborator calls nothing of the window itself.
struct WindowParts
{
    MainWindowUi *ui = nullptr;
    ModeSelection *modeBar = nullptr;
    SensorSession *session = nullptr;
    ModePages *pages = nullptr;
    MenuStates *menus = nullptr;
    StatusBarIndicators *status = nullptr;
    ProjectFileCommands *files = nullptr;
    ModeSwitcher *modes = nullptr;
    PluginsManager *catalogue = nullptr;
    WelcomeWindowWidget *welcomePage = nullptr;
    ModelSelectionWidget *modelSelector = nullptr;
    ImportModelSelectorWidget *importSelector = nullptr;
    FileAreaManager *fileRegistry = nullptr;
    OpticalWindowReplacementWidget *windowReplacementDialog = nullptr;
    ModeFlags *flags = nullptr;
};

// Holds the window's parts under the names the window's own code uses.
class WindowCollaborator : public QObject
{
protected:
    WindowCollaborator(const WindowParts &parts, QObject *window);

    MainWindowUi *ui;
    ModeSelection *m_modeBar;
    SensorSession *m_session;
    SafetySensor *m_sensor;
    ModePages *m_pages;
    MenuStates *m_menus;
    StatusBarIndicators *m_status;
    ProjectFileCommands *m_files;
    PluginsManager *m_catalogue;
    ModeFlags &m_flags;
};

#endif // WINDOWCOLLABORATOR_H
