/*
 * Shows a safety sensor's settings and logs in tabs and writes the settings shown into a PDF. A
 * configuration comes either through setSensorSettings or from the sensor's sensorSettingsReady
 * signal; both paths meet in showConfiguration, as the areas of both meet in showReadAreas.
 * m_handedSettings decides between them: while it is set, a configuration read from the sensor is
 * ignored. The log buttons send requests to the sensor, and the update and clear slots fill or
 * empty the views and enable the buttons again. The configuration is watched but not owned, so
 * m_settings turns null when it is deleted.
 */
#include "reportwidget.h"

#include "areas/areapreview.h"
#include "link/kconnection.h"
#include "pdfreport/pdfprojectmanager.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "reportmode/detectionlogreportwidget.h"
#include "reportmode/errorlogmodel.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"
#include "sheets/reportmodelentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The view does not own its model: the constructor gives both error models the ReportWidget as
// parent, while the table belongs to the tab page.
QTableView *reportErrorTable(ErrorLogModel *model, QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// The red "not available via Ethernet" line and the Clear and Refresh buttons of a log tab.
QLabel *addReportLogButtons(QVBoxLayout *layout, const QString &name, QPushButton **clear,
                            QPushButton **refresh)
{
    // The layout must already be installed on a widget, because the label and the buttons take
    // that widget as parent. The name must not be empty, as its first letter is read below; error
    // gives errorClearDisabledMessage, clearErrorLog and refreshErrorLog.
    QWidget *parent = layout->parentWidget();
    auto *message = new QLabel(parent);
    message->setObjectName(name + QStringLiteral("ClearDisabledMessage"));
    QPalette palette = message->palette();
    // Both groups are set so that the text stays red when the window loses the focus; only a
    // disabled label turns grey.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    message->setPalette(palette);
    // Hidden until logTabChanged makes it visible; the wording comes from retranslate.
    message->hide();
    layout->addWidget(message);
    auto *buttons = new QHBoxLayout;
    *clear = new QPushButton(parent);
    (*clear)->setObjectName(QStringLiteral("clear") + name.at(0).toUpper() + name.mid(1)
                            + QStringLiteral("Log"));
    *refresh = new QPushButton(parent);
    (*refresh)->setObjectName(QStringLiteral("refresh") + name.at(0).toUpper() + name.mid(1)
                              + QStringLiteral("Log"));
    buttons->addWidget(*clear);
    buttons->addWidget(*refresh);
    buttons->addStretch();
    layout->addLayout(buttons);
    return message;
}
} // namespace

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_saveReport = new QPushButton(this);
    m_saveReport->setObjectName(QStringLiteral("saveSettingsReport"));
    layout->addWidget(m_saveReport, 0, Qt::AlignLeft);
    connect(m_saveReport, &QPushButton::clicked, this, &ReportWidget::chooseReportFile);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("reportTabs"));
    layout->addWidget(m_tabs);
    auto *generalScroll = new QScrollArea(m_tabs);
    // Lets the sheet follow the size of the scroll area, so scroll bars appear only when its
    // minimum size does not fit.
    generalScroll->setWidgetResizable(true);
    m_general = new GeneralReportWidget(generalScroll);
    generalScroll->setWidget(m_general);
    m_function = new FunctionReportWidget(m_tabs);
    m_area = new AreaReportWidget(m_tabs);
    // The tabs are added without titles. retranslate sets the titles by position, so a changed
    // order here needs the same change there.
    m_tabs->addTab(generalScroll, QString());
    m_tabs->addTab(m_function, QString());
    m_tabs->addTab(m_area, QString());
    auto *errors = new QWidget(m_tabs);
    auto *errorLayout = new QVBoxLayout(errors);
    m_ramErrors = new ErrorLogModel(this);
    m_flashErrors = new ErrorLogModel(this);
    m_ramCaption = new QLabel(errors);
    m_flashCaption = new QLabel(errors);
    errorLayout->addWidget(m_ramCaption);
    errorLayout->addWidget(reportErrorTable(m_ramErrors, errors));
    errorLayout->addWidget(m_flashCaption);
    errorLayout->addWidget(reportErrorTable(m_flashErrors, errors));
    // The call fills the two button members through their addresses, so they can be connected only
    // after it.
    m_errorClearMessage = addReportLogButtons(errorLayout, QStringLiteral("error"), &m_clearErrors,
                                              &m_refreshErrors);
    m_tabs->addTab(errors, QString());
    auto *detections = new QWidget(m_tabs);
    auto *detectionLayout = new QVBoxLayout(detections);
    detectionLayout->setContentsMargins(0, 0, 0, 0);
    m_detectionReport = new DetectionLogReportWidget(detections);
    detectionLayout->addWidget(m_detectionReport, 1);
    m_detectionClearMessage = addReportLogButtons(detectionLayout, QStringLiteral("detection"),
                                                  &m_clearDetections, &m_refreshDetections);
    m_tabs->addTab(detections, QString());
    connect(m_clearErrors, &QPushButton::clicked, this, [this] {
        // The inner lambda captures nothing and therefore converts to the plain function pointer
        // that requestFromSensor takes. After an accepted request the button stays disabled until
        // clearErrorLog enables it.
        requestFromSensor(
            m_clearErrors, [](SafetySensor *s) { return s->clearErrorLog(); },
            tr("Sensor couldn't clear the error log."));
    });
    connect(m_refreshErrors, &QPushButton::clicked, this, [this] {
        requestFromSensor(
            m_refreshErrors, [](SafetySensor *s) { return s->readErrorLog(); },
            tr("Sensor couldn't read the error log."));
    });
    connect(m_clearDetections, &QPushButton::clicked, this, [this] {
        requestFromSensor(
            m_clearDetections, [](SafetySensor *s) { return s->clearDetectionLog(); },
            tr("Sensor couldn't clear the detection log."));
    });
    connect(m_refreshDetections, &QPushButton::clicked, this, [this] {
        requestFromSensor(
            m_refreshDetections, [](SafetySensor *s) { return s->readDetectionLog(0); },
            tr("Sensor couldn't read the detection log."));
    });
    // Connected after the tabs are in place, so the change signal that QTabWidget sends for the
    // first added tab does not reach the slot.
    connect(m_tabs, &QTabWidget::currentChanged, this, &ReportWidget::logTabChanged);
    // Comes last because it writes to the labels and buttons created above.
    retranslate();
}

// Entering a log tab reads its log; over Ethernet, Clear only where the profile allows it.
// Without a connected sensor nothing is read and both buttons stay disabled.
void ReportWidget::logTabChanged(int index)
{
    const bool errorTab = index == 2;
    if (!errorTab && index != 3)
        return;
    int type = 0;
    if (m_sensor && m_sensor->connection() && m_sensor->isConnected())
        type = int(m_sensor->connection()->connectionType());
    const ReportLogProfile::TabState state = ReportLogProfile::tabState(
        type,
        errorTab ? m_logProfile.errorClearOverEthernet : m_logProfile.detectionClearOverEthernet);
    (errorTab ? m_errorClearMessage : m_detectionClearMessage)->setVisible(state.messageVisible);
    (errorTab ? m_clearErrors : m_clearDetections)->setEnabled(state.clearEnabled);
    QPushButton *refresh = errorTab ? m_refreshErrors : m_refreshDetections;
    refresh->setEnabled(state.refreshEnabled);
    // The click runs the same request as a click by the user. A disabled button ignores click(),
    // so the enabled state has to be set first.
    if (state.read)
        refresh->click();
}

void ReportWidget::requestFromSensor(QPushButton *button, bool (*request)(SafetySensor *),
                                     const QString &failure)
{
    // Without a connected sensor the button keeps its state and no warning appears.
    if (!m_sensor || !m_sensor->isConnected())
        return;
    // Disabled before the request goes out, so that a reply arriving while the request still runs
    // can enable the button without being overruled afterwards.
    button->setEnabled(false);
    if (!request(m_sensor))
        Prompts::warning(nullptr, QCoreApplication::applicationName(), failure);
}

void ReportWidget::refreshAfterClear(QPushButton *refresh)
{
    refresh->setEnabled(false);
    // The button is the context object of the timer, so nothing runs if the button is gone by
    // then. With the default delay of 1000, Refresh returns after one second, or sooner when a log
    // update enables it.
    QTimer::singleShot(m_refreshDelay, refresh, [refresh] { refresh->setEnabled(true); });
}

void ReportWidget::retranslate()
{
    m_saveReport->setText(tr("Save settings report (PDF)..."));
    m_tabs->setTabText(0, tr("General"));
    m_tabs->setTabText(1, tr("Function"));
    m_tabs->setTabText(2, tr("Area"));
    m_tabs->setTabText(3, tr("Error log"));
    m_tabs->setTabText(4, tr("Detection log"));
    m_ramCaption->setText(tr("Errors since power-on"));
    m_flashCaption->setText(tr("Errors before power-on"));
    m_errorClearMessage->setText(
        tr("Detection/Error log is not available via Ethernet communication"));
    m_detectionClearMessage->setText(
        tr("Log deletion is not available for Ethernet communication"));
    for (QPushButton *clear : { m_clearErrors, m_clearDetections })
        clear->setText(tr("Clear"));
    for (QPushButton *refresh : { m_refreshErrors, m_refreshDetections })
        refresh->setText(tr("Refresh"));
}

void ReportWidget::changeEvent(QEvent *event)
{
    // Texts set with tr() do not change by themselves when a translator is installed or removed,
    // so they are all set again here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    // The same sensor again must not be connected a second time, or each configuration read would
    // be handled twice.
    if (m_sensor == sensor)
        return;
    // Removes every connection from the old sensor to this widget, including those made by other
    // code, so its late answers no longer arrive. If the old sensor was deleted, m_sensor is
    // already null and Qt has removed the connections itself.
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    m_sensor = sensor;
    m_area->setSensor(sensor);
    m_detectionReport->setSensor(sensor);
    if (!sensor)
        return;
    m_ramErrors->setErrorDetails(sensor->errorDetails());
    m_flashErrors->setErrorDetails(sensor->errorDetails());
    // Only a read this page asked for (no configuration handed over) reaches the sheets.
    // The areas are those the sensor object holds once the read is through.
    connect(sensor, &SafetySensor::sensorSettingsReady, this, [this](auto *settings) {
        if (m_handedSettings)
            return;
        m_function->setProtectionCount(m_sensor->maxProtectionRegionCount());
        // The configuration goes before the areas because showReadAreas uses m_settings, which is
        // set here. The logs are requested after both.
        showConfiguration(settings);
        showReadAreas(m_sensor->allAreas());
        readSensorLogs();
    });
}

void ReportWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_function->setVersionType(version, model);
    // Kept for saveSettingsReport, which needs version and model for the PDF.
    m_version = version;
    m_model = model;
    m_area->setVersionType(version, model);
    m_detectionReport->updateDetectionLogModel(int(model));
}

void ReportWidget::applyReportModel(const QJsonArray &model)
{
    m_general->setWidgetModel(reportModelEntry(model, QStringLiteral("generalmodel")));
    m_function->setWidgetModel(reportModelEntry(model, QStringLiteral("functionmodel")));
    m_area->setWidgetModel(reportModelEntry(model, QStringLiteral("areamodel")));
    // Kept beyond this call: logTabChanged takes the Ethernet flags from it, and showConfiguration
    // applies slaveIOVisible again with each configuration.
    m_logProfile = ReportLogProfile::fromReportModel(model);
    m_detectionReport->setSlaveIOVisible(m_logProfile.slaveIOVisible);
}

void ReportWidget::setVersionInfo(const GeneralSetting &info)
{
    m_general->setVersionInfo(info);
}

void ReportWidget::showFirstTab()
{
    m_tabs->setCurrentIndex(0);
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Null only ends the handed-over state. The configuration on display stays, and the next one
    // read from the sensor is accepted again.
    m_handedSettings = settings != nullptr;
    if (settings)
        showConfiguration(settings);
}

void ReportWidget::setProtectionCount(int count)
{
    m_function->setProtectionCount(count);
    // Kept for the PDF, which uses the initial value of 1 until this is called.
    m_protectionCount = count;
    m_detectionReport->setProtectionCount(count);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // An empty list is ignored, so the areas shown before stay.
    if (!areas.isEmpty())
        showReadAreas(areas);
}

// Asks for both logs without touching the buttons. Unlike requestFromSensor, it shows no warning
// when a request is refused.
void ReportWidget::readSensorLogs()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    m_sensor->readErrorLog();
    m_sensor->readDetectionLog(0);
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    // The details are taken from the sensor again before the entries go in; without a sensor the
    // models keep the details they have.
    if (m_sensor) {
        m_ramErrors->setErrorDetails(m_sensor->errorDetails());
        m_flashErrors->setErrorDetails(m_sensor->errorDetails());
    }
    // Pairs each model with its log, so both are handled alike and carry the same update time. An
    // empty log clears its model, so no entries from an earlier read remain.
    for (const auto &pair : { qMakePair(m_ramErrors, int(ErrorLogData::RamLog)),
                              qMakePair(m_flashErrors, int(ErrorLogData::FlashLog)) }) {
        pair.first->setUpdateTime(data.updateTime);
        if (data.log(pair.second).isEmpty())
            pair.first->clear();
        else
            pair.first->setErrorLists(data.log(pair.second));
    }
    m_refreshErrors->setEnabled(true);
}

void ReportWidget::clearErrorLog()
{
    m_ramErrors->clear();
    m_flashErrors->clear();
    // Clear can be used again at once, while Refresh waits for the delay.
    m_clearErrors->setEnabled(true);
    refreshAfterClear(m_refreshErrors);
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> data)
{
    // An empty log has no entry to take a time from, so the current time stands in; otherwise the
    // timestamp of the first entry is shown.
    m_detectionReport->setUpdateTimeText(data.isEmpty() ? QDateTime::currentDateTime()
                                                        : data.first().timestamp());
    m_detectionReport->setAreaVisible(!data.isEmpty());
    if (data.isEmpty()) {
        m_detectionReport->clear();
    } else {
        // The entries must be in place before the first one can be shown.
        m_detectionReport->setDetectionDataLogs(data);
        m_detectionReport->showFirstEntry();
    }
    m_refreshDetections->setEnabled(true);
}

void ReportWidget::clearDetectionLog()
{
    m_detectionReport->clear();
    // With no entries left the area is hidden, just as updateDetectionLog does for empty data.
    m_detectionReport->setAreaVisible(false);
    m_clearDetections->setEnabled(true);
    refreshAfterClear(m_refreshDetections);
}

// After readConfiguration the logs are requested by the sensorSettingsReady handler, not here. In
// the other case readSensorLogs is called directly, and it does nothing if the sensor is missing
// or disconnected.
void ReportWidget::refreshLogs()
{
    // Without a configuration handed over, the logs follow the configuration read.
    if (!m_handedSettings && m_sensor && m_sensor->isConnected())
        m_sensor->readConfiguration();
    else
        readSensorLogs();
}

// The area sheet and the detection log report are turned together so that both show the sensor in
// the same position.
void ReportWidget::setSensorRotation(double degrees)
{
    m_area->setSensorRotation(degrees);
    m_detectionReport->setSensorRotation(degrees);
}

void ReportWidget::setSensorFlipped(bool flipped)
{
    m_area->setSensorFlipped(flipped);
    m_detectionReport->setSensorFlipped(flipped);
}

void ReportWidget::showConfiguration(SafetyData::SafetySensorSettings *settings)
{
    // Without this, deleting the previous configuration later would empty the sheets while they
    // already show the new one. The new configuration must not be null, as it is dereferenced
    // below; setSensorSettings checks that before calling.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    // The sheets keep plain pointers: they let go when the configuration goes.
    connect(settings, &QObject::destroyed, this, [this] {
        m_general->setSensorSettings(nullptr);
        m_function->setSensorSettings(nullptr);
        m_area->setReferenceMonitor(nullptr);
        m_area->setMutingSettings({});
    });
    m_general->setSensorSettings(settings);
    m_function->setSensorSettings(settings);
    m_area->setMutingSettings(settings->mutingSettings());
    m_area->setReferenceMonitor(settings->referenceMonitorSetting());
    m_area->setEncoderInput(settings->encoderInputSetting()->enabled());
    m_area->setTransmitSlaveOSSD(settings->masterSlaveSetting()->sendSlaveOssd());
    m_area->setEncoderPatterns(settings->encoderInputSetting()->patterns());
    m_area->setLaserOffModeSetting(settings->laserOffModeSetting());
    m_detectionReport->setSensorSettings(settings);
    m_detectionReport->setMasterSlaveSettings(settings->masterSlaveSetting());
    // Set again after the new configuration, so the choice of the report model holds whichever of
    // the two arrives last.
    m_detectionReport->setSlaveIOVisible(m_logProfile.slaveIOVisible);
}

void ReportWidget::showReadAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    // The shared pointers keep the areas alive until saveSettingsReport draws them.
    m_areas = areas;
    m_detectionReport->setAllAreas(areas);
    m_area->setAllAreas(areas);
    // Called after setAllAreas so that it works on the new areas and not on the previous ones.
    m_area->applyMutingSettings();
    // Areas can arrive before any configuration. In that case showConfiguration hands over the
    // laser-off setting later.
    if (m_settings)
        m_area->setLaserOffModeSetting(m_settings->laserOffModeSetting());
    m_area->resetAreaView();
}

void ReportWidget::chooseReportFile()
{
    const QString path = Prompts::instance()->saveFileName(
        this, tr("Save report file"), QDir::currentPath() + QStringLiteral("/Report.pdf"),
        tr("Report File") + QStringLiteral(" (*.pdf)"));
    // An empty path means that no file was chosen, which is not an error. The order of the test
    // matters, as saving is tried only with a path, and the error signal follows only a failed
    // save.
    if (path.isEmpty() || saveSettingsReport(path))
        return;
    emit error(QCoreApplication::applicationName(),
               tr("Report file could not be saved.") + QLatin1Char('\n')
                   + tr("Please check the folder and try again."));
}

// The pictures go as the report page hands them over: the reference area's first when the
// reference monitor is on, then every enabled area.
bool ReportWidget::saveSettingsReport(const QString &fileName)
{
    // Also null once the configuration shown has been deleted, so no report is written from a
    // stale pointer.
    if (!m_settings)
        return false;
    QVector<QPixmap> pictures;
    for (int i = 0; i < m_areas.size(); ++i) {
        const QSharedPointer<AreaObject> &area = m_areas.at(i);
        // The first area is the reference area, and the monitor setting alone decides about it;
        // its own enabled state is not asked. With areas 0 to 3, of which 1 and 3 are enabled, the
        // pictures are 0, 1, 3 with the monitor on and 1, 3 with it off.
        const bool reference = i == 0 && m_settings->referenceMonitorSetting()->enabled();
        if (!area || (i == 0 && !reference) || (i > 0 && !area->isEnabled()))
            continue;
        // Skipped areas leave no gap, so a position in this list is not an area index.
        pictures << QPixmap::fromImage(AreaPreview(area).image(QSize(500, 500)));
    }
    PdfProjectManager report;
    report.setVersionType(m_version, m_model);
    report.setSensorSettings(m_settings);
    report.setProjectDataOnly(true);
    // The full list goes in, including the areas that got no picture.
    report.setAllAreas(m_areas);
    report.setProtectionCount(m_protectionCount);
    report.setAreaImages(pictures);
    // Any result other than NoError counts as not written, and chooseReportFile turns that into
    // its error message.
    return report.save(fileName, false) == ProjectManager::NoError;
}
