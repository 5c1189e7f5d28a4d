#ifndef ETHERNETINFORMATIONWIDGET_H
#define ETHERNETINFORMATIONWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class EthernetAddressForm;

// The sensor's own IPv4 address, subnet mask, default gateway and TCP retransmission time, as
// the configuration page's general page shows them.
class EthernetInformationWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit EthernetInformationWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

private:
    EthernetAddressForm *m_ethernet = nullptr;
    PageFieldTable m_fields;
};

#endif // ETHERNETINFORMATIONWIDGET_H
