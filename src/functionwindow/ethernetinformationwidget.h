#ifndef ETHERNETINFORMATIONWIDGET_H
#define ETHERNETINFORMATIONWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class WidgetManager;

// The sensor's own IPv4 address, subnet mask, default gateway and TCP retransmission time.
class EthernetInformationWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    // Retransmission time saved when the catalogue offers no control for it (units of 10 ms).
    enum { DefaultReTransmitTime = 200, WarningLimit = 100 };

    explicit EthernetInformationWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void resetAddressFields();
    void buildReTransmitControl(const QJsonObject &definition);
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
    WidgetManager *m_reTransmitManager = nullptr;
};

#endif // ETHERNETINFORMATIONWIDGET_H
