#ifndef DISPLAYSETTINGWIDGET_H
#define DISPLAYSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QJsonObject>

class QCheckBox;
class QGroupBox;

// Whether the sensor's segment display shows its digits upside down.
class DisplaySettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit DisplaySettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

signals:
    void upsideDownCheckToggled(bool state);
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshCheckText(bool state);

    QGroupBox *m_group = nullptr;
    QCheckBox *m_upsideDown = nullptr;
    QJsonObject m_title;
};

#endif // DISPLAYSETTINGWIDGET_H
