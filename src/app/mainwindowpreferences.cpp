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
    settings.setValue(QStringLiteral("MonitorZoomLevel"), m_monitorPage->zoomLevel());
    settings.setValue(QStringLiteral("EditionZoomLevel"), m_editionPage->zoomLevel());
    settings.setValue(QStringLiteral("SensorRotation"), m_editionPage->sensorRotation());
    settings.setValue(QStringLiteral("SensorFlipped"), m_editionPage->isSensorFlipped());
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
    const double rotation = settings.value(QStringLiteral("SensorRotation"), 0.0).toDouble();
    const bool flipped = settings.value(QStringLiteral("SensorFlipped"), false).toBool();
    m_editionPage->setZoomLevel(settings.value(QStringLiteral("EditionZoomLevel"), 50).toInt());
    m_editionPage->setSensorRotation(rotation);
    m_editionPage->setSensorFlipped(flipped);
    m_monitorPage->setZoomLevel(settings.value(QStringLiteral("MonitorZoomLevel"), 50).toInt());
    m_monitorPage->setSensorRotation(rotation);
    m_monitorPage->setSensorFlipped(flipped);
    m_reportPage->setSensorRotation(rotation);
    m_reportPage->setSensorFlipped(flipped);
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
    if (m_welcomePage->isVisible())
        m_editionPage->resetChangeState();
    if (m_sensor->isConnected() && m_editionPage->isTransmitEditionActive()) {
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
    m_editionPage->closeFunctionSettingWindow();
    hide();
    if (m_sensor->connection())
        m_sensor->close();
    savePreferences();
    event->accept();
}
