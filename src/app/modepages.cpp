/*
 * Makes the pages of the modes on first use and keeps the state they share. edition(), monitor(),
 * report() and diagnostic() create a missing page, while the "made" getters return null for it.
 * Profile, version info, rotation, flip and zoom are stored here and passed to the pages that
 * exist; a page made later is set up from the stored values. A further shared value therefore
 * needs both a setter that stores it and passes it on, and a call in the make functions.
 */
#include "modepages.h"

#include "mainwindowpagefactory.h"
#include "mainwindowui.h"

#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "link/kconnection.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/safetysensor.h"
#include "reportmode/reportwidget.h"
#include "settings/generalsetting.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>

// No page is made here. The version info starts as a default GeneralSetting, so the make functions
// can pass it on even before setVersionInfo has been called.
ModePages::ModePages(MainWindowPageFactory *factory, MainWindowUi *ui, SafetySensor *sensor,
                     QMainWindow *window)
    : QObject(window),
      m_factory(factory),
      m_ui(ui),
      m_sensor(sensor),
      m_window(window),
      m_versionInfo(std::make_unique<GeneralSetting>())
{
    setObjectName(QStringLiteral("ModePages"));
}

// std::unique_ptr needs the complete GeneralSetting type to delete it, which the include above
// provides.
ModePages::~ModePages() = default;

SensorEditionWidget *ModePages::edition()
{
    if (!m_edition)
        makeEdition();
    return m_edition;
}

SensorMonitorWidget *ModePages::monitor()
{
    if (!m_monitor)
        makeMonitor();
    return m_monitor;
}

ReportWidget *ModePages::report()
{
    if (!m_report)
        makeReport();
    return m_report;
}

SensorDiagnosticWidget *ModePages::diagnostic()
{
    if (!m_diagnostic)
        makeDiagnostic();
    return m_diagnostic;
}

// Unlike edition(), this creates nothing, so callers must expect null.
SensorEditionWidget *ModePages::madeEdition() const
{
    return m_edition;
}

SensorMonitorWidget *ModePages::madeMonitor() const
{
    return m_monitor;
}

ReportWidget *ModePages::madeReport() const
{
    return m_report;
}

SensorDiagnosticWidget *ModePages::madeDiagnostic() const
{
    return m_diagnostic;
}

bool ModePages::isPageMade(int page) const
{
    switch (page) {
    // The welcome page is not made by this class, so it counts as present.
    case MainWindowUi::WelcomePage:
        return true;
    case MainWindowUi::ConfigurationPage:
        return m_edition;
    case MainWindowUi::MonitorPage:
        return m_monitor;
    case MainWindowUi::ReportPage:
        return m_report;
    case MainWindowUi::DiagnosticPage:
        return m_diagnostic;
    default:
        return false;
    }
}

// The page is made and set up before the stack switches to it. The docks are hidden here but not
// shown again: applyStateSet does that for NormalModeRestore, and as it tests the current index,
// it has to run after this call.
void ModePages::showPage(int page)
{
    switch (page) {
    case MainWindowUi::ConfigurationPage:
        edition();
        break;
    case MainWindowUi::MonitorPage:
        monitor();
        break;
    case MainWindowUi::ReportPage:
        report();
        break;
    case MainWindowUi::DiagnosticPage:
        diagnostic();
        break;
    default:
        break;
    }
    // The monitor's docks belong to its page: they go before another page takes the window, so
    // that the two never ask for room side by side.
    if (page != MainWindowUi::MonitorPage && m_monitor)
        m_monitor->setDockPanelsVisible(false);
    m_ui->stackedMode->setCurrentIndex(page);
}

void ModePages::makeEdition()
{
    SensorEditionWidget *page = m_factory->createEditionPage(nullptr);
    m_ui->placePage(MainWindowUi::ConfigurationPage, page);
    m_ui->edition = page;
    // Set before the calls below. resetEditionDefaults returns at once while this is null, and a
    // slot of editionMade that calls edition() would otherwise start making a second page.
    m_edition = page;
    const bool connected = m_sensor->isConnected();
    page->setSensor(m_sensor);
    m_ui->menuEdition->clear();
    m_ui->menuEdition->addActions(page->editActions());
    page->setReadFromSensorEnabled(m_readFromSensorEnabled);
    // Emitted before the stored values are passed on, so connections made by a directly connected
    // slot already catch signals that the calls below cause.
    emit editionMade(page);
    page->setZoomLevel(m_editionZoom);
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    page->setVersionType(m_profile.version(),
                         SensorTypeInformation::SensorModel(m_profile.model()));
    page->setProfile(m_profile);
    if (!m_profile.settingEditionModel().isEmpty())
        page->updateSensorSettingsModel(m_profile.settingEditionModel());
    if (!m_profile.reportModel().isEmpty())
        page->updateConfirmSettingsModel(m_profile.reportModel());
    // Comes after the profile, because the defaults belong to the version and model pair now in
    // force.
    resetEditionDefaults();
    page->setVersionInfo(*m_versionInfo);
    page->setTeachingEnabled(connected);
    page->setSensorConnected(connected);
    // Where the welcome page leaves a configuration page.
    page->showGeneralEdition(true);
    page->resetArrowSteps();
}

void ModePages::makeMonitor()
{
    SensorMonitorWidget *page = m_factory->createMonitorPage(nullptr);
    m_ui->placePage(MainWindowUi::MonitorPage, page);
    m_ui->monitor = page;
    // As in makeEdition, set before the signal, so that a slot calling monitor() gets this page.
    m_monitor = page;
    page->createDocks(m_window, m_ui->menuWindow);
    // The window state restored at start placed these panels already.
    for (const DockPanelEntry &entry : page->dockPanels())
        m_window->restoreDockWidget(entry.dock);
    // restoreDockWidget can bring a panel back visible, but the monitor page need not be the one
    // on screen yet. Left visible, its panels would stand beside another page.
    page->setDockPanelsVisible(false);
    page->setSensor(m_sensor);
    emit monitorMade(page);
    // Without product information in the profile the page keeps the thresholds it was made with.
    if (!m_profile.productInformation().isEmpty()) {
        page->setErrDistThreshold(m_sensor->information()->errDistThreshold());
        page->setErrDistLimit(m_sensor->information()->errDistLimit());
    }
    page->setZoomLevel(m_monitorZoom);
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    page->setVersionType(m_profile.version(),
                         SensorTypeInformation::SensorModel(m_profile.model()));
    page->setProfile(m_profile);
    if (!m_profile.monitorModel().isEmpty())
        page->applyMonitorModel(m_profile.monitorModel());
    page->setVersionInfo(*m_versionInfo);
    page->setRecordersEnabled(m_sensor->isConnected());
}

// Set up like the other pages, but without a zoom, since none is stored for the report page.
void ModePages::makeReport()
{
    ReportWidget *page = m_factory->createReportPage(nullptr);
    m_ui->placePage(MainWindowUi::ReportPage, page);
    m_ui->report = page;
    m_report = page;
    page->setSensor(m_sensor);
    emit reportMade(page);
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    page->setVersionType(m_profile.version(),
                         SensorTypeInformation::SensorModel(m_profile.model()));
    page->setProfile(m_profile);
    if (!m_profile.reportModel().isEmpty())
        page->applyReportModel(m_profile.reportModel());
    page->setVersionInfo(*m_versionInfo);
}

// Gets just the sensor. Profile, version info, rotation and flip go to the other three pages.
void ModePages::makeDiagnostic()
{
    SensorDiagnosticWidget *page = m_factory->createDiagnosticPage(nullptr);
    m_ui->placePage(MainWindowUi::DiagnosticPage, page);
    m_ui->diagnostic = page;
    m_diagnostic = page;
    page->setSensor(m_sensor);
}

// The profile is stored first, so it also counts when no page exists. A page gets the version type
// before the profile, in the same order as when it is made, and the models follow at the end.
void ModePages::setProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    const int version = profile.version();
    const auto model = SensorTypeInformation::SensorModel(profile.model());
    // A page made later takes the pair in force then.
    if (m_edition) {
        m_edition->setVersionType(version, model);
        m_edition->setProfile(profile);
        // The page holds the defaults of the pair before.
        m_editionReset = false;
    }
    if (m_monitor) {
        m_monitor->setVersionType(version, model);
        m_monitor->setProfile(profile);
    }
    if (m_report) {
        m_report->setVersionType(version, model);
        m_report->setProfile(profile);
    }
    applyPageModels();
}

// An empty model is not passed on, so the page keeps the one it had. The report model serves two
// pages: the report itself and the confirm settings of the configuration page.
void ModePages::applyPageModels()
{
    const QJsonObject edition = m_profile.settingEditionModel();
    const QJsonArray report = m_profile.reportModel();
    const QJsonObject monitor = m_profile.monitorModel();
    if (m_edition && !edition.isEmpty())
        m_edition->updateSensorSettingsModel(edition);
    if (m_edition && !report.isEmpty())
        m_edition->updateConfirmSettingsModel(report);
    if (m_report && !report.isEmpty())
        m_report->applyReportModel(report);
    if (m_monitor && !monitor.isEmpty())
        m_monitor->applyMonitorModel(monitor);
}

void ModePages::setVersionInfo(const GeneralSetting &info)
{
    *m_versionInfo = info;
    if (m_edition)
        m_edition->setVersionInfo(info);
    if (m_monitor)
        m_monitor->setVersionInfo(info);
    if (m_report)
        m_report->setVersionInfo(info);
}

void ModePages::setReadFromSensorEnabled(bool enabled)
{
    m_readFromSensorEnabled = enabled;
    if (m_edition)
        m_edition->setReadFromSensorEnabled(enabled);
}

// The source is the page where the change began. It is skipped, so its own value does not come
// back to it and set off another round. If the monitor reports 90, that is stored and goes to the
// configuration and report pages. The report page is not compared with the source and gets the
// value each time.
void ModePages::shareSensorRotation(double degrees, QObject *source)
{
    m_sensorRotation = degrees;
    if (m_edition && m_edition.data() != source)
        m_edition->setSensorRotation(degrees);
    if (m_monitor && m_monitor.data() != source)
        m_monitor->setSensorRotation(degrees);
    if (m_report)
        m_report->setSensorRotation(degrees);
}

// Same path as the rotation: store, then pass to the pages other than the source.
void ModePages::shareSensorFlip(bool flipped, QObject *source)
{
    m_sensorFlipped = flipped;
    if (m_edition && m_edition.data() != source)
        m_edition->setSensorFlipped(flipped);
    if (m_monitor && m_monitor.data() != source)
        m_monitor->setSensorFlipped(flipped);
    if (m_report)
        m_report->setSensorFlipped(flipped);
}

// Hands the same sensor pointer to these pages again, which makes them run their setSensor once
// more.
void ModePages::refreshSensor()
{
    // Pages not made yet take the sensor when they are made.
    if (m_report)
        m_report->setSensor(m_sensor);
    if (m_edition)
        m_edition->setSensor(m_sensor);
    if (m_monitor)
        m_monitor->setSensor(m_sensor);
}

void ModePages::resetEditionDefaults()
{
    // A configuration page made later starts from these defaults.
    if (!m_edition)
        return;
    m_edition->initSensorSettings();
    m_edition->clearAllAreas();
    m_edition->resetTransmitSerialNumbers();
    m_edition->setOnDelay(9);
    m_edition->setOffDelay(5);
    m_edition->setEditMinDetectWidth(2);
    // Comes after the setters, so that a change they may have marked is cleared as well.
    m_edition->resetChangeState();
    // setProfile takes this back when it gives the page another pair.
    m_editionReset = true;
}

// A live page is asked first, and the stored value answers only until the page exists.
double ModePages::sensorRotation() const
{
    return m_edition ? m_edition->sensorRotation() : m_sensorRotation;
}

bool ModePages::isSensorFlipped() const
{
    return m_edition ? m_edition->isSensorFlipped() : m_sensorFlipped;
}

// The stored zoom comes from restoreView, so once there is a page it is asked for its present
// level.
int ModePages::editionZoom() const
{
    return m_edition ? m_edition->zoomLevel() : m_editionZoom;
}

int ModePages::monitorZoom() const
{
    return m_monitor ? m_monitor->zoomLevel() : m_monitorZoom;
}

// Storing comes first, so this works before any page is made: the make functions apply the values
// later. The configuration and monitor pages have separate zooms, while rotation and flip are
// common to them and the report page.
void ModePages::restoreView(double rotation, bool flipped, int editionZoom, int monitorZoom)
{
    m_sensorRotation = rotation;
    m_sensorFlipped = flipped;
    m_editionZoom = editionZoom;
    m_monitorZoom = monitorZoom;
    if (m_edition) {
        m_edition->setZoomLevel(m_editionZoom);
        m_edition->setSensorRotation(m_sensorRotation);
        m_edition->setSensorFlipped(m_sensorFlipped);
    }
    if (m_monitor) {
        m_monitor->setZoomLevel(m_monitorZoom);
        m_monitor->setSensorRotation(m_sensorRotation);
        m_monitor->setSensorFlipped(m_sensorFlipped);
    }
    if (m_report) {
        m_report->setSensorRotation(m_sensorRotation);
        m_report->setSensorFlipped(m_sensorFlipped);
    }
}
