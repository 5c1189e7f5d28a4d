#ifndef SENSORSESSION_H
#define SENSORSESSION_H

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class ConnectionWidget;
class DeviceWatcher;
class DisconnectionMachine;
class OperationProgress;
class PasswordDialog;
class QWidget;
class SafetySensor;
class SettingsCollectionMachine;
class TaskbarIndicator;
class VersionReadMachine_V2;

// What a sensor session is made of: the one sensor object, the connection widget that opens
// and closes its link, the version read, read-configuration and disconnection machines, the
// shared progress panel, the password dialog with the login it asks for, and the watchers of
// the serial device and of the taskbar button. The main window owns it and drives the
// session's states; this class holds the parts and the password exchange.
class SensorSession : public QObject
{
    Q_OBJECT
public:
    // The window is the parent of the connection widget and the centre of the password dialog.
    explicit SensorSession(QWidget *window);
    ~SensorSession() override;

    SafetySensor *sensor() const { return m_sensor.get(); }
    ConnectionWidget *connectionWidget() const { return m_connectionWidget; }
    OperationProgress *progressPanel() const { return m_progressPanel.get(); }
    // Made on first use: the start does without it.
    PasswordDialog *passwordDialog();
    SettingsCollectionMachine *readMachine() const { return m_readMachine; }
    DisconnectionMachine *disconnectionMachine() const { return m_disconnectionMachine; }
    VersionReadMachine_V2 *versionReadMachine() const { return m_versionReadMachine.get(); }
    DeviceWatcher *deviceWatcher() const { return m_deviceWatcher; }
    TaskbarIndicator *taskbarIndicator() const { return m_taskbarIndicator; }
    // The pause, after a switch to the monitor mode, before Report, Diagnostic and
    // Configuration are enabled (1500 ms).
    QTimer *monitorEnableTimer() { return &m_monitorEnableTimer; }
    void setMonitorEnableDelay(int ms) { m_monitorEnableTimer.setInterval(ms); }

    // Whether the connection widget's current link is the serial one.
    bool isSerialLink() const;
    bool isProgressPanelActive() const;
    // Pauses or resumes the live scan and sensor information streams.
    void pauseStreams(bool paused);
    // The link the password was asked for is gone: its dialog closes unanswered.
    void dismissPasswordDialog();

public Q_SLOTS:
    void requireLoginPassword();
    void passwordFailed();
    void changePasswordClicked();
    void loginSettingMode(QString password);
    void changePassword(QString password);
    void cancelPassword();

Q_SIGNALS:
    // A login was sent to the sensor.
    void loginStarted();
    // The user cancelled the login the configuration mode asked for.
    void loginCancelled();

private:
    void showPasswordDialog(int mode, bool showError);

    QWidget *m_window;
    std::unique_ptr<SafetySensor> m_sensor;
    ConnectionWidget *m_connectionWidget = nullptr; // a child of the window
    std::unique_ptr<OperationProgress> m_progressPanel;
    std::unique_ptr<PasswordDialog> m_passwordDialog;
    std::unique_ptr<VersionReadMachine_V2> m_versionReadMachine;
    SettingsCollectionMachine *m_readMachine = nullptr; // a child
    DisconnectionMachine *m_disconnectionMachine = nullptr; // a child
    DeviceWatcher *m_deviceWatcher = nullptr; // a child
    TaskbarIndicator *m_taskbarIndicator = nullptr;
    QTimer m_monitorEnableTimer;
};

#endif // SENSORSESSION_H
