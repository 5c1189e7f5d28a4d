#ifndef ETHERNETADDRESSFORM_H
#define ETHERNETADDRESSFORM_H

#include <QPointer>
#include <QWidget>

class PageFieldTable;
class QGroupBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class WidgetManager;

// The sensor's IPv4 address, subnet mask and default gateway, and the TCP retransmission time
// whose control the catalogue describes. Every page that edits the address setting shows it and
// declares its fields with addFields.
class EthernetAddressForm : public QWidget
{
    Q_OBJECT
public:
    // Retransmission time saved when the catalogue offers no control for it (units of 10 ms).
    enum { DefaultReTransmitTime = 200, WarningLimit = 100 };

    explicit EthernetAddressForm(QWidget *parent = nullptr);

    // Adds the form's fields to a page's table. The addresses show with the "general" object's
    // "EthernetInformation" item; hidden, they hold the addresses of a new sensor.
    void addFields(PageFieldTable &table);
    // Builds, reconfigures or hides the retransmission control from "EtherReTransmitTime".
    void applyReTransmitDefinition(const QJsonObject &general);

    QLineEdit *ipAddressEdit() const { return m_ipAddress; }
    QLineEdit *subnetMaskEdit() const { return m_subnetMask; }
    QLineEdit *defaultGatewayEdit() const { return m_defaultGateway; }
    int reTransmitTime() const;
    // Without a control the time stays at its default.
    void setReTransmitTime(int value);

signals:
    // Any edit of an address.
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildAddressGroup();
    void buildReTransmitRow();
    void refreshWarning();
    void retranslate();

    QGroupBox *m_addressGroup = nullptr;
    QLabel *m_ipTitle = nullptr;
    QLabel *m_subnetTitle = nullptr;
    QLabel *m_gatewayTitle = nullptr;
    QLineEdit *m_ipAddress = nullptr;
    QLineEdit *m_subnetMask = nullptr;
    QLineEdit *m_defaultGateway = nullptr;
    QWidget *m_reTransmitParent = nullptr;
    QLabel *m_reTransmitTitle = nullptr;
    QWidget *m_reTransmitContainer = nullptr;
    QLabel *m_warningLabel = nullptr;
    QPointer<WidgetManager> m_reTransmitManager;
};

#endif // ETHERNETADDRESSFORM_H
