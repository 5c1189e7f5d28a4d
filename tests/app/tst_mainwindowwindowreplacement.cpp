#include "mainwindow.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionwindow.h"
#include "simethercatconfiguration.h"
#include "simsensor.h"
#include "simserver.h"
#include "testregistry.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"

#include "catalogue/pluginsmanager.h"
#include "link/kethernetconnection.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The window replacement command of the Options menu in the program's own window, with its own
// pages: it is offered only once the configuration page has brought the simulated sensor into
// setting mode, and then opens the replacement dialog, whose hold on the scans ends with the
// link it was opened on.
class TestMainWindowWindowReplacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commandOpensTheDialogAndLeavesNoHold();

private:
    QTemporaryDir m_settings;
};

void TestMainWindowWindowReplacement::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("WindowReplacement"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestMainWindowWindowReplacement::commandOpensTheDialogAndLeavesNoHold()
{
    ScriptedPrompter prompter;
    SimServer sim;
    QVERIFY(sim.listenTcp(0));
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, nullptr);
    shortenSessionWaits(*window);
    window->show();
    WindowForm ui(*window);
    QAction *command = ui->actionOpticalWindowAdjust;

    emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
    QTRY_VERIFY_WITH_TIMEOUT(ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage,
                             HangGuardMs);
    QVERIFY(sessionOf(*window)->sensor()->isConnected());
    QVERIFY(!command->isEnabled());

    // The configuration page asks for the password in the window's modal dialog.
    PasswordDialog *dialog = sessionOf(*window)->passwordDialog();
    bool typed = false;
    QTimer typist;
    connect(&typist, &QTimer::timeout, this, [&] {
        if (typed || !dialog->isVisible())
            return;
        typed = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))
            ->setText(QString::fromLatin1(SimFixture::withDefaults().password));
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    typist.start(10);
    prompter.answerMessage(QMessageBox::No); // no read of the sensor's configuration
    ui->mode->setConfigurationChecked(true, false);
    QTRY_VERIFY_WITH_TIMEOUT(sim.sensor()->isInSettingMode(), HangGuardMs);
    QVERIFY(typed);
    QTRY_COMPARE_WITH_TIMEOUT(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage),
                              HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(command->isEnabled(), HangGuardMs);

    command->trigger();
    auto *replacement = window->findChild<OpticalWindowReplacementWidget *>();
    QVERIFY(replacement);
    QTRY_VERIFY_WITH_TIMEOUT(replacement->isVisible(), HangGuardMs);
    QVERIFY(replacement->findChild<QPushButton *>(QStringLiteral("btnStartAdjust")));
    typist.stop();

    // The dialog held the scans while it was open; leaving it drops the link. An RTV sensor
    // connected next over TCP streams its scans in the monitor mode, not just the first one.
    replacement->findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!sessionOf(*window)->sensor()->isConnected(), HangGuardMs);
    SimServer rtv(SimEtherCatConfiguration::fixture(true));
    QVERIFY(rtv.listenTcp(0));
    int scans = 0;
    connect(sessionOf(*window)->sensor(), &SafetySensor::measurmentContinuousReady, this,
            [&] { ++scans; });
    emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), rtv.tcpPort());
    QTRY_VERIFY_WITH_TIMEOUT(ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage,
                             HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(scans >= 20, HangGuardMs);
    int requests = 0;
    for (const QByteArray &request : rtv.sensor()->requests())
        requests += request.startsWith("AR00") ? 1 : 0;
    QVERIFY2(requests >= 20, qPrintable(QString::number(requests)));
}

VAROLAN_TEST(TestMainWindowWindowReplacement)
#include "tst_mainwindowwindowreplacement.moc"
