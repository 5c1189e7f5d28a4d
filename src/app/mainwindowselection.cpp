// The model and version selection and the set-up steps the catalogue drives.
#include "mainwindow.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modepages.h"
#include "modeselection.h"
#include "modeswitcher.h"
#include "monitor/sensormonitorwidget.h"
#include "projectfilecommands.h"
#include "reportmode/reportwidget.h"
#include "sensorsession.h"
#include "sessionlifecycle.h"
#include "welcomewindowwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "catalogue/localizedjsonstring.h"
#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "platform/currentfolder.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "settings/generalsetting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>

QSize MainWindow::defaultSize()
{
    const QSize laidOutFor(1280, 900);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? laidOutFor.boundedTo(screen->availableSize()) : laidOutFor;
}

void MainWindow::selectModelAndVersion(int model, int version)
{
    changePair(model, version, true);
}

void MainWindow::selectModelAndVersionForLoad(int model, int version, bool configurationShownAfter)
{
    // Putting the page on the new model's first step now would show that step for the areas
    // the file is about to replace (a plot step builds its views and editors for them).
    changePair(model, version, !configurationShownAfter);
}

void MainWindow::changePair(int model, int version, bool returnToFirstStep)
{
    const QSignalBlocker modelBlocker(m_modelSelector);
    const QSignalBlocker versionBlocker(m_versionSelector);
    const QSignalBlocker welcomeBlocker(m_welcomePage.data());
    // The steps below give the area page the new sensor's facts one by one: it sizes its table
    // once, for the last of them.
    SensorEditionWidget *edition = m_pages->madeEdition();
    const AreaEditionWidget::SensorLayoutHeld layoutHeld(edition ? edition->areaPage() : nullptr);

    const int oldModel = m_catalogue->currentModel();
    const int oldVersion = m_catalogue->currentVersion();
    m_catalogue->setModelAndVersion(model, version);
    const int newModel = m_catalogue->currentModel();
    const int newVersion = m_catalogue->currentVersion();
    const bool modelChanged = newModel != oldModel;
    const bool versionChanged = newVersion != oldVersion;

    if (!m_lifecycle->checkEthernetSettingWrite() || (!modelChanged && !versionChanged)) {
        m_welcomePage->setSensorModel(SensorTypeInformation::SensorModel(oldModel));
        m_welcomePage->setVersionType(oldVersion);
        m_modelSelector->setModelSelection(SensorTypeInformation::SensorModel(oldModel));
        m_versionSelector->setVersionSelection(oldVersion);
        m_catalogue->setModelAndVersion(oldModel, oldVersion);
        return;
    }

    const auto newSensorModel = SensorTypeInformation::SensorModel(newModel);
    if (modelChanged) {
        const bool ask = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage
            && m_modeBar->isConfigurationChecked() && !m_session->isProgressPanelActive();
        if (!m_files->askToSave(tr("The application is initializing settings."),
                                tr("Do you want to save your changes?"), ask, false)) {
            if (m_sensor->isConnected())
                m_lifecycle->connexionLostProcessing(false);
            m_modelSelector->setModelSelection(SensorTypeInformation::SensorModel(oldModel));
            m_versionSelector->setVersionSelection(oldVersion);
            m_catalogue->setModelAndVersion(oldModel, oldVersion);
            return;
        }
        if (m_pages->madeEdition())
            m_pages->madeEdition()->closeFunctionSettingWindow();
        m_modelSelector->setModelSelection(newSensorModel);
        m_welcomePage->setSensorModel(newSensorModel);
        m_welcomePage->updateSensorPicture(m_catalogue->sensorImagePath());
        if (m_modeBar->isConfigurationChecked())
            m_pages->edition()->returnToEdition();
        m_catalogue->setMasterSlaveEnabled(false);
        fillSensorInformation(true);
        updateVersionList();
        fillSensorInformation(false);
        updateTemplateMenu();
        // A fresh record: model, serial number and firmware "--", product ID and user name
        // "Undefined", today's date, every other text empty.
        updateVersionInfo(GeneralSetting());
        m_files->resetTitle();
    }
    m_versionSelector->setVersionSelection(newVersion);
    m_welcomePage->setVersionType(newVersion);
    if (!modelChanged)
        m_modes->checkUnSupportSettings();

    const FirmwareProfile profile = m_catalogue->currentProfile();
    const auto profileModel = SensorTypeInformation::SensorModel(profile.model());
    m_sensor->setVersionType(profile.version(), profileModel);
    // A page made later takes the pair in force then.
    m_pages->setProfile(profile);
    m_fileRegistry->setVersionType(profile.version(), profileModel);
    m_fileRegistry->setProfile(profile);
    m_files->setProfile(profile);
    m_menus->applyEntryVisibility(profile.mainWindowModel());
    if (modelChanged) {
        m_pages->resetEditionDefaults();
        // A model that opens on its plot would show it now for the areas a file about to be
        // loaded replaces (its views and editors made for them); the page shows its first step
        // once the file is in. Another model's first step shows no areas: it goes there now,
        // leaving a step that would.
        const bool opensOnPlot
            = SensorEditionWidget::usesFunctionWindow(profile.settingEditionModel());
        if (m_modeBar->isConfigurationChecked() && (returnToFirstStep || !opensOnPlot))
            m_pages->edition()->returnToEdition();
    }
}

void MainWindow::updateVersionList()
{
    const QJsonObject versions = m_catalogue->versionSettings();
    if (versions.isEmpty())
        return;
    m_versionSelector->setModel(versions);
    m_welcomePage->updateSensorVersionComboBox(versions);
    const QString defaultKey = QStringLiteral("default_version");
    if (versions.contains(defaultKey))
        m_versionSelector->setVersionSelection(versions.value(defaultKey).toInt(0));
}

void MainWindow::updateModelList()
{
    const QJsonObject models = m_catalogue->sensorList();
    if (models.isEmpty())
        return;
    m_modelSelector->setModel(models);
    m_welcomePage->updateSensorModelComboBox(models);
    m_wireDialog->updateSensorModelComboBox(models);
    const QString defaultKey = QStringLiteral("default_model");
    if (models.contains(defaultKey))
        m_modelSelector->setModelSelection(
            SensorTypeInformation::SensorModel(models.value(defaultKey).toInt(0)));
}

void MainWindow::updateTemplateMenu()
{
    const QJsonArray templates = m_catalogue->templateProjects();
    // A model without templates leaves New without the previous model's menu.
    ui->action_New->setMenu(nullptr);
    delete m_templateMenu;
    m_templateTitles.clear();
    m_welcomePage->updateTemplateComboBox(templates);
    if (templates.isEmpty())
        return;
    auto *menu = new QMenu(this);
    bool anyTitles = false;
    for (const QJsonValue &value : templates) {
        if (!value.isObject())
            continue;
        const QJsonObject templateObject = value.toObject();
        const QJsonObject titles = templateObject.value(QStringLiteral("title")).toObject();
        anyTitles = anyTitles || !titles.isEmpty();
        m_templateTitles.append(titles);
        QAction *entry = menu->addAction(localizedText(titles, m_language));
        connect(entry, &QAction::triggered, m_files,
                [this, templateObject] { m_files->welcomeTemplateOpenTriggered(templateObject); });
    }
    if (!anyTitles) {
        delete menu;
        m_templateTitles.clear();
        return;
    }
    m_templateMenu = menu;
    ui->action_New->setMenu(menu);
}

void MainWindow::fillSensorInformation(bool clearFirst)
{
    KltInformation *information = m_sensor->information();
    if (clearFirst)
        information->clear();
    information->fill(m_catalogue->productName(), m_catalogue->productInformation());
    updateSensorInformation();
}

void MainWindow::setErrorDistances()
{
    if (m_catalogue->productInformation().isEmpty())
        return;
    KltInformation *information = m_sensor->information();
    m_sensor->setErrDistThreshold(information->errDistThreshold());
    m_sensor->setErrDistLimit(information->errDistLimit());
    // The monitor page takes them from the sensor when it is made.
}

void MainWindow::restorePreferences()
{
    // The stored pair, or the catalogue's default; an unknown model falls back to the default
    // model with its default version. The catalogue is first set to no pair, so that the
    // selection sees a change.
    {
        const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
        // Without a stored geometry the window opens at the size its pages and tool bars are
        // laid out for, as far as the screen holds it: the form's own size is only its least.
        if (!restoreGeometry(settings.value(QStringLiteral("MainWindowGeometry")).toByteArray()))
            resize(defaultSize());
        restoreState(settings.value(QStringLiteral("MainWindowState")).toByteArray(), 0);
        const bool serial
            = settings.value(QStringLiteral("SerialConnectionDefault"), true).toBool();
        // The pages take them when they are made.
        m_pages->restoreView(settings.value(QStringLiteral("SensorRotation"), 0.0).toDouble(),
                             settings.value(QStringLiteral("SensorFlipped"), false).toBool(),
                             settings.value(QStringLiteral("EditionZoomLevel"), 50).toInt(),
                             settings.value(QStringLiteral("MonitorZoomLevel"), 50).toInt());
        ui->actionSerial_connection->setChecked(serial);
        ui->actionEthernet_connection->setChecked(!serial);
        m_welcomePage->setCurrentDevice(serial);
    }
    int model = 0;
    int version = 0;
    m_catalogue->defaultModelAndVersion(model, version);
    {
        const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
        model = settings.value(QStringLiteral("ModelSelection"), model).toInt();
        version = settings.value(QStringLiteral("VersionSelection"), version).toInt();
    }
    if (m_catalogue->replaceUnknownModel(model))
        version = -1;
    m_catalogue->setModelAndVersion(-1, -1);
    selectModelAndVersion(model, version);
    const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    CurrentFolder::set(settings.value(QStringLiteral("CurrentPath")).toString());
}
