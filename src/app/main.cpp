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
#include <QLoggingCategory>
#include <QTimer>

// The start-up's own lines: silent unless asked for (QT_LOGGING_RULES="varolan.start.info=true"),
// as the tests and benchmarks that wait from outside for the shown window ask.
Q_LOGGING_CATEGORY(varolanStart, "varolan.start", QtWarningMsg)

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
    // A termination request (SIGTERM, SIGINT, SIGHUP) ends every event loop: a message box or
    // dialog then returns unanswered, no new one waits for an answer, and the program ends as
    // soon as the code under way has returned to the main loop (a save under way finishes
    // first). No question is asked. Everything that may show a box runs from the main loop, so
    // that no loop started before it can take the request for itself.
    auto *termination = new TerminationWatcher(application);
    QObject::connect(termination, &TerminationWatcher::terminationRequested, application,
                     &QCoreApplication::quit);
    qSetMessagePattern(
        QStringLiteral("%{time h:mm:ss.zzz t} %{type} %{file}:%{line} - %{message}"));
    initVarolanResources();
    setupApplication();
    QApplication::setQuitOnLastWindowClosed(true);
    FileAreaManager::registerAsAreaFileRegistry();
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());

    MainWindow *window = nullptr;
    QTimer::singleShot(0, application, [&window, fileToOpen] {
        auto *splash = new SplashScreen;
        splash->show();
        window = new MainWindow(nullptr, splash);
        splash->handOverTo(window);
        delete splash;
        qCInfo(varolanStart, "Main window shown");
        // Opened once the window is on the screen, at its own size, from the main loop.
        QTimer::singleShot(0, window,
                           [window, fileToOpen] { window->openCommandLineFile(fileToOpen); });
    });
    const int code = QApplication::exec();
    // The window saves "Settings.ini" and closes the sensor's link as it goes.
    delete window;
    delete application;
    return code;
}
