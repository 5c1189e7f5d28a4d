#ifndef MODEFLAGS_H
#define MODEFLAGS_H

// What the main window and its file commands remember between the steps of a mode switch.
struct ModeFlags
{
    // The mode the user was last in: 0 configuration, 1 monitor, 2 report, 3 diagnostic;
    // handed to the configuration page when the edition mode starts.
    int previousMode = 1;
    // True while a request of the welcome page (a connection or a template) is carried out.
    bool connectingFromWelcome = false;
    // Suppresses the question whether to read the sensor's settings on entering the edition
    // mode.
    bool skipReadQuestion = false;
    // One-shot guards of the incomplete-configuration notices and of the edition mode entry.
    bool incompleteNoticeShown = false;
    bool editionEntered = false;
    bool incompleteNoticeShownOutside = false;
    bool cameFromConfiguration = false;
    // The monitor delay ran out while the monitor page was still reading the configuration:
    // the other modes open when that read ends.
    bool modesAwaitMonitorRead = false;
    // The monitor page's machine was started by a mode switch and has not ended yet.
    bool monitorReadRunning = false;
};

#endif // MODEFLAGS_H
