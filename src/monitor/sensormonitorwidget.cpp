/*
 * Builds the monitor page and routes data between the sensor, the log player, the plot and the
 * docked panels. Live and played scans both go to presentScan() of the scan presenter, which was
 * given the panels at construction. startMonitoring() runs the monitor machine, whose signals open
 * and close the progress panel, and settings from the sensor or the tool box are spread by
 * changeSensorIndication(). m_settings and the presenter's settings are switched together, to the
 * machine's defaults at the end of a run and to the received settings when they arrive.
 * setSensor() has to come before a run, since it gives the machine its graph.
 */
#include "monitor/sensormonitorwidget.h"

#include "areaedit/areaeditgeometry.h"
#include "areaedit/areaview.h"
#include "areaedit/plotareaform.h"
#include "areas/areatablemodel.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/diagnosticpanelwidget.h"
#include "link/kconnection.h"
#include "logs/logplayerwidget.h"
#include "logs/logrecorderwidget.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/inputoutputwidget.h"
#include "monitor/monitoriostrip.h"
#include "monitor/monitortoolbox.h"
#include "monitor/plotvisiblepanelwidget.h"
#include "monitor/sensormonitormachine.h"
#include "platform/prompts.h"
#include "protocol/commands/zonedataargs.h"
#include "protocol/converter.h"
#include "protocol/safetysensor.h"
#include "settings/applicationversion.h"
#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/generalsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"
#include "widgets/operationprogress.h"
#include <QGraphicsItemGroup>

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineF>
#include <QMenu>
#include <QVBoxLayout>

namespace {
// setSensor() gives the area table this fixed protection range, while the warning range follows
// the sensor's own area range.
const double MonitorProtectionRange = 5300.0;
constexpr int ZoneProgressSteps = 10;
} // namespace

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent),
      m_machine(new SensorMonitorMachine(this)),
      m_settings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel)),
      m_progress(new OperationProgress)
{
    setObjectName(QStringLiteral("SensorMonitorWidget"));
    // The progress panel is created without a parent, so the destructor deletes it; this call only
    // tells it which widget it serves.
    m_progress->setOwner(this);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_areaView = new AreaView(this);
    m_areaView->setObjectName(QStringLiteral("monitorRegionControl"));
    // It only draws the area outlines into the plot.
    m_areaView->setMaximumWidth(0);
    m_areaView->setEnabled(false);
    row->addWidget(m_areaView);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *ioRowWidget = new QWidget;
    auto *ioRow = new QHBoxLayout(ioRowWidget);
    ioRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    ioRow->setSpacing(1);
    ioRow->setContentsMargins(1, 1, 1, 1);
    ioRow->addSpacing(10);
    m_ioPanel = new InputOutputWidget(ioRowWidget);
    m_ioPanel->setObjectName(QStringLiteral("ioOverlay"));
    ioRow->addWidget(m_ioPanel);
    ioRow->addStretch(1);
    column->addWidget(new MonitorIoStrip(ioRowWidget, this));
    m_plotForm = new PlotAreaForm(this);
    m_plotForm->setObjectName(QStringLiteral("monitorView"));
    m_plotForm->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(m_plotForm, 1);
    // The area view has a maximum width of 0, so the stretch gives the whole row to this column.
    row->addLayout(column, 1);

    m_toolBox = new MonitorToolBox(this);
    m_toolBox->setStyleSheet(QStringLiteral("background-color : rgb(226,226,226);"));
    m_toolBox->hide();
    connectToolBox();
    // Log files can be played from the start; recording waits for setRecordersEnabled().
    m_toolBox->setPlayerEnabled(true);
    m_toolBox->setRecordersEnabled(false);

    m_plotPanel = new PlotVisiblePanelWidget(this);
    m_plotForm->hideDrawFrame();
    m_functionModel = new FunctionModel(this);
    m_detectionModel = new DetectionTableModel(this);
    m_contamination = new ContaminationDiagnosticWidget(this);
    m_contamination->hide();
    m_diagnostic = new DiagnosticPanelWidget(this);
    m_diagnostic->hide();
    m_docks = new MonitorDocks(this);
    // scanPanels() copies the pointers as they are now, so the panels it lists must exist before
    // this line.
    m_scans = std::make_unique<MonitorScanPresenter>(scanPanels());
    m_scans->useSettings(m_settings);

    // connectPlot() ends with clearMonitor(), which uses the panels and m_scans, so it cannot run
    // earlier in the constructor.
    connectPlot();
    connectMonitorMachine();
    connect(m_progress, &OperationProgress::operationCanceled, this,
            &SensorMonitorWidget::cancelReadOperation);
    setDockPanelsVisible(false);
}

SensorMonitorWidget::~SensorMonitorWidget()
{
    delete m_progress;
}

MonitorScanPanels SensorMonitorWidget::scanPanels()
{
    MonitorScanPanels panels;
    // The scan layer is a direct member, not a heap object like the other panels, hence the
    // address.
    panels.scanLayer = &m_scanLayer;
    panels.plotForm = m_plotForm;
    panels.areaView = m_areaView;
    panels.ioPanel = m_ioPanel;
    panels.toolBox = m_toolBox;
    panels.functionModel = m_functionModel;
    panels.detectionModel = m_detectionModel;
    panels.plotPanel = m_plotPanel;
    panels.contamination = m_contamination;
    panels.diagnostic = m_diagnostic;
    return panels;
}

void SensorMonitorWidget::connectToolBox()
{
    MonitorToolBox *box = m_toolBox;
    using W = SensorMonitorWidget;
    connect(box, &MonitorToolBox::logReplayStopped, this, &W::stopLogReplay);
    connect(box, &QToolBox::currentChanged, this, &W::restoreFromLogPlay);
    connect(box, &MonitorToolBox::measureFileOpened, this, &W::measFileOpened);
    connect(box, &MonitorToolBox::measurementStarted, this, &W::startMeasurementPlay);
    connect(box, &MonitorToolBox::measurementStopped, this, &W::stopLogPlaying);
    connect(box, &MonitorToolBox::recordStarted, this, &W::recordStarted);
    connect(box, &MonitorToolBox::recordStopped, this, &W::recordStopped);
    connect(box, &MonitorToolBox::sensorSettingsReady, this, &W::changeSensorIndication);
    connect(box, &MonitorToolBox::playerMeasurementReady, this, &W::logPlayerMeasurementReady);
    connect(box, &MonitorToolBox::versionTypeChanged, this, &W::versionTypeChanged);
    connect(box, &MonitorToolBox::sensorModelChanged, this, &W::sensorModelChanged);
    connect(box, &MonitorToolBox::versionTypeNameChanged, this, &W::versionTypeNameChanged);
    connect(box, &MonitorToolBox::sensorModelNameChanged, this, &W::sensorModelNameChanged);
    connect(box, &MonitorToolBox::serialNumberChanged, this, &W::serialNumberChanged);
    // The lambda is copied into both connections below. The first string of each signal is
    // dropped, and the application name serves as the title.
    const auto showMessage = [this](IPrompter::Kind kind, const QString &text) {
        Prompts::instance()->message(kind, this, QCoreApplication::applicationName(), text,
                                     QMessageBox::Ok, QMessageBox::Ok);
    };
    connect(box->recorder(), &LogRecorderWidget::information, this,
            [showMessage](const QString &, const QString &text) {
                showMessage(IPrompter::Information, text);
            });
    connect(box->recorder(), &LogRecorderWidget::error, this,
            [showMessage](const QString &, const QString &text) {
                showMessage(IPrompter::Critical, text);
            });
}

void SensorMonitorWidget::connectPlot()
{
    using W = SensorMonitorWidget;
    m_plotForm->addPlotItem(m_scanLayer.itemGroup());
    connect(m_plotForm, &PlotAreaForm::plotActive, &m_scanLayer, &MeasurementPlotWidget::setActive);
    connect(m_plotForm, &PlotAreaForm::plotMouseMoved, this, &W::onPlotViewMouseMoved);
    connect(m_plotForm, &PlotAreaForm::sensorRotationChanged, this, &W::sensorRotationChanged);
    connect(m_plotForm, &PlotAreaForm::sensorFlipped, this, &W::sensorFlipped);
    connect(m_plotForm, &PlotAreaForm::zoomLevelChanged, this, &W::zoomLevelChanged);
    connect(m_plotForm, &PlotAreaForm::plotMoved, this, &W::plotMoved);
    m_areaView->setPlotter(m_plotForm);
    m_plotForm->addPlotItem(m_scanLayer.detectionItemGroup());
    m_plotForm->centerView(QPointF(0, 0));
    clearMonitor();
}

void SensorMonitorWidget::connectMonitorMachine()
{
    using W = SensorMonitorWidget;
    connect(m_machine, &SensorMonitorMachine::readSettingStarted, this,
            &W::monitorReadProgressStarted);
    // Qt calls the slots of a signal in the order they were connected: the panel is hidden and the
    // defaults are in place before the lambda below clears m_runPending and emits monitorRunEnded.
    connect(m_machine, &SensorMonitorMachine::finished, this, &W::monitorMachineFinished);
    // Every end (done, error, cancelled) is a final state.
    connect(m_machine, &SensorMonitorMachine::finished, this, [this] {
        m_runPending = false;
        emit monitorRunEnded();
    });
    connect(m_machine, &SensorMonitorMachine::monitorModeChangeReady, this,
            &W::monitorModeChangeReady);
    // Any stop leads to a fresh run with the last arguments.
    connect(m_machine, &SensorMonitorMachine::stopped, this,
            [this] { startMonitoring(m_fromConfiguration, m_skipSettingRead); });
}

void SensorMonitorWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    // Needed even when the same sensor is set again: without it the connections below would double
    // and each live scan would be presented twice.
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    m_sensor = sensor;
    m_scans->useSensor(sensor);
    m_toolBox->setSensor(sensor);
    m_machine->buildGraph(sensor);
    KltInformation *information = sensor->information();
    if (AreaTableModel *model = sensor->areaModel()) {
        // The table's limits are changed as one batch, so an exit added between here and
        // endUpdate() must close the batch too.
        model->beginUpdate();
        model->setRegionCount(information->maxRegions());
        model->setFieldOfView(sensor->detectionRangePath());
        model->setMinRange(information->minRange());
        model->setMaxRange(information->areaMaxRange());
        model->setProtectionRange(MonitorProtectionRange);
        model->setWarningRange(information->areaMaxRange());
        model->endUpdate();
        m_functionModel->setAreaModel(model);
        m_toolBox->setAreaModel(model);
    }
    // Two reaches are in play: maxRange() limits the scan and the drawn sensor, areaMaxRange()
    // limits the areas.
    m_plotForm->setSensorMaxRange(information->maxRange());
    m_plotForm->setSensorOpening(information->fieldOfView());
    m_plotForm->setAreaMaxRange(information->areaMaxRange());
    m_plotForm->setAreaMinRange(information->minRange());
    m_scanLayer.setMaxRange(information->maxRange());
    connect(sensor, &SafetySensor::sensorSettingsReady, this,
            &SensorMonitorWidget::changeSensorIndication);
    connect(sensor, &SafetySensor::measurmentContinuousReady, this,
            &SensorMonitorWidget::takeLiveScan);
    connect(sensor, &SafetySensor::zoneReadsQueued, this, &SensorMonitorWidget::countZoneReads);
    connect(sensor, &SafetySensor::zoneReadReady, this, &SensorMonitorWidget::zoneRecordRead);
    // A read sizes the table itself: the rows wait for it, or for the page to be shown. It
    // gives the table new areas: the next scan shows its area again, and the area view keeps
    // the one it shows while the read gives the same zones.
    connect(sensor, &SafetySensor::readingStarted, this, [this] {
        ensureAreaRows();
        m_scans->forgetArea();
    });
    // On a hidden page the rows stay due until the page is shown, a read or a run starts, or
    // allAreas() or areaModel() is called.
    m_areaRowsDue = true;
    if (isVisible())
        ensureAreaRows();
}

// Const because the const getters allAreas() and areaModel() call it. It does its work once per
// setSensor() call.
void SensorMonitorWidget::ensureAreaRows() const
{
    if (!m_areaRowsDue)
        return;
    // Cleared before the model is touched, so a call that comes back here during the update
    // returns at once.
    m_areaRowsDue = false;
    AreaTableModel *model = m_sensor ? m_sensor->areaModel() : nullptr;
    if (!model)
        return;
    // One more than maxAreas(), since area 0 is the one used for the reference monitor: a sensor
    // with 32 areas gets 33 items.
    model->setItemCount(m_sensor->information()->maxAreas() + 1);
    model->updateAreaTypes(true);
}

void SensorMonitorWidget::showEvent(QShowEvent *event)
{
    // Creates rows left due by a setSensor() call on the hidden page, before the base class
    // handles the event.
    ensureAreaRows();
    QWidget::showEvent(event);
}

void SensorMonitorWidget::setProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    // The defaults shown after a read that did not succeed are those of this pair.
    m_machine->settings()->setModel(profile.model());
    // Runs after setModel(), so the defaults are set up with the new model in place.
    m_machine->settings()->init();
    m_scanLayer.setProfile(profile);
    m_plotPanel->setSensorModel(SensorTypeInformation::modelOfCode(profile.model()));
}

void SensorMonitorWidget::startMonitoring(bool fromConfiguration, bool skipSettingRead)
{
    // Stored before the running check, because the handler of stopped() starts the new run from
    // these members.
    m_fromConfiguration = fromConfiguration;
    m_skipSettingRead = skipSettingRead;
    m_runPending = true;
    if (m_machine->isRunning()) {
        // stop() takes effect later, from the event loop. The stopped() handler then calls this
        // method again, now with the machine idle, and the second call goes on to start().
        m_machine->stop();
        return;
    }
    // The zones shown keep the reach they were read with: the monitor changes none of them.
    ensureAreaRows();
    // Set before each start, since the end of a run clears both flags. For example,
    // startMonitoring(false, true) skips the mode change and the read, leaving only the pause and
    // restart of the measurement.
    m_machine->setSkipModeChange(!fromConfiguration);
    m_machine->setSkipSettingRead(skipSettingRead);
    m_machine->start();
}

void SensorMonitorWidget::stopMonitorMachine()
{
    if (m_machine->isRunning())
        m_machine->stop();
}

void SensorMonitorWidget::cancelReadOperation()
{
    // The panel goes with the read at once: the machine reaches its end only when the event
    // loop next turns, and a message told of the cancel must not stand over the panel.
    m_zoneRecords = m_zoneRecordsRead = 0;
    m_progress->hide();
    // A cancel ends in a final state and so in finished(), not in stopped(); that is why no new
    // run follows it.
    if (m_machine->isRunning())
        emit m_machine->stateMachineCancelled();
}

void SensorMonitorWidget::monitorReadProgressStarted()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    m_progress->updateSensorImage();
    m_progress->setPeerType(0);
    m_progress->setTitle(tr("Reading the settings from sensor..."));
    m_progress->setDirection(1);
    // The number of records is not known yet; countZoneReads() sets a total when the sensor has
    // queued its zone reads.
    m_progress->setIndeterminate();
    m_zoneRecords = m_zoneRecordsRead = 0;
    m_progress->show();
}

void SensorMonitorWidget::countZoneReads(int count)
{
    // Counts that arrive without the panel belong to no shown read. Refusing zero also keeps the
    // division in zoneRecordRead() valid.
    if (!m_progress->isVisible() || count <= 0)
        return;
    // An endless bar repaints many times a second for as long as the read lasts.
    m_zoneRecords = count;
    m_zoneRecordsRead = 0;
    m_progress->setTotal(quint64(count));
}

void SensorMonitorWidget::zoneRecordRead(const ZoneDataArgs &args)
{
    // No total means nothing to measure against, and the division below would be by zero.
    // Reference records do not advance the bar.
    if (m_zoneRecords <= 0 || !m_progress->isVisible()
        || args.regionType == RegionType::ReferenceRegionType)
        return;
    // The bar moves in tenths: each move repaints the panel at once.
    const int before = m_zoneRecordsRead * ZoneProgressSteps / m_zoneRecords;
    ++m_zoneRecordsRead;
    // Integer division makes the steps. With 25 records the third gives 30 / 25 = 1 after 20 / 25
    // = 0, so the bar moves to 3; the next move comes at the fifth. With ten records or fewer each
    // one moves the bar. The value passed is the record count, matching setTotal().
    if (m_zoneRecordsRead * ZoneProgressSteps / m_zoneRecords != before)
        m_progress->setValue(quint64(m_zoneRecordsRead));
}

void SensorMonitorWidget::monitorMachineFinished()
{
    // Runs for each of the three ends, so it also clears up after an error or a cancel.
    m_zoneRecords = m_zoneRecordsRead = 0;
    m_progress->hide();
    // A read that succeeded hands its settings over right after; a run that ended otherwise
    // leaves the defaults.
    SafetyData::SafetySensorSettings *defaults = m_machine->settings();
    if (defaults->referenceMonitorSetting()->enabled() && m_sensor && m_sensor->areaCount() > 0)
        m_areaView->setBackgroundArea(m_sensor->areaAt(0).data());
    else
        m_areaView->removeBackgroundArea();
    // Until changeSensorIndication() brings other settings, sensorSettings() and the presenter
    // work with the machine's defaults.
    m_settings = defaults;
    m_scans->useSettings(defaults);
    if (m_sensor) {
        m_toolBox->setAllAreas(m_sensor->allAreas());
        m_toolBox->setProtectionCount(m_sensor->maxProtectionRegionCount());
    }
}

void SensorMonitorWidget::setDualProtected(bool value)
{
    if (m_dualProtected == value)
        return;
    m_dualProtected = value;
    // The presenter is updated before the signal, so receivers find it already in the new state.
    m_scans->setDualProtected(value);
    emit dualProtectedChanged(value);
}

void SensorMonitorWidget::setReferMonitorEnable(bool value)
{
    if (m_referMonitorEnable == value)
        return;
    m_referMonitorEnable = value;
    emit referMonitorEnableChanged(value);
}

void SensorMonitorWidget::changeSensorIndication(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // The order below matters in places: m_settings has to be replaced before showReferenceArea()
    // reads it, and area 0 needs its tolerance before it is shown.
    m_scans->setFunctionSettings(*settings);
    const bool reference = settings->referenceMonitorSetting()->enabled();
    setReferMonitorEnable(reference);
    setDualProtected(settings->auxiliarySetting()->dualProtectionEnabled());
    // Reads the member that setDualProtected() has just set. It is called here, not in that
    // setter, because the setter returns early when the value is unchanged.
    m_ioPanel->dualProtectionEnabled(m_dualProtected);
    m_toolBox->setSensorSettings(settings);
    m_functionModel->setSensorSettings(settings);
    m_docks->expandFunctionTree();
    m_settings = settings;
    m_scans->useSettings(settings);
    m_scanLayer.setSensorSettings(settings);
    m_plotPanel->setSensorSettings(settings);
    m_diagnostic->setSensorSettings(settings);
    const QSharedPointer<AreaObject> area0 = m_sensor ? m_sensor->areaAt(0) : nullptr;
    if (reference && area0)
        area0->setTolerance(settings->referenceMonitorSetting()->tolerance());
    showReferenceArea();
    // Emitted last, so receivers find the panels already working with the new settings.
    emit monitorTransitionFinished();
}

void SensorMonitorWidget::showReferenceArea()
{
    const QSharedPointer<AreaObject> area0 = m_sensor ? m_sensor->areaAt(0) : nullptr;
    if (m_settings->referenceMonitorSetting()->enabled() && area0)
        m_areaView->setBackgroundArea(area0.data());
    else
        m_areaView->removeBackgroundArea();
}

// Gives out the live object, not a copy, after writing the application version into it and
// emptying its password. The pointer changes at the end of a run and with new settings, so fetch
// it again instead of keeping it.
SafetyData::SafetySensorSettings *SensorMonitorWidget::sensorSettings() const
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setAppVersion(ApplicationVersion::settingText());
    general->setPassword(QString());
    m_settings->setGeneralSetting(general);
    return m_settings;
}

QVector<QSharedPointer<AreaObject>> SensorMonitorWidget::allAreas() const
{
    // Creates rows still due, so a caller on a hidden page gets the full list.
    ensureAreaRows();
    return m_sensor ? m_sensor->allAreas() : QVector<QSharedPointer<AreaObject>>();
}

AreaTableModel *SensorMonitorWidget::areaModel() const
{
    ensureAreaRows();
    return m_sensor ? m_sensor->areaModel() : nullptr;
}

int SensorMonitorWidget::protectionCount() const
{
    // Without a sensor the answer is 1, not 0.
    return m_sensor ? m_sensor->maxProtectionRegionCount() : 1;
}

void SensorMonitorWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_functionModel->setVersionType(version, model);
    m_scans->reloadErrorTexts();
}

void SensorMonitorWidget::setVersionInfo(const GeneralSetting &info)
{
    m_toolBox->setFirmwareVersion(info.firmwareVersion());
    m_toolBox->setSensorModel(info.sensorModel());
    m_toolBox->setSerialNumber(info.serialNumber());
}

// Empties the panels and releases the presenter's area. The shown indication and the remembered
// area have their own calls, resetIndicators() and clearAreaView(), which stopLogReplay() makes as
// well.
void SensorMonitorWidget::clearMonitor()
{
    m_ioPanel->clear();
    m_scanLayer.clear();
    m_functionModel->clear();
    m_detectionModel->clear();
    m_diagnostic->clear();
    m_contamination->clear();
    m_scans->releaseArea();
}

void SensorMonitorWidget::clearAreaView()
{
    m_scans->forgetArea();
}

void SensorMonitorWidget::resetIndicators()
{
    m_scans->clearIndication();
}

void SensorMonitorWidget::clearIfPlayerShown()
{
    // Page 2 is the log player's page. showReadLogFile() and openLogFile() reach it as the last
    // page, count() - 1, so both agree only while the tool box has three pages and the player
    // comes last.
    if (m_toolBox && m_toolBox->currentIndex() == 2)
        clearMonitor();
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    m_toolBox->setRecordersEnabled(enabled);
}

void SensorMonitorWidget::stopRecording()
{
    if (m_toolBox)
        m_toolBox->stopRecording();
}

bool SensorMonitorWidget::isRecording() const
{
    return m_toolBox && m_toolBox->isRecording();
}

// First half of a two-step opening: the file is read without changing the page, then
// showReadLogFile() shows it or discardReadLogFile() drops it. openLogFile() does it in one go.
bool SensorMonitorWidget::readLogFile(const QString &path, const FirmwareProfile &profile)
{
    return m_toolBox->player()->readFile(path, profile);
}

bool SensorMonitorWidget::showReadLogFile()
{
    if (!m_toolBox->player()->showReadFile())
        return false;
    m_toolBox->setCurrentIndex(m_toolBox->count() - 1);
    return true;
}

void SensorMonitorWidget::discardReadLogFile()
{
    m_toolBox->player()->discardReadFile();
}

bool SensorMonitorWidget::openLogFile(const QString &path)
{
    // On failure the user stays on the current page.
    if (!m_toolBox->openFile(path))
        return false;
    m_toolBox->setCurrentIndex(m_toolBox->count() - 1);
    return true;
}

void SensorMonitorWidget::enableLogPlayerOpen()
{
    if (m_toolBox)
        m_toolBox->player()->enableOpenButton();
}

int SensorMonitorWidget::zoomLevel() const
{
    return m_plotForm ? m_plotForm->zoomLevel() : 50;
}

void SensorMonitorWidget::setZoomLevel(int level)
{
    if (!m_plotForm)
        return;
    // The form's signals are blocked while the value is set from outside. Otherwise
    // zoomLevelChanged would come back out of this widget as if the user had zoomed; rotation and
    // flip below work the same way.
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setZoomLevel(level);
}

void SensorMonitorWidget::setSensorRotation(double degrees)
{
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setSensorRotation(degrees);
}

void SensorMonitorWidget::setSensorFlipped(bool flipped)
{
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setSensorFlipped(flipped);
}

void SensorMonitorWidget::setErrDistThreshold(int threshold)
{
    m_toolBox->setErrDistThreshold(threshold);
}

void SensorMonitorWidget::setErrDistLimit(long limit)
{
    m_toolBox->setErrDistLimit(limit);
}

void SensorMonitorWidget::setErrorRangeAsZero(bool value)
{
    m_scanLayer.setErrorRangeAsZero(value);
}

void SensorMonitorWidget::startMeasurementPlay()
{
    // The histories are emptied before the signal, so a new playback does not add to the
    // detections of the last one.
    m_scans->clearDetectionHistories();
    emit measurementPlayStarted();
}

void SensorMonitorWidget::stopLogPlaying()
{
    // On the player page the end is not announced: measurementPlayEnded clears the monitor once
    // the docks exist, and the last played scan would vanish from view.
    if (m_toolBox->currentIndex() != 2)
        emit measurementPlayEnded();
}

// Playback stops first, so that no further scan fills the panels cleared after it. createDocks()
// ties the same three clears to measurementPlayEnded; making them here covers the time before the
// docks exist.
void SensorMonitorWidget::stopLogReplay()
{
    m_toolBox->stopLogReplay();
    m_toolBox->setRecordersEnabled(false);
    clearMonitor();
    resetIndicators();
    clearAreaView();
    emit measurementPlayEnded();
}

void SensorMonitorWidget::restoreFromLogPlay(int index)
{
    // The page is read from the tool box itself. Leaving the player page ends the replay only when
    // no sensor is connected.
    Q_UNUSED(index)
    if (m_toolBox->currentIndex() != 2 && !(m_sensor && m_sensor->isConnected()))
        stopLogReplay();
}

void SensorMonitorWidget::onPlotViewMouseMoved(const QPointF &rawPos, const QPointF &fixPos)
{
    if (!m_plotForm)
        return;
    // X, Y, radius and angle come from the raw position, while the step below is taken from
    // fixPos.
    const QPointF xy = rotateQuarterTurn(rawPos);
    const QPair<double, double> polar = pointToRadiusAngle(rawPos, true);
    // Stays -1 while there is no sensor or its converter is not valid.
    int step = -1;
    // QLineF::angle() counts counter-clockwise on a plane whose y axis points down; taking it from
    // 360 makes it clockwise. For fixPos (0, 10) the angle is 270, so 90 is converted. For (10, 0)
    // it is 0, so 360 is converted.
    if (m_sensor && m_sensor->converter().isValid())
        step = m_sensor->converter().degreeToStep(360.0 - QLineF(QPointF(0, 0), fixPos).angle());
    m_plotForm->setMouseXText(tr("X : %1[mm]").arg(numberText(xy.x(), 7, 0)));
    m_plotForm->setMouseYText(tr("Y : %1[mm]").arg(numberText(xy.y(), 7, 0)));
    m_plotForm->setMouseRadiusText(tr("Radius : %1[mm]").arg(numberText(polar.first, 7, 0)));
    // The angle is shown in quarter degrees, which is why two decimals are enough.
    m_plotForm->setMouseAngleText(
        tr("Angle : %1[deg]").arg(numberText(roundToStep(polar.second, 0.25), 7, 2)));
    m_plotForm->setMouseStepText(tr("Step : %1").arg(numberText(step, 4, 0)));
}

void SensorMonitorWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_scans->reloadErrorTexts();
        m_docks->retranslateDocks();
        m_plotPanel->retranslate();
        m_functionModel->updateModel();
        // Running the indication again with the current settings refreshes the panels' texts; it
        // also emits monitorTransitionFinished again. Without a connection only the indicators are
        // reset.
        if (m_sensor && m_sensor->isConnected())
            changeSensorIndication(m_settings);
        else
            resetIndicators();
    }
    QWidget::changeEvent(event);
}

MonitorToolBox *SensorMonitorWidget::toolBox() const
{
    return m_toolBox;
}

InputOutputWidget *SensorMonitorWidget::ioPanel() const
{
    return m_ioPanel;
}

PlotAreaForm *SensorMonitorWidget::plotForm() const
{
    return m_plotForm;
}

AreaView *SensorMonitorWidget::areaView() const
{
    return m_areaView;
}

QMenu *SensorMonitorWidget::dockMenu() const
{
    return m_docks->windowMenu();
}

void SensorMonitorWidget::measurementReady(const SafetyLogData &log)
{
    // The last argument tells the presenter which path a scan took: true here, false for scans
    // from the log player.
    m_scans->presentScan(log.response, log.status, true);
}

void SensorMonitorWidget::takeLiveScan(const SafetyLogData &log)
{
    // The condition is asked for each scan, and with none set every live scan passes. It guards
    // only this path; direct calls of measurementReady() are not filtered.
    if (!m_liveScanCondition || m_liveScanCondition())
        measurementReady(log);
}

void SensorMonitorWidget::logPlayerMeasurementReady(const MeasurementResponse &scan,
                                                    const SafetyData::SafetyOperatingStatus &status)
{
    m_scans->presentScan(scan, status, false);
}

void SensorMonitorWidget::createDocks(QMainWindow *window, QMenu *windowMenu)
{
    MonitorDockContents contents;
    contents.functionModel = m_functionModel;
    contents.toolBox = m_toolBox;
    contents.detectionModel = m_detectionModel;
    contents.diagnostic = m_diagnostic;
    contents.contamination = m_contamination;
    // The builder receives a callback for the plot dock: the panel is set up with the dock as its
    // parent first, and only then is its widget returned.
    m_docks->buildIn(window, windowMenu, contents, [this](QDockWidget *plotDock) {
        m_plotPanel->setup(plotDock, m_areaView, &m_scanLayer);
        return m_plotPanel->widget();
    });
    // Made on each call, so calling createDocks() twice would run these clears twice per signal.
    connect(this, &SensorMonitorWidget::measurementPlayEnded, this, [this] {
        clearMonitor();
        resetIndicators();
        clearAreaView();
    });
}

void SensorMonitorWidget::setDockPanelsVisible(bool visible)
{
    m_docks->showDocks(visible);
}

void SensorMonitorWidget::applyMonitorModel(const QJsonObject &model)
{
    // A missing key yields an empty object here and below, so each panel is still called, with an
    // empty model.
    m_functionModel->setWidgetModel(model.value(QStringLiteral("FunctionModel")).toObject());
    m_ioPanel->setWidgetModel(model.value(QStringLiteral("InputOutputWidget")).toObject());
    m_plotPanel->applyPlotPanelModel(model.value(QStringLiteral("PlotPanelWidget")).toObject());
    applyDockPanelModel(model.value(QStringLiteral("DetectionTableModel")).toObject());
    // Built from m_profile and not from the JSON model, so setProfile() has to come before this
    // method.
    m_diagnostic->createPanelModel(m_profile.model(), m_profile.version());
}

void SensorMonitorWidget::applyDockPanelModel(const QJsonObject &model)
{
    m_docks->applyDockPanelModel(model);
}
