/*
 * Builds the parts of a sensor session, wires them to the one sensor object and runs the password
 * exchange. A request for a password, be it a login, a retry after a refusal or a change, goes
 * through showPasswordDialog(). The dialog's signals come back to the slots, which hand the
 * password to the sensor while it is connected. loginStarted and loginCancelled then tell the
 * owner how the login went on.
 */
#include "sensorsession.h"

#include "link/kconnection.h"
#include "platform/devicewatcher.h"
#include "platform/systemlayers.h"
#include "platform/taskbarindicator.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"
#include "widgets/passworddialog.h"

#include <QWidget>

namespace {
constexpr int SessionMonitorEnableDelay = 1500;
} // namespace

SensorSession::SensorSession(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("SensorSession"));
    // The sensor goes before the connection widget that holds its link: this object is the
    // window's first child.
    m_sensor = std::make_unique<SafetySensor>();
    m_connectionWidget = new ConnectionWidget(window);
    m_progressPanel = std::make_unique<OperationProgress>();
    m_progressPanel->setOwner(window);
    m_versionReadMachine = std::make_unique<VersionReadMachine_V2>();
    // Members are destroyed in reverse order of declaration, so this machine goes before the panel
    // whose plain pointer it gets here.
    m_versionReadMachine->setProgressPanel(m_progressPanel.get());
    m_readMachine = new SettingsCollectionMachine(this);
    m_disconnectionMachine = new DisconnectionMachine(this);
    m_deviceWatcher = SystemLayers::createDeviceWatcher(this);
    m_taskbarIndicator = SystemLayers::createTaskbarIndicator(window);
    m_monitorEnableTimer.setSingleShot(true);
    m_monitorEnableTimer.setInterval(SessionMonitorEnableDelay);

    m_readMachine->setSensor(m_sensor.get());
    m_disconnectionMachine->setSensor(m_sensor.get());
    connect(m_sensor.get(), &SafetySensor::settingModeChangeFailed, this,
            &SensorSession::passwordFailed);
}

// Defined here, where the types held by unique_ptr are complete; the header merely declares them.
SensorSession::~SensorSession() = default;

PasswordDialog *SensorSession::passwordDialog()
{
    // Connections are made together with the dialog, so each signal is wired once however often
    // the dialog is asked for.
    if (!m_passwordDialog) {
        m_passwordDialog = std::make_unique<PasswordDialog>();
        connect(m_passwordDialog.get(), &PasswordDialog::passwordSizeCorrected, this,
                &SensorSession::loginSettingMode);
        connect(m_passwordDialog.get(), &PasswordDialog::newPasswordSizeCorrected, this,
                &SensorSession::changePassword);
        connect(m_passwordDialog.get(), &PasswordDialog::operationCancelled, this,
                &SensorSession::cancelPassword);
    }
    return m_passwordDialog.get();
}

bool SensorSession::isSerialLink() const
{
    // With no current link the answer is false, so false alone does not mean Ethernet.
    KConnection *link = m_connectionWidget->currentConnection();
    return link && link->connectionType() == KSerialConnectionType;
}

bool SensorSession::isProgressPanelActive() const
{
    return m_progressPanel && m_progressPanel->isVisible();
}

void SensorSession::pauseStreams(bool paused)
{
    m_sensor->setMeasurementPaused(paused);
    m_sensor->setSensorInformationPaused(paused);
}

void SensorSession::dismissPasswordDialog()
{
    // Uses the member, not passwordDialog(), so a lost link does not create a dialog just to close
    // it.
    if (m_passwordDialog)
        m_passwordDialog->dismiss();
}

void SensorSession::showPasswordDialog(int mode, bool showError)
{
    PasswordDialog *dialog = passwordDialog();
    QRect area = dialog->geometry();
    area.moveCenter(m_window->geometry().center());
    dialog->setGeometry(area);
    dialog->setMode(PasswordDialog::PasswordMode(mode), showError);
    // exec() runs its own event loop and returns when the dialog closes, so signals of the sensor
    // and the link still arrive meanwhile.
    dialog->exec();
    dialog->raise();
    dialog->activateWindow();
}

void SensorSession::requireLoginPassword()
{
    showPasswordDialog(PasswordDialog::LOGIN, false);
}

void SensorSession::passwordFailed()
{
    // A refusal that arrives after the link has gone opens no dialog.
    if (m_sensor->isConnected())
        showPasswordDialog(PasswordDialog::LOGIN, true);
}

void SensorSession::changePasswordClicked()
{
    if (m_sensor->isConnected())
        showPasswordDialog(PasswordDialog::CHANGE_PASSWORD, false);
}

void SensorSession::loginSettingMode(QString password)
{
    // loginStarted is emitted just for a password that was handed to the sensor.
    if (!m_sensor->isConnected())
        return;
    m_sensor->shiftToSettingMode(password);
    emit loginStarted();
}

void SensorSession::changePassword(QString password)
{
    if (m_sensor->isConnected())
        m_sensor->changePassword(password);
}

void SensorSession::cancelPassword()
{
    // The dialog serves login and password change alike; cancelling a change emits nothing.
    if (passwordDialog()->passwordMode() != PasswordDialog::LOGIN)
        return;
    emit loginCancelled();
}
