#ifndef SESSIONLIFECYCLE_H
#define SESSIONLIFECYCLE_H

#include "settings/generalsetting.h"

#include "windowcollaborator.h"

#include <QPointer>
#include <QString>

class KConnection;
class ModeSwitcher;
class OpticalWindowReplacementWidget;
class QMainWindow;
class WelcomeWindowWidget;

// The sensor session's course in the main window: taking a link from the connection widget,
// identifying the sensor, and tearing everything down again when the link is lost, fails, is
// unplugged or closed by the user. It switches modes through the ModeSwitcher; what belongs to
// the window (the welcome page, the model and version pair, the identity shown) it asks for by
// signals.
class SessionLifecycle : public WindowCollaborator
{
    Q_OBJECT
public:
    using Parts = WindowParts;
    // The window is the parent, the centre of the messages and the one whose close button a
    // transmission takes away.
    SessionLifecycle(const Parts &parts, QMainWindow *window);

    // Ends the session's share of the current mode; `ask`: in the configuration mode the
    // sensor is first told to leave its setting mode (the disconnection machine).
    void connexionLostProcessing(bool ask);
    // Stops every machine and puts the window back into its state without a sensor.
    void resetDisconnectedState();
    void restoreCloseButton();
    // Run before a model or version change: false when the link in use cannot configure the
    // new pair (and the session was ended).
    bool checkEthernetSettingWrite();

    // The close sequence: a close while the sensor is in its setting mode waits for the
    // disconnection machine, which closes the window when it ends.
    bool isClosePending() const { return m_closePending; }
    bool isCloseConfirmed() const { return m_closeConfirmed; }
    void closeAfterDisconnection();

public Q_SLOTS:
    // The welcome page's connection requests.
    void openSerialLink(QString port, long baud);
    void openEthernetLink(QString address, ushort port);
    void takeConnection(KConnection *connection);
    void handleLostConnection(KConnection *connection);
    void showConnectionError(QString message);
    void connectionRetryErrorDetected();
    void notifyStrangeError();
    void finishDisconnectMachine();
    void cancelLoginPassword();
    // The window replacement procedure was left.
    void initOpticalWindowAdjustConnection();

Q_SIGNALS:
    void welcomePageWanted();
    // The version read identified the sensor: its pair becomes the current one.
    void pairIdentified(int model, int version);
    // The identity the sensor reported, for the pages and the status bar.
    void sensorIdentified(const GeneralSetting &identity);

private:
    void finishVersionRead();
    void showVersionRejected(int outcome);
    void showSensorSilent();
    void connexionLostByButton();
    void leaveInterruptedTransmission();
    void handleDeviceChange();
    void handleSerialUnplug();
    void rescanPorts();
    void warnConnectionFailed();
    // The window's panel and the Monitor's own, before a message that ends what they showed.
    void hideProgressPanels();
    // A read of the sensor's settings (the one the user asked for, or the Monitor's) was cut
    // short by the link's loss; `consequence` tells what that leaves.
    void warnReadInterrupted(const QString &consequence);

    ModeSwitcher *m_modes;
    WelcomeWindowWidget *m_welcomePage;
    QPointer<OpticalWindowReplacementWidget> m_windowReplacementDialog;
    QMainWindow *m_window;
    bool m_closeConfirmed = false;
    bool m_closePending = false;
    // The loss of the last link was told to the user (a transmission or a read it cut short):
    // a reconnection that fails adds no message of its own.
    bool m_lossTold = false;
};

#endif // SESSIONLIFECYCLE_H
