#ifndef MODESWITCHER_H
#define MODESWITCHER_H

#include "windowcollaborator.h"

class QWidget;

// The main window's modes: the mode bar's handlers, the switches into the configuration,
// monitor, report and diagnostic modes, the read from the sensor, the incomplete-configuration
// notices and the pause before the other modes open after a switch to the monitor mode. It
// works on the window's parts it is given and calls nothing of the window itself.
class ModeSwitcher : public WindowCollaborator
{
    Q_OBJECT
public:
    using Parts = WindowParts;
    // The window is the parent of the switcher and of its questions.
    ModeSwitcher(const Parts &parts, QWidget *window);

public Q_SLOTS:
    // The mode bar's buttons.
    void editionModeToggled(bool toggled);
    void monitoringModeToggled(bool toggled);
    void reportModeToggled(bool toggled);
    void diagnosticModeToggled(bool toggled);

    void switchToEditionMode();
    // The configuration page for a New or a template.
    void showEditionForFile();
    // modeSwitching: the user changed the mode, so the monitor page reads the sensor anew.
    void switchToMonitoringMode(bool modeSwitching);
    void switchToReportMode();
    void switchToDiagnosticMode();
    void makeConfigurationPageCurrent();
    // The configuration page checks its settings against the rules of the pair in force.
    void checkUnSupportSettings();
    // The sensor reported a flash update that did not end: only the configuration and a
    // reboot are left to the user.
    void incompleteFlashUpdate();
    void warnIncompleteOutsideConfiguration();

    // The read from the sensor the configuration page asks for, and its machine.
    void triggerReadFromSensor();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    void completeEditionModeMachine(bool isReading, bool isMonitor);
    // The monitor page's read ended: modes waiting for it open.
    void monitorReadEnded();

private:
    // What sets the report and the diagnostic mode apart when the mode bar opens them.
    struct ServiceMode
    {
        int page;
        int previousMode;
        void (ModeSwitcher::*prepare)(); // before the page shows; may be null
        void (ModeSwitcher::*enter)();
    };
    void serviceModeToggled(bool toggled, const ServiceMode &mode);
    void showFirstReportTab();
    bool leaveForServicePage();
    void enableModesAfterMonitorDelay();
    void warnIncompleteConfiguration();
    QString incompleteConfigurationText() const;
    void showReadProgress();

    QWidget *m_window;
};

#endif // MODESWITCHER_H
