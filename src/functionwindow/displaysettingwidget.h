#ifndef DISPLAYSETTINGWIDGET_H
#define DISPLAYSETTINGWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class SensorDisplayForm;

// The window's display tab page: the segment display group the function selector's sensing
// page shows too, loaded and saved through its field table.
class DisplaySettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit DisplaySettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

signals:
    void upsideDownCheckToggled(bool state);
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    SensorDisplayForm *m_form = nullptr;
    PageFieldTable m_fields;
};

#endif // DISPLAYSETTINGWIDGET_H
