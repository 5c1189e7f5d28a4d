#ifndef PRODUCTINFORMATIONWIDGET_H
#define PRODUCTINFORMATIONWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class ProductIdentityForm;

// Date, product identity, user name and FSoE address of the general setting, as the
// configuration page's general page shows them.
class ProductInformationWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit ProductInformationWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);

private:
    ProductIdentityForm *m_identity = nullptr;
    PageFieldTable m_fields;
};

#endif // PRODUCTINFORMATIONWIDGET_H
