#ifndef SERIALCONNECTIONWIDGET_H
#define SERIALCONNECTIONWIDGET_H

#include <QStringList>
#include <QWidget>

namespace Ui {
class SerialConnectionWidgetForm;
}

// The form in which the user picks the sensor's serial port and baud rate. The shell fills
// the port list (a sensor's own device tagged " [ZEB]") and opens the link on connectRequest;
// a tagged device always runs at 115200 bit/s.
class SerialConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SerialConnectionWidget(QWidget *parent = nullptr);
    ~SerialConnectionWidget() override;

    void setDevices(const QStringList &devices);
    void setConnected(bool connected);
    void setCurrentDevice(const QString &device);
    QString portName() const;
    void setBaudRate(int rate);
    void setBaudRateVisible(bool visible);
    void triggerConnect();
    void triggerDisconnect();

    // The port name of a device entry: its text up to the first blank.
    static QString portNameOf(const QString &device);
    // Order of the device list: tagged entries first, then by the number of the port, then
    // by text. A strict ordering, so a sort keeps equal entries as they are.
    static bool portLessThan(const QString &a, const QString &b);

public Q_SLOTS:
    void connectPressed();
    void disconnectPressed();
    void rescanPressed();
    void deviceChanged(int index);

Q_SIGNALS:
    void connectRequest(bool connection, QString device, long baude);
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void rescanRequest();

protected:
    void changeEvent(QEvent *event) override;

private:
    void request(bool connection);
    QString placeholderText() const;

    Ui::SerialConnectionWidgetForm *m_ui;
    bool m_connected = false;
    bool m_taggedDeviceSelected = false;
    bool m_devicesEmpty = true;
};

#endif // SERIALCONNECTIONWIDGET_H
