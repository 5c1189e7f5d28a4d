// The model and version selection and the set-up steps the catalogue drives.
#include "mainwindow.h"

#include "mainwindowui.h"
#include "modeselection.h"
#include "reportmode/reportwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "welcomewindowwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "settings/generalsetting.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>

void MainWindow::selectModelAndVersion(int model, int version)
{
    const QSignalBlocker modelBlocker(m_modelSelector);
    const QSignalBlocker versionBlocker(m_versionSelector);
    const QSignalBlocker welcomeBlocker(m_welcomePage.data());

    PluginsManager *catalogue = PluginsManager::instance();
    const int oldModel = catalogue->currentModel();
    const int oldVersion = catalogue->currentVersion();
    catalogue->setModelAndVersion(model, version);
    const int newModel = catalogue->currentModel();
    const int newVersion = catalogue->currentVersion();
    const bool modelChanged = newModel != oldModel;
    const bool versionChanged = newVersion != oldVersion;

    if (!checkEthernetSettingWrite() || (!modelChanged && !versionChanged)) {
        m_welcomePage->setSensorModel(SensorTypeInformation::SensorModel(oldModel));
        m_welcomePage->setVersionType(oldVersion);
        m_modelSelector->setModelSelection(SensorTypeInformation::SensorModel(oldModel));
        m_versionSelector->setVersionSelection(oldVersion);
        catalogue->setModelAndVersion(oldModel, oldVersion);
        return;
    }

    const auto newSensorModel = SensorTypeInformation::SensorModel(newModel);
    if (modelChanged) {
        const bool ask = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage
            && m_modeBar->isConfigurationChecked() && !isProgressPanelActive();
        if (!askToSave(tr("The application is initializing settings."),
                       tr("Do you want to save your changes?"), ask, false)) {
            if (m_sensor->isConnected())
                connexionLostProcessing(false);
            m_modelSelector->setModelSelection(SensorTypeInformation::SensorModel(oldModel));
            m_versionSelector->setVersionSelection(oldVersion);
            catalogue->setModelAndVersion(oldModel, oldVersion);
            return;
        }
        if (m_editionPage)
            m_editionPage->closeFunctionSettingWindow();
        m_modelSelector->setModelSelection(newSensorModel);
        m_welcomePage->setSensorModel(newSensorModel);
        m_welcomePage->updateSensorPicture();
        if (m_modeBar->isConfigurationChecked())
            editionPage()->returnToEdition();
        catalogue->setMasterSlaveEnabled(false);
        fillSensorInformation(true);
        updateVersionList();
        fillSensorInformation(false);
        updateTemplateMenu();
        blankIdentity();
        resetTitle();
    }
    m_versionSelector->setVersionSelection(newVersion);
    m_welcomePage->setVersionType(newVersion);
    if (!modelChanged)
        checkUnSupportSettings();

    const FirmwareProfile profile = catalogue->currentProfile();
    handOverProfile(profile);
    applyPageModels(profile);
    applyEntryVisibility(profile.mainWindowModel());
    if (modelChanged) {
        resetEditionDefaults();
        if (m_modeBar->isConfigurationChecked())
            editionPage()->returnToEdition();
    }
}

void MainWindow::handOverProfile(const FirmwareProfile &profile)
{
    const int version = profile.version();
    const auto model = SensorTypeInformation::SensorModel(profile.model());
    m_sensor->setVersionType(version, model);
    // A page made later takes the pair in force then.
    if (m_editionPage) {
        m_editionPage->setVersionType(version, model);
        m_editionPage->setProfile(profile);
    }
    if (m_monitorPage) {
        m_monitorPage->setVersionType(version, model);
        m_monitorPage->setProfile(profile);
    }
    if (m_reportPage) {
        m_reportPage->setVersionType(version, model);
        m_reportPage->setProfile(profile);
    }
    m_fileRegistry->setVersionType(version, model);
}

void MainWindow::applyPageModels(const FirmwareProfile &profile)
{
    const QJsonObject edition = profile.settingEditionModel();
    const QJsonArray report = profile.reportModel();
    const QJsonObject monitor = profile.monitorModel();
    if (m_editionPage && !edition.isEmpty())
        m_editionPage->updateSensorSettingsModel(edition);
    if (m_editionPage && !report.isEmpty())
        m_editionPage->updateConfirmSettingsModel(report);
    if (m_reportPage && !report.isEmpty())
        m_reportPage->applyReportModel(report);
    if (m_monitorPage && !monitor.isEmpty())
        m_monitorPage->applyMonitorModel(monitor);
}

void MainWindow::applyEntryVisibility(const QJsonArray &mainWindowModel)
{
    const auto visible = [&mainWindowModel](const QString &name) {
        for (const QJsonValue &entry : mainWindowModel) {
            const QJsonObject object = entry.toObject();
            if (object.value(QStringLiteral("widget_name")).toString() == name)
                return object.value(QStringLiteral("isVisible")).toBool(false);
        }
        return false;
    };
    m_modeBar->setDiagnosticVisible(visible(QStringLiteral("DiagnosticButton")));
    ui->actionInitialize_with_Ethernet->setVisible(
        visible(QStringLiteral("Initialize_with_Ethernet")));
    ui->actionSensor_reboot->setVisible(visible(QStringLiteral("rebootAction")));
}

void MainWindow::updateVersionList()
{
    const QJsonObject versions = PluginsManager::instance()->versionSettings();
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
    const QJsonObject models = PluginsManager::instance()->sensorList();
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
    const QJsonArray templates = PluginsManager::instance()->templateProjects();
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
        connect(entry, &QAction::triggered, this,
                [this, templateObject] { welcomeTemplateOpenTriggered(templateObject); });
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
    PluginsManager *catalogue = PluginsManager::instance();
    KltInformation *information = m_sensor->information();
    if (clearFirst)
        information->clear();
    information->fill(catalogue->productName(), catalogue->productInformation());
    updateSensorInformation();
}

void MainWindow::setErrorDistances()
{
    if (PluginsManager::instance()->productInformation().isEmpty())
        return;
    KltInformation *information = m_sensor->information();
    m_sensor->setErrDistThreshold(information->errDistThreshold());
    m_sensor->setErrDistLimit(information->errDistLimit());
    // The monitor page takes them from the sensor when it is made.
}

void MainWindow::resetEditionDefaults()
{
    // A configuration page made later starts from these defaults.
    if (!m_editionPage)
        return;
    m_editionPage->initSensorSettings();
    m_editionPage->clearAllAreas();
    m_editionPage->resetTransmitSerialNumbers();
    m_editionPage->setOnDelay(9);
    m_editionPage->setOffDelay(5);
    m_editionPage->setEditMinDetectWidth(2);
    m_editionPage->resetChangeState();
}

void MainWindow::checkUnSupportSettings()
{
    // A page not made yet starts from the defaults of the pair in force: nothing to correct.
    if (m_editionPage)
        m_editionPage->checkUnsupportedSettings(ui->stackedMode->currentIndex()
                                                == MainWindowUi::ConfigurationPage);
}

void MainWindow::restorePreferences()
{
    // The stored pair, or the catalogue's default; an unknown model falls back to the default
    // model with its default version. The catalogue is first set to no pair, so that the
    // selection sees a change.
    restoreViewPreferences();
    PluginsManager *catalogue = PluginsManager::instance();
    int model = 0;
    int version = 0;
    catalogue->defaultModelAndVersion(model, version);
    {
        const QSettings settings(UserIniFile::path(), QSettings::IniFormat);
        model = settings.value(QStringLiteral("ModelSelection"), model).toInt();
        version = settings.value(QStringLiteral("VersionSelection"), version).toInt();
    }
    if (catalogue->replaceUnknownModel(model))
        version = -1;
    catalogue->setModelAndVersion(-1, -1);
    selectModelAndVersion(model, version);
    restoreCurrentPath();
}
