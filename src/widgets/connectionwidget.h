#ifndef CONNECTIONWIDGET_H
#define CONNECTIONWIDGET_H

#include "link/kconnection.h"
#include "platform/devicewatcher.h"
#include "platform/serialportlisting.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class EthernetConnectionWidget;
class KEthernetConnection;
class KSerialConnection;
class OperationProgress;
class SerialConnectionWidget;

// The main window's connection controller: owns the serial and the TCP link, opens and
// closes them on the requests of the two connection forms, retries serial opening as often
// as the preferences allow, and tells the window when a link is ready, lost or has failed. It
// shows nothing itself but its progress panel and the status widget it is given.
class ConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    enum ConnectionKind { SerialKind = 0, EthernetKind = 1 };

    explicit ConnectionWidget(QWidget *parent = nullptr);
    ~ConnectionWidget() override;

    void setSerialWidget(SerialConnectionWidget *widget);
    void setEthernetWidget(EthernetConnectionWidget *widget);
    void setStatusWidget(QWidget *widget) { m_statusWidget = widget; }
    // Tells whether a lost serial port's device is gone (not owned); without one a lost serial
    // link is always reconnected.
    void setDeviceWatcher(DeviceWatcher *watcher) { m_deviceWatcher = watcher; }

    void setSerialBaudRate(int rate);
    void setEthernetAddress(const QString &address);
    void setEthernetPort(int port);
    void selectSerialDevice(const QString &portName);

    void setConnectionType(int type) { m_connectionType = type; }
    bool isSerialConnection() const { return m_connectionType == SerialKind; }
    bool isEthernetConnection() const { return m_connectionType != SerialKind; }
    // Presses the connect button of that kind's form (whatever the state of the tool bar that
    // holds it).
    void reconnect(int type);
    void setReconnectOnLoss(bool reconnect) { m_reconnectOnLoss = reconnect; }
    bool isReconnectOnLoss() const { return m_reconnectOnLoss; }
    // The connection under way (or whose outcome is being reported) is the one this widget
    // started by itself after the link was lost.
    bool isReconnectingAfterLoss() const { return m_reconnectingAfterLoss; }
    // False also closes the serial port.
    void setSerialConnected(bool connected);
    void disconnectCurrent();
    void showConnectingProgress();

    KConnection *currentConnection() const { return m_current; }
    KSerialConnection *serialConnection() const { return m_serial; }
    KEthernetConnection *ethernetConnection() const { return m_ethernet; }
    OperationProgress *progressPanel() const { return m_progress; }

    // Where the rescan lists the ports (listSerialPorts unless a test gives its own).
    void setPortLister(std::function<SerialPortList()> lister) { m_listPorts = std::move(lister); }

    // Pause between two serial open attempts (500 ms).
    void setRetryPause(int ms) { m_retryPause = ms; }
    int retryPause() const { return m_retryPause; }

public Q_SLOTS:
    void serialConnectPressed(bool connection, const QString &device, long baude);
    void ethernetConnectPressed(bool connection, const QString &device, ushort port);
    void rescanPressed();
    void deviceConnected(KConnection *con);
    void deviceConnectFailed(KConnection *con);
    void disconnectSerial();
    void disconnectEthernet();
    void lostSerial();
    void lostEthernet();
    void ethernetConnectionFinished(bool isSuccess);
    void ethernetDisConnectionFinished();
    void cancelOperation();
    void closeTcpDevice();

Q_SIGNALS:
    void connexionReady(KConnection *connection);
    void connexionLost(KConnection *connection);
    void connexionError(QString reason);
    // The serial link broke because its device was unplugged: no reconnection follows.
    void serialDeviceRemoved(KConnection *connection);
    void information(QString header, QString message);
    void error(QString header, QString message);
    void warning(QString header, QString message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStatusVisible(bool visible);
    void setSerialFormConnected(bool connected);
    void setEthernetFormConnected(bool connected);
    void setSerialFormEnabled(bool enabled);
    void setEthernetFormEnabled(bool enabled);
    void followEthernetOutcomes();
    // Presses that kind's Connect button when the form would take the click.
    void pressConnect(int type);
    // The automatic connection after a lost link.
    void reconnectAfterLoss(int type);
    bool openSerialWithRetries(const QString &device, long baude);
    void waitRetryPause();

    QPointer<SerialConnectionWidget> m_serialForm;
    QPointer<EthernetConnectionWidget> m_ethernetForm;
    QPointer<KConnection> m_current;
    QPointer<QWidget> m_statusWidget;
    QPointer<DeviceWatcher> m_deviceWatcher;
    bool m_cancelRequested = false;
    bool m_serialConnecting = false;
    int m_connectionType = SerialKind;
    bool m_reconnectOnLoss = true;
    bool m_reconnectingAfterLoss = false;
    int m_retryPause = 500;
    std::function<SerialPortList()> m_listPorts;
    OperationProgress *m_progress;
    KSerialConnection *m_serial;
    KEthernetConnection *m_ethernet;
};

#endif // CONNECTIONWIDGET_H
