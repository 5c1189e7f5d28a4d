#ifndef REFERENCECOMMONSETTINGWIDGET_H
#define REFERENCECOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QCheckBox;
class ReferenceMonitorSettingWidget;

// The Reference monitor page: the enable check box above the reference monitor panel.
class ReferenceCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit ReferenceCommonSettingWidget(QWidget *parent = nullptr);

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

    QCheckBox *m_checkBox = nullptr;
    ReferenceMonitorSettingWidget *m_panel = nullptr;
};

#endif // REFERENCECOMMONSETTINGWIDGET_H
