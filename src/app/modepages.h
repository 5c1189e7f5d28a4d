#ifndef MODEPAGES_H
#define MODEPAGES_H

#include "catalogue/firmwareprofile.h"

#include <QObject>
#include <QPointer>

#include <memory>

class GeneralSetting;
class MainWindowPageFactory;
class MainWindowUi;
class QMainWindow;
class ReportWidget;
class SafetySensor;
class SensorDiagnosticWidget;
class SensorEditionWidget;
class SensorMonitorWidget;

// The main window's four mode pages (configuration, monitor, report, diagnostic), made when
// the user first needs them. A page made late is brought to what the pages made before it
// were handed (the sensor, the pair's profile and page models, the identity, the view
// preferences, the link's state), so that it shows what a page made at start would.
class ModePages : public QObject
{
    Q_OBJECT
public:
    ModePages(MainWindowPageFactory *factory, MainWindowUi *ui, SafetySensor *sensor,
              QMainWindow *window);
    ~ModePages() override;

    // The pages, made on first use.
    SensorEditionWidget *edition();
    SensorMonitorWidget *monitor();
    ReportWidget *report();
    SensorDiagnosticWidget *diagnostic();
    // The pages made so far; null for one not made yet.
    SensorEditionWidget *madeEdition() const;
    SensorMonitorWidget *madeMonitor() const;
    ReportWidget *madeReport() const;
    SensorDiagnosticWidget *madeDiagnostic() const;
    // Whether the page of that stack index is made (the welcome page always is).
    bool isPageMade(int page) const;
    // Makes the mode page of that stack index, if it is not made yet, and shows it.
    void showPage(int page);

    // What every page made shares, and what a page made later starts from.
    void setProfile(const FirmwareProfile &profile);
    void setVersionInfo(const GeneralSetting &info);
    void setReadFromSensorEnabled(bool enabled);
    // A posture the user gives one page's plot is taken by the others, and by those made
    // later.
    void shareSensorRotation(double degrees, QObject *source);
    void shareSensorFlip(bool flipped, QObject *source);
    // Hands the sensor to the pages again after its identity changed.
    void refreshSensor();
    // The configuration page's defaults of a new project; a page made later starts from them.
    void resetEditionDefaults();
    // Whether the configuration page was last given the defaults of the pair in force by
    // resetEditionDefaults (or when it was made), with no new profile since. Edits and loads
    // do not clear it: it answers the flow that reset the page, right after the reset.
    bool editionHoldsResetDefaults() const { return m_edition && m_editionReset; }

    // The view preferences: what the pages show, or what a page not made yet will start with.
    double sensorRotation() const;
    bool isSensorFlipped() const;
    int editionZoom() const;
    int monitorZoom() const;
    void restoreView(double rotation, bool flipped, int editionZoom, int monitorZoom);

Q_SIGNALS:
    // A page was made and placed; its owner connects it now.
    void editionMade(SensorEditionWidget *page);
    void monitorMade(SensorMonitorWidget *page);
    void reportMade(ReportWidget *page);

private:
    void makeEdition();
    void makeMonitor();
    void makeReport();
    void makeDiagnostic();
    void applyPageModels();

    MainWindowPageFactory *m_factory;
    MainWindowUi *m_ui;
    SafetySensor *m_sensor;
    QMainWindow *m_window;
    QPointer<SensorEditionWidget> m_edition;
    QPointer<SensorMonitorWidget> m_monitor;
    QPointer<ReportWidget> m_report;
    QPointer<SensorDiagnosticWidget> m_diagnostic;
    FirmwareProfile m_profile;
    std::unique_ptr<GeneralSetting> m_versionInfo;
    bool m_readFromSensorEnabled = true;
    bool m_editionReset = false;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    int m_editionZoom = 50;
    int m_monitorZoom = 50;
};

#endif // MODEPAGES_H
