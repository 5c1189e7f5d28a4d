#ifndef SENSINGCOMMONSETTINGWIDGET_H
#define SENSINGCOMMONSETTINGWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class SensingGroupForm;

// The window's "Sensing settings" tab page: the sensing group the function selector shows too,
// loaded and saved through its field table. The active-area maximum follows from how many area
// inputs the loaded configuration's other functions leave free.
class SensingCommonSettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit SensingCommonSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;

    // The programmatic setters of the group.
    SensingGroupForm *form() const { return m_form; }

signals:
    void languageChanged(QString language);
    void actualAreaInpDelayChanged(int index);
    void activeAreaCountEditing(int count);
    void activeAreaCountEditFinished(int count);
    void laserOffCheckToggled(bool state);

private:
    SensingGroupForm *m_form = nullptr;
    PageFieldTable m_fields;
    // The EtherCAT models choose their areas elsewhere.
    bool m_areasChosenElsewhere = false;
};

#endif // SENSINGCOMMONSETTINGWIDGET_H
