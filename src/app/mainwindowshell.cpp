// The window's identity label, title, welcome page switch, language and help entries.
#include "mainwindow.h"

#include "aboutdialog.h"
#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "monitor/sensormonitorwidget.h"
#include "reportmode/reportwidget.h"
#include "welcomewindowwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/generalsetting.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>

namespace {
// The interface languages: code, locale name stored in the user's settings, and the action.
struct MainWindowLanguage
{
    const char *code;
    const char *localeName;
    QAction *MainWindowUi::*action;
};

const MainWindowLanguage mainWindowLanguages[] = {
    { "en", "en_US", &MainWindowUi::actionEnglish },
    { "ja", "ja_JP", &MainWindowUi::actionJapanese },
    { "zh", "zh_CN", &MainWindowUi::actionChinese },
    { "de", "de_GR", &MainWindowUi::actionDeutsch },
};

// The part of a locale name before its last "_"; empty without one.
QString mainWindowLanguageOf(const QString &localeName)
{
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : localeName.left(cut);
}
} // namespace

QString MainWindow::identityText() const
{
    return tr("Product name") + QStringLiteral(": ") + m_productName + QStringLiteral(", ")
        + tr("Firmware version") + QStringLiteral(": ") + m_firmwareVersion + QStringLiteral(", ")
        + tr("Serial number") + QStringLiteral(": ") + m_serialNumber;
}

void MainWindow::rebuildIdentityLabel(bool refreshIndicator)
{
    m_identityLabel->setText(identityText());
    if (refreshIndicator)
        refreshConnectionIndicator();
}

void MainWindow::resetIdentity()
{
    m_productName = m_serialNumber = m_firmwareVersion = QStringLiteral("--");
    rebuildIdentityLabel();
}

void MainWindow::blankIdentity()
{
    // A fresh record: model, serial number and firmware "--", product ID and user name
    // "Undefined", today's date, every other text empty.
    const GeneralSetting blank;
    updateVersionInfo(blank);
}

void MainWindow::updateVersionInfo(const GeneralSetting &info)
{
    *m_versionInfo = info;
    if (m_editionPage)
        m_editionPage->setVersionInfo(info);
    if (m_monitorPage)
        m_monitorPage->setVersionInfo(info);
    if (m_reportPage)
        m_reportPage->setVersionInfo(info);
    m_productName = info.sensorModel();
    m_serialNumber = info.serialNumber();
    m_firmwareVersion = info.firmwareVersion();
    rebuildIdentityLabel(false);
}

void MainWindow::updateSensorInformation()
{
    // Pages not made yet take the sensor when they are made.
    if (m_reportPage)
        m_reportPage->setSensor(m_sensor.get());
    if (m_editionPage)
        m_editionPage->setSensor(m_sensor.get());
    if (m_monitorPage)
        m_monitorPage->setSensor(m_sensor.get());
    m_sensor->updateConverter();
    rebuildIdentityLabel();
}

void MainWindow::resetTitle()
{
    m_projectFilePath.clear();
    m_titleBase = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationVersion())
        + QStringLiteral(" -* ");
    m_windowTitle = m_titleBase;
    setWindowTitle(m_windowTitle);
}

void MainWindow::switchToWelcomeWindow()
{
    connexionLostProcessing(true);
    // The file rule off and the menus of a sensor session disabled; language and help stay.
    ui->action_Quit->setEnabled(false);
    for (QMenu *menu : { ui->menu_File, ui->menuEdition, ui->menuConnections, ui->menuOptions })
        menu->menuAction()->setEnabled(false);
    for (QAction *action :
         { ui->menuLanguage->menuAction(), ui->menuHelp->menuAction(), ui->menuManual->menuAction(),
           ui->action_About, ui->actionXML_file_format })
        action->setEnabled(true);
    ui->connectionToolBar->setEnabled(false);
    for (QAction *action :
         { ui->actionHome, ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
        action->setEnabled(false);

    // A configuration page made later starts on the General step.
    if (m_editionPage) {
        m_editionPage->closeFunctionSettingWindow();
        m_editionPage->showGeneralEdition(true);
        m_editionPage->resetArrowSteps();
    }
    ui->stackedMode->setCurrentIndex(MainWindowUi::WelcomePage);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    m_welcomePage->show();
    if (m_editionPage)
        m_editionPage->resetChangeState();
    if (m_monitorPage)
        m_monitorPage->setDockPanelsVisible(false);
    m_modeBar->setConfigurationChecked(false, true);
    m_modeBar->hide();
    ui->menuWindow->menuAction()->setEnabled(false);
    // Configuration online: the File actions and the Edit menu come back.
    for (QAction *action : { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As,
                             ui->menuEdition->menuAction() })
        action->setEnabled(true);
    ui->actionSensor_reboot->setEnabled(false);
}

void MainWindow::aboutButtonClicked()
{
    m_aboutDialog->show();
    m_aboutDialog->raise();
    m_aboutDialog->activateWindow();
}

void MainWindow::wireConnectionButtonClicked()
{
    m_wireDialog->modelSelectionChanged(
        SensorTypeInformation::SensorModel(m_modelSelector->modelSelection()));
    m_wireDialog->show();
    m_wireDialog->raise();
    m_wireDialog->activateWindow();
}

void MainWindow::notifyError(QString header, QString message)
{
    Prompts::warning(this, header, message);
}

void MainWindow::notifyWarning(QString header, QString message)
{
    Q_UNUSED(header)
    Q_UNUSED(message)
}

void MainWindow::notifyInformation(QString header, QString message)
{
    Q_UNUSED(header)
    Q_UNUSED(message)
}

void MainWindow::setUpLanguage()
{
    auto *group = new QActionGroup(ui->menuLanguage);
    group->setExclusive(true);
    for (QAction *action :
         { ui->actionEnglish, ui->actionJapanese, ui->actionDeutsch, ui->actionChinese })
        group->addAction(action);
    connect(ui->actionEnglish, &QAction::toggled, this, &MainWindow::actionEnglishToggled);
    connect(ui->actionJapanese, &QAction::toggled, this, &MainWindow::actionJapaneseToggled);
    connect(ui->actionChinese, &QAction::toggled, this, &MainWindow::actionChineseToggled);
    connect(ui->actionDeutsch, &QAction::toggled, this, &MainWindow::actionDeutchToggled);

    const QSettings settings(QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    QString stored = mainWindowLanguageOf(
        settings.value(QStringLiteral("currentLanguage"), QLocale::system().name()).toString());
    const auto known = std::find_if(std::begin(mainWindowLanguages), std::end(mainWindowLanguages),
                                    [&stored](const MainWindowLanguage &language) {
                                        return stored == QLatin1String(language.code);
                                    });
    const MainWindowLanguage &language
        = known == std::end(mainWindowLanguages) ? mainWindowLanguages[0] : *known;
    if (loadLanguage(QLatin1String(language.code))) {
        m_interfaceLanguage.install();
        (ui->*language.action)->setChecked(true);
    }
}

bool MainWindow::loadLanguage(const QString &code)
{
    return m_interfaceLanguage.load(code);
}

void MainWindow::switchLanguage(const QString &code, const QString &localeName)
{
    m_interfaceLanguage.remove();
    if (!loadLanguage(code))
        return; // the source texts stay, and the stored language too
    m_interfaceLanguage.install();
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.setValue(QStringLiteral("currentLanguage"), localeName);
}

void MainWindow::actionEnglishToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("en"), QStringLiteral("en_US"));
}

void MainWindow::actionJapaneseToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("ja"), QStringLiteral("ja_JP"));
}

void MainWindow::actionChineseToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("zh"), QStringLiteral("zh_CN"));
}

void MainWindow::actionDeutchToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("de"), QStringLiteral("de_GR"));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (!m_built) {
        m_languageChangeWaiting = true;
        return;
    }
    m_languageChangeWaiting = false;
    ui->retranslateUi(this);
    m_language = currentLanguageCode();
    if (m_templateMenu) {
        const QList<QAction *> entries = m_templateMenu->actions();
        for (int i = 0; i < entries.size() && i < m_templateTitles.size(); ++i)
            entries.at(i)->setText(localizedText(m_templateTitles.at(i), m_language));
    }
    ui->action_Save->setToolTip(tr("Save"));
    rebuildIdentityLabel();
    setWindowTitle(m_windowTitle);
    if (m_incompleteNotice->isVisible())
        m_incompleteNotice->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                                    + tr("Please reconfigure the device."));
}

QString MainWindow::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void MainWindow::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}
