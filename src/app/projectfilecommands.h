#ifndef PROJECTFILECOMMANDS_H
#define PROJECTFILECOMMANDS_H

#include "catalogue/firmwareprofile.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "windowcollaborator.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>

class QMainWindow;
class SafetySensor;

// The main window's file commands: New, the templates, Open through the import selector,
// Save and Save As, dropped files, the command line and the scan-log replay; with the project
// file's path and the window title that names it. What a command needs of the window's
// modes it asks by a signal.
class ProjectFileCommands : public QObject
{
    Q_OBJECT
public:
    using Parts = WindowParts;
    ProjectFileCommands(const Parts &parts, QMainWindow *window);

    // The pair in force, whose rules name what an opened file does not support.
    void setProfile(const FirmwareProfile &profile) { m_profile = profile; }

    // The kinds of the open dialogs' filters.
    enum OpenExtensionType { AllFiles = 0, ProjectFiles = 1, LogFiles = 2, DumpFiles = 3 };
    // The filter of a kind list: the kinds' entries joined by ";;" in list order.
    static QString openFilter(const QVector<OpenExtensionType> &kinds);

    // The path of the open project file; empty means untitled.
    QString projectFilePath() const { return m_projectFilePath; }
    // The title shown now; the window shows it again after a language change.
    // The window's title, with the place of its modified mark.
    QString windowTitle() const { return m_windowTitle + QStringLiteral("[*]"); }
    // An untitled project: "<application> <version> -* ".
    void resetTitle();
    // Asks to save the changes when `ask`; false when the user cancelled or the save failed.
    // dataSource: the settings come from the configuration page.
    bool askToSave(const QString &text, const QString &question, bool ask, bool dataSource);
    // What the file registry records of the sensor: product, serial number, firmware, steps
    // and range.
    void copySensorIdentityToFileRegistry();
    // Opens dropped files after asking to save the changes.
    void openDropped(const QList<QUrl> &urls);
    static bool isProjectDrop(const QList<QUrl> &urls);

public Q_SLOTS:
    void newTriggered();
    void newTriggered(SensorTypeInformation::SensorModel model);
    void saveTriggered();
    void saveAsTriggered();
    void openTriggered();
    // The Open command with its own kinds (Read from sensor without a sensor lists the dumps
    // first).
    void openWithKinds(const QVector<OpenExtensionType> &kinds);
    // Opens the file named on the command line, from its own folder.
    void openCommandLineFile(const QString &path);
    void startSelectImportFile(bool isImportFlag);
    void warnUnsupportedCurrentSettings(int errors);
    void welcomeNewTriggered();
    void welcomeOpenTriggered();
    void welcomeTemplateOpenTriggered(QJsonObject templateObject);
    void askIfLogReplaying();

Q_SIGNALS:
    // The edition mode is entered on the command's own behalf (no read question, no login).
    void editionModeWanted();
    void configurationPageWanted();
    // A measurement file opens in the monitor mode.
    void monitorModeWanted();
    // The file's pair, asked for before the file is read; the configuration page is shown
    // after the read when configurationShownAfter is true.
    void pairWanted(int model, int version, bool configurationShownAfter);
    // The sensor's session ends before a log replay.
    void disconnectionWanted();

private:
    bool passSaveChecks();
    bool save(bool fromConfigurationPage);
    // Writes the project, telling the user when it could not be written.
    bool writeProject(const QString &path, bool fromConfigurationPage);
    // The user edited the project since it was saved, opened or made new.
    bool isProjectChanged() const;
    // defaultsLoaded: the configuration page holds the defaults of the pair in force, given
    // just before by the caller; the load then starts from them without giving them again.
    bool openProjectStep(const QString &path, int *errors, bool defaultsLoaded);
    void openFile(const QString &path);
    // asRecorded: a project whose recorded model and version the selector would propose
    // unchanged is imported without showing it.
    // The pair of a file to be opened, with the configuration page's defaults for it; the
    // progress panel shows meanwhile and stays up.
    void takePairOfFile(int model, int version, bool configurationShownAfter);
    // Reads a scan log of the given pair, then switches to that pair and the monitor mode and
    // replays it.
    void openLogFile(const QString &path, int model, int version);
    void openWith(const QString &path, const QString &title, const QString &filter, bool showDialog,
                  bool asRecorded = false);
    // Starts the OpenGL question when the selector's pair opens a project on its plot.
    void probeOpenGLForPlotPage();
    void showFileProgress(const QString &title, int direction);
    void hideFileProgress();
    void setTitleFileName(const QString &path);
    void enterEditionMode();

    MainWindowUi *ui;
    Parts m_parts;
    SafetySensor *m_sensor;
    QMainWindow *m_window;
    FirmwareProfile m_profile;
    QString m_projectFilePath;
    QString m_windowTitle;
    QString m_titleBase;
    // The configuration page's configuration as the last save collected it: the file registry
    // keeps a pointer to it.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_savedSettings;
};

#endif // PROJECTFILECOMMANDS_H
