// The mode pages, made when the user first needs them. A page made late is brought to what the
// window handed the pages made before it, so that it shows what a page made at start would.
#include "mainwindow.h"

#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"

#include "catalogue/pluginsmanager.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/safetysensor.h"
#include "reportmode/reportwidget.h"
#include "settings/generalsetting.h"

#include <QDockWidget>
#include <QMenu>
#include <QStackedWidget>

// Makes the page on the first call and returns the same one afterwards. Calling this just to look
// at the page therefore builds it; code that must not do so tests m_editionPage or isPageMade().
SensorEditionWidget *MainWindow::editionPage()
{
    if (!m_editionPage)
        makeEditionPage();
    return m_editionPage;
}

SensorMonitorWidget *MainWindow::monitorPage()
{
    if (!m_monitorPage)
        makeMonitorPage();
    return m_monitorPage;
}

ReportWidget *MainWindow::reportPage()
{
    if (!m_reportPage)
        makeReportPage();
    return m_reportPage;
}

SensorDiagnosticWidget *MainWindow::diagnosticPage()
{
    if (!m_diagnosticPage)
        makeDiagnosticPage();
    return m_diagnosticPage;
}

// Answers without making anything, unlike the page getters. The welcome page has no make step here
// and so counts as made, while an index outside the known pages gives false.
bool MainWindow::isPageMade(int page) const
{
    switch (page) {
    case MainWindowUi::WelcomePage:
        return true;
    case MainWindowUi::ConfigurationPage:
        return m_editionPage;
    case MainWindowUi::MonitorPage:
        return m_monitorPage;
    case MainWindowUi::ReportPage:
        return m_reportPage;
    case MainWindowUi::DiagnosticPage:
        return m_diagnosticPage;
    default:
        return false;
    }
}

void MainWindow::showModePage(int page)
{
    // The getters are called for their side effect: the page has to be in the stack before its
    // index is made current. The welcome page and unknown indexes make nothing and go straight to
    // setCurrentIndex().
    switch (page) {
    case MainWindowUi::ConfigurationPage:
        editionPage();
        break;
    case MainWindowUi::MonitorPage:
        monitorPage();
        break;
    case MainWindowUi::ReportPage:
        reportPage();
        break;
    case MainWindowUi::DiagnosticPage:
        diagnosticPage();
        break;
    default:
        break;
    }
    ui->stackedMode->setCurrentIndex(page);
}

void MainWindow::makeEditionPage()
{
    SensorEditionWidget *page = m_pageFactory->createEditionPage(nullptr);
    ui->placePage(MainWindowUi::ConfigurationPage, page);
    ui->edition = page;
    // From here on editionPage() returns this page, so a call to it during the rest of the setup
    // can't start a second one. The other make functions store their pointer early in the same
    // way.
    m_editionPage = page;
    // Read once, so that setTeachingEnabled() and setSensorConnected() below are given the same
    // answer.
    const bool connected = m_sensor->isConnected();
    page->setSensor(m_sensor.get());
    // The menu is emptied first so that it holds only this page's actions. QMenu::clear() also
    // deletes actions that the menu owns and no other widget shows, so no pointer to such an
    // action may be kept.
    ui->menuEdition->clear();
    ui->menuEdition->addActions(page->editActions());
    page->setReadFromSensorEnabled(m_readFromSensorEnabled);
    connectEditionPage();
    // Zoom, rotation and flip come from the window's members, which hold the values even while no
    // page exists.
    page->setZoomLevel(m_editionZoom);
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
    page->setVersionType(profile.version(), SensorTypeInformation::SensorModel(profile.model()));
    page->setProfile(profile);
    // An empty model is not passed on, so the page then keeps what setProfile() left it with.
    if (!profile.settingEditionModel().isEmpty())
        page->updateSensorSettingsModel(profile.settingEditionModel());
    if (!profile.reportModel().isEmpty())
        page->updateConfirmSettingsModel(profile.reportModel());
    resetEditionDefaults();
    page->setVersionInfo(*m_versionInfo);
    page->setTeachingEnabled(connected);
    page->setSensorConnected(connected);
    // Where the welcome page leaves a configuration page.
    page->showGeneralEdition(true);
    page->resetArrowSteps();
}

void MainWindow::makeMonitorPage()
{
    SensorMonitorWidget *page = m_pageFactory->createMonitorPage(nullptr);
    ui->placePage(MainWindowUi::MonitorPage, page);
    ui->monitor = page;
    m_monitorPage = page;
    page->createDocks(this, ui->menuWindow);
    // The window state restored at start placed these panels already.
    for (const DockPanelEntry &entry : page->dockPanels())
        restoreDockWidget(entry.dock);
    // Must follow the restore loop, since restoreDockWidget() can make a panel visible again. In
    // the reverse order, panels saved as open would show as soon as the page is made.
    page->setDockPanelsVisible(false);
    page->setSensor(m_sensor.get());
    // The page takes the sensor's scans itself while the Monitor mode is checked.
    page->setLiveScanCondition([this] { return m_modeBar->isMonitorChecked(); });
    connectMonitorPage();
    // The limits are taken from the sensor's information only when the catalogue has product
    // information; otherwise the page keeps its own.
    if (!PluginsManager::instance()->productInformation().isEmpty()) {
        page->setErrDistThreshold(m_sensor->information()->errDistThreshold());
        page->setErrDistLimit(m_sensor->information()->errDistLimit());
    }
    page->setZoomLevel(m_monitorZoom);
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
    page->setVersionType(profile.version(), SensorTypeInformation::SensorModel(profile.model()));
    page->setProfile(profile);
    // Each page takes a different part of the same profile: the monitor page this model, the
    // report page reportModel(), and the edition page settingEditionModel() together with
    // reportModel().
    if (!profile.monitorModel().isEmpty())
        page->applyMonitorModel(profile.monitorModel());
    page->setVersionInfo(*m_versionInfo);
    page->setRecordersEnabled(m_sensor->isConnected());
}

void MainWindow::makeReportPage()
{
    ReportWidget *page = m_pageFactory->createReportPage(nullptr);
    ui->placePage(MainWindowUi::ReportPage, page);
    ui->report = page;
    m_reportPage = page;
    page->setSensor(m_sensor.get());
    connectReportPage();
    page->setSensorRotation(m_sensorRotation);
    page->setSensorFlipped(m_sensorFlipped);
    const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
    page->setVersionType(profile.version(), SensorTypeInformation::SensorModel(profile.model()));
    page->setProfile(profile);
    if (!profile.reportModel().isEmpty())
        page->applyReportModel(profile.reportModel());
    page->setVersionInfo(*m_versionInfo);
}

// Needs only the sensor. The profile, version and plot posture given to the other pages are not
// passed here, and the share functions below don't reach this page either.
void MainWindow::makeDiagnosticPage()
{
    SensorDiagnosticWidget *page = m_pageFactory->createDiagnosticPage(nullptr);
    ui->placePage(MainWindowUi::DiagnosticPage, page);
    ui->diagnostic = page;
    m_diagnosticPage = page;
    page->setSensor(m_sensor.get());
}

void MainWindow::setReadFromSensorEnabled(bool enabled)
{
    // Stored even when there is no page yet, because makeEditionPage() reads it later.
    m_readFromSensorEnabled = enabled;
    if (m_editionPage)
        m_editionPage->setReadFromSensorEnabled(enabled);
}

// A posture the user gives one page's plot is taken by the others, and by those made later.
void MainWindow::shareSensorRotation(double degrees, QObject *source)
{
    // Kept first, for pages not made yet. If the monitor page reports 90 while no report page
    // exists, 90 is stored, a made edition page is set to 90, the monitor page is skipped as the
    // source, and makeReportPage() applies 90 later.
    m_sensorRotation = degrees;
    // The source already shows the value, so it isn't set there again. With a null source no page
    // is skipped.
    if (m_editionPage && m_editionPage.data() != source)
        m_editionPage->setSensorRotation(degrees);
    if (m_monitorPage && m_monitorPage.data() != source)
        m_monitorPage->setSensorRotation(degrees);
    if (m_reportPage)
        m_reportPage->setSensorRotation(degrees);
}

void MainWindow::shareSensorFlip(bool flipped, QObject *source)
{
    // Works like the rotation: the stored flag is what a page made later starts with.
    m_sensorFlipped = flipped;
    if (m_editionPage && m_editionPage.data() != source)
        m_editionPage->setSensorFlipped(flipped);
    if (m_monitorPage && m_monitorPage.data() != source)
        m_monitorPage->setSensorFlipped(flipped);
    if (m_reportPage)
        m_reportPage->setSensorFlipped(flipped);
}
