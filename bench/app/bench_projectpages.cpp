#include "../../tests/app/windowform.h"
#include "../files/filledareatable.h"
#include "../pdfreport/reportencoderpatterns.h"
#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "processfigures.h"
#include "scriptedprompter.h"
#include "startupconfiguration.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "welcomewindowwidget.h"
#include "zebsimprocess.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "files/fileareamanager.h"
#include "files/safetyprojectfile05.h"
#include "link/kethernetconnection.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "pdfreport/pdfprojectmanager.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "reportmode/reportwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "widgets/connectionwidget.h"

#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// The real main window with its real pages, inside this process as the program runs it: full-size
// projects (176 areas of an RTVQ, 128 of a VN 2.4.x, every zone a circle covering every scan
// step, written by the program's own project writer) are opened through the import selector,
// then the configuration steps are walked; with zebsim's 176-area RTVQ (its own process, over
// TCP) the modes and the report tabs are switched. Each figure is the main thread's CPU from
// the user's action until the page has settled; the first visit of a page and a later one are
// reported apart. Idle CPU of the whole process with a project open is measured over
// VAROLAN_BENCH_IDLE_SECONDS (default 20).
class BenchProjectPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void openAndWalkTheSteps_data();
    void openAndWalkTheSteps();
    void revisitAStep_data();
    void revisitAStep();
    void reenterConfigurationMode_data();
    void reenterConfigurationMode();
    void idleWithAProjectOpen();
    void switchModesWithASensor();

private:
    QString writeProject(int model, int version, int areas);
    bool openProject(const QString &path);
    // Runs the action, then the event loop until `settled` holds (and a short while after, so
    // that posted work counts too); the main thread's CPU in milliseconds, -1 when it did not
    // settle.
    double measure(const std::function<void()> &action, const std::function<bool()> &settled);
    void report(const char *what, double cpuMs);
    QPushButton *stepButton(const char *name);
    // Opens the project of that model in a window of the size the real program's figures
    // were taken at; false when it did not open.
    bool openFullSize(int model, int version, int areas);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_window;
};

void BenchProjectPages::initTestCase()
{
    initVarolanResources();
    setupApplication();
    FileAreaManager::registerAsAreaFileRegistry();
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
}

void BenchProjectPages::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void BenchProjectPages::init()
{
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<MainWindow>();
    sessionOf(*m_window)->setMonitorEnableDelay(20);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BenchProjectPages::cleanup()
{
    m_window.reset();
    m_prompter.reset();
}

QString BenchProjectPages::writeProject(int model, int version, int areas)
{
    // VAROLAN_BENCH_PROJECT_DIR keeps the projects for a run of the real program.
    const QString kept = qEnvironmentVariable("VAROLAN_BENCH_PROJECT_DIR");
    const QDir folder(kept.isEmpty() ? m_dir.path() : kept);
    const QString name = folder.filePath(QStringLiteral("project_%1_%2.kzx").arg(model).arg(areas));
    if (QFile::exists(name))
        return name;
    const int shownModel = PluginsManager::instance()->currentModel();
    const int shownVersion = PluginsManager::instance()->currentVersion();
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    // A VN's pair inputs switch between 32 areas at most; with the encoder in use, all of
    // them. The EtherCAT models switch their areas over the fieldbus.
    if (model == 0)
        useReportEncoderPatterns(settings.encoderInputSetting());
    settings.sensingSetting()->setActiveAreas(areas);
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    file.open(name, true);
    file.writeSettings(&settings);
    file.writeAreas(&table, false);
    file.close();
    PluginsManager::instance()->setModelAndVersion(shownModel, shownVersion);
    return name;
}

bool BenchProjectPages::openProject(const QString &path)
{
    // A project that records its pair opens in it at once; one that needs a choice shows the
    // import selector, taken as it offers.
    m_window->openCommandLineFile(path);
    ImportModelSelectorWidget *selector = m_window->findChild<ImportModelSelectorWidget *>();
    if (selector->isVisible()) {
        if (!selector->importButton()->isEnabled())
            return false;
        selector->importButton()->click();
    }
    return WindowForm(*m_window)->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage;
}

double BenchProjectPages::measure(const std::function<void()> &action,
                                  const std::function<bool()> &settled)
{
    const double start = ProcessFigures::threadCpuMs();
    action();
    // A whole configuration read over TCP keeps the catalogue's pause between requests: about a
    // minute of waiting (not of CPU) for 176 areas. The wait is the program's own event loop,
    // idle between events as it is for a user; a check now and then ends it (QTest::qWaitFor
    // would wake and sleep every 10 ms, a cost of its own through a read of a minute).
    if (!settled()) {
        QEventLoop waiting;
        QTimer check;
        check.setInterval(50);
        QObject::connect(&check, &QTimer::timeout, &waiting, [&] {
            if (settled())
                waiting.exit(0);
        });
        QTimer::singleShot(300000, &waiting, [&waiting] { waiting.exit(1); });
        check.start();
        if (waiting.exec() != 0)
            return -1;
    }
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return ProcessFigures::threadCpuMs() - start;
}

void BenchProjectPages::report(const char *what, double cpuMs)
{
    qInfo("%-52s %8.1f ms main-thread CPU", what, cpuMs);
}

QPushButton *BenchProjectPages::stepButton(const char *name)
{
    return pagesOf(*m_window)->edition()->stepBar()->findChild<QPushButton *>(QLatin1String(name));
}

void BenchProjectPages::openAndWalkTheSteps_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("RTVQ, 176 areas") << int(SensorTypeInformation::RTVQ) << 1 << 176;
    QTest::newRow("VN 2.4.x, 128 areas") << int(SensorTypeInformation::VN) << 7 << 128;
}

void BenchProjectPages::openAndWalkTheSteps()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    const QString path = writeProject(model, version, areas);
    bool opened = false;
    report(QTest::currentDataTag(), 0);
    report("open the project", measure([&] { opened = openProject(path); }, [] { return true; }));
    QVERIFY(opened);
    QCOMPARE(pagesOf(*m_window)->edition()->areaTableModel()->rowCount(), areas + 1);

    // Every step the model offers, forward, back to the first and forward again.
    QList<QPushButton *> steps;
    for (const char *name : { "generalButton", "functionButton", "editionButton", "detailedButton",
                              "confirmButton" }) {
        QPushButton *button = stepButton(name);
        if (button && button->isVisible())
            steps << button;
    }
    QVERIFY(!steps.isEmpty());
    const auto walk = [&](const char *round) {
        for (QPushButton *button : qAsConst(steps)) {
            if (!button->isEnabled() || button->isChecked())
                continue;
            const QByteArray label = button->text().simplified().toUtf8() + " step, " + round;
            report(label.constData(), measure([button] { button->click(); }, [] { return true; }));
        }
    };
    walk("first visit");
    QPushButton *first = steps.first();
    report((first->text().simplified().toUtf8() + " step, back").constData(),
           measure([first] { first->click(); }, [] { return true; }));
    walk("again");
}

bool BenchProjectPages::openFullSize(int model, int version, int areas)
{
    m_window->resize(1280, 900);
    return openProject(writeProject(model, version, areas));
}

void BenchProjectPages::revisitAStep_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // General closes the later steps: the way back starts at the step before.
    QTest::newRow("VN 2.4.x, 128 areas: Function, then Area")
        << int(SensorTypeInformation::VN) << 7 << 128 << QByteArray("functionButton")
        << QByteArray("editionButton");
    QTest::newRow("VN 2.4.x, 128 areas: Area, then Confirm")
        << int(SensorTypeInformation::VN) << 7 << 128 << QByteArray("editionButton")
        << QByteArray("confirmButton");
    QTest::newRow("RTVQ, 176 areas: Setting, then Confirm")
        << int(SensorTypeInformation::RTVQ) << 1 << 176 << QByteArray("editionButton")
        << QByteArray("confirmButton");
}

// A step shown again, after another: what it redoes for a configuration that did not change.
// Each iteration goes to the other step and back, and lets the event loop paint both.
void BenchProjectPages::revisitAStep()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QVERIFY(openFullSize(model, version, areas));
    QPushButton *away = stepButton(from.constData());
    QPushButton *back = stepButton(to.constData());
    QVERIFY(away && back);
    // Every step up to the revisited one is open once it was visited.
    for (const char *name : { "functionButton", "editionButton", "confirmButton" }) {
        QPushButton *step = stepButton(name);
        if (step && step->isVisible() && step->isEnabled())
            step->click();
        if (step == back)
            break;
    }
    QVERIFY(back->isEnabled());
    const auto visit = [&] {
        away->click();
        QCoreApplication::processEvents();
        back->click();
        QCoreApplication::processEvents();
    };
    visit();
    QVERIFY(back->isChecked());
    const double before = ProcessFigures::threadCpuMs();
    int runs = 0;
    QBENCHMARK
    {
        visit();
        ++runs;
    }
    qInfo("%.1f ms main-thread CPU a round trip", (ProcessFigures::threadCpuMs() - before) / runs);
}

void BenchProjectPages::reenterConfigurationMode_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("VN 2.4.x, 128 areas") << int(SensorTypeInformation::VN) << 7 << 128;
    QTest::newRow("RTVQ, 176 areas") << int(SensorTypeInformation::RTVQ) << 1 << 176;
}

// Monitor mode without a sensor and back to Configuration mode: the configuration page shows
// the configuration it holds, checked again against the firmware's rules.
void BenchProjectPages::reenterConfigurationMode()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    QVERIFY(openFullSize(model, version, areas));
    WindowForm ui(*m_window);
    ModeSelection *modes = ui->mode;
    QStackedWidget *stack = ui->stackedMode;
    const auto roundTrip = [&] {
        // Saving before the monitor mode: No.
        m_prompter->answerMessage(QMessageBox::No);
        modes->button(ModeSelection::MONITORING)->click();
        QCoreApplication::processEvents();
        modes->button(ModeSelection::EDITION)->click();
        QCoreApplication::processEvents();
    };
    roundTrip();
    QCOMPARE(stack->currentIndex(), int(MainWindowUi::ConfigurationPage));
    const double before = ProcessFigures::threadCpuMs();
    int runs = 0;
    QBENCHMARK
    {
        roundTrip();
        ++runs;
    }
    QCOMPARE(stack->currentIndex(), int(MainWindowUi::ConfigurationPage));
    qInfo("%.1f ms main-thread CPU a round trip", (ProcessFigures::threadCpuMs() - before) / runs);
}

void BenchProjectPages::idleWithAProjectOpen()
{
    QVERIFY(openProject(writeProject(int(SensorTypeInformation::RTVQ), 1, 176)));
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    bool ok = false;
    int seconds = qEnvironmentVariableIntValue("VAROLAN_BENCH_IDLE_SECONDS", &ok);
    seconds = ok && seconds > 0 ? seconds : 20;
    const double before = ProcessFigures::ownProcessCpuMs();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = ProcessFigures::ownProcessCpuMs() - before;
    qInfo("idle with the 176-area RTVQ project open: %.0f ms CPU in %d s (%.2f%% of a core)", used,
          seconds, used / (10.0 * seconds));
}

void BenchProjectPages::switchModesWithASensor()
{
    QProcess zebsim;
    QString failure;
    const quint16 port = ZebsimProcess::start(zebsim, { "--fixture", "rtvq-176" }, &failure);
    QVERIFY2(port != 0, qPrintable(failure));

    WindowForm ui(*m_window);
    sessionOf(*m_window)->readMachine()->setReadWait(20);
    sessionOf(*m_window)->connectionWidget()->ethernetConnection()->setConfirmTime(5);
    ModeSelection *modes = ui->mode;
    QStackedWidget *stack = ui->stackedMode;
    ModePages *pages = pagesOf(*m_window);
    SafetySensor *sensor = sessionOf(*m_window)->sensor();
    // The pages are made as the user reaches them. The conditions are polled every few
    // milliseconds through a read of a minute: they look nothing up in the window's tree,
    // whose searches would otherwise be most of the CPU measured.
    // Settled once the monitor machine has reached its final state, whether or not it has
    // been stopped yet.
    const auto monitorSettled = [&] {
        SensorMonitorWidget *monitor = pages->madeMonitor();
        if (stack->currentIndex() != MainWindowUi::MonitorPage || !monitor)
            return false;
        const QStateMachine *machine = monitor->machine();
        if (!machine->isRunning())
            return true;
        for (const QAbstractState *state : machine->configuration()) {
            if (state->objectName() == QLatin1String("finished"))
                return true;
        }
        return false;
    };
    report("zebsim rtvq-176", 0);
    const double connected = measure(
        [&] { emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port); },
        [&] {
            return sensor->isConnected() && monitorSettled()
                && modes->button(ModeSelection::REPORT)->isEnabled();
        });
    report("connect; first switch to Monitor (176 areas read)", connected);
    QVERIFY2(connected >= 0, "the monitor page did not settle after connecting");

    const auto logsRead = [&] {
        ReportWidget *report = pages->madeReport();
        return report && report->errorLogUpdateTime().isValid()
            && report->detectionLogUpdateTime().isValid();
    };
    for (int round = 0; round < 2; ++round) {
        const char *suffix = round == 0 ? ", first visit" : ", again";
        report(QByteArray("switch to Report").append(suffix).constData(),
               measure([&] { modes->button(ModeSelection::REPORT)->click(); },
                       [&] { return stack->currentIndex() == MainWindowUi::ReportPage; }));
        ReportWidget *reportPage = pages->madeReport();
        for (const char *sheet : { "function", "areaConfig", "general" }) {
            auto *button = reportPage->findChild<QToolButton *>(QLatin1String(sheet));
            if (!button)
                continue;
            report(QByteArray("report sheet ").append(sheet).append(suffix).constData(),
                   measure([button] { button->click(); }, [] { return true; }));
        }
        const struct
        {
            int tab;
            const char *label;
        } tabs[] = { { ReportWidget::ErrorTab, "report tab Error logs" },
                     { ReportWidget::DetectionTab, "report tab Detection log" },
                     { ReportWidget::ProjectTab, "report tab Project" } };
        for (const auto &tab : tabs) {
            report(QByteArray(tab.label).append(suffix).constData(),
                   measure([&] { reportPage->setCurrentIndex(tab.tab); }, logsRead));
        }
        // Diagnostic once, where the model offers it (a hidden button the user cannot press
        // would ask the sensor for what it does not answer): entering it again stops its machine.
        if (round == 0 && modes->button(ModeSelection::DIAGNOSTIC)->isVisibleTo(m_window.get()))
            report(QByteArray("switch to Diagnostic").append(suffix).constData(),
                   measure([&] { modes->button(ModeSelection::DIAGNOSTIC)->click(); },
                           [&] { return stack->currentIndex() == MainWindowUi::DiagnosticPage; }));
        // The mode buttons stay disabled while the page just left winds down its requests.
        QVERIFY(QTest::qWaitFor(
            [&] { return modes->button(ModeSelection::MONITORING)->isEnabled(); }, 10000));
        const double back
            = measure([&] { modes->button(ModeSelection::MONITORING)->click(); }, monitorSettled);
        report(QByteArray("switch to Monitor").append(suffix).constData(), back);
        if (back < 0) {
            QStringList states;
            for (QAbstractState *state : pages->madeMonitor()->machine()->configuration())
                states << state->objectName();
            QFAIL(qPrintable(QStringLiteral("the monitor machine stays in ")
                             + states.join(QLatin1Char(','))));
        }
        // Report opens again once the monitor page has read the configuration again.
        QVERIFY(QTest::qWaitFor([&] { return modes->button(ModeSelection::REPORT)->isEnabled(); },
                                300000));
    }
    m_window->disconnectFromSensor();
    QVERIFY(QTest::qWaitFor([&] { return !sensor->isConnected(); }, 5000));
    ZebsimProcess::stop(zebsim);
}

VAROLAN_TEST(BenchProjectPages)
#include "bench_projectpages.moc"
