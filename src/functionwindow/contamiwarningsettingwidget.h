#ifndef CONTAMIWARNINGSETTINGWIDGET_H
#define CONTAMIWARNINGSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QComboBox;
class QGroupBox;
class QLabel;

// How sensitive the window contamination warning is: low, medium or high.
class ContamiWarningSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit ContamiWarningSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &) override { }

public slots:
    void setContamiWarningValue(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QGroupBox *m_group = nullptr;
    QLabel *m_label = nullptr;
    QComboBox *m_comboBox = nullptr;
};

#endif // CONTAMIWARNINGSETTINGWIDGET_H
