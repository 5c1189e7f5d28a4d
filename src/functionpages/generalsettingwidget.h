#ifndef GENERALSETTINGWIDGET_H
#define GENERALSETTINGWIDGET_H

#include <QWidget>

class QGroupBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class QSpinBox;
class WidgetManager;

// The identity of a configuration (product identity, user name, date, FSoE address) and the
// sensor's Ethernet addresses with the TCP retransmission time. It holds no settings object:
// every value lives in its controls, pushed in and read back by the configuration page.
class GeneralSettingWidget : public QWidget
{
    Q_OBJECT
public:
    enum { DefaultReTransmitTime = 200, WarningLimit = 100 };

    explicit GeneralSettingWidget(QWidget *parent = nullptr);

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
    bool isEdited() const { return m_edited; }

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);

public slots:
    void setDate(QString text);
    void productIdTextEdited(QString text);
    void productIdEditFinished();
    void userNameTextEdited(QString text);
    void userNameEditFinished();
    void fsoeSpinBoxChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void resetFsoeAddress();
    void resetEthernetFields();
    void refreshHexText();
    void refreshWarning();
    void applyReTransmitDefinition(const QJsonObject &definition);

    QGroupBox *m_productGroup = nullptr;
    QLabel *m_productIdTitle = nullptr;
    QLineEdit *m_productId = nullptr;
    QLabel *m_productIdLimit = nullptr;
    QLabel *m_userNameTitle = nullptr;
    QLineEdit *m_userName = nullptr;
    QLabel *m_userNameLimit = nullptr;
    QLabel *m_dateTitle = nullptr;
    QLabel *m_dateLabel = nullptr;
    QWidget *m_fsoeWidget = nullptr;
    QLabel *m_fsoeTitle = nullptr;
    QSpinBox *m_fsoeSpinBox = nullptr;
    QLabel *m_fsoeExplanation = nullptr;
    QLabel *m_fsoeHex = nullptr;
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
    QLabel *m_reTransmitWarning = nullptr;
    WidgetManager *m_reTransmitManager = nullptr;
    bool m_edited = false;
};

#endif // GENERALSETTINGWIDGET_H
