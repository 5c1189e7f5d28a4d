#include "reportwidget.h"

#include "detectionlogreportwidget.h"
#include "errorlogmodel.h"
#include "reportblankconfiguration.h"
#include "reportwidgetform.h"

#include "files/fileareamanager.h"
#include "link/kconnection.h"
#include "pdfreport/reportpdfoutput.h"
#include "pdfreport/reportsaveprogress.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/masterslavesetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/settingsmetatypes.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"
#include "widgets/latepage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
void setUpReportErrorTable(QTableView *table, ErrorLogModel *model)
{
    table->setModel(model);
    QFont font = table->font();
    font.setWeight(QFont::Normal);
    table->setFont(font);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// A table with details and time stamps gets a wide last column.
void widenReportErrorTable(QTableView *table)
{
    const int columns = table->model()->columnCount();
    if (columns > 1)
        table->setColumnWidth(columns - 1, 300);
}

const char reportDateTimeFormat[] = "yyyy/MM/dd hh:mm:ss";
} // namespace

ReportWidget::ReportWidget(QWidget *parent)
    : QTabWidget(parent),
      m_ui(new ReportWidgetForm),
      m_ramErrors(new ErrorLogModel(this)),
      m_flashErrors(new ErrorLogModel(this)),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings),
      m_fileManager(new FileAreaManager),
      m_reportProgress(new ReportSaveProgress(this)),
      m_general(new GeneralReportWidget(this)),
      m_function(new FunctionReportWidget(this)),
      m_area(new AreaReportWidget(this)),
      m_sheetButtons(new QButtonGroup(this)),
      m_encoderInput(new EncoderInputSetting(SensorTypeInformation::UnknownModel, this)),
      m_areaSequence(new AreaSequenceSetting(this)),
      m_sensing(new SensingSetting(this))
{
    registerSettingsMetaTypes();
    m_ui->setupUi(this);
    m_ui->detectionClearDisabledMessage->hide();
    m_ui->errorClearDisabledMessage->hide();
    m_ui->stackedWidget->addWidget(m_general);
    // The function sheet lies behind the general one: it fills when the user opens it.
    m_function->setFillWhenShown(true);
    m_ui->stackedWidget->addWidget(m_function);
    m_ui->stackedWidget->addWidget(m_area);
    m_sheetButtons->setExclusive(true);
    m_sheetButtons->addButton(m_ui->general);
    m_sheetButtons->addButton(m_ui->function);
    m_sheetButtons->addButton(m_ui->areaConfig);
    setUpReportErrorTable(m_ui->ramErrorTable, m_ramErrors);
    setUpReportErrorTable(m_ui->flashErrorTable, m_flashErrors);
    auto *detectionLayout = new QVBoxLayout(m_ui->detectionLogReport);
    detectionLayout->setContentsMargins(5, 5, 5, 5);
    detectionLayout->setSpacing(0);
    m_detectionPlace = new LatePage(
        [this](QWidget *place) { return makeDetectionLogReport(place); }, m_ui->detectionLogReport);
    detectionLayout->addWidget(m_detectionPlace);

    for (QPushButton *output : { m_ui->outputPDF, m_ui->outputErrorPDF, m_ui->outputDetectionPDF })
        connect(output, &QPushButton::clicked, this, &ReportWidget::outputPDFFile);
    connect(m_reportProgress, &ReportSaveProgress::saveDone, this,
            [this](bool saved) { m_reportProgress->tellOutcome(this, saved); });
    connect(m_ui->general, &QToolButton::toggled, this, &ReportWidget::showGeneralInfo);
    connect(m_ui->function, &QToolButton::toggled, this, &ReportWidget::showFunctionInfo);
    connect(m_ui->areaConfig, &QToolButton::toggled, this, &ReportWidget::showAreaConfigration);
    connect(m_ui->clearErrorLog, &QPushButton::clicked, this, &ReportWidget::clearErrorLogClicked);
    connect(m_ui->refreshErrorLog, &QPushButton::clicked, this, &ReportWidget::readErrorLogClicked);
    connect(m_ui->clearDetectionLog, &QPushButton::clicked, this,
            &ReportWidget::clearDetectLogClicked);
    connect(m_ui->refreshDetectionLog, &QPushButton::clicked, this,
            &ReportWidget::readDetectLogClicked);
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::tabEntered);
    m_ui->general->setChecked(true);
    initSensorSettings();
}

ReportWidget::~ReportWidget()
{
    delete m_ui;
    if (m_fileManager)
        m_fileManager->deleteLater();
}

FileAreaManager *ReportWidget::fileManager() const
{
    return m_fileManager;
}

GeneralReportWidget *ReportWidget::generalSheet() const
{
    return m_general;
}

FunctionReportWidget *ReportWidget::functionSheet() const
{
    return m_function;
}

AreaReportWidget *ReportWidget::areaSheet() const
{
    return m_area;
}

DetectionLogReportWidget *ReportWidget::detectionLogReport() const
{
    return m_detectionPlace->page<DetectionLogReportWidget>();
}

// The detection log's tab is made when it is first shown or asked for; it shows what the page
// holds through the one function below, at its making and at every change.
QWidget *ReportWidget::makeDetectionLogReport(QWidget *place)
{
    m_detectionReport = new DetectionLogReportWidget(place);
    showOnDetectionReport(AllAspects);
    return m_detectionReport;
}

void ReportWidget::showOnDetectionReport(Aspects aspects)
{
    DetectionLogReportWidget *report = m_detectionReport;
    if (!report)
        return;
    if ((aspects & SensorAspect) && m_sensor)
        report->setSensor(m_sensor);
    if ((aspects & SettingsAspect) && m_settings)
        report->setSensorSettings(m_settings);
    if (aspects & AreasAspect)
        report->setAllAreas(m_areas);
    if ((aspects & ProtectionCountAspect) && m_protectionCount >= 0)
        report->setProtectionCount(m_protectionCount);
    if (aspects & ReportModelAspect) {
        report->updateDetectionLogModel();
        report->setSlaveIOVisible(m_logProfile.slaveIOVisible);
    }
    if (aspects & PlotViewAspect) {
        report->setSensorRotation(m_sensorRotation);
        report->setSensorFlipped(m_sensorFlipped);
    }
    // A log read shows the configuration's monitoring flags with it; a clear empties the tab.
    if ((aspects & LogAspect) && m_detectionLogUpdateTime.isValid()) {
        if (m_detectionLogShownRead && m_settings) {
            report->setReferenceMonitorEnabled(m_settings->referenceMonitorSetting()->enabled());
            report->setDualProtectEnabled(m_settings->auxiliarySetting()->dualProtectionEnabled());
            report->setMasterSlaveSettings(m_settings->masterSlaveSetting());
        }
        report->setAreaVisible(!m_detectionLogs.isEmpty());
        report->setUpdateTimeText(m_detectionLogUpdateTime);
        if (m_detectionLogs.isEmpty()) {
            report->clear();
        } else {
            report->setDetectionDataLogs(m_detectionLogs);
            report->showFirstEntry();
        }
    }
}

SafetyData::SafetySensorSettings *ReportWidget::sensorSettings() const
{
    return m_settings;
}

void ReportWidget::initSensorSettings()
{
    ReportBlankConfiguration::apply(m_ownSettings);
    setSensorSettings(m_ownSettings);
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    if (m_area)
        m_area->setSensor(sensor);
    showOnDetectionReport(SensorAspect);
    m_ramErrors->setErrorDetails(sensor->errorDetails());
    m_flashErrors->setErrorDetails(sensor->errorDetails());
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    if (m_settings != settings) {
        if (m_settings && m_settings != m_ownSettings)
            disconnect(m_settings, &QObject::destroyed, this, nullptr);
        m_settings = settings;
        // The sheets keep plain pointers: they go back to the page's own configuration.
        if (settings != m_ownSettings)
            connect(settings, &QObject::destroyed, this,
                    [this] { setSensorSettings(m_ownSettings); });
    }
    if (m_general)
        m_general->setSensorSettings(settings);
    if (m_function)
        m_function->setSensorSettings(settings);
    if (m_area) {
        m_area->setMutingSettings(settings->mutingSettings());
        m_area->setReferenceMonitor(settings->referenceMonitorSetting());
        m_area->setEncoderInput(settings->encoderInputSetting()->enabled());
        m_area->setTransmitSlaveOSSD(settings->masterSlaveSetting()->slaveOssdTransmitted());
        m_area->setEncoderPatterns(settings->encoderInputSetting()->patterns());
        m_area->setLaserOffModeSetting(settings->laserOffModeSetting());
    }
    showOnDetectionReport(SettingsAspect);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    // The area sheet copies them when it is shown: most visits of the page never look at it.
    m_areaSheetDue = true;
    if (m_area && m_area->isVisible())
        handAreasToSheet();
    if (m_fileManager)
        m_fileManager->setAllAreas(areas);
    showOnDetectionReport(AreasAspect);
}

void ReportWidget::setProtectionCount(int count)
{
    m_protectionCount = count;
    if (m_function)
        m_function->setProtectionCount(count);
    if (m_fileManager)
        m_fileManager->setProtectionCount(count);
    showOnDetectionReport(ProtectionCountAspect);
}

void ReportWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
    // The page's own configuration is the blank one of the pair in force, not of the pair when
    // the page was made.
    m_ownSettings->setModel(model);
    ReportBlankConfiguration::apply(m_ownSettings);
    if (m_function)
        m_function->setVersionType(type, model);
    // The sheet empties for the pair; areas handed before are no longer its to show.
    m_areaSheetDue = false;
    if (m_area)
        m_area->setVersionType(type, model);
}

void ReportWidget::handAreasToSheet()
{
    if (!m_areaSheetDue || !m_area)
        return;
    m_areaSheetDue = false;
    m_area->setAllAreas(m_areas);
    m_area->applyMutingSettings();
    if (m_settings)
        m_area->setLaserOffModeSetting(m_settings->laserOffModeSetting());
    // Areas handed over are checked from their first one again, whenever the sheet takes them.
    m_area->resetAreaView();
}

void ReportWidget::setVersionInfo(const GeneralSetting &info)
{
    if (m_settings) {
        GeneralSetting *general = m_settings->generalSetting();
        general->setSensorModel(info.sensorModel());
        general->setFirmwareVersion(info.firmwareVersion());
        general->setSerialNumber(info.serialNumber());
        m_settings->setGeneralSetting(general);
    }
    if (m_general)
        m_general->setVersionInfo(info);
}

void ReportWidget::applyReportModel(const QJsonArray &model)
{
    m_logProfile = ReportLogProfile::fromReportModel(model);
    showOnDetectionReport(ReportModelAspect);
    if (m_general && !m_logProfile.generalModel.isEmpty())
        m_general->setWidgetModel(m_logProfile.generalModel);
    if (m_function && !m_logProfile.functionModel.isEmpty())
        m_function->setWidgetModel(m_logProfile.functionModel);
    if (m_area && !m_logProfile.areaModel.isEmpty())
        m_area->setWidgetModel(m_logProfile.areaModel);
}

void ReportWidget::showFirstTab()
{
    setCurrentIndex(ProjectTab);
    m_ui->general->setChecked(true);
}

void ReportWidget::refreshLogs()
{
    showFirstTab();
    readErrorLogClicked();
    readDetectLogClicked();
    // A sheet still to take the areas restarts when it takes them.
    if (m_area && !m_areaSheetDue)
        m_area->resetAreaView();
}

void ReportWidget::onEncoderInputSet(EncoderInputSetting *arg)
{
    if (m_encoderInput == arg)
        return;
    m_encoderInput = arg;
    emit encoderInputChanged(arg);
}

void ReportWidget::onAreaSequenceSet(AreaSequenceSetting *arg)
{
    if (m_areaSequence == arg)
        return;
    m_areaSequence = arg;
    emit areaSequenceChanged(arg);
}

void ReportWidget::onSensingSet(SensingSetting *arg)
{
    if (m_sensing == arg)
        return;
    m_sensing = arg;
    emit sensingChanged(arg);
}

void ReportWidget::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    if (m_area)
        m_area->setSensorRotation(rotation);
    showOnDetectionReport(PlotViewAspect);
}

void ReportWidget::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    if (m_area)
        m_area->setSensorFlipped(state);
    showOnDetectionReport(PlotViewAspect);
}

void ReportWidget::setZoomLevel(int level)
{
    if (m_area)
        m_area->setZoomLevel(level);
}

void ReportWidget::setCenterPos(QPointF pos)
{
    if (m_area)
        m_area->setCenterPos(pos);
}

void ReportWidget::showGeneralInfo(bool toggled)
{
    if (toggled)
        m_ui->stackedWidget->setCurrentIndex(0);
}

void ReportWidget::showFunctionInfo(bool toggled)
{
    if (toggled)
        m_ui->stackedWidget->setCurrentIndex(1);
}

void ReportWidget::showAreaConfigration(bool toggled)
{
    if (!toggled)
        return;
    handAreasToSheet();
    m_ui->stackedWidget->setCurrentIndex(2);
}

bool ReportWidget::sensorConnected() const
{
    return m_sensor && m_sensor->connection() && m_sensor->isConnected();
}

// Entering a log tab reads its log; over Ethernet Clear only where the profile allows it.
// Without a connected sensor nothing is read, both buttons are off and the message hidden.
void ReportWidget::tabEntered(int index)
{
    if (index == DetectionTab)
        detectionLogReport();
    if (index != ErrorTab && index != DetectionTab)
        return;
    const bool errorTab = index == ErrorTab;
    const int link = sensorConnected() ? int(m_sensor->connection()->connectionType()) : 0;
    const ReportLogProfile::TabState state = ReportLogProfile::tabState(
        link,
        errorTab ? m_logProfile.errorClearOverEthernet : m_logProfile.detectionClearOverEthernet);
    (errorTab ? m_ui->errorClearDisabledMessage : m_ui->detectionClearDisabledMessage)
        ->setVisible(state.messageVisible);
    (errorTab ? m_ui->clearErrorLog : m_ui->clearDetectionLog)->setEnabled(state.clearEnabled);
    (errorTab ? m_ui->refreshErrorLog : m_ui->refreshDetectionLog)
        ->setEnabled(state.refreshEnabled);
    if (!state.read)
        return;
    if (errorTab)
        readErrorLogClicked();
    else
        readDetectLogClicked();
}

void ReportWidget::requestFromSensor(QPushButton *button, bool (*request)(SafetySensor *),
                                     const QString &failure)
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    button->setEnabled(false);
    if (!request(m_sensor))
        Prompts::warning(nullptr, QCoreApplication::applicationName(), failure);
}

void ReportWidget::clearErrorLogClicked()
{
    requestFromSensor(
        m_ui->clearErrorLog, [](SafetySensor *sensor) { return sensor->clearErrorLog(); },
        tr("Sensor couldn't clear the error log."));
}

void ReportWidget::readErrorLogClicked()
{
    requestFromSensor(
        m_ui->refreshErrorLog, [](SafetySensor *sensor) { return sensor->readErrorLog(); },
        tr("Sensor couldn't read the error log."));
}

void ReportWidget::clearDetectLogClicked()
{
    requestFromSensor(
        m_ui->clearDetectionLog, [](SafetySensor *sensor) { return sensor->clearDetectionLog(); },
        tr("Sensor couldn't clear the detection log."));
}

void ReportWidget::readDetectLogClicked()
{
    requestFromSensor(
        m_ui->refreshDetectionLog, [](SafetySensor *sensor) { return sensor->readDetectionLog(0); },
        tr("Sensor couldn't read the detection log."));
}

void ReportWidget::refreshAfterClear(QPushButton *refresh)
{
    refresh->setEnabled(false);
    QTimer::singleShot(m_refreshDelay, refresh, [refresh] { refresh->setEnabled(true); });
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    m_errorLogUpdateTime = data.updateTime;
    for (const auto &pair : { qMakePair(m_ramErrors, int(ErrorLogData::RamLog)),
                              qMakePair(m_flashErrors, int(ErrorLogData::FlashLog)) }) {
        pair.first->setUpdateTime(data.updateTime);
        const QVector<ErrorLogData::ErrorLog> list = data.log(pair.second);
        if (list.isEmpty())
            pair.first->clear();
        else
            pair.first->setErrorLists(list);
    }
    showErrorLogUpdateTime();
    widenReportErrorTable(m_ui->ramErrorTable);
    widenReportErrorTable(m_ui->flashErrorTable);
    m_ui->refreshErrorLog->setEnabled(true);
}

void ReportWidget::showErrorLogUpdateTime()
{
    m_ui->updateTimeLabel->setText(QStringLiteral("%1: %2").arg(
        tr("Update time"), m_errorLogUpdateTime.toString(QLatin1String(reportDateTimeFormat))));
    m_ui->updateTimeLabel->show();
}

void ReportWidget::clearErrorLog()
{
    m_ramErrors->clear();
    m_flashErrors->clear();
    m_errorLogUpdateTime = QDateTime::currentDateTime();
    showErrorLogUpdateTime();
    m_ui->clearErrorLog->setEnabled(true);
    refreshAfterClear(m_ui->refreshErrorLog);
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> logs)
{
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    m_detectionLogs = logs;
    showDetectionLog(true);
    m_ui->refreshDetectionLog->setEnabled(true);
}

void ReportWidget::clearDetectionLog()
{
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    m_detectionLogs.clear();
    showDetectionLog(false);
    m_ui->clearDetectionLog->setEnabled(true);
    refreshAfterClear(m_ui->refreshDetectionLog);
}

void ReportWidget::showDetectionLog(bool read)
{
    m_detectionLogShownRead = read;
    showOnDetectionReport(LogAspect);
}

SafetyErrorData ReportWidget::ramErrorData() const
{
    return ReportPdfOutput::errorData(m_ramErrors, true, m_ui->updateTimeLabel->text());
}

SafetyErrorData ReportWidget::flashErrorData() const
{
    return ReportPdfOutput::errorData(m_flashErrors, false, QString());
}

QVector<AreaPicture> ReportWidget::areaPictures() const
{
    return ReportPdfOutput::areaPictures(
        m_areas, m_settings && m_settings->referenceMonitorSetting()->enabled());
}

// What the report manager needs but the area pictures (taken behind the progress panel), in
// the order it expects it; the identity texts the general sheet shows go into the
// configuration first.
void ReportWidget::handReportData()
{
    m_fileManager->setVersionType(m_versionType, m_sensorModel);
    m_fileManager->setRamErrorData(ramErrorData());
    m_fileManager->setFlashErrorData(flashErrorData());
    m_fileManager->setDetectionLogs(m_detectionLogs);
    m_fileManager->setErrorLogUpdateTime(m_errorLogUpdateTime);
    m_fileManager->setDetectionLogUpdateTime(m_detectionLogUpdateTime);
    if (m_settings && m_general) {
        GeneralSetting *general = m_settings->generalSetting();
        general->setSensorModel(m_general->sensorModel());
        general->setFirmwareVersion(m_general->firmwareVersion());
        general->setSerialNumber(m_general->serialNumber());
    }
    m_fileManager->setSensorSettings(m_settings);
}

// The report is written to a temporary file beside the target and moved over it only once
// complete, so a failed or cancelled write never costs an existing report. The areas' pictures
// are taken behind the panel, a few areas between turns of the event loop.
void ReportWidget::outputPDFFile()
{
    if (m_reportProgress->isRunning())
        return;
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save project report"), CurrentFolder::proposal(QStringLiteral("Report file.pdf")),
        tr("Report File") + QStringLiteral(" (*.pdf)"));
    if (chosen.isEmpty())
        return;
    const QString target = ReportPdfOutput::targetPath(chosen);
    CurrentFolder::follow(target);
    setWindowFilePath(target);
    if (!m_fileManager) {
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Report file could not be saved."));
        return;
    }
    handReportData();
    m_reportProgress->start(m_fileManager, target, m_areas,
                            m_settings && m_settings->referenceMonitorSetting()->enabled());
}

void ReportWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    if (m_sensor) {
        m_ramErrors->setErrorDetails(m_sensor->errorDetails());
        m_flashErrors->setErrorDetails(m_sensor->errorDetails());
    }
    if (currentIndex() == ErrorTab)
        readErrorLogClicked();
    else if (currentIndex() == DetectionTab)
        readDetectLogClicked();
    if (m_settings)
        setSensorSettings(m_settings);
}
