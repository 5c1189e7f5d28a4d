/*
 * Runs a serial and a TCP connection behind two forms and keeps the forms, the progress display
 * and the status widget in step with them. A serial connect request retries in nested event loops
 * and is settled when serialConnectPressed returns; a TCP request returns at once and its outcome
 * arrives by signal. Both outcomes meet in deviceConnected or deviceConnectFailed, which set the
 * forms, tell the window and update m_current. A lost link enters through lostSerial or
 * lostEthernet, which can queue a new attempt that goes through the form like a user's click.
 */
#include "connectionwidget.h"

#include "operationprogress.h"

#include "link/ethernetconnectionwidget.h"
#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"
#include "link/serialconnectionwidget.h"
#include "platform/devicewatcher.h"
#include "platform/serialportlisting.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace {
constexpr int DefaultConnectionRetries = 40;

// Whether the form's own Connect button would take a click. The tool bar that holds the form
// is left out: it is disabled on the welcome page, whose connect requests go through here too.
bool formConnectButtonEnabled(QWidget *form)
{
    auto *button
        = form ? form->findChild<QAbstractButton *>(QStringLiteral("connect_button_")) : nullptr;
    // isEnabledTo() does not look at the form itself, so a form switched off by
    // setSerialFormEnabled(false) or its Ethernet twin is recognised by WA_ForceDisabled. A
    // missing form or button counts as disabled.
    return button && button->isEnabledTo(form) && !form->testAttribute(Qt::WA_ForceDisabled);
}
} // namespace

ConnectionWidget::ConnectionWidget(QWidget *parent)
    : QWidget(parent),
      m_listPorts([] { return listSerialPorts(); }),
      m_progress(new OperationProgress),
      m_serial(new KSerialConnection(this)),
      m_ethernet(new KEthernetConnection(this))
{
    hide();
    m_progress->setOwner(this);
    m_progress->setCancelable(true);
    connect(m_progress, &OperationProgress::operationCanceled, this,
            &ConnectionWidget::cancelOperation);
}

ConnectionWidget::~ConnectionWidget()
{
    // Created without a parent, so it has to be released here; the two connections are given this
    // widget as their parent.
    delete m_progress;
}

void ConnectionWidget::setSerialWidget(SerialConnectionWidget *widget)
{
    // A form replaced before it was first shown still carries the filter installed below.
    if (m_serialForm)
        m_serialForm->removeEventFilter(this);
    m_serialForm = widget;
    if (!widget)
        return;
    // Listing the ports takes a while: done when the form shows (eventFilter), not for a form
    // never shown; an unseen form is listed before its port is used (selectSerialDevice).
    if (widget->isVisible())
        rescanPressed();
    else
        widget->installEventFilter(this);
    // The unique connections let the same form be handed in again without each request being
    // handled twice.
    connect(widget, &SerialConnectionWidget::rescanRequest, this, &ConnectionWidget::rescanPressed,
            Qt::UniqueConnection);
    connect(widget, &SerialConnectionWidget::connectRequest, this,
            &ConnectionWidget::serialConnectPressed, Qt::UniqueConnection);
}

void ConnectionWidget::setEthernetWidget(EthernetConnectionWidget *widget)
{
    m_ethernetForm = widget;
    if (!widget)
        return;
    widget->setPortNumberVisible(true);
    connect(widget, &EthernetConnectionWidget::connectRequest, this,
            &ConnectionWidget::ethernetConnectPressed, Qt::UniqueConnection);
}

void ConnectionWidget::setSerialBaudRate(int rate)
{
    if (m_serialForm)
        m_serialForm->setBaudRate(rate);
}

void ConnectionWidget::setEthernetAddress(const QString &address)
{
    if (m_ethernetForm)
        m_ethernetForm->setAddress(address);
}

void ConnectionWidget::setEthernetPort(int port)
{
    if (m_ethernetForm)
        m_ethernetForm->setPortNumber(port);
}

void ConnectionWidget::selectSerialDevice(const QString &portName)
{
    rescanPressed();
    if (m_serialForm)
        m_serialForm->setCurrentDevice(portName);
}

void ConnectionWidget::reconnect(int type)
{
    // An unknown kind must not overwrite the remembered connection type.
    if (type != SerialKind && type != EthernetKind)
        return;
    m_connectionType = type;
    pressConnect(type);
}

// Goes through the form's connectPressed(), so nothing happens while the button is disabled: with
// a TCP link up, for example, the serial form is disabled and a serial request is dropped.
void ConnectionWidget::pressConnect(int type)
{
    if (type == SerialKind && formConnectButtonEnabled(m_serialForm))
        m_serialForm->connectPressed();
    else if (type == EthernetKind && formConnectButtonEnabled(m_ethernetForm))
        m_ethernetForm->connectPressed();
}

void ConnectionWidget::setSerialConnected(bool connected)
{
    setSerialFormConnected(connected);
    if (!connected)
        m_serial->close();
}

void ConnectionWidget::disconnectCurrent()
{
    if (!m_current)
        return;
    if (m_current->connectionType() == KSerialConnectionType)
        disconnectSerial();
    else
        disconnectEthernet();
}

void ConnectionWidget::showConnectingProgress()
{
    m_progress->updateSensorImage();
    m_progress->setPeerType(OperationProgress::SensorPeer);
    m_progress->setTitle(tr("Connecting to sensor..."));
    m_progress->setDirection(OperationProgress::Receiving);
    m_progress->setIndeterminate();
    m_progress->show();
}

void ConnectionWidget::setStatusVisible(bool visible)
{
    if (m_statusWidget)
        m_statusWidget->setVisible(visible);
}

// The null checks in this and the next three setters let the link code run with one form or none.
void ConnectionWidget::setSerialFormConnected(bool connected)
{
    if (m_serialForm)
        m_serialForm->setConnected(connected);
}

void ConnectionWidget::setEthernetFormConnected(bool connected)
{
    if (m_ethernetForm)
        m_ethernetForm->setConnected(connected);
}

void ConnectionWidget::setSerialFormEnabled(bool enabled)
{
    if (m_serialForm)
        m_serialForm->setEnabled(enabled);
}

void ConnectionWidget::setEthernetFormEnabled(bool enabled)
{
    if (m_ethernetForm)
        m_ethernetForm->setEnabled(enabled);
}

void ConnectionWidget::serialConnectPressed(bool connection, const QString &device, long baude)
{
    emit information(QStringLiteral("open"),
                     QStringLiteral("device:%1 baude:%2").arg(device).arg(baude));
    // The retry loop handles events, so a second click can arrive here while the first call is
    // still on the stack. Disconnect requests are let through.
    if (connection && m_serialConnecting)
        return; // a request is already retrying
    setStatusVisible(true);
    if (connection) {
        // cancelOperation() sets this flag for TCP attempts too; left over from one, it would end
        // the retry loop before its first open().
        m_cancelRequested = false;
        showConnectingProgress();
        const bool opened = openSerialWithRetries(device, baude);
        m_progress->hide();
        if (opened)
            deviceConnected(m_serial);
        else
            deviceConnectFailed(m_serial);
    } else {
        // This branch announces the loss and frees the other form but does not close the port; in
        // this class setSerialConnected(false) does that.
        emit connexionLost(m_serial);
        setEthernetFormEnabled(true);
    }
    setStatusVisible(false);
}

bool ConnectionWidget::openSerialWithRetries(const QString &device, long baude)
{
    m_serialConnecting = true;
    // A stored value of 0, or one that is not a number, means no attempt at all and a failure
    // result. With 3 and a port that never opens, there are three attempts, each followed by a
    // pause, even the last.
    const int attempts
        = QSettings().value(QStringLiteral("ConnectionRetries"), DefaultConnectionRetries).toInt();
    bool opened = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A Cancel click waiting in the queue is seen before the next attempt.
        QCoreApplication::processEvents();
        if (m_cancelRequested)
            break;
        if (m_serial->open(device, baude)) {
            opened = true;
            break;
        }
        waitRetryPause();
    }
    m_serialConnecting = false;
    return opened;
}

// Waits in a local event loop, so the window keeps painting and Cancel can be clicked. A click
// does not shorten the pause: the flag is read at the start of the next attempt.
void ConnectionWidget::waitRetryPause()
{
    QEventLoop pause;
    QTimer::singleShot(m_retryPause, &pause, &QEventLoop::quit);
    pause.exec();
}

// Has to run before every TCP request, because deviceConnected() removes all connections from the
// link to this widget, these two included. When they are still in place, the unique connection
// type keeps them from doubling.
void ConnectionWidget::followEthernetOutcomes()
{
    connect(m_ethernet, &KEthernetConnection::connectionFinished, this,
            &ConnectionWidget::ethernetConnectionFinished, Qt::UniqueConnection);
    connect(m_ethernet, &KEthernetConnection::disConnectionFinished, this,
            &ConnectionWidget::ethernetDisConnectionFinished, Qt::UniqueConnection);
}

void ConnectionWidget::ethernetConnectPressed(bool connection, const QString &device, ushort port)
{
    setStatusVisible(true);
    followEthernetOutcomes();
    if (connection) {
        showConnectingProgress();
        m_ethernet->connectToDevice(device, port);
        return; // the outcome arrives through ethernetConnectionFinished
    }
    emit connexionLost(m_ethernet);
    setStatusVisible(false);
}

void ConnectionWidget::ethernetConnectionFinished(bool isSuccess)
{
    m_progress->hide();
    // A failure is told with a message box: the busy sign goes before it.
    if (!isSuccess)
        setStatusVisible(false);
    if (isSuccess)
        deviceConnected(m_ethernet);
    else
        deviceConnectFailed(m_ethernet);
    // After a success the status widget stays visible until deviceConnected() has returned, and so
    // through the delivery of connexionReady.
    setStatusVisible(false);
}

void ConnectionWidget::ethernetDisConnectionFinished()
{
    setEthernetFormConnected(false);
    emit connexionLost(m_ethernet);
    setSerialFormEnabled(true);
}

void ConnectionWidget::closeTcpDevice()
{
    // Without this, a link that is up would end without ethernetDisConnectionFinished() being
    // called, since connecting removed that connection.
    followEthernetOutcomes();
    m_ethernet->disconnectFromDevice();
}

void ConnectionWidget::deviceConnected(KConnection *con)
{
    if (!con)
        return;
    if (con->connectionType() == KSerialConnectionType) {
        setSerialFormConnected(true);
        setEthernetFormEnabled(false);
        // The same connection object serves every link of its kind. Without this, each new link
        // would add another pair of connections and a single loss would be handled several times.
        disconnect(con, nullptr, this, nullptr);
        connect(con, &KConnection::disconnected, this, &ConnectionWidget::disconnectSerial);
        connect(con, &KConnection::connectionFailed, this, &ConnectionWidget::lostSerial);
    } else {
        setEthernetFormConnected(true);
        setSerialFormEnabled(false);
        disconnect(con, nullptr, this, nullptr);
        connect(con, &KConnection::disconnected, this, &ConnectionWidget::disconnectEthernet);
        connect(con, &KConnection::connectionFailed, this, &ConnectionWidget::lostEthernet);
    }
    emit connexionReady(con);
    m_current = con;
    // Cleared only after connexionReady, so the flag still marks a reconnection while that signal
    // is delivered; deviceConnectFailed() keeps the same order with connexionError.
    m_reconnectingAfterLoss = false;
}

void ConnectionWidget::deviceConnectFailed(KConnection *con)
{
    // The forms take their state without a link before the failure is told: its message
    // would stand over forms still shown connecting.
    if (con && con->connectionType() == KSerialConnectionType) {
        setSerialFormConnected(false);
        setEthernetFormEnabled(true);
    } else {
        setSerialFormEnabled(true);
        setEthernetFormConnected(false);
    }
    // A null connection takes the Ethernet branch above and is reported with an empty text.
    emit connexionError(con ? con->errorString() : QString());
    m_reconnectingAfterLoss = false;
    // m_current may be another connection than the one that failed; its later loss signals must
    // not reach this widget once it is no longer current.
    if (m_current)
        disconnect(m_current, nullptr, this, nullptr);
    m_current = nullptr;
}

void ConnectionWidget::disconnectSerial()
{
    // Called both on request and by the link's own disconnected signal. A link still open becomes
    // a disconnect request, which announces the loss; one already closed only needs its forms
    // reset.
    if (m_serial->isConnected()) {
        serialConnectPressed(false, QString(), 0);
        return;
    }
    setSerialFormConnected(false);
    setEthernetFormEnabled(true);
}

void ConnectionWidget::disconnectEthernet()
{
    if (m_ethernet->isConnected()) {
        ethernetConnectPressed(false, QString(), 0);
        return;
    }
    setEthernetFormConnected(false);
    setSerialFormEnabled(true);
}

void ConnectionWidget::lostSerial()
{
    setSerialFormConnected(false);
    setEthernetFormEnabled(true);
    // An unplugged device is gone for good: the window says so once, no reconnection.
    if (m_deviceWatcher && !m_deviceWatcher->portExists(m_serial->deviceName())) {
        emit serialDeviceRemoved(m_serial);
        return;
    }
    // Also reached when no device watcher is set: the port then counts as still present and a
    // reconnection is tried.
    emit connexionLost(m_serial);
    m_connectionType = SerialKind;
    // Not inside the port's own error report: the retries run their own event loops.
    QTimer::singleShot(0, this, [this] { reconnectAfterLoss(SerialKind); });
}

void ConnectionWidget::lostEthernet()
{
    // Decided before the window hears of the loss: its handling may switch reconnection back
    // on (the window replacement dialog ending on the loss), which is for the next link.
    const bool reconnect = m_reconnectOnLoss;
    setEthernetFormConnected(false);
    setSerialFormEnabled(true);
    emit connexionLost(m_ethernet);
    if (!reconnect)
        return;
    m_connectionType = EthernetKind;
    QTimer::singleShot(0, this, [this] { reconnectAfterLoss(EthernetKind); });
}

void ConnectionWidget::reconnectAfterLoss(int type)
{
    // Marked while the attempt runs, so that its outcome is known as the reconnection's: a
    // serial attempt ends here, a TCP one in the report of its outcome.
    const bool attempted
        = formConnectButtonEnabled(type == SerialKind ? static_cast<QWidget *>(m_serialForm)
                                                      : static_cast<QWidget *>(m_ethernetForm));
    // Stays false when the button would refuse the click: no attempt would start, so no outcome
    // would come to clear it.
    m_reconnectingAfterLoss = attempted;
    pressConnect(type);
    if (type == SerialKind)
        m_reconnectingAfterLoss = false;
}

// One Cancel serves both kinds of link: the flag stops the serial retry loop at its next check,
// while a TCP attempt is cancelled directly.
void ConnectionWidget::cancelOperation()
{
    m_cancelRequested = true;
    m_ethernet->cancelConnection();
}

bool ConnectionWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_serialForm && event->type() == QEvent::Show) {
        // Removed at the first show, so that showing the form again later does not scan the ports
        // again.
        m_serialForm->removeEventFilter(this);
        rescanPressed();
    }
    return QWidget::eventFilter(watched, event);
}

void ConnectionWidget::rescanPressed()
{
    if (!m_serialForm)
        return;
    QStringList devices;
    for (const auto &port : m_listPorts()) {
        // Only ports whose second text contains this mark are offered: COM3 with a matching text
        // is listed as "COM3 [ZEB]", other ports are left out, and with no match the form receives
        // an empty list.
        if (port.second.contains(QLatin1String("VGD Series")))
            devices.append(port.first + QStringLiteral(" [ZEB]"));
    }
    m_serialForm->setDevices(devices);
}
