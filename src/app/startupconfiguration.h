#ifndef STARTUPCONFIGURATION_H
#define STARTUPCONFIGURATION_H

#include <QJsonObject>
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

    // Whether "-d" (exactly) is among the arguments after the program name.
    static bool requestsSoftwareRendering(const QStringList &arguments);
    // The file named by a command line of exactly one argument; a lone "-d" names none.
    static QString fileToOpen(const QStringList &arguments);
    // Selects software OpenGL rendering, also for the GL library the process loads later.
    // Takes full effect only before the application object exists.
    static void selectSoftwareRendering();
};

// Gives the application its icon, organisation, name and version, reading config.set.
// Runs after the application object exists and before the main window is built.
void setupApplication();

#endif // STARTUPCONFIGURATION_H
