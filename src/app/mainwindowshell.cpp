// The window's identity hand-over, welcome page switch, the sensor's mode changes, the locks
// of the recorder and player, notifications and language change.
#include "mainwindow.h"

#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modepages.h"
#include "modeselection.h"
#include "modeswitcher.h"
#include "monitor/sensormonitorwidget.h"
#include "projectfilecommands.h"
#include "sessionlifecycle.h"
#include "statusbarindicators.h"
#include "welcomewindowwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/generalsetting.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>

// The pages take the whole record and the status bar three texts of it. A model change passes a
// default-made GeneralSetting, so both drop the previous sensor's identity in the same step.
void MainWindow::updateVersionInfo(const GeneralSetting &info)
{
    m_pages->setVersionInfo(info);
    m_status->setIdentity(info.sensorModel(), info.firmwareVersion(), info.serialNumber(), false);
}

// fillSensorInformation ends with this call, once the sensor's information record is filled, so
// that the pages, the converter and the status bar follow the new contents.
void MainWindow::updateSensorInformation()
{
    m_pages->refreshSensor();
    m_sensor->updateConverter();
    m_status->refreshIdentity();
}

void MainWindow::switchToWelcomeWindow()
{
    m_lifecycle->connexionLostProcessing(true);
    // The file rule off and the menus of a sensor session disabled; language and help stay.
    ui->action_Quit->setEnabled(false);
    for (QMenu *menu : { ui->menu_File, ui->menuEdition, ui->menuConnections, ui->menuOptions })
        menu->menuAction()->setEnabled(false);
    for (QAction *action :
         { ui->menuLanguage->menuAction(), ui->menuHelp->menuAction(), ui->menuManual->menuAction(),
           ui->action_About, ui->actionXML_file_format })
        action->setEnabled(true);
    ui->connectionToolBar->setEnabled(false);
    // New, Open, Save, Save As and the Edit menu are disabled here and above but enabled again by
    // the last loop. Their final state rests on that order: with the last loop moved up they would
    // end disabled. Home and Quit are not in that loop.
    for (QAction *action :
         { ui->actionHome, ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
        action->setEnabled(false);

    // A configuration page made later starts on the General step.
    if (m_pages->madeEdition()) {
        m_pages->madeEdition()->closeFunctionSettingWindow();
        m_pages->madeEdition()->showGeneralEdition(true);
        m_pages->madeEdition()->resetArrowSteps();
    }
    ui->stackedMode->setCurrentIndex(MainWindowUi::WelcomePage);
    m_menus->setSelectorBarsEnabled(false);
    m_welcomePage->show();
    if (m_pages->madeEdition())
        m_pages->madeEdition()->resetChangeState();
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->setDockPanelsVisible(false);
    m_modeBar->setConfigurationChecked(false, true);
    m_modeBar->hide();
    ui->menuWindow->menuAction()->setEnabled(false);
    // Configuration online: the File actions and the Edit menu come back.
    for (QAction *action : { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As,
                             ui->menuEdition->menuAction() })
        action->setEnabled(true);
    ui->actionSensor_reboot->setEnabled(false);
}

// This overload only shows the message and leaves the session and the page as they are; the one
// with the reply's data can end the session.
void MainWindow::notifyError(QString header, QString message)
{
    Prompts::warning(this, header, message);
}

// The text is trimmed before an exact comparison: " CRCError " matches, "CRCError 3" does not.
// Once the sensor no longer counts as connected, further errors are dropped without a message.
void MainWindow::notifyError(QString error, ReceivedEventArgs args, QByteArray status)
{
    Q_UNUSED(args)
    Q_UNUSED(status)
    // Only a corrupted frame ends the session; every other reply error reaches the user
    // through the machine that sent the request.
    if (!m_sensor->isConnected() || error.trimmed() != QLatin1String("CRCError"))
        return;
    // The switch comes before the prompt, so the welcome page is up and the session's menus are
    // locked while the message shows.
    switchToWelcomeWindow();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Communication with sensor failed.") + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
}

// A LanguageChange that arrives while m_built is false goes to the base class alone, because
// retranslate reaches through ui, m_status and m_files.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_built)
        retranslate();
}

void MainWindow::retranslate()
{
    // This also puts the form's own title on the window, which is why the title from m_files is
    // set last.
    ui->retranslateUi(this);
    // Must be refreshed before the template entries below, which pick their text by m_language.
    m_language = currentLanguageCode();
    if (m_templateMenu) {
        // Entries and titles pair by index. updateTemplateMenu appends one of each per template
        // object and skips other values in both: with a non-object between two objects, entry 1
        // still belongs to title 1.
        const QList<QAction *> entries = m_templateMenu->actions();
        for (int i = 0; i < entries.size() && i < m_templateTitles.size(); ++i)
            entries.at(i)->setText(localizedText(m_templateTitles.at(i), m_language));
    }
    // A tool tip set explicitly does not follow the action's text, so each language change has to
    // set it again.
    ui->action_Save->setToolTip(tr("Save"));
    m_status->retranslate();
    setWindowTitle(m_files->windowTitle());
}

// Setting mode brings up the configuration page. In another mode the menus are restored for the
// page in view, or, if that is the welcome page, the window returns to its full welcome state.
// Without a connection nothing changes.
void MainWindow::changeModeBehavior(KSensor::ActionMode mode, bool flashIncomplete)
{
    Q_UNUSED(flashIncomplete)
    if (!m_sensor->isConnected())
        return;
    if (mode == KSensor::SettingMode) {
        // The sensor's reply may come after a quick user has already started the write: the
        // write keeps its step, its view and its locked window until it ends.
        if (m_pages->madeEdition() && m_pages->madeEdition()->isSensorTransmitPage())
            return;
        m_modeBar->setEnabled(true);
        m_modeBar->show();
        m_pages->showPage(MainWindowUi::ConfigurationPage);
        m_menus->applyStateSet(MenuStates::StateSet::SettingModeRestore);
        // Runs after the state set, so that its enabling is not overwritten. While the incomplete
        // notice shows, these entries stay as the state set left them.
        if (m_status->isIncompleteNoticeHidden()) {
            m_menus->setServiceActionsEnabled(true);
            m_pages->setReadFromSensorEnabled(true);
        }
        m_modeBar->setReportEnabled(false);
        m_modeBar->setDiagnosticEnabled(false);
        m_modeBar->setConfigurationEnabled(true);
        return;
    }
    if (ui->stackedMode->currentIndex() != MainWindowUi::WelcomePage) {
        m_menus->applyStateSet(MenuStates::StateSet::NormalModeRestore);
    } else {
        m_lifecycle->resetDisconnectedState();
        switchToWelcomeWindow();
    }
}

void MainWindow::cancelWelcomeOpened(bool isCancelled)
{
    if (isCancelled) {
        switchToWelcomeWindow();
        return;
    }
    m_menus->setFileActionsEnabled(true, true);
    // True frees the menus and false locks them, the sense in which the recorder and player
    // handlers below use it.
    m_menus->applyMenuLock(true);
    ui->menuEdition->menuAction()->setEnabled(true);
    m_modeBar->show();
    ui->menuWindow->menuAction()->setEnabled(false);
    m_modes->switchToEditionMode();
}

// The mode bar is disabled together with the menus, so the user cannot change mode from it during
// a recording. recorderStopped undoes each of the three steps.
void MainWindow::recorderStarted()
{
    m_status->setRecordingShown(true);
    m_modeBar->setEnabled(false);
    m_menus->applyMenuLock(false);
}

void MainWindow::recorderStopped()
{
    m_status->setRecordingShown(false);
    m_modeBar->setEnabled(true);
    m_menus->applyMenuLock(true);
}

void MainWindow::replayStarted()
{
    m_modeBar->setEnabled(false);
    m_menus->applyMenuLock(false);
}

// Does more than undo replayStarted: it also checks the monitor mode again and resets the identity
// in the status bar.
void MainWindow::replayStopped()
{
    m_modeBar->setEnabled(true);
    m_modeBar->setMonitorChecked(true, true);
    m_menus->applyMenuLock(true);
    m_status->resetIdentity();
}
