#ifndef AUXILIARYSETTINGWIDGET_H
#define AUXILIARYSETTINGWIDGET_H

#include "settingfields/auxiliaryoutputform.h"
#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

// The window's auxiliary output tab page: the group the function selector's sensing page shows
// too, loaded and saved through its field table. Loading picks each output's choices from the
// configuration's interlock and muting functions first.
class AuxiliarySettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit AuxiliarySettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void loadSettings(const PageField::Settings &settings) override;
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

    int auxOutput(int output) const;
    int itemCount(int output) const;

signals:
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);
    void languageChanged(QString language);

public slots:
    void setAuxOutput1(int value) { m_form->setValue(0, value); }
    void setAuxOutput2(int value) { m_form->setValue(1, value); }
    void setLanguage(QString language) { m_form->setLanguage(language); }

protected:
    void changeEvent(QEvent *event) override;

private:
    AuxiliaryOutputForm *m_form = nullptr;
    PageFieldTable m_fields;
    bool m_interlockHardwareInputVisible = false;
    bool m_mutingSignalInputsUsed = false;
};

#endif // AUXILIARYSETTINGWIDGET_H
