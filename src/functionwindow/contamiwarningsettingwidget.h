#ifndef CONTAMIWARNINGSETTINGWIDGET_H
#define CONTAMIWARNINGSETTINGWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class ContaminationWarningForm;

// The window's contamination warning tab page: the group the function selector's sensing page
// shows too, loaded and saved through its field table. The window shows it for every model.
class ContamiWarningSettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit ContamiWarningSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &) override { }

public slots:
    void setContamiWarningValue(int value);

private:
    ContaminationWarningForm *m_form = nullptr;
    PageFieldTable m_fields;
};

#endif // CONTAMIWARNINGSETTINGWIDGET_H
