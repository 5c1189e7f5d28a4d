#ifndef STARTUPCONFIGURATION_H
#define STARTUPCONFIGURATION_H

#include <QJsonObject>

class CommandLine;
#include <QString>
#include <QStringList>

// What the program learns before its main window exists: the command line and the start-up
// configuration file config.set beside the program.
class StartupConfiguration
{
public:
    // The application's identity derived from a configuration object.
    struct Identity
    {
        QString name;
        QString version;
        bool softwareRender = false;
    };

    static QString baseName() { return QStringLiteral("Varolan"); }
    static QString initialVersion() { return QStringLiteral("0.0.0"); }
    static QString organizationName() { return QStringLiteral("VarolanLabs"); }
    static QString organizationDomain() { return QStringLiteral("varolan.example"); }

    // config.set in the folder of the program.
    static QString filePath();
    // The configuration object of a file (deciphered like every catalogue file); empty when
    // the file is missing, unreadable or holds no JSON object.
    static QJsonObject load(const QString &path);
    static Identity identityFrom(const QJsonObject &configuration);

    // Selects software OpenGL rendering, also for the GL library the process loads later.
    // Takes full effect only before the application object exists.
    static void selectSoftwareRendering();
};

// Gives the application its icon, organisation, name and version, reading config.set.
// Runs after the application object exists and before the main window is built.
void setupApplication();

// Answers a command line that asks for no window (help, version, a refused option) with a
// console application object of its own, so that no display is needed; returns the exit code.
int answerWithoutWindow(int &argc, char **argv, const CommandLine &commandLine);

#endif // STARTUPCONFIGURATION_H
