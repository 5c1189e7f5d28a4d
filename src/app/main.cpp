#include "commandline.h"
#include "mainwindow.h"
#include "splashscreen.h"
#include "startupconfiguration.h"
#include "terminationwatcher.h"
#include "varolanresources.h"

#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "pdfreport/pdfprojectmanager.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(arguments);
    // A relative name means the folder the program was started in, whatever runs before the
    // file is opened.
    const QString fileToOpen = commandLine.fileToOpen().isEmpty()
        ? QString()
        : QFileInfo(commandLine.fileToOpen()).absoluteFilePath();
    if (commandLine.action() != CommandLine::Run)
        return answerWithoutWindow(argc, argv, commandLine);
    // Must precede the application object. Windows paint in raster: a window made for OpenGL
    // composition makes the first window load the whole OpenGL driver (a quarter of the start's
    // CPU and half its memory). A plot's OpenGL viewport (QGLWidget) is a native window of its
    // own that loads the driver when the plot is first shown, and draws the same inside a raster
    // window; a widget drawing through OpenGL into its window's surface would not show there.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    if (commandLine.requestsSoftwareRendering())
        StartupConfiguration::selectSoftwareRendering();

    auto *application = new QApplication(argc, argv);
    qSetMessagePattern(
        QStringLiteral("%{time h:mm:ss.zzz t} %{type} %{file}:%{line} - %{message}"));
    initVarolanResources();
    setupApplication();
    QApplication::setQuitOnLastWindowClosed(true);
    FileAreaManager::registerAsAreaFileRegistry();
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());

    auto *splash = new SplashScreen;
    splash->show();
    auto *window = new MainWindow(nullptr, splash);
    // A termination request closes the window as the user would, then ends the loop. Watched
    // before the window is announced, since whoever waits for that may ask the program to end
    // at once; the quit is queued, so that a request handled before the loop runs still ends it.
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, window, [window] {
        window->close();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    splash->handOverTo(window);
    delete splash;
    qInfo("Main window shown");
    window->openCommandLineFile(fileToOpen);

    const int code = termination.wasRequested() ? 0 : QApplication::exec();
    delete window;
    delete application;
    return code;
}
