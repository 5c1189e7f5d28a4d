#ifndef ETHERNETCONNECTIONWIDGET_H
#define ETHERNETCONNECTIONWIDGET_H

#include <QWidget>

namespace Ui {
class EthernetConnectionWidgetForm;
}

// The form in which the user names the sensor's IP address and TCP port. It opens nothing:
// it checks the address, announces it through connectRequest and waits for setConnected.
// The last address and port that connected are kept in "Settings.ini".
class EthernetConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultPort = 10940;

    explicit EthernetConnectionWidget(QWidget *parent = nullptr);
    ~EthernetConnectionWidget() override;

    void setConnected(bool connected);
    void triggerConnect();
    void triggerDisconnect();
    void setAddress(const QString &address);
    QString address() const;
    void setPortNumber(int port);
    int portNumber() const;
    void setPortNumberVisible(bool visible);
    void setDefaultPortHintEnabled(bool enabled);

    // The address rebuilt from its four decimal numbers (empty parts dropped), as the link
    // gets it; empty when the text is no usable address.
    static QString checkedAddress(const QString &text);

public Q_SLOTS:
    void connectPressed();
    void disconnectPressed();
    void portNumberChanged(int value);

Q_SIGNALS:
    void connectRequest(bool connection, QString address, ushort port);
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void ipAddressError();

protected:
    void changeEvent(QEvent *event) override;

private:
    void request(bool connection, const QString &address);
    void updateHint();
    void loadSettings();
    void saveSettings(const QString &address);

    Ui::EthernetConnectionWidgetForm *m_ui;
    bool m_hintEnabled = false;
};

#endif // ETHERNETCONNECTIONWIDGET_H
