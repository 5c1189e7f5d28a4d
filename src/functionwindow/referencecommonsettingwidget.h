#ifndef REFERENCECOMMONSETTINGWIDGET_H
#define REFERENCECOMMONSETTINGWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class QCheckBox;
class ReferenceMonitorSettingWidget;

// The Reference monitor page: the enable check box above the reference monitor panel, whose
// fields join the enable box's in the page's table.
class ReferenceCommonSettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit ReferenceCommonSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

    ReferenceMonitorSettingWidget *panel() const { return m_panel; }

public slots:
    void referenceEnableCheckBoxStateChanged(bool state);

signals:
    void referenceCheckBoxStateChanged(bool isEnable);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshCheckBoxText();
    // Shows the loaded state without the note that checking by hand brings.
    void showEnabled(bool enabled);

    QCheckBox *m_checkBox = nullptr;
    ReferenceMonitorSettingWidget *m_panel = nullptr;
    PageFieldTable m_fields;
};

#endif // REFERENCECOMMONSETTINGWIDGET_H
