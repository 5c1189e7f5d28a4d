/*
 * Turns a JSON file lying beside the program into the application's name, version and rendering
 * choice. The start with a window and the console answer both pass through load and identityFrom,
 * so the two report the same identity.
 */
#include "startupconfiguration.h"

#include "commandline.h"
#include "platform/resourceicon.h"
#include "widgets/grouptitlestyle.h"

#include "catalogue/pluginloader.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

QString StartupConfiguration::filePath()
{
    // The suffix is asked of the loader, so the name looked for follows the format it reads.
    const PluginLoader loader;
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("config.") + loader.fileSuffix());
}

QJsonObject StartupConfiguration::load(const QString &path)
{
    // The file lies beside the program, outside the catalogue folder: it may include only
    // files of its own folder.
    const PluginLoader loader;
    return loader.loadJson(path);
}

StartupConfiguration::Identity StartupConfiguration::identityFrom(const QJsonObject &configuration)
{
    Identity identity;
    identity.name = baseName();
    identity.version = initialVersion();
    // An empty object leaves the base name and the initial version in place.
    if (configuration.isEmpty())
        return identity;
    // A flavor "Lab" appends " For Lab" to the base name; a missing, empty or non-string one
    // appends nothing.
    const QJsonValue flavor = configuration.value(QStringLiteral("flavor"));
    if (flavor.isString() && !flavor.toString().isEmpty())
        identity.name += QStringLiteral(" For ") + flavor.toString();
    // A configuration that names no version gives an empty one, not the initial one.
    identity.version = configuration.value(QStringLiteral("version")).toString();
    // Only a JSON true counts: the string "true" or the number 1 falls back to false.
    identity.softwareRender = configuration.value(QStringLiteral("software_render")).toBool(false);
    return identity;
}

void StartupConfiguration::selectSoftwareRendering()
{
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

void setupApplication()
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new GroupTitleStyle);
    QApplication::setWindowIcon(resourceIcon(QStringLiteral(":/icons/varolan")));
    QCoreApplication::setOrganizationName(StartupConfiguration::organizationName());
    QCoreApplication::setOrganizationDomain(StartupConfiguration::organizationDomain());
    const StartupConfiguration::Identity identity = StartupConfiguration::identityFrom(
        StartupConfiguration::load(StartupConfiguration::filePath()));
    if (identity.softwareRender)
        StartupConfiguration::selectSoftwareRendering();
    QCoreApplication::setApplicationName(identity.name);
    QCoreApplication::setApplicationVersion(identity.version);
}

int answerWithoutWindow(int &argc, char **argv, const CommandLine &commandLine)
{
    // The program's folder and arguments are both obtained through an application object, which
    // must therefore exist before the configuration is looked up; the core class needs no display.
    const QCoreApplication console(argc, argv);
    const StartupConfiguration::Identity identity = StartupConfiguration::identityFrom(
        StartupConfiguration::load(StartupConfiguration::filePath()));
    return commandLine.answer(QCoreApplication::arguments().value(0), identity.name,
                              identity.version);
}
