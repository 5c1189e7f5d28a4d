#ifndef OPERATIONMODESETTINGWIDGET_H
#define OPERATIONMODESETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QGroupBox;
class QRadioButton;

// The "Operation mode" group: protection with two warning outputs, or two protections.
class OperationModeSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit OperationModeSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &) override { }

    bool isDualProtection() const { return m_dualProtection; }

signals:
    void actualDualProtectSelected(bool selected);

public slots:
    void applyDualProtectUse(bool checked);
    void applyWarnOutputUse(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QGroupBox *m_group = nullptr;
    QRadioButton *m_warningOutput = nullptr;
    QRadioButton *m_dualProtectOutput = nullptr;
    bool m_dualProtection = false;
};

#endif // OPERATIONMODESETTINGWIDGET_H
