// The window's preferences in "Settings.ini", dropped files and the close sequence.
#include "mainwindow.h"

#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "modepages.h"
#include "modeselection.h"
#include "monitor/sensormonitorwidget.h"
#include "projectfilecommands.h"
#include "reportmode/reportwidget.h"
#include "sessionlifecycle.h"
#include "welcomewindowwidget.h"

#include "platform/currentfolder.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>

void MainWindow::savePreferences()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("MainWindowGeometry"), saveGeometry());
    // The 0 is the state's version number. restoreState() has to be given the same number, or it
    // refuses the saved layout.
    settings.setValue(QStringLiteral("MainWindowState"), saveState(0));
    settings.setValue(QStringLiteral("SerialConnectionDefault"),
                      ui->actionSerial_connection->isChecked());
    settings.setValue(QStringLiteral("CurrentPath"), CurrentFolder::path());
    // A page never made keeps what was restored for it.
    settings.setValue(QStringLiteral("MonitorZoomLevel"), m_pages->monitorZoom());
    settings.setValue(QStringLiteral("EditionZoomLevel"), m_pages->editionZoom());
    settings.setValue(QStringLiteral("SensorRotation"), m_pages->sensorRotation());
    settings.setValue(QStringLiteral("SensorFlipped"), m_pages->isSensorFlipped());
    // A selector without a value (-1) leaves the stored one.
    if (m_versionSelector->versionSelection() >= 0)
        settings.setValue(QStringLiteral("VersionSelection"),
                          m_versionSelector->versionSelection());
    // Tested apart from the version, so one can be stored without the other: with version 0 and
    // model -1, the version is written and the stored model stays.
    if (m_modelSelector->modelSelection() >= 0)
        settings.setValue(QStringLiteral("ModelSelection"), m_modelSelector->modelSelection());
}

// A close passes several checks in turn, and any of them can refuse it by ignoring the event. Only
// a close that passes them all hides the window, closes the sensor and saves the preferences, so a
// refused close writes nothing.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_welcomePage->isVisible() && m_pages->madeEdition())
        m_pages->madeEdition()->resetChangeState();
    // While a connected sensor has a transmission active on the edition page, the close is refused
    // without a prompt.
    if (m_sensor->isConnected() && m_pages->madeEdition()
        && m_pages->madeEdition()->isTransmitEditionActive()) {
        event->ignore();
        return;
    }
    // Both have to agree: the configuration page is the one shown, and its mode is the one
    // checked.
    const bool ask = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage
        && m_modeBar->isConfigurationChecked();
    // A pending close skips the question, so the user isn't asked again when the close is
    // repeated.
    if (!m_lifecycle->isClosePending()
        && !m_files->askToSave(tr("The application is quitting."),
                               tr("Do you want to save your changes?"), ask, false)) {
        event->ignore();
        return;
    }
    // In configuration mode with a connected sensor, the close is handed to the lifecycle and this
    // event is dropped. A later close gets past here once it is confirmed or the sensor is no
    // longer connected.
    if (!m_lifecycle->isCloseConfirmed() && m_modeBar->isConfigurationChecked()
        && m_sensor->isConnected()) {
        m_lifecycle->closeAfterDisconnection();
        event->ignore();
        return;
    }
    if (m_pages->madeEdition())
        m_pages->madeEdition()->closeFunctionSettingWindow();
    hide();
    // Tests for a connection object rather than isConnected(), so close() is called whenever one
    // exists.
    if (m_sensor->connection())
        m_sensor->close();
    savePreferences();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (ProjectFileCommands::isProjectDrop(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Qt delivers a drop only after the drag was accepted, so the test in dragEnterEvent() isn't
    // repeated here.
    m_files->openDropped(event->mimeData()->urls());
}

void MainWindow::openCommandLineFile(const QString &path)
{
    m_files->openCommandLineFile(path);
}
