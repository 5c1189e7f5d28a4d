/*
 * Runs the report page between its owner, the sensor and the PDF writer. Setters put the
 * configuration into a shared ReportPageState, whose signals carry each change to the sheets and,
 * once it is made, to the detection log's report. Buttons and tab changes send log requests to the
 * sensor; the answers come back separately through the update and clear slots, which also free the
 * buttons. The areas for the area sheet wait until that sheet is wanted. For a PDF, the state, the
 * sheet's identity texts and the error tables are gathered into the file manager before the
 * progress object starts.
 */
#include "reportwidget.h"

#include "detectionlogreportwidget.h"
#include "errorlogmodel.h"
#include "reportblankconfiguration.h"
#include "reportpagestate.h"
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
    // The form makes the page's font bold and child widgets inherit it, so the weight is put back
    // to normal for the table.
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
    // A model with a single column is left alone. With four columns, the one at index 3 gets the
    // 300 pixels.
    if (columns > 1)
        table->setColumnWidth(columns - 1, 300);
}

// Case matters in Qt's notation: MM is the month and mm the minute. Without an AM/PM marker, hh
// counts 24 hours, so nine seconds past 2:07 in the afternoon reads 14:07:09.
const char reportDateTimeFormat[] = "yyyy/MM/dd hh:mm:ss";
} // namespace

// The order of the body matters. The form has to be set up before anything touches a widget
// through m_ui, the signals have to be connected before the General button is checked, and the
// blank settings come last so that the sheets are already listening.
ReportWidget::ReportWidget(QWidget *parent)
    : QTabWidget(parent),
      m_ui(new ReportWidgetForm),
      m_ramErrors(new ErrorLogModel(this)),
      m_flashErrors(new ErrorLogModel(this)),
      m_state(new ReportPageState(this)),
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
    // The order of these three additions fixes the indexes 0, 1 and 2, which showGeneralInfo,
    // showFunctionInfo and showAreaConfigration select by number. A sheet inserted between them
    // would shift the later ones.
    m_ui->stackedWidget->addWidget(m_general);
    // The function sheet lies behind the general one: it fills when the user opens it.
    m_function->setFillWhenShown(true);
    m_ui->stackedWidget->addWidget(m_function);
    m_ui->stackedWidget->addWidget(m_area);
    // Checking one button unchecks the one checked before, so a change of sheet raises toggled for
    // two buttons, once with true and once with false.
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

    // The Output PDF buttons of all three tabs start the same complete report, whichever tab is in
    // front.
    for (QPushButton *output : { m_ui->outputPDF, m_ui->outputErrorPDF, m_ui->outputDetectionPDF })
        connect(output, &QPushButton::clicked, this, &ReportWidget::outputPDFFile);
    // start() gives no result to outputPDFFile; the outcome of a save is told from here.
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
    // The button starts unchecked in the form, so checking it now raises toggled and runs
    // showGeneralInfo.
    m_ui->general->setChecked(true);
    // followOnSheets connects its handlers without running them. The blank settings are therefore
    // set after it; set earlier, their change would pass the sheets by.
    followOnSheets();
    initSensorSettings();
}

ReportWidget::~ReportWidget()
{
    // Neither the form nor the file manager has a parent, so both are released by hand. The
    // widgets the form points to are children of the page and go with it. The manager is deleted
    // through the event loop, and the QPointer is empty if it was destroyed elsewhere before.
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

// Asking has the report made if it does not exist yet, although the method is const; tabEntered
// calls it for that effect alone.
DetectionLogReportWidget *ReportWidget::detectionLogReport() const
{
    return m_detectionPlace->page<DetectionLogReportWidget>();
}

// The first run brings a reader made late up to the present state, which it could not have heard
// of through signals. The reader is also the context of the connection: Qt drops the connection
// when the reader is destroyed, so the raw pointer captured in `show` is not used after that.
template<typename Change, typename Show>
void ReportWidget::follow(QObject *reader, Change change, Show show)
{
    show();
    connect(m_state, change, reader, show);
}

// The sheets are made with the page: they take each change of the state as it comes.
void ReportWidget::followOnSheets()
{
    // The settings are fetched from the state at each change instead of being captured, because
    // the object in force can be replaced. The general and function sheets take the whole
    // configuration, the area sheet takes it part by part.
    connect(m_state, &ReportPageState::settingsChanged, this, [this] {
        SafetyData::SafetySensorSettings *settings = m_state->settings();
        m_general->setSensorSettings(settings);
        m_function->setSensorSettings(settings);
        m_area->setMutingSettings(settings->mutingSettings());
        m_area->setReferenceMonitor(settings->referenceMonitorSetting());
        m_area->setEncoderInput(settings->encoderInputSetting()->enabled());
        m_area->setTransmitSlaveOSSD(settings->masterSlaveSetting()->slaveOssdTransmitted());
        m_area->setEncoderPatterns(settings->encoderInputSetting()->patterns());
        m_area->setLaserOffModeSetting(settings->laserOffModeSetting());
    });
    connect(m_state, &ReportPageState::sensorChanged, this,
            [this] { m_area->setSensor(m_state->sensor()); });
    // A change of version also forgets areas still waiting for the area sheet. Areas for the new
    // pair must therefore be handed in after setVersionType, or the sheet will not take them.
    connect(m_state, &ReportPageState::versionChanged, this, [this] {
        m_function->setVersionType(m_state->versionType(), m_state->sensorModel());
        // The sheet empties for the pair; areas handed before are no longer its to show.
        m_areaSheetDue = false;
        m_area->setVersionType(m_state->versionType(), m_state->sensorModel());
    });
    connect(m_state, &ReportPageState::areasChanged, this, [this] {
        // The area sheet copies them when it is shown: most visits of the page never look at it.
        m_areaSheetDue = true;
        // A sheet in view takes the areas at once. Otherwise the flag stays set until the Area
        // button is checked and showAreaConfigration hands them over.
        if (m_area->isVisible())
            handAreasToSheet();
    });
    connect(m_state, &ReportPageState::protectionCountChanged, this,
            [this] { m_function->setProtectionCount(m_state->protectionCount()); });
    connect(m_state, &ReportPageState::logProfileChanged, this, [this] {
        const ReportLogProfile &profile = m_state->logProfile();
        // An empty model is skipped, so that sheet keeps the model it had. The three sheets are
        // decided one by one: a profile may change one and leave the others.
        if (!profile.generalModel.isEmpty())
            m_general->setWidgetModel(profile.generalModel);
        if (!profile.functionModel.isEmpty())
            m_function->setWidgetModel(profile.functionModel);
        if (!profile.areaModel.isEmpty())
            m_area->setWidgetModel(profile.areaModel);
    });
    connect(m_state, &ReportPageState::plotViewChanged, this, [this] {
        m_area->setSensorRotation(m_state->sensorRotation());
        m_area->setSensorFlipped(m_state->isSensorFlipped());
    });
}

// The detection log's tab is made when it is first shown or asked for; it reads the state when
// it is made and again at every change of the parts it shows.
QWidget *ReportWidget::makeDetectionLogReport(QWidget *place)
{
    m_detectionReport = new DetectionLogReportWidget(place);
    // Each follow in there runs its handler once straight away, so the report already shows the
    // present state when it is returned.
    followOnDetectionReport(m_detectionReport);
    return m_detectionReport;
}

// The log handler is registered last. In the first fill the logs thus reach a report that already
// has its sensor, settings, areas and plot view.
void ReportWidget::followOnDetectionReport(DetectionLogReportWidget *report)
{
    follow(report, &ReportPageState::sensorChanged, [this, report] {
        // The report can be made before a sensor is set, and the first run then finds none.
        if (SafetySensor *sensor = m_state->sensor())
            report->setSensor(sensor);
    });
    follow(report, &ReportPageState::settingsChanged,
           [this, report] { report->setSensorSettings(m_state->settings()); });
    follow(report, &ReportPageState::areasChanged,
           [this, report] { report->setAllAreas(m_state->areas()); });
    follow(report, &ReportPageState::protectionCountChanged, [this, report] {
        // Zero is a count and is passed on; a count below zero leaves the report as it is.
        if (m_state->protectionCount() >= 0)
            report->setProtectionCount(m_state->protectionCount());
    });
    follow(report, &ReportPageState::logProfileChanged, [this, report] {
        report->updateDetectionLogModel();
        report->setSlaveIOVisible(m_state->logProfile().slaveIOVisible);
    });
    follow(report, &ReportPageState::plotViewChanged, [this, report] {
        report->setSensorRotation(m_state->sensorRotation());
        report->setSensorFlipped(m_state->isSensorFlipped());
    });
    // A log read shows the configuration's monitoring flags with it; a clear empties the tab.
    follow(report, &ReportPageState::detectionLogChanged, [this, report] {
        // The first run can come before a log was set. Without a valid update time the report is
        // left untouched.
        if (!m_state->detectionLogUpdateTime().isValid())
            return;
        const QVector<DetectionLogData> logs = m_state->detectionLogs();
        // updateDetectionLog marks the log as read, clearDetectionLog does not, so a clear leaves
        // the flags on the report alone. A read that brings no entries still takes the flags here
        // and then empties the report below.
        if (m_state->isDetectionLogRead()) {
            SafetyData::SafetySensorSettings *settings = m_state->settings();
            report->setReferenceMonitorEnabled(settings->referenceMonitorSetting()->enabled());
            report->setDualProtectEnabled(settings->auxiliarySetting()->dualProtectionEnabled());
            report->setMasterSlaveSettings(settings->masterSlaveSetting());
        }
        report->setAreaVisible(!logs.isEmpty());
        report->setUpdateTimeText(m_state->detectionLogUpdateTime());
        if (logs.isEmpty()) {
            report->clear();
        } else {
            // The entries must be in place before the first of them can be shown; this branch is
            // reached with at least one.
            report->setDetectionDataLogs(logs);
            report->showFirstEntry();
        }
    });
}

SafetyData::SafetySensorSettings *ReportWidget::sensorSettings() const
{
    return m_state->settings();
}

QDateTime ReportWidget::detectionLogUpdateTime() const
{
    return m_state->detectionLogUpdateTime();
}

// The blank values are filled in before the settings are handed on, so followers see them
// complete. A call after construction replaces a configuration that was handed in from outside.
void ReportWidget::initSensorSettings()
{
    ReportBlankConfiguration::apply(m_state->ownSettings());
    setSensorSettings(m_state->ownSettings());
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_state->setSensor(sensor);
    // Both tables explain their errors from the same details. The texts come from the sensor,
    // which is why changeEvent fetches them again for a new language.
    m_ramErrors->setErrorDetails(sensor->errorDetails());
    m_flashErrors->setErrorDetails(sensor->errorDetails());
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (settings)
        m_state->setSettings(settings);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_state->setAreas(areas);
    // The file manager gets the areas here and the protection count in setProtectionCount.
    // handReportData repeats neither, so a new path that changes them must tell the manager too.
    if (m_fileManager)
        m_fileManager->setAllAreas(areas);
}

void ReportWidget::setProtectionCount(int count)
{
    m_state->setProtectionCount(count);
    if (m_fileManager)
        m_fileManager->setProtectionCount(count);
}

void ReportWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // The page's own configuration is the blank one of the pair in force, not of the pair when
    // the page was made.
    m_state->ownSettings()->setModel(model);
    ReportBlankConfiguration::apply(m_state->ownSettings());
    // The state changes last, so whoever hears of the new version finds the page's own settings
    // already made for the new model.
    m_state->setVersionType(type, model);
}

void ReportWidget::handAreasToSheet()
{
    // The flag makes opening the sheet again cheap: with no new areas since the last time, the
    // call ends here and the sheet's checks are not restarted.
    if (!m_areaSheetDue)
        return;
    m_areaSheetDue = false;
    // The areas go in first. Muting and laser off settings may have reached the sheet while it
    // still held other areas, so both are applied again to the new ones.
    m_area->setAllAreas(m_state->areas());
    m_area->applyMutingSettings();
    m_area->setLaserOffModeSetting(m_state->settings()->laserOffModeSetting());
    // Areas handed over are checked from their first one again, whenever the sheet takes them.
    m_area->resetAreaView();
}

void ReportWidget::setVersionInfo(const GeneralSetting &info)
{
    // The identity values are written into the configuration in force, which may be the object
    // handed in from outside. The general sheet gets them as well, and handReportData later reads
    // them back from there.
    SafetyData::SafetySensorSettings *settings = m_state->settings();
    GeneralSetting *general = settings->generalSetting();
    general->setSensorModel(info.sensorModel());
    general->setFirmwareVersion(info.firmwareVersion());
    general->setSerialNumber(info.serialNumber());
    settings->setGeneralSetting(general);
    m_general->setVersionInfo(info);
}

void ReportWidget::applyReportModel(const QJsonArray &model)
{
    // The Clear buttons are not touched here. tabEntered looks at the profile, so new permissions
    // count from the next time a log tab is entered.
    m_state->setLogProfile(ReportLogProfile::fromReportModel(model));
}

void ReportWidget::showFirstTab()
{
    setCurrentIndex(ProjectTab);
    m_ui->general->setChecked(true);
}

void ReportWidget::refreshLogs()
{
    // tabEntered reads nothing for the first tab, so each log is asked for once, by the two calls
    // that follow.
    showFirstTab();
    readErrorLogClicked();
    readDetectLogClicked();
    // A sheet still to take the areas restarts when it takes them.
    if (!m_areaSheetDue)
        m_area->resetAreaView();
}

// Compares pointers, not contents: the same object handed in again raises no signal, even if its
// values have changed. The page does not take ownership. The setting it made itself stays its
// child and lives as long as the page unless deleted earlier. The next two slots work alike.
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
    // Rotation and flipping go through the state because two views follow them, the area sheet and
    // the detection log's report; a report made later picks them up from there.
    m_state->setSensorRotation(rotation);
}

void ReportWidget::setSensorFlipped(bool state)
{
    m_state->setSensorFlipped(state);
}

// Zoom and centre go straight to the area sheet. They are not kept in the state, so the detection
// log's report does not follow them.
void ReportWidget::setZoomLevel(int level)
{
    m_area->setZoomLevel(level);
}

void ReportWidget::setCenterPos(QPointF pos)
{
    m_area->setCenterPos(pos);
}

void ReportWidget::showGeneralInfo(bool toggled)
{
    // The button that loses its check also gets here, with false. Acting on that would bring the
    // sheet being left to the front.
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
    // The areas are handed over before the switch, so the sheet has them when it appears.
    handAreasToSheet();
    m_ui->stackedWidget->setCurrentIndex(2);
}

// Asks for a connection object as well as a connected sensor, because tabEntered goes on to read
// the link type from that object.
bool ReportWidget::sensorConnected() const
{
    SafetySensor *sensor = m_state->sensor();
    return sensor && sensor->connection() && sensor->isConnected();
}

// Entering a log tab reads its log; over Ethernet Clear only where the profile allows it.
// Without a connected sensor nothing is read, both buttons are off and the message hidden.
void ReportWidget::tabEntered(int index)
{
    // The report is made before its log is asked for, so it is there to follow the state when the
    // answer comes.
    if (index == DetectionTab)
        detectionLogReport();
    if (index != ErrorTab && index != DetectionTab)
        return;
    const bool errorTab = index == ErrorTab;
    // The sensor and its connection are followed only once sensorConnected has checked both;
    // without them tabState is given 0.
    const int link = sensorConnected() ? int(m_state->sensor()->connection()->connectionType()) : 0;
    const ReportLogProfile &profile = m_state->logProfile();
    // tabState decides four things at once: the message, Clear, Refresh and whether to read. Each
    // log has its own permission in the profile, so over Ethernet one tab can offer Clear while
    // the other does not.
    const ReportLogProfile::TabState state = ReportLogProfile::tabState(
        link, errorTab ? profile.errorClearOverEthernet : profile.detectionClearOverEthernet);
    (errorTab ? m_ui->errorClearDisabledMessage : m_ui->detectionClearDisabledMessage)
        ->setVisible(state.messageVisible);
    (errorTab ? m_ui->clearErrorLog : m_ui->clearDetectionLog)->setEnabled(state.clearEnabled);
    (errorTab ? m_ui->refreshErrorLog : m_ui->refreshDetectionLog)
        ->setEnabled(state.refreshEnabled);
    // The read disables Refresh again, until updateErrorLog or updateDetectionLog receives the
    // log.
    if (!state.read)
        return;
    if (errorTab)
        readErrorLogClicked();
    else
        readDetectLogClicked();
}

// Sends one request and does not wait for the log itself. The request is a plain function pointer,
// so the lambdas passed in cannot capture anything and get the sensor as their argument. The
// button is freed by the slot that takes the answer.
void ReportWidget::requestFromSensor(QPushButton *button, bool (*request)(SafetySensor *),
                                     const QString &failure)
{
    SafetySensor *sensor = m_state->sensor();
    if (!sensor || !sensor->isConnected())
        return;
    // Disabled before the request, not after it, so that an answer arriving within the call would
    // not be overruled and a second click cannot send the request twice.
    button->setEnabled(false);
    if (!request(sensor))
        Prompts::warning(nullptr, QCoreApplication::applicationName(), failure);
}

// This asks the sensor; the tables keep their rows until clearErrorLog runs. The detection log has
// the same pair in clearDetectLogClicked and clearDetectionLog.
void ReportWidget::clearErrorLogClicked()
{
    requestFromSensor(
        m_ui->clearErrorLog, [](SafetySensor *sensor) { return sensor->clearErrorLog(); },
        tr("Sensor couldn't clear the error log."));
}

// Not just for clicks: tabEntered, refreshLogs and changeEvent call it too. It may therefore run
// without a connected sensor, and then does nothing.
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
    // The button is the timer's context, so nothing runs if it is destroyed in the meantime. With
    // the default of 1000 milliseconds Refresh comes back after one second.
    QTimer::singleShot(m_refreshDelay, refresh, [refresh] { refresh->setEnabled(true); });
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    m_errorLogUpdateTime = data.updateTime;
    // Both logs arrive in one ErrorLogData and go through the same steps, each to its own model.
    // The time is set even for an empty log, whose model is cleared so that no rows from the last
    // read remain.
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
    // Done after the models are filled, because the number of columns is asked from the model as
    // it stands now.
    widenReportErrorTable(m_ui->ramErrorTable);
    widenReportErrorTable(m_ui->flashErrorTable);
    m_ui->refreshErrorLog->setEnabled(true);
}

void ReportWidget::showErrorLogUpdateTime()
{
    // ramErrorData passes this label's text on to the PDF, so a change of wording or format here
    // shows in the report too.
    m_ui->updateTimeLabel->setText(QStringLiteral("%1: %2").arg(
        tr("Update time"), m_errorLogUpdateTime.toString(QLatin1String(reportDateTimeFormat))));
    m_ui->updateTimeLabel->show();
}

void ReportWidget::clearErrorLog()
{
    m_ramErrors->clear();
    m_flashErrors->clear();
    // A clear brings no data and thus no time with it, so the computer's clock is used.
    m_errorLogUpdateTime = QDateTime::currentDateTime();
    showErrorLogUpdateTime();
    m_ui->clearErrorLog->setEnabled(true);
    refreshAfterClear(m_ui->refreshErrorLog);
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> logs)
{
    // The log goes into the state and not to the report directly. If the tab has not been made
    // yet, the state keeps the log until it is.
    m_state->setDetectionLog(logs, true);
    m_ui->refreshDetectionLog->setEnabled(true);
}

void ReportWidget::clearDetectionLog()
{
    m_state->setDetectionLog({}, false);
    m_ui->clearDetectionLog->setEnabled(true);
    refreshAfterClear(m_ui->refreshDetectionLog);
}

SafetyErrorData ReportWidget::ramErrorData() const
{
    // The flag tells the two logs apart, true for RAM and false for flash. The time text goes with
    // the RAM log, whose group box holds the label.
    return ReportPdfOutput::errorData(m_ramErrors, true, m_ui->updateTimeLabel->text());
}

SafetyErrorData ReportWidget::flashErrorData() const
{
    return ReportPdfOutput::errorData(m_flashErrors, false, QString());
}

QVector<AreaPicture> ReportWidget::areaPictures() const
{
    return ReportPdfOutput::areaPictures(m_state->areas(),
                                         m_state->settings()->referenceMonitorSetting()->enabled());
}

// What the report manager needs but the area pictures (taken behind the progress panel), in
// the order it expects it; the identity texts the general sheet shows go into the
// configuration first.
void ReportWidget::handReportData()
{
    SafetyData::SafetySensorSettings *settings = m_state->settings();
    // Needs a living file manager, which outputPDFFile checks before it calls. Areas and
    // protection count are not handed here, since the manager got them from their setters.
    m_fileManager->setVersionType(m_state->versionType(), m_state->sensorModel());
    m_fileManager->setRamErrorData(ramErrorData());
    m_fileManager->setFlashErrorData(flashErrorData());
    m_fileManager->setDetectionLogs(m_state->detectionLogs());
    m_fileManager->setErrorLogUpdateTime(m_errorLogUpdateTime);
    m_fileManager->setDetectionLogUpdateTime(m_state->detectionLogUpdateTime());
    // The texts are written into the configuration in force itself, so they stay there after the
    // report is done.
    GeneralSetting *general = settings->generalSetting();
    general->setSensorModel(m_general->sensorModel());
    general->setFirmwareVersion(m_general->firmwareVersion());
    general->setSerialNumber(m_general->serialNumber());
    m_fileManager->setSensorSettings(settings);
}

// The report is written to a temporary file beside the target and moved over it only once
// complete, so a failed or cancelled write never costs an existing report. The areas' pictures
// are taken behind the panel, a few areas between turns of the event loop.
void ReportWidget::outputPDFFile()
{
    // There is one file manager for all reports. A second start would replace its data while the
    // first report is still being written from it.
    if (m_reportProgress->isRunning())
        return;
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save project report"), CurrentFolder::proposal(QStringLiteral("Report file.pdf")),
        tr("Report File") + QStringLiteral(" (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // The folder and the window's file path follow the target before anything is written, so they
    // change even if the save fails later.
    const QString target = ReportPdfOutput::targetPath(chosen);
    CurrentFolder::follow(target);
    setWindowFilePath(target);
    if (!m_fileManager) {
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Report file could not be saved."));
        return;
    }
    // The manager must hold all its data before the start; the areas and the reference monitor
    // flag go to the progress object for the pictures.
    handReportData();
    m_reportProgress->start(m_fileManager, target, m_state->areas(),
                            m_state->settings()->referenceMonitorSetting()->enabled());
}

void ReportWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    if (SafetySensor *sensor = m_state->sensor()) {
        m_ramErrors->setErrorDetails(sensor->errorDetails());
        m_flashErrors->setErrorDetails(sensor->errorDetails());
    }
    // The log in front is read again at once. The other one needs nothing here, as it is read when
    // its tab is entered.
    if (currentIndex() == ErrorTab)
        readErrorLogClicked();
    else if (currentIndex() == DetectionTab)
        readDetectLogClicked();
    setSensorSettings(m_state->settings());
}
