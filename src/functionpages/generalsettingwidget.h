#ifndef GENERALSETTINGWIDGET_H
#define GENERALSETTINGWIDGET_H

#include "settingfields/fieldpage.h"

#include <QWidget>

class EthernetAddressForm;
class QJsonObject;
class ProductIdentityForm;

// The identity of a configuration (product identity, user name, date, FSoE address) and the
// sensor's Ethernet addresses with the TCP retransmission time. It holds no settings object:
// every value lives in its controls, loaded and collected through its field table.
class GeneralSettingWidget : public QWidget, public FieldPage
{
    Q_OBJECT
public:
    enum { DefaultReTransmitTime = 200, WarningLimit = 100 };

    explicit GeneralSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }

    QString date() const;
    void setProductId(QString text);
    QString productId() const;
    void setUserName(QString text);
    QString userName() const;
    void setFsoeAddress(int value);
    int fsoeAddress() const;
    void setIpAddress(QString text);
    QString ipAddress() const;
    void setSubnetMask(QString text);
    QString subnetMask() const;
    void setDefaultGateway(QString text);
    QString defaultGateway() const;
    void setTcpReTransmitTime(int value);
    int tcpReTransmitTime() const;
    // Whether the three addresses form a usable setting; shows them normalised where checked.
    bool validateAddresses();
    // Takes the catalogue's "general" object.
    void applySettingsModel(const QJsonObject &json);
    void setFsoeAddressChanged(bool value);
    // The characters typed identity texts may hold (the profile's extendComment).
    void setCommentMode(int mode);
    bool isEdited() const { return m_edited; }

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);

public slots:
    void setDate(QString text);

private:
    ProductIdentityForm *m_identity = nullptr;
    EthernetAddressForm *m_ethernet = nullptr;
    PageFieldTable m_fields;
    bool m_edited = false;
};

#endif // GENERALSETTINGWIDGET_H
