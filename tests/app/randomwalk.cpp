#include "randomwalk.h"

#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "recorddifferences.h"
#include "sessionwindow.h"
#include "simconfigurationdraw.h"
#include "simencoderrule.h"
#include "simfullconfiguration.h"
#include "simpty.h"
#include "simsensor.h"
#include "simtcpserver.h"
#include "simzoneresolution.h"
#include "waituntil.h"
#include "windowform.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areasequencetable.h"
#include "areaedit/areasequencetablemodel.h"
#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editiontransmission.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "edition/usereditwatch.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternpanel.h"
#include "functionpages/functionrowcolumn.h"
#include "functionwindow/functionsettingwindow.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/settingscollectionmachine.h"
#include "settingfields/isensorsettingwidget.h"
#include "sheets/areareportwidget.h"
#include "widgets/passworddialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <limits>
#include <vector>

namespace {
// The waits bound a hang only: on a loaded machine a read or a write of the largest
// configuration takes many times its idle time.
constexpr int WalkWaitMs = 120000;
constexpr int WalkSteps = 12;
// How long a mode button may take to answer a click (the password dialog or the page) before it
// counts as dead; bounds an idle wait only.
constexpr int AnswerWaitMs = 15000;

const QString ReadQuestion = QStringLiteral("Do you want to read settings from sensor?");
const QString SaveQuestion = QStringLiteral("Do you want to save your changes?");
const QString TransmitQuestion = QStringLiteral("Transmission will be started.");
const QString UnverifiedQuestion = QStringLiteral("Verification is not complete for all areas.");
const QString Succeeded = QStringLiteral("Transmission succeeded.");
const QString Unsupported
    = QStringLiteral("The connected sensor does not support the current setting.");
const QString FileUnsupported = QStringLiteral("The file does not support the current setting.");

bool isRecordRead(const QByteArray &request)
{
    for (const char *letters : { "SR", "OR", "PR", "WR", "MR", "RR" })
        if (request.startsWith(letters))
            return true;
    return false;
}

// The pair in force when the walk's window is made, when not the program's own first: one of
// another model than the walked one, as the seed says.
const SensorPair *pairInForce(const SensorPair &pair, quint32 seed)
{
    if (seed % 2 == 0)
        return nullptr;
    QList<int> models;
    for (int model = SensorTypeInformation::VN; model <= SensorTypeInformation::RTVQ; ++model) {
        if (model != pair.model)
            models << model;
    }
    const int model = models.at(int((seed + seed / 2) % quint32(models.size())));
    QList<const SensorPair *> versions;
    for (const SensorPair &other : allSensorPairs()) {
        if (other.model == model)
            versions << &other;
    }
    return versions.at(int((seed / 6) % quint32(versions.size())));
}

// The records with one date put in place of another, as a write stamps the day it is made.
void redate(QMap<QByteArray, QByteArray> &records, const QByteArray &from, const QByteArray &to)
{
    if (from == to)
        return;
    for (QByteArray &record : records)
        record.replace(from, to);
}

// The steps (four characters each, counted back from the record's end, where its steps lie)
// at which two texts of a zone record differ: the first and the last, or -1 when none do.
QPair<int, int> changedSteps(const QByteArray &before, const QByteArray &after)
{
    constexpr int StepWidth = 4;
    QPair<int, int> steps { -1, -1 };
    if (before.size() != after.size())
        return { 0, std::numeric_limits<int>::max() };
    for (int at = 0; at < before.size(); ++at) {
        if (before.at(at) == after.at(at))
            continue;
        const int step = (int(before.size()) - 1 - at) / StepWidth;
        steps.first = steps.first < 0 ? step : qMin(steps.first, step);
        steps.second = qMax(steps.second, step);
    }
    return steps;
}

// The steps of the full contour that may have changed where a read of every factor-th step
// shows the steps from first to second (counted from the last, which every read carries)
// changed: the steps between those shown and the unchanged shown neighbours.
QPair<int, int> fullResolutionSpan(const QPair<int, int> &shown, int factor)
{
    if (factor <= 1 || shown.first < 0 || shown.second == std::numeric_limits<int>::max())
        return shown;
    return { qMax(0, (shown.first - 1) * factor + 1), (shown.second + 1) * factor - 1 };
}

QList<quint32> numbersIn(const QByteArray &text)
{
    QList<quint32> numbers;
    for (const QByteArray &part : text.split(',')) {
        bool ok = false;
        const quint32 number = part.trimmed().toUInt(&ok);
        if (ok)
            numbers << number;
    }
    return numbers;
}
} // namespace

SimDrawnFields RandomWalk::drawnFor(const SensorPair &pair, quint32 seed, bool later)
{
    return SimConfigurationDraw(pair.model, pair.version).draw(seed, later);
}

RandomWalk::RandomWalk(const SensorPair &pair, quint32 seed, int steps,
                       const QMap<int, QString> &projects)
    : RandomWalk(pair, seed, steps, projects, drawnFor(pair, seed))
{ }

RandomWalk::RandomWalk(const SensorPair &pair, quint32 seed, int steps,
                       const QMap<int, QString> &projects, const SimDrawnFields &drawn)
    : m_pair(pair),
      m_seed(seed),
      m_steps(steps),
      m_projects(projects),
      m_drawn(drawn),
      m_named(pair, drawn),
      m_random(seed),
      m_walkedDate(EditionTransmission::stampDate().toLatin1()),
      m_transmittedDate(m_walkedDate),
      m_walked(SimFullConfiguration::withDate(
          withIdentity(pair, SimConfigurationDraw(pair.model, pair.version).fixture(drawn)),
          m_walkedDate))
{
    m_prompter.answerBy([this](const ScriptedPrompter::Asked &asked) {
        note(QStringLiteral("  told: ") + asked.text.section(QLatin1Char('\n'), 0, 0)
             + (asked.details.isEmpty() ? QString()
                                        : QLatin1Char(' ') + asked.details.simplified()));
        // What a read of the walked sensor, or an open of a project saved from it, named.
        if ((m_linked == &m_walked && asked.text.startsWith(Unsupported))
            || (m_openingWalked && asked.text.startsWith(FileUnsupported)))
            keepNamedCorrections(asked.text);
        if (asked.text.contains(ReadQuestion))
            return m_readAnswer ? QMessageBox::Yes : QMessageBox::No;
        if (asked.text.contains(SaveQuestion)) {
            if (!m_edited)
                m_saveQuestions << m_path.value(m_path.size() - 2);
            return QMessageBox::No;
        }
        if (asked.text.contains(TransmitQuestion) || asked.text.contains(UnverifiedQuestion))
            return m_transmitAnswer ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::NoButton;
    });
    // The window makes its sensor object under the model in force: the program's own first,
    // or another than this sensor's (never what an earlier walk left).
    const SensorPair *inForce = pairInForce(pair, seed);
    m_madeUnderModel = inForce ? inForce->model : -1;
    PluginsManager::instance()->setModelAndVersion(inForce ? inForce->model : 0,
                                                   inForce ? inForce->version : 0);
    m_window = std::make_unique<MainWindow>(nullptr, nullptr, &m_pages);
    // The password dialog blocks every wait: it is given the linked sensor's password whenever
    // it asks, as a user would.
    QObject::connect(&m_passwordWatch, &QTimer::timeout, [this] { answerPassword(); });
    m_passwordWatch.start(10);
    shortenSessionWaits(*m_window);
    m_window->resize(1400, 900);
    m_window->show();
}

void RandomWalk::keepNamedCorrections(const QString &told)
{
    for (const QString &line : told.split(QLatin1Char('\n')).mid(1)) {
        const QString named = line.trimmed().mid(2);
        if (line.trimmed().startsWith(QLatin1String("- ")) && m_named.add(named))
            note(QStringLiteral("  named: ") + named);
    }
}

void RandomWalk::answerPassword()
{
    PasswordDialog *dialog = sessionOf(window())->passwordDialog();
    if (!dialog->isVisible())
        return;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    note(QStringLiteral("  password"));
    ++m_passwords;
    dialog->findChild<QLineEdit *>(QStringLiteral("password"))
        ->setText(
            QString::fromLatin1((m_linked ? m_linked : &m_walked)->sensor()->fixture().password));
    buttons->button(QDialogButtonBox::Ok)->click();
}

RandomWalk::~RandomWalk()
{
    m_passwordWatch.stop();
    m_window.reset();
    qunsetenv("VAROLAN_SENSOR_DEVICES");
}

QString RandomWalk::startOf(const SensorPair &pair, quint32 seed)
{
    const SensorPair *inForce = pairInForce(pair, seed);
    return QStringLiteral("drawn, %1 fields").arg(drawnFor(pair, seed).size())
        + (inForce ? QStringLiteral(", window made under %1").arg(QLatin1String(inForce->name))
                   : QString());
}

QList<quint32> RandomWalk::seeds(const QList<quint32> &fixed)
{
    const QList<quint32> chosen = numbersIn(qgetenv("VAROLAN_WALK_SEEDS"));
    if (!chosen.isEmpty())
        return chosen;
    const QList<quint32> one = numbersIn(qgetenv("VAROLAN_WALK_SEED"));
    return one.isEmpty() ? fixed : one;
}

int RandomWalk::steps()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("VAROLAN_WALK_STEPS", &ok);
    return ok && steps >= 0 ? steps : WalkSteps;
}

bool RandomWalk::pairChosen(const SensorPair &pair)
{
    const QByteArray chosen = qgetenv("VAROLAN_WALK_PAIR");
    return chosen.isEmpty() || chosen == pair.name;
}

void RandomWalk::note(const QString &step)
{
    if (!m_clock.isValid())
        m_clock.start();
    m_path << QStringLiteral("%1 ms  %2").arg(m_clock.elapsed(), 6).arg(step);
    // Followed as it goes when asked, for a walk that hangs.
    if (qEnvironmentVariableIsSet("VAROLAN_WALK_VERBOSE"))
        fprintf(stderr, "walk: %s\n", qPrintable(m_path.last()));
}

bool RandomWalk::fail(const QString &why)
{
    if (m_deferring) {
        m_deferred << why;
        note(QStringLiteral("  fault: ") + why);
        return false;
    }
    if (!m_failure.isEmpty())
        return false;
    m_failure = why;
    // What the sensor was asked last, for a walk that stopped on the way.
    QStringList last;
    for (const QByteArray &request :
         m_walked.sensor()->requests().mid(qMax(0, m_walked.sensor()->requests().size() - 12)))
        last << QString::fromLatin1(request.left(24));
    note(QStringLiteral("the sensor was asked last: ") + last.join(QLatin1String(" ")));
    // VAROLAN_WALK_REQUESTS names a file for every request the sensor took, with its time.
    if (qEnvironmentVariableIsSet("VAROLAN_WALK_REQUESTS")) {
        QFile dump(QString::fromLocal8Bit(qgetenv("VAROLAN_WALK_REQUESTS")));
        dump.open(QIODevice::WriteOnly);
        const auto &requests = m_walked.sensor()->requests();
        const auto &times = m_walked.sensor()->requestTimes();
        for (int i = 0; i < requests.size(); ++i)
            dump.write(QByteArray::number(times.value(i)) + " " + requests.at(i).left(30) + "\n");
    }
    return false;
}

QString RandomWalk::failure() const
{
    return QStringLiteral("walk of %1, seed %2, %3 (VAROLAN_WALK_PAIR=\"%1\" VAROLAN_WALK_SEED=%2 "
                          "VAROLAN_WALK_STEPS=%4 to replay): %5\npath:\n%6\n"
                          "drawn fields (%7):\n%8")
        .arg(QString::fromLatin1(m_pair.name))
        .arg(m_seed)
        .arg(startOf(m_pair, m_seed))
        .arg(m_steps)
        .arg(m_failure
                 + (m_deferred.isEmpty() || m_failure.contains(m_deferred.first())
                        ? QString()
                        : QStringLiteral("\nalso: ") + m_deferred.join(QLatin1String("\nalso: ")))
                 + (m_saveQuestions.isEmpty() || m_failure.contains(QLatin1String("asked to save"))
                        ? QString()
                        : QStringLiteral("\nalso: asked to save a project nobody edited, after: ")
                            + m_saveQuestions.join(QLatin1String("; "))),
             m_path.join(QLatin1Char('\n')))
        .arg(m_drawn.size())
        .arg(SimConfigurationDraw::describe(m_drawn));
}

QString RandomWalk::failureKind() const
{
    if (m_failure.isEmpty())
        return QString();
    // "records written unlike their read:" and the requests of the lines that follow.
    QStringList lines = m_failure.split(QLatin1Char('\n'));
    QStringList kind { lines.takeFirst() };
    static const QRegularExpression request(QStringLiteral("^([A-Z]{2}[0-9A-F]{2,4})\\b"));
    for (const QString &line : qAsConst(lines)) {
        const QRegularExpressionMatch match = request.match(line.trimmed());
        if (match.hasMatch() && !kind.contains(match.captured(1)))
            kind << match.captured(1);
    }
    return kind.join(QLatin1Char('|'));
}

SafetySensor *RandomWalk::sensor()
{
    return sessionOf(window())->sensor();
}

SensorEditionWidget *RandomWalk::page()
{
    return pagesOf(window())->edition();
}

QPushButton *RandomWalk::modeButton(const char *name)
{
    return WindowForm(window())->mode->findChild<QPushButton *>(QLatin1String(name));
}

QPushButton *RandomWalk::stepButton(const char *name)
{
    return page()->stepBar()->findChild<QPushButton *>(QLatin1String(name));
}

bool RandomWalk::onPage(int index)
{
    return WindowForm(window())->stackedMode->currentIndex() == index;
}

bool RandomWalk::usesFunctionWindow()
{
    return !page()
                ->areaPage()
                ->findChild<QWidget *>(QStringLiteral("functionSettingWindowWidget"))
                ->isHidden();
}

// The link and the modes.

bool RandomWalk::connectTo(SimServer &sim)
{
    if (sensor()->isConnected() && !disconnect())
        return false;
    // The RTV takes its configuration over its serial port only.
    const QByteArray product = sim.sensor()->fixture().product;
    const bool serial = product.endsWith("RTV");
    note(QStringLiteral("connect to %1 over %2")
             .arg(QString::fromLatin1(product), serial ? "its serial port" : "TCP"));
    if (serial) {
        if (!sim.pty()->isOpen() && !sim.openPty())
            return fail(QStringLiteral("no pseudo-terminal"));
        qputenv("VAROLAN_SENSOR_DEVICES", sim.ptyPath().toLocal8Bit());
        emit WindowForm(window())->welcome->connectToSerialSensor(sim.ptyPath(), 115200);
    } else {
        if (sim.tcpPort() == 0 && !sim.listenTcp(0))
            return fail(QStringLiteral("the simulated sensor does not listen"));
        emit WindowForm(window())->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"),
                                                                    sim.tcpPort());
    }
    if (!waitUntil([this] { return sensor()->isConnected() && onPage(MainWindowUi::MonitorPage); },
                   WalkWaitMs))
        return fail(QStringLiteral("no monitor after the connection"));
    m_linked = &sim;
    // No pause between the read's requests.
    if (SensorReadMachine *read = sensor()->currentReadMachine())
        read->setReadIntervalWaitTime(0);
    QPushButton *report = modeButton("report");
    if (!waitUntil([report] { return report->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("the monitor's read did not end"));
    return true;
}

bool RandomWalk::disconnect()
{
    note(QStringLiteral("disconnect"));
    WindowForm(window())->actionDisconnect->trigger();
    if (!waitUntil(
            [this] {
                return !sensor()->isConnected()
                    && !sessionOf(window())->disconnectionMachine()->isRunning();
            },
            WalkWaitMs))
        return fail(QStringLiteral("the sensor stays connected"));
    m_linked = nullptr;
    return true;
}

bool RandomWalk::enterConfiguration(bool read)
{
    if (onPage(MainWindowUi::ConfigurationPage))
        return true;
    note(QStringLiteral("configuration mode, read: %1").arg(read ? "yes" : "no"));
    QPushButton *button = modeButton("configuration");
    if (!waitUntil([button] { return button->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("the configuration mode is not offered"));
    const bool connected = sensor()->isConnected();
    const int passwords = m_passwords;
    QSignalSpy entered(page(), &SensorEditionWidget::editionModeMachineFinished);
    m_readAnswer = read;
    button->click();
    // A button that answers asks for the password (or, unconnected, shows the page) at once.
    if (!waitUntil(
            [&] { return m_passwords > passwords || onPage(MainWindowUi::ConfigurationPage); },
            AnswerWaitMs))
        return fail(QStringLiteral("Configuration answered nothing: no password asked, the page "
                                   "stays where it was"));
    if (!waitUntil(
            [&] {
                return onPage(MainWindowUi::ConfigurationPage)
                    && (!connected || (m_passwords > passwords && !entered.isEmpty()))
                    && page()->stepBar()->isEnabled();
            },
            WalkWaitMs))
        return fail(QStringLiteral("the configuration mode was not entered"));
    // The wait for the sensor's restart after a write, shortened.
    page()->transmitPage()->sensorPage()->setRestartWaitInterval(5);
    return true;
}

bool RandomWalk::leaveForMode(const char *mode)
{
    QPushButton *button = modeButton(mode);
    if (!waitUntil([button] { return button->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("the %1 mode is not offered").arg(QLatin1String(mode)));
    note(QStringLiteral("%1 mode").arg(QLatin1String(mode)));
    button->click();
    const bool monitor = qstrcmp(mode, "monitor") == 0;
    const int expected = monitor       ? MainWindowUi::MonitorPage
        : qstrcmp(mode, "report") == 0 ? MainWindowUi::ReportPage
                                       : MainWindowUi::DiagnosticPage;
    if (!waitUntil([&] { return onPage(expected); }, WalkWaitMs))
        return fail(QStringLiteral("the %1 mode was not entered").arg(QLatin1String(mode)));
    if (!monitor)
        return true;
    // The monitor reads the configuration again; the modes wait for it.
    QPushButton *report = modeButton("report");
    if (!waitUntil([report] { return report->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("the monitor's read did not end"));
    return true;
}

bool RandomWalk::readWalkedSensor()
{
    if ((!sensor()->isConnected() || m_linked != &m_walked) && !connectTo(m_walked))
        return false;
    if (onPage(MainWindowUi::ConfigurationPage))
        return readFromStepBar();
    return enterConfiguration(true);
}

// One step of the walk.

bool RandomWalk::walkStep()
{
    enum Step {
        General,
        Function,
        Area,
        Detailed,
        Confirm,
        RefusedTransmission,
        FunctionWindow,
        FunctionPages,
        Areas,
        Mode,
        OtherSensor,
        OtherProject,
        ReadAgain,
        Transmitted,
        New,
        SavedAndOpened,
        StepKinds
    };
    // The steps a user takes most are the commonest.
    static const int weights[StepKinds] = { 3, 3, 4, 2, 4, 2, 3, 2, 2, 2, 1, 1, 1, 2, 1, 1 };
    int total = 0;
    for (const int weight : weights)
        total += weight;
    int pick = int(m_random.bounded(total));
    int step = 0;
    while (pick >= weights[step])
        pick -= weights[step++];
    switch (Step(step)) {
    case General:
        return clickStep("generalButton");
    case Function:
        return clickStep("functionButton");
    case Area:
        return clickStep("editionButton");
    case Detailed:
        return clickStep("detailedButton");
    case Confirm:
        return clickStep("confirmButton") && visitConfirmSheets();
    case RefusedTransmission:
        return refuseTransmission();
    case FunctionWindow:
        return visitFunctionWindow();
    case FunctionPages:
        return visitFunctionPages();
    case Areas:
        return selectAreas();
    case Mode:
        return visitMode();
    case OtherSensor:
        return readOtherSensor();
    case OtherProject:
        return openOtherProject();
    case ReadAgain:
        return readFromStepBar();
    case Transmitted:
        return transmitAndEditOn();
    case New:
        return newWhileConnected();
    case SavedAndOpened:
        return saveAndOpen();
    case StepKinds:
        break;
    }
    return true;
}

bool RandomWalk::clickStep(const char *name)
{
    QPushButton *button = stepButton(name);
    if (!button || !button->isVisibleTo(page()->stepBar()) || !button->isEnabled()
        || button->isChecked())
        return true;
    button->click();
    note(QStringLiteral("step %1%2")
             .arg(QLatin1String(name).chopped(6), button->isChecked() ? "" : " (refused)"));
    return true;
}

void RandomWalk::showEveryTab(QWidget *root)
{
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->isTabEnabled(tab))
                tabs->setCurrentIndex(tab);
        }
        tabs->setCurrentIndex(shown);
    }
}

bool RandomWalk::visitFunctionWindow()
{
    auto *open = page()->areaPage()->findChild<QPushButton *>(
        QStringLiteral("functionSettingWindowOpenButton"));
    if (!usesFunctionWindow() || !page()->isAreaEditionPage() || !open || !open->isVisible()
        || !open->isEnabled())
        return true;
    note(QStringLiteral("function setting window: every page and tab"));
    open->click();
    FunctionSettingWindow *settingWindow = page()->functionSettingWindow();
    if (!settingWindow || !settingWindow->isVisible())
        return fail(QStringLiteral("the function setting window did not open"));
    for (int function = 0; function < FunctionSettingWindow::PageCount; ++function) {
        QPushButton *button = settingWindow->button(FunctionSettingWindowPageEnum(function));
        if (!button->isEnabled())
            continue;
        button->click();
        showEveryTab(settingWindow);
        if (!useTablesChangingNothing(settingWindow, QStringLiteral("in the function window")))
            return false;
    }
    settingWindow->close();
    return true;
}

bool RandomWalk::visitFunctionPages()
{
    auto *rows = page()->findChild<FunctionRowColumn *>();
    if (usesFunctionWindow() || !rows || !rows->isVisible())
        return true;
    note(QStringLiteral("function pages: every page and tab"));
    for (int function = 0; function < FunctionCount; ++function) {
        QToolButton *button = rows->button(SelectorFunction(function));
        if (!button || !button->isVisibleTo(rows) || !button->isEnabled())
            continue;
        button->click();
        showEveryTab(page());
        if (!useTablesChangingNothing(page(), QStringLiteral("on the function pages")))
            return false;
    }
    return true;
}

bool RandomWalk::selectAreas()
{
    if (!page()->isAreaEditionPage())
        return true;
    AreaEditionWidget *areaPage = page()->areaPage();
    KToolBox *zones = areaPage->areaView()->toolBox();
    const int rows = page()->areaTableModel()->rowCount();
    QStringList shown;
    for (int pick = 0; pick < 3 && rows > 1; ++pick) {
        const int row = 1 + int(m_random.bounded(rows - 1));
        shown << QString::number(row);
        areaPage->areaTable()->setCurrentSelectedIndex(row);
        for (int zone = 0; zone < zones->count(); ++zone) {
            if (zones->tabButton(zone)->isEnabled())
                zones->tabButton(zone)->click();
        }
    }
    note(QStringLiteral("areas %1 and their zones").arg(shown.join(QLatin1String(", "))));
    return true;
}

bool RandomWalk::visitConfirmSheets()
{
    ConfirmWidget *confirmation = page()->confirmPage();
    if (!confirmation->isVisible())
        return true;
    for (const char *sheet : { "general", "function", "areaConfig" }) {
        auto *button = confirmation->findChild<QToolButton *>(QLatin1String(sheet));
        if (!button || !button->isVisibleTo(confirmation) || !button->isEnabled())
            continue;
        button->click();
        showEveryTab(confirmation);
    }
    const int rows = page()->areaTableModel()->rowCount();
    for (int area = 0; area <= rows && !confirmation->allAreasVerified(); ++area)
        confirmation->areaSheet()->nextButton()->click();
    note(QStringLiteral("confirm sheets, every area"));
    if (!confirmation->allAreasVerified())
        return fail(QStringLiteral("the Confirm step leaves areas unverified"));
    return true;
}

bool RandomWalk::refuseTransmission()
{
    QPushButton *button = stepButton("transmitButton");
    if (!button->isEnabled())
        return true;
    note(QStringLiteral("transmit, answered No"));
    m_transmitAnswer = false;
    button->click();
    m_transmitAnswer = true;
    if (!page()->confirmPage()->isVisible())
        return fail(QStringLiteral("a refused transmission left the Confirm step"));
    return true;
}

bool RandomWalk::visitMonitor()
{
    return leaveForMode("monitor") && enterConfiguration(m_random.bounded(2) == 0);
}

bool RandomWalk::visitMode()
{
    static const char *const modes[] = { "monitor", "report", "diagnostic" };
    const char *mode = modes[m_random.bounded(3)];
    // A mode the pair's mode bar does not show is not there to choose.
    if (!modeButton(mode)->isVisible())
        mode = modes[0];
    if (!leaveForMode("monitor"))
        return false;
    if (qstrcmp(mode, "monitor") != 0 && !leaveForMode(mode))
        return false;
    if (qstrcmp(mode, "report") == 0)
        showEveryTab(WindowForm(window())->report);
    return enterConfiguration(m_random.bounded(2) == 0);
}

bool RandomWalk::readOtherSensor()
{
    if (!m_other) {
        // Another model, then one of its pairs.
        int model = int(m_random.bounded(3));
        model += model >= m_pair.model ? 1 : 0;
        QList<SensorPair> others;
        for (const SensorPair &pair : allSensorPairs()) {
            if (pair.model == model)
                others << pair;
        }
        const SensorPair &other = others.at(int(m_random.bounded(others.size())));
        note(QStringLiteral("another sensor: %1").arg(QLatin1String(other.name)));
        m_other = std::make_unique<SimServer>(withIdentity(
            other,
            SimFullConfiguration::fixture(other.model, other.version, m_random.bounded(2) == 0)));
    }
    if (!connectTo(*m_other))
        return false;
    if (m_random.bounded(2) == 0 && !enterConfiguration(true))
        return false;
    return readWalkedSensor();
}

bool RandomWalk::openOtherProject()
{
    QList<int> models;
    for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it) {
        if (it.key() != m_pair.model)
            models << it.key();
    }
    if (models.isEmpty())
        return true;
    const QString path = m_projects.value(models.at(int(m_random.bounded(models.size()))));
    note(QStringLiteral("project of another model: %1").arg(path.section(QLatin1Char('/'), -1)));
    return openProject(path) && readWalkedSensor();
}

bool RandomWalk::openProject(const QString &path)
{
    if (sensor()->isConnected() && !disconnect())
        return false;
    if (!enterConfiguration(false))
        return false;
    QAction *open = WindowForm(window()).action_Open;
    if (!waitUntil([open] { return open->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("Open is not offered"));
    auto *selector = window().findChild<ImportModelSelectorWidget *>();
    m_prompter.answerFile(path);
    open->trigger();
    if (!selector || !waitUntil([selector] { return selector->isVisible(); }, WalkWaitMs))
        return fail(QStringLiteral("the project's model is not offered"));
    if (!selector->importButton()->isEnabled())
        return fail(QStringLiteral("the project cannot be opened: ") + selector->statusText());
    selector->importButton()->click();
    if (!waitUntil([&] { return filesOf(window())->projectFilePath() == path; }, WalkWaitMs))
        return fail(QStringLiteral("the project did not open"));
    return true;
}

bool RandomWalk::openProjectOfEachModel()
{
    QList<int> models = m_projects.keys();
    for (int i = models.size() - 1; i > 0; --i)
        models.swapItemsAt(i, int(m_random.bounded(i + 1)));
    for (const int model : qAsConst(models)) {
        const QString path = m_projects.value(model);
        note(QStringLiteral("project: %1").arg(path.section(QLatin1Char('/'), -1)));
        if (!openProject(path))
            return false;
    }
    return true;
}

bool RandomWalk::transmitAndEditOn()
{
    // The page keeps what it wrote: after the sensor's restart the user connects again and
    // edits on, with or without a read. A Confirm step that says what to correct writes
    // nothing, and the walk goes on.
    if (!walkToConfirm())
        return refusedSayingWhere();
    if (!transmit() || !connectTo(m_walked))
        return false;
    return enterConfiguration(m_random.bounded(2) == 0);
}

bool RandomWalk::newWhileConnected()
{
    if ((m_linked != &m_walked || !sensor()->isConnected()) && !readWalkedSensor())
        return false;
    if (!enterConfiguration(true))
        return false;
    QAction *action = WindowForm(window()).action_New;
    if (!waitUntil([action] { return action->isEnabled(); }, WalkWaitMs))
        return fail(QStringLiteral("New is not offered"));
    note(QStringLiteral("File > New while connected"));
    // With templates New offers them in a menu; its plain entry is the empty project.
    if (action->menu())
        filesOf(window())->newTriggered();
    else
        action->trigger();
    if (!leaveForMode("monitor"))
        return false;
    const bool read = m_random.bounded(2) == 0;
    m_deferring = true;
    const bool entered = enterConfiguration(read);
    m_deferring = false;
    if (!entered) {
        m_deferred.last().prepend(QStringLiteral("after File > New while connected and Monitor: "));
        // Disconnect and Connect bring the button back.
        return disconnect() && readWalkedSensor();
    }
    // A No keeps the new project: the sensor's configuration is read again.
    return read || readFromStepBar();
}

bool RandomWalk::saveAndOpen()
{
    if (!onPage(MainWindowUi::ConfigurationPage) && !readWalkedSensor())
        return false;
    const QString saved = m_files.filePath(QStringLiteral("walked.kzx"));
    const QString opened = m_files.filePath(QStringLiteral("walked-%1.kzx").arg(m_path.size()));
    note(QStringLiteral("save as a project"));
    m_prompter.answerFile(saved);
    const int told = m_prompter.asked().size();
    const int saveDialogs = m_prompter.savesAsked().size();
    filesOf(window())->saveAsTriggered();
    // A save refused before its file dialog leaves the name unused: the next Open must not
    // be given it.
    if (m_prompter.savesAsked().size() == saveDialogs)
        m_prompter.dropFileAnswers();
    // A configuration the program holds incomplete is not saved, with a message that says why;
    // the walk goes on with the page as it is.
    if (filesOf(window())->projectFilePath() != saved && m_prompter.asked().size() > told) {
        note(QStringLiteral("  not saved, as told"));
        return true;
    }
    if (filesOf(window())->projectFilePath() != saved)
        return fail(QStringLiteral("the project was not saved, without a word"));
    // Another path, so that the open shows by the project's path.
    QFile::remove(opened);
    if (!QFile::copy(saved, opened))
        return fail(QStringLiteral("the saved project cannot be copied"));
    note(QStringLiteral("open the saved project"));
    m_openingWalked = true;
    const bool open = openProject(opened);
    m_openingWalked = false;
    if (!open || !connectTo(m_walked))
        return false;
    return enterConfiguration(false);
}

bool RandomWalk::checkNoSaveQuestion()
{
    QStringList faults = m_deferred;
    if (!m_saveQuestions.isEmpty())
        faults << QStringLiteral("asked to save a project nobody edited, %1 times, after: %2")
                      .arg(m_saveQuestions.size())
                      .arg(m_saveQuestions.join(QLatin1String("; ")));
    if (faults.isEmpty())
        return true;
    m_deferred.clear();
    return fail(faults.join(QLatin1Char('\n')));
}

bool RandomWalk::readFromStepBar()
{
    QPushButton *button = stepButton("readFromSensorButton");
    if (!onPage(MainWindowUi::ConfigurationPage) || !sensor()->isConnected() || !button
        || !button->isVisibleTo(page()->stepBar()) || !button->isEnabled())
        return true;
    note(QStringLiteral("read from the sensor"));
    SettingsCollectionMachine *read = sessionOf(window())->readMachine();
    QSignalSpy finished(read, &QStateMachine::finished);
    button->click();
    if (!finished.wait(WalkWaitMs) && finished.isEmpty())
        return fail(QStringLiteral("the read from the sensor did not end"));
    // The warning of what the read brought into range follows in the next turn of the event
    // loop: a user reads it before doing anything else.
    QCoreApplication::processEvents();
    return true;
}

// The transmission and what it wrote.

bool RandomWalk::walkToConfirm()
{
    if (!onPage(MainWindowUi::ConfigurationPage))
        return fail(QStringLiteral("the walk did not end on the configuration page"));
    // Every step from the first, as a user looks the configuration over before writing it: the
    // Area step takes again what the function editors hand it.
    const int told = m_prompter.asked().size();
    for (const char *step :
         { "generalButton", "functionButton", "editionButton", "detailedButton", "confirmButton" })
        clickStep(step);
    if (!page()->confirmPage()->isVisible()) {
        // What the refusal told, in one line.
        QStringList refusals;
        for (const ScriptedPrompter::Asked &asked : m_prompter.asked().mid(told))
            refusals << (asked.text + QLatin1Char(' ') + asked.details).simplified();
        const QString told = refusals.join(QLatin1String(" / "));
        if (refusals.isEmpty() || !refusalSaysWhere(told))
            return fail(QStringLiteral("the Confirm step was refused: ")
                        + (refusals.isEmpty() ? QStringLiteral("without a word") : told));
        // A configuration the sensor holds that the user must correct: no write to check.
        m_refusal = told;
        note(QStringLiteral("the Confirm step refused, saying where: ") + told);
        return false;
    }
    return visitConfirmSheets();
}

bool RandomWalk::refusedSayingWhere() const
{
    return m_failure.isEmpty() && !m_refusal.isEmpty();
}

bool RandomWalk::refusalSaysWhere(const QString &told)
{
    // A refusal whose reason lies in one pattern, row or area names it; the others say it in
    // their own words (the Ethernet and UDP pages, the pattern count, the terminals).
    static const struct
    {
        const char *reason;
        const char *where;
    } wheres[] = {
        { "Area sequence setting is incomplete.", "No area may follow these areas:" },
        { "no area is used more than once.", "selects area" },
        { "At least one area must be assigned to encoder input settings.", "assigns no area." },
        { "Area configuration is incomplete.", " - " },
        { "Select velocity value outside of range", "Encoder pattern " },
    };
    for (const auto &row : wheres) {
        if (told.contains(QLatin1String(row.reason)) && !told.contains(QLatin1String(row.where)))
            return false;
    }
    return true;
}

bool RandomWalk::transmit()
{
    QPushButton *button = stepButton("transmitButton");
    if (!button->isEnabled())
        return fail(QStringLiteral("Transmit is not offered"));
    note(QStringLiteral("transmit, answered Yes"));
    const int told = m_prompter.asked().size();
    m_transmitAnswer = true;
    m_transmittedDate = EditionTransmission::stampDate().toLatin1();
    button->click();
    // Anything told after the question but its success ends the transmission's wait.
    const auto ended = [&] {
        for (const QString &text : m_prompter.askedTexts().mid(told)) {
            if (!text.contains(TransmitQuestion) && !text.contains(UnverifiedQuestion))
                return true;
        }
        return false;
    };
    if (!waitUntil(ended, WalkWaitMs) || !m_prompter.askedTexts().mid(told).contains(Succeeded))
        return fail(QStringLiteral("the transmission did not succeed"));
    // The sensor restarts and the program lets its link go.
    if (!waitUntil([this] { return !sensor()->isConnected(); }, WalkWaitMs))
        return fail(QStringLiteral("the link stayed after the restart"));
    m_linked = nullptr;
    return true;
}

RandomWalk::Records RandomWalk::storedRecords() const
{
    Records records;
    for (const QByteArray &request : m_recordReads)
        records.insert(request, m_walked.sensor()->record(request));
    return records;
}

QStringList RandomWalk::changedRecords(const Records &before, const Records &after) const
{
    return recordDifferences(before, after);
}

bool RandomWalk::checkUnchanged()
{
    Records written = storedRecords();
    Records read = m_asRead;
    // A walk may pass midnight: the write stamps its own day.
    redate(read, m_walkedDate, m_transmittedDate);
    // Zones the warning named as cut from their areas: the zones after them move up.
    QMap<QByteArray, QByteArray> movedFrom;
    read = m_named.withNamedZoneCuts(read, &movedFrom);
    // While encoder switching is on, the rows of areas no encoder pattern uses go out open to
    // every area, by the patterns as written.
    const SimConfigurationDraw draw(m_pair.model, m_pair.version);
    read = SimEncoderRule(draw.generation()).opened(read, written);
    // The identifiers are those the Confirm step named.
    if (read.contains("SR18")) {
        const QByteArray confirmed = (page()->confirmPage()->configurationID().mid(2)
                                      + page()->confirmPage()->configurationIDNotFull().mid(2))
                                         .toLatin1();
        if (written.value("SR18") != confirmed)
            return fail(
                QStringLiteral("SR18 does not hold the identifiers the Confirm step named"));
        read.remove("SR18");
        written.remove("SR18");
    }
    // A record may differ only in fields the read's warning named, as it named them.
    Records unexplainedRead;
    Records unexplainedWritten;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const QByteArray now = written.value(it.key());
        if (now == it.value())
            continue;
        // A zone moved is named as it was read.
        if (m_named.explain(movedFrom.value(it.key(), it.key()), it.value(), now, read, written)) {
            note(QStringLiteral("  changed as the warning named: %1")
                     .arg(QString::fromLatin1(it.key())));
            continue;
        }
        unexplainedRead.insert(it.key(), it.value());
        unexplainedWritten.insert(it.key(), now);
    }
    if (unexplainedRead.isEmpty())
        return true;
    // Every run of differing characters of each record, to tell the drawn fields they hit.
    QStringList runs;
    for (auto it = unexplainedRead.cbegin(); it != unexplainedRead.cend(); ++it) {
        const QByteArray now = unexplainedWritten.value(it.key());
        QStringList places;
        for (int at = 0; at < qMax(it.value().size(), now.size()) && places.size() < 8; ++at) {
            if (it.value().mid(at, 1) == now.mid(at, 1))
                continue;
            int end = at;
            while (end + 1 < qMax(it.value().size(), now.size())
                   && it.value().mid(end + 1, 1) != now.mid(end + 1, 1))
                ++end;
            places << QStringLiteral("%1 (%2 to %3)")
                          .arg(end == at ? QString::number(at)
                                         : QStringLiteral("%1..%2").arg(at).arg(end),
                               shownRecordText(it.value().mid(at, qMin(end - at + 1, 8))),
                               shownRecordText(now.mid(at, qMin(end - at + 1, 8))));
            at = end;
        }
        runs << QStringLiteral("%1 differs at %2")
                    .arg(QString::fromLatin1(it.key()), places.join(QLatin1String(", ")));
    }
    return fail(QStringLiteral("records written unlike their read:\n")
                + changedRecords(unexplainedRead, unexplainedWritten).join(QLatin1Char('\n'))
                + QLatin1Char('\n') + runs.join(QLatin1Char('\n'))
                + (m_named.lines().isEmpty()
                       ? QStringLiteral("\n(the reads' warnings named no field)")
                       : QStringLiteral("\nthe reads' warnings named:\n")
                           + m_named.lines().join(QLatin1Char('\n'))));
}

bool RandomWalk::readWalkedAsStored()
{
    if (!connectTo(m_walked))
        return false;
    for (const QByteArray &request : m_walked.sensor()->requests()) {
        if (isRecordRead(request) && !m_recordReads.contains(request))
            m_recordReads << request;
    }
    m_asRead = storedRecords();
    return enterConfiguration(true);
}

bool RandomWalk::run()
{
    note(startOf(m_pair, m_seed)
         + (m_madeUnderModel < 0 ? QString()
                                 : QStringLiteral(", then a project of each model opened")));
    if (m_madeUnderModel >= 0 && !openProjectOfEachModel())
        return false;
    if (!readWalkedAsStored())
        return false;
    // Every walk reads a sensor and opens a project of another model once, somewhere, and
    // goes to Monitor and back.
    const int otherSensorAt = int(m_random.bounded(m_steps + 1));
    const int otherProjectAt = int(m_random.bounded(m_steps + 1));
    const int monitorAt = int(m_random.bounded(m_steps + 1));
    // And File > New while connected once.
    const int newAt = int(m_random.bounded(m_steps + 1));
    for (int step = 0; step <= m_steps; ++step) {
        if (step == newAt && !newWhileConnected())
            return false;
        if (step == otherSensorAt && !readOtherSensor())
            return false;
        if (step == otherProjectAt && !openOtherProject())
            return false;
        if (step == monitorAt && !visitMonitor())
            return false;
        if (step < m_steps && !walkStep())
            return false;
        if (!m_failure.isEmpty())
            return false;
    }
    // Every step leaves the page on this sensor's configuration, in the configuration mode.
    if (m_linked != &m_walked || !onPage(MainWindowUi::ConfigurationPage))
        return fail(QStringLiteral("the walk did not come back to the configuration page"));
    // Half the walks write what a saved project gives back.
    if (m_random.bounded(2) == 0 && !saveAndOpen())
        return false;
    if (!walkToConfirm())
        return refusedSayingWhere() && checkNoSaveQuestion();
    if (!transmit() || !checkUnchanged() || !checkNoSaveQuestion())
        return false;
    return editAndCheck();
}

bool RandomWalk::runDirect(bool throughProject)
{
    note(QStringLiteral("read and write%1").arg(throughProject ? " through a project" : ""));
    if (!readWalkedAsStored())
        return false;
    if (throughProject && !saveAndOpen())
        return false;
    if (!walkToConfirm())
        return refusedSayingWhere();
    return transmit() && checkUnchanged();
}

SimDrawnFields RandomWalk::shrink(const SensorPair &pair, quint32 seed, int steps,
                                  const QMap<int, QString> &projects, const SimDrawnFields &fields,
                                  const QString &kind, int budget, bool wholeWalks,
                                  QStringList *log)
{
    // Alike: the same first line, and every record the first failure named (or those of
    // VAROLAN_WALK_SHRINK_RECORDS, comma-separated) named again.
    const QStringList first = kind.split(QLatin1Char('|'));
    const QString chosen = QString::fromLatin1(qgetenv("VAROLAN_WALK_SHRINK_RECORDS"));
    const QStringList wanted
        = chosen.isEmpty() ? first.mid(1) : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto alike = [&](const RandomWalk &walk) {
        const QStringList now = walk.failureKind().split(QLatin1Char('|'));
        return now.first() == first.first()
            && std::all_of(wanted.cbegin(), wanted.cend(),
                           [&](const QString &record) { return now.contains(record); });
    };
    // The direct read and write (with a project between or not) is a short walk; where it fails
    // alike, the fields are shrunk with it, else with the whole walk.
    int direct = -1;
    for (const bool throughProject : { false, true }) {
        RandomWalk walk(pair, seed, steps, projects, fields);
        if (!walk.runDirect(throughProject) && alike(walk)) {
            direct = throughProject ? 1 : 0;
            break;
        }
    }
    if (direct < 0 && !wholeWalks) {
        *log << QStringLiteral("not shrunk: a plain read and write does not fail alike");
        return fields;
    }
    *log << (direct < 0 ? QStringLiteral("shrunk with the whole walk")
                        : QStringLiteral("shrunk with a read and write%1")
                              .arg(direct == 1 ? " through a project" : ""));
    const auto failsAlike = [&](const SimDrawnFields &trial) {
        RandomWalk walk(pair, seed, steps, projects, trial);
        const bool passed = direct < 0 ? walk.run() : walk.runDirect(direct == 1);
        return !passed && alike(walk);
    };
    // Chunks of the fields left out while the walk still fails alike, halving the chunk.
    SimDrawnFields current = fields;
    int runs = 0;
    for (int chunk = qMax(1, int(current.size()) / 2); chunk >= 1 && runs < budget;) {
        bool removed = false;
        for (int at = 0; at < current.size() && runs < budget;) {
            SimDrawnFields trial = current;
            trial.erase(trial.begin() + at, trial.begin() + qMin(int(trial.size()), at + chunk));
            ++runs;
            if (failsAlike(trial)) {
                current = trial;
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !removed)
            break;
        chunk = chunk == 1 ? 1 : chunk / 2;
    }
    *log << QStringLiteral("%1 of %2 drawn fields still fail alike (%3 walks)")
                .arg(current.size())
                .arg(fields.size())
                .arg(runs);
    return current;
}

bool RandomWalk::runAfter(const QList<SensorPair> &before, bool showPages, bool projectFirst)
{
    note(startOf(m_pair, m_seed));
    if (projectFirst && !openOtherProject())
        return false;
    std::vector<std::unique_ptr<SimServer>> others;
    for (const SensorPair &other : before) {
        note(QStringLiteral("another sensor: %1").arg(QLatin1String(other.name)));
        // An EtherCAT sensor with its encoder input on: 32 patterns.
        others.push_back(std::make_unique<SimServer>(
            withIdentity(other, SimFullConfiguration::fixture(other.model, other.version, true))));
        if (!connectTo(*others.back()) || !enterConfiguration(true))
            return false;
        if (showPages
            && !(visitFunctionPages() && clickStep("functionButton") && clickStep("editionButton")
                 && visitFunctionWindow()))
            return false;
    }
    if (!readWalkedAsStored())
        return false;
    if (showPages && !(clickStep("functionButton") && visitFunctionPages()))
        return false;
    if (!walkToConfirm())
        return refusedSayingWhere();
    return transmit() && checkUnchanged();
}

// The edits.

bool RandomWalk::editUserName()
{
    QWidget *editors = page();
    if (usesFunctionWindow()) {
        page()->openFunctionSettingWindow(GeneralPage);
        editors = page()->functionSettingWindow();
    } else {
        clickStep("generalButton");
    }
    auto *userName = editors->findChild<QLineEdit *>(QStringLiteral("userName"));
    if (!userName || !userName->isVisible())
        return fail(QStringLiteral("no user name to edit"));
    note(QStringLiteral("edit: user name"));
    userName->setFocus();
    userName->selectAll();
    QTest::keyClicks(userName, QStringLiteral("Edited"));
    QTest::keyClick(userName, Qt::Key_Return);
    if (page()->functionSettingWindow())
        page()->functionSettingWindow()->close();
    return true;
}

bool RandomWalk::editFunctionSetting()
{
    // The area input delay, on the sensing page of either form.
    QWidget *editors = page();
    if (usesFunctionWindow()) {
        page()->openFunctionSettingWindow(SensingPage);
        editors = page()->functionSettingWindow()->tab(SensingPage);
    } else {
        clickStep("functionButton");
        auto *rows = page()->findChild<FunctionRowColumn *>();
        if (!rows)
            return fail(QStringLiteral("no function page"));
        rows->button(SensingFunction)->click();
    }
    auto *delay = editors->findChild<QComboBox *>(QStringLiteral("areaInputDelay"));
    if (!delay)
        return fail(QStringLiteral("no area input delay on the sensing page"));
    // A configuration may leave the delay one value or none to choose (a slave device switches
    // areas as its master does): then there is no such edit to make.
    if (!delay->isVisible() || !delay->isEnabled() || delay->count() < 2) {
        note(QStringLiteral("edit: the area input delay is not offered (%1)")
                 .arg(!delay->isVisible()       ? QStringLiteral("hidden")
                          : !delay->isEnabled() ? QStringLiteral("disabled")
                                                : QStringLiteral("%1 value").arg(delay->count())));
        if (page()->functionSettingWindow())
            page()->functionSettingWindow()->close();
        return true;
    }
    m_editedDelay = true;
    delay->setFocus();
    QTest::keyClick(delay, delay->currentIndex() + 1 < delay->count() ? Qt::Key_Down : Qt::Key_Up);
    note(QStringLiteral("edit: the area input delay (%1)").arg(delay->currentText()));
    if (page()->functionSettingWindow())
        page()->functionSettingWindow()->close();
    return true;
}

bool RandomWalk::editZoneVertex()
{
    clickStep("functionButton");
    clickStep("editionButton");
    if (!page()->isAreaEditionPage())
        return fail(QStringLiteral("the Area step was refused"));
    // A short line drawn 100 mm outside a protection zone, straight ahead of the sensor: the
    // zone takes it with a vertex at each of its ends. The first area whose zone has room for
    // it; a configuration may hold none (a drawn area may hold no zone, a zone may reach its
    // farthest range ahead), and then there is no such edit to make.
    constexpr double Outside = 100;
    RegionObject *zone = nullptr;
    int areaNumber = 1;
    for (; !zone && areaNumber < page()->areaTableModel()->rowCount(); ++areaNumber) {
        const QSharedPointer<AreaObject> area = page()->areaTableModel()->localArea(areaNumber);
        auto *candidate = area && area->isEnabled()
            ? qobject_cast<RegionObject *>(area->region(RegionType::ProtectionRegionType, 0))
            : nullptr;
        if (candidate && candidate->pointCount() > 0
            && (candidate->maxRange() <= 0
                || candidate->pointAt(candidate->pointCount() / 2).range + Outside
                    <= candidate->maxRange()))
            zone = candidate;
    }
    if (!zone) {
        note(QStringLiteral("edit: no protection zone with room for a line"));
        return true;
    }
    m_editedZone = true;
    const int ahead = zone->pointCount() / 2;
    const double range = zone->pointAt(ahead).range + Outside;
    note(
        QStringLiteral("edit: a line drawn on the protection zone of area %1").arg(areaNumber - 1));
    const QVector<RegionPoint> before = zone->steps();
    zone->addLine(QLineF(range, -60, range, 60));
    if (zone->steps() == before)
        return fail(QStringLiteral("the zone did not take the line"));
    return true;
}

// The tables' commands, given with real input as a user gives them.

namespace {
// The shown tool buttons of the table editors below the root with one of the names.
QList<QToolButton *> shownTableButtons(QWidget *root, const QStringList &names)
{
    QList<QToolButton *> shown;
    for (QToolButton *button : root->findChildren<QToolButton *>()) {
        if (names.contains(button->objectName()) && button->isVisible() && button->isEnabled())
            shown << button;
    }
    return shown;
}

const QStringList CopyButtonNames { QStringLiteral("copyToolButton"),
                                    QStringLiteral("copyButton") };
const QStringList PasteButtonNames { QStringLiteral("PasteToolButton"),
                                     QStringLiteral("pasteButton") };

AreaSequenceTable *shownSequenceTable(QWidget *root)
{
    for (AreaSequenceTable *table : root->findChildren<AreaSequenceTable *>()) {
        if (table->isVisible() && table->model()->rowCount() > 0)
            return table;
    }
    return nullptr;
}

void clickCellOf(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}
} // namespace

bool RandomWalk::useTablesChangingNothing(QWidget *root, const QString &where)
{
    const bool changedBefore = window().isWindowModified();
    QStringList used;
    for (QToolButton *copy : shownTableButtons(root, CopyButtonNames)) {
        QTest::mouseClick(copy, Qt::LeftButton);
        used << QStringLiteral("bands copied");
    }
    // The setting window's button of the page it shows, clicked again.
    if (auto *settingWindow = qobject_cast<FunctionSettingWindow *>(root)) {
        QPushButton *shown
            = settingWindow->button(FunctionSettingWindowPageEnum(settingWindow->currentPage()));
        if (shown && shown->isVisible() && shown->isEnabled()) {
            QTest::mouseClick(shown, Qt::LeftButton);
            used << QStringLiteral("its page's button clicked");
        }
    }
    if (AreaSequenceTable *table = shownSequenceTable(root)) {
        const int rows = table->model()->rowCount();
        clickCellOf(table, table->model()->index(rows - 1, AreaSequenceTableModel::ConfirmColumn));
        QTest::keyClick(table, Qt::Key_Up);
        used << QStringLiteral("area sequence rows selected");
    }
    if (used.isEmpty())
        return true;
    // Once the input has been handled.
    QCoreApplication::processEvents();
    note(QStringLiteral("  %1 %2").arg(used.join(QLatin1String(", ")), where));
    if (!changedBefore && window().isWindowModified())
        return fail(QStringLiteral("%1 %2 marked the project changed")
                        .arg(used.join(QLatin1String(", ")), where));
    return true;
}

QWidget *RandomWalk::showFunctionTables(bool encoder)
{
    if (usesFunctionWindow()) {
        page()->openFunctionSettingWindow(encoder ? EncoderPage : AreaSequencePage);
        return page()->functionSettingWindow();
    }
    clickStep("functionButton");
    auto *rows = page()->findChild<FunctionRowColumn *>();
    QToolButton *button
        = rows ? rows->button(encoder ? EncoderFunction : AreaSequenceFunction) : nullptr;
    if (!button || !button->isVisibleTo(rows) || !button->isEnabled())
        return nullptr;
    button->click();
    return page();
}

bool RandomWalk::pasteBandsBack(QWidget *root, bool &made)
{
    // The first pattern edited as a table of bands.
    for (EncoderPatternPanel *panel : root->findChildren<EncoderPatternPanel *>()) {
        for (int row = 0; panel->isVisible() && row < panel->model()->rowCount()
             && shownTableButtons(root, PasteButtonNames).isEmpty();
             ++row)
            panel->selectPattern(row);
    }
    const QList<QToolButton *> pastes = shownTableButtons(root, PasteButtonNames);
    const QList<QToolButton *> copies = shownTableButtons(root, CopyButtonNames);
    if (pastes.isEmpty() || copies.isEmpty()) {
        note(QStringLiteral("edit: no table of bands shown to paste into"));
        return true;
    }
    auto *watch = page()->findChild<UserEditWatch *>();
    QSignalSpy edits(watch, &UserEditWatch::userEdited);
    QTest::mouseClick(copies.first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!edits.isEmpty())
        return fail(QStringLiteral("the bands copied were counted as an edit"));
    QToolButton *paste = pastes.first();
    const int told = m_prompter.asked().size();
    // The shortcut where it names one button; the button itself where two tables are shown.
    const bool byShortcut = pastes.size() == 1;
    if (byShortcut) {
        QApplication::setActiveWindow(paste->window());
        QTest::keyClick(paste->window(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::mouseClick(paste, Qt::LeftButton);
    }
    note(QStringLiteral("edit: the bands copied and pasted back with the %1")
             .arg(byShortcut ? QStringLiteral("shortcut") : QStringLiteral("button")));
    if (!waitUntil([&] { return !edits.isEmpty() || m_prompter.asked().size() > told; },
                   WalkWaitMs))
        return fail(QStringLiteral("the bands pasted were not counted as an edit"));
    // A paste the table refuses (the copy holds more rows than fit below the current one, or
    // values the table does not take) changes nothing and is no edit.
    if (edits.isEmpty()) {
        note(QStringLiteral("  refused, no edit"));
        return true;
    }
    made = true;
    return true;
}

bool RandomWalk::clickSequenceAllTwice(QWidget *root, bool &made)
{
    AreaSequenceTable *table = shownSequenceTable(root);
    QModelIndex all;
    for (int row = 0; table && !all.isValid() && row < table->model()->rowCount(); ++row) {
        const QModelIndex cell
            = table->model()->index(row, AreaSequenceTableModel::SelectAllColumn);
        // Two clicks give a row that leads to every area back as it was (one that leads to
        // none might not take them all).
        if (table->isEnabled() && (cell.flags() & Qt::ItemIsUserCheckable)
            && (cell.flags() & Qt::ItemIsEnabled)
            && cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            all = cell;
    }
    if (!all.isValid()) {
        note(QStringLiteral("edit: no area sequence row to assign"));
        return true;
    }
    auto *watch = page()->findChild<UserEditWatch *>();
    QSignalSpy edits(watch, &UserEditWatch::userEdited);
    const QVariant before = all.data(Qt::CheckStateRole);
    note(QStringLiteral("edit: the \"all\" cell of area sequence row %1 clicked twice")
             .arg(all.row()));
    clickCellOf(table, all);
    clickCellOf(table, all);
    QCoreApplication::processEvents();
    if (all.data(Qt::CheckStateRole) != before)
        return fail(QStringLiteral("two clicks on an area sequence \"all\" cell did not give "
                                   "the row back"));
    if (edits.isEmpty())
        return fail(QStringLiteral("the area sequence's \"all\" cell clicked was not counted as "
                                   "an edit"));
    made = true;
    return true;
}

bool RandomWalk::editTablesByCommands()
{
    bool done = true;
    bool made = false;
    for (const bool encoder : { true, false }) {
        QWidget *root = showFunctionTables(encoder);
        if (!root)
            continue;
        done = done && (encoder ? pasteBandsBack(root, made) : clickSequenceAllTwice(root, made));
        if (page()->functionSettingWindow())
            page()->functionSettingWindow()->close();
    }
    if (done && made && !window().isWindowModified())
        return fail(QStringLiteral("the user's edits by the tables' commands left the project "
                                   "unchanged"));
    return done;
}

bool RandomWalk::editAndCheck()
{
    m_edited = true;
    const Records transmitted = storedRecords();
    const QByteArray transmittedDate = m_transmittedDate;
    if (!readWalkedSensor() || !editTablesByCommands())
        return false;
    // Pasted back, the bands are brought into a chain, which may change their records: the
    // edits below start from the sensor's configuration read again over them.
    if (!readWalkedSensor())
        return false;
    if (!editUserName() || !editFunctionSetting() || !editZoneVertex())
        return false;
    if (!walkToConfirm())
        return refusedSayingWhere();
    if (!transmit())
        return false;
    Records written = storedRecords();
    Records before = transmitted;
    redate(before, transmittedDate, m_transmittedDate);
    before.remove("SR18");
    written.remove("SR18");
    QStringList differing;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (written.value(it.key()) != it.value())
            differing << QString::fromLatin1(it.key());
    }
    const auto changed = [&](const char *start) {
        return std::count_if(differing.cbegin(), differing.cend(), [start](const QString &key) {
            return key.startsWith(QLatin1String(start));
        });
    };
    const bool named = std::any_of(differing.cbegin(), differing.cend(), [&](const QString &key) {
        return written.value(key.toLatin1()).contains("Edited");
    });
    // A muting zone's steps are written from its protection zone's (it lies inside it step by
    // step): the line may change the muting zone of that area where the protection zone
    // changed, and nowhere else. A protection zone read at a coarser resolution shows every
    // factor-th step of its contour, the muting zone every step.
    const SimConfigurationDraw draw(m_pair.model, m_pair.version);
    QString followed;
    for (const QString &protection : differing) {
        if (!m_editedZone || !protection.startsWith(QLatin1String("PR")))
            continue;
        const QByteArray key = protection.toLatin1();
        QByteArray contour;
        int factor = 1;
        SimZoneResolution::split(draw.generation(), key, &contour, &factor);
        const QPair<int, int> line
            = fullResolutionSpan(changedSteps(before.value(key), written.value(key)), factor);
        for (const QString &muting : differing) {
            const QByteArray mutingKey = muting.toLatin1();
            const QPair<int, int> steps
                = changedSteps(before.value(mutingKey), written.value(mutingKey));
            if (muting.startsWith(QLatin1String("MR")) && steps.first >= line.first
                && steps.second <= line.second)
                followed = muting;
        }
    }
    if (!followed.isEmpty()) {
        note(QStringLiteral("  the muting zone followed the line: %1").arg(followed));
        differing.removeOne(followed);
    }
    // The read the edits start from may have brought a value into range and named it: the
    // write gives the named value, in a record no edit touched (a muting zone brought within
    // its protection zone among them).
    for (const QString &key : QStringList(differing)) {
        const QByteArray request = key.toLatin1();
        const bool edited = written.value(request).contains("Edited")
            || (m_editedDelay && key == QLatin1String("SR00"))
            || key.startsWith(QLatin1String("PR"));
        if (!edited
            && m_named.explain(request, before.value(request), written.value(request), before,
                               written)) {
            note(QStringLiteral("  changed as the read before the edits named: %1").arg(key));
            differing.removeOne(key);
        }
    }
    // Each edit made changes its own record: the user name one, the delay SR00, the line one
    // protection zone's.
    const int edits = 1 + (m_editedDelay ? 1 : 0) + (m_editedZone ? 1 : 0);
    if (differing.size() != edits || !named
        || differing.contains(QStringLiteral("SR00")) != m_editedDelay
        || changed("PR") != (m_editedZone ? 1 : 0))
        return fail(QStringLiteral("the edits changed other records than their own:\n")
                    + changedRecords(before, written).join(QLatin1Char('\n')));
    return true;
}

QMap<int, QString> RandomWalk::saveProjects(const QString &folder)
{
    QMap<int, QString> projects;
    for (int model = SensorTypeInformation::VN; model <= SensorTypeInformation::RTVQ; ++model) {
        ScriptedPrompter prompter;
        MainWindowPageFactory pages;
        MainWindow window(nullptr, nullptr, &pages);
        window.show();
        modelSelectorOf(window)->setModelSelection(SensorTypeInformation::SensorModel(model));
        filesOf(window)->welcomeNewTriggered();
        WindowForm(window)->mode->setConfigurationChecked(true, true);
        const QString path = QStringLiteral("%1/model%2.kzx").arg(folder).arg(model);
        prompter.answerFile(path);
        filesOf(window)->saveAsTriggered();
        if (filesOf(window)->projectFilePath() != path)
            return {};
        projects.insert(model, path);
    }
    return projects;
}
