// The window's preferences in "Settings.ini", the file association and the close sequence.
#include "mainwindow.h"

#include "mainwindowui.h"
#include "modeselection.h"
#include "reportmode/reportwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "welcomewindowwidget.h"

#include "files/projectfilesuffixes.h"
#include "platform/fileassociation.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QSettings>
#include <QStackedWidget>

void MainWindow::savePreferences()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("MainWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("MainWindowState"), saveState(0));
    settings.setValue(QStringLiteral("SerialConnectionDefault"),
                      ui->actionSerial_connection->isChecked());
    settings.setValue(QStringLiteral("CurrentPath"), QDir::currentPath());
    // A page never made keeps what was restored for it.
    settings.setValue(QStringLiteral("MonitorZoomLevel"),
                      m_monitorPage ? m_monitorPage->zoomLevel() : m_monitorZoom);
    settings.setValue(QStringLiteral("EditionZoomLevel"),
                      m_editionPage ? m_editionPage->zoomLevel() : m_editionZoom);
    settings.setValue(QStringLiteral("SensorRotation"),
                      m_editionPage ? m_editionPage->sensorRotation() : m_sensorRotation);
    settings.setValue(QStringLiteral("SensorFlipped"),
                      m_editionPage ? m_editionPage->isSensorFlipped() : m_sensorFlipped);
    // A selector without a value (-1) leaves the stored one.
    if (m_versionSelector->versionSelection() >= 0)
        settings.setValue(QStringLiteral("VersionSelection"),
                          m_versionSelector->versionSelection());
    if (m_modelSelector->modelSelection() >= 0)
        settings.setValue(QStringLiteral("ModelSelection"), m_modelSelector->modelSelection());
}

void MainWindow::restoreViewPreferences()
{
    const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    restoreGeometry(settings.value(QStringLiteral("MainWindowGeometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("MainWindowState")).toByteArray(), 0);
    const bool serial = settings.value(QStringLiteral("SerialConnectionDefault"), true).toBool();
    // The pages take them when they are made.
    m_sensorRotation = settings.value(QStringLiteral("SensorRotation"), 0.0).toDouble();
    m_sensorFlipped = settings.value(QStringLiteral("SensorFlipped"), false).toBool();
    m_editionZoom = settings.value(QStringLiteral("EditionZoomLevel"), 50).toInt();
    m_monitorZoom = settings.value(QStringLiteral("MonitorZoomLevel"), 50).toInt();
    if (m_editionPage) {
        m_editionPage->setZoomLevel(m_editionZoom);
        m_editionPage->setSensorRotation(m_sensorRotation);
        m_editionPage->setSensorFlipped(m_sensorFlipped);
    }
    if (m_monitorPage) {
        m_monitorPage->setZoomLevel(m_monitorZoom);
        m_monitorPage->setSensorRotation(m_sensorRotation);
        m_monitorPage->setSensorFlipped(m_sensorFlipped);
    }
    if (m_reportPage) {
        m_reportPage->setSensorRotation(m_sensorRotation);
        m_reportPage->setSensorFlipped(m_sensorFlipped);
    }
    ui->actionSerial_connection->setChecked(serial);
    ui->actionEthernet_connection->setChecked(!serial);
    m_welcomePage->setCurrentDevice(serial);
}

void MainWindow::restoreCurrentPath()
{
    const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    const QString path
        = settings.value(QStringLiteral("CurrentPath"), QDir::currentPath()).toString();
    QDir::setCurrent(path);
}

void MainWindow::associateExtensions()
{
    FileAssociation association;
    association.associate(
        { QStringLiteral(".%1").arg(kzxSuffix()), QStringLiteral(".%1").arg(dsxSuffix()) });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_welcomePage->isVisible() && m_editionPage)
        m_editionPage->resetChangeState();
    if (m_sensor->isConnected() && m_editionPage && m_editionPage->isTransmitEditionActive()) {
        event->ignore();
        return;
    }
    const bool ask = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage
        && m_modeBar->isConfigurationChecked();
    if (!m_closePending
        && !askToSave(tr("The application is quitting."), tr("Do you want to save your changes?"),
                      ask, false)) {
        event->ignore();
        return;
    }
    if (!m_closeConfirmed && m_modeBar->isConfigurationChecked() && m_sensor->isConnected()) {
        m_closePending = true;
        connexionLostProcessing(true);
        event->ignore();
        return;
    }
    if (m_editionPage)
        m_editionPage->closeFunctionSettingWindow();
    hide();
    if (m_sensor->connection())
        m_sensor->close();
    savePreferences();
    event->accept();
}
