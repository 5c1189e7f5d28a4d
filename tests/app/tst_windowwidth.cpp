#include "testregistry.h"
#include "transmissionrun.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "platform/userinifile.h"
#include "settingfields/modelselectionwidget.h"
#include "simwiredconfiguration.h"

#include <QDockWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
constexpr int ScreenWidth = 1280;

enum Sequence { NewProjectOfAnotherModel, ReconnectionAfterAWrite };

// What asks the window for width: its own minimum, each page of the mode stack (the shown one
// marked) and each shown dock, so that a failure names the part that is too wide.
QString widthReport(QMainWindow &window)
{
    QStringList parts { QStringLiteral("window %1, its minimum %2")
                            .arg(window.width())
                            .arg(window.minimumSizeHint().width()) };
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"));
    for (int i = 0; stack && i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        parts << QStringLiteral("page %1%2 %3")
                     .arg(page->objectName(), i == stack->currentIndex() ? "*" : "")
                     .arg(page->minimumSizeHint().width());
    }
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (dock->isVisible())
            parts << QStringLiteral("dock %1 %2")
                         .arg(dock->objectName())
                         .arg(dock->minimumSizeHint().width());
    }
    return parts.join(QStringLiteral(", "));
}

// The tool bars that hide some of their buttons behind their extension button.
QString cutToolBars(QMainWindow &window)
{
    QStringList cut;
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        if (bar->isVisible() && more && more->isVisible())
            cut << QStringLiteral("tool bar %1 %2 of %3")
                       .arg(bar->objectName())
                       .arg(bar->width())
                       .arg(bar->sizeHint().width());
    }
    return cut.join(QStringLiteral(", "));
}

bool fitsTheScreen(QMainWindow &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window.width() <= ScreenWidth && window.minimumSizeHint().width() <= ScreenWidth;
}
} // namespace

// The main window sized to a screen 1280 pixels wide keeps to it, every tool bar whole,
// whatever the user did before: a new project of one model and then a sensor of another, a written
// configuration (with an edited zone) and the reconnection after it, in every language; through the
// Monitor mode with its docks, the Report mode and, for a VNQ, the Diagnostic mode.
// One test class a language, so that each runs in a short time.
class TestWindowWidth : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowWidth(const char *language) : m_language(language) { }

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowKeepsToAScreen1280PixelsWide_data();
    void windowKeepsToAScreen1280PixelsWide();

private:
    const char *m_language;
    QTemporaryDir m_settings;
};

class TestWindowWidthEnglish : public TestWindowWidth
{
    Q_OBJECT
public:
    TestWindowWidthEnglish() : TestWindowWidth("en_US") { }
};

class TestWindowWidthJapanese : public TestWindowWidth
{
    Q_OBJECT
public:
    TestWindowWidthJapanese() : TestWindowWidth("ja_JP") { }
};

class TestWindowWidthChinese : public TestWindowWidth
{
    Q_OBJECT
public:
    TestWindowWidthChinese() : TestWindowWidth("zh_CN") { }
};

class TestWindowWidthGerman : public TestWindowWidth
{
    Q_OBJECT
public:
    TestWindowWidthGerman() : TestWindowWidth("de_GR") { }
};

void TestWindowWidth::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("WindowWidth"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestWindowWidth::cleanup()
{
    QSettings().remove(QStringLiteral("currentLanguage"));
    QLocale::setDefault(QLocale::c());
}

void TestWindowWidth::windowKeepsToAScreen1280PixelsWide_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("projectModel");
    const char *language = m_language;
    // The configuration page of an RTV project is the widest.
    QTest::addRow("%s: new RTV project, then a VNQ 1.4 sensor", language)
        << QString::fromLatin1(language) << int(NewProjectOfAnotherModel)
        << int(SensorTypeInformation::RTV);
    QTest::addRow("%s: new VN 2.4 project, then a VNQ 1.4 sensor", language)
        << QString::fromLatin1(language) << int(NewProjectOfAnotherModel)
        << int(SensorTypeInformation::VN);
    QTest::addRow("%s: edited write, then the reconnection", language)
        << QString::fromLatin1(language) << int(ReconnectionAfterAWrite) << -1;
}

void TestWindowWidth::windowKeepsToAScreen1280PixelsWide()
{
    QFETCH(QString, language);
    QFETCH(int, sequence);
    QFETCH(int, projectModel);
    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    const bool afterWrite = sequence == ReconnectionAfterAWrite;
    // A VN 2.4 sensor that restarts after a confirmed write, or a VNQ 1.4.
    TransmissionRun run(afterWrite ? TransmissionRun::restartingSensor()
                                   : SimWiredConfiguration::vnq(4));
    MainWindow &window = *run.window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    window.resize(ScreenWidth, 900);
    WindowForm ui(window);
    const auto check = [&](const char *where) {
        QString found = fitsTheScreen(window)
            ? QString()
            : QStringLiteral("\n%1: %2").arg(QLatin1String(where), widthReport(window));
        const QString cut = cutToolBars(window);
        if (!cut.isEmpty())
            found += QStringLiteral("\n%1: %2").arg(QLatin1String(where), cut);
        return found;
    };
    QString tooWide;

    if (afterWrite) {
        // Connected, in setting mode, one zone drawn, then written; the sensor restarts and
        // the window ends on the welcome page.
        QVERIFY(run.reachTransmit(false));
        tooWide += check("configuration");
        run.prompter.answerMessage(QMessageBox::Yes);
        run.transmitButton()->click();
        QVERIFY(waitUntil([&run] { return run.modePage() == MainWindowUi::WelcomePage; },
                          SensorWaitMs));
        QVERIFY(run.prompter.askedTexts().contains(
            QCoreApplication::translate("SensorTransmitWidget", "Transmission succeeded.")));
    } else {
        QVERIFY(run.sim.listenTcp(0));
        modelSelectorOf(window)->setModelSelection(
            SensorTypeInformation::SensorModel(projectModel));
        filesOf(window)->welcomeNewTriggered();
        QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
        tooWide += check("new project");
        if (projectModel == SensorTypeInformation::VN) {
            // The Area step, with the area column and its tool bar.
            ArrowProcessWidget *steps = ui->edition->stepBar();
            steps->setFunctionChecked(true, false);
            steps->setAreaChecked(true, false);
            tooWide += check("area step");
        }
        run.prompter.answerMessage(QMessageBox::No); // nothing to save
    }
    emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), run.sim.tcpPort());
    auto *report = ui->mode->findChild<QPushButton *>(QStringLiteral("report"));
    QVERIFY(waitUntil([report] { return report->isEnabled(); }, SensorWaitMs));
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::MonitorPage));
    tooWide += check("monitor");
    report->click();
    QTRY_COMPARE_WITH_TIMEOUT(ui->stackedMode->currentIndex(), int(MainWindowUi::ReportPage),
                              HangGuardMs);
    tooWide += check("report");
    auto *diagnostic = ui->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"));
    if (diagnostic->isVisible()) {
        diagnostic->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->stackedMode->currentIndex(),
                                  int(MainWindowUi::DiagnosticPage), HangGuardMs);
        tooWide += check("diagnostic");
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide));
}

VAROLAN_TEST(TestWindowWidthEnglish)
VAROLAN_TEST(TestWindowWidthJapanese)
VAROLAN_TEST(TestWindowWidthChinese)
VAROLAN_TEST(TestWindowWidthGerman)
#include "tst_windowwidth.moc"
