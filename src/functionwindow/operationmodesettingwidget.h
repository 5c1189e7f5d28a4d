#ifndef OPERATIONMODESETTINGWIDGET_H
#define OPERATIONMODESETTINGWIDGET_H

#include "settingfields/fieldpage.h"
#include "settingfields/isensorsettingwidget.h"

class OperationModeForm;

// The window's operation mode tab page: the group the function selector's sensing page shows
// too, loaded and saved through its field table.
class OperationModeSettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit OperationModeSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &) override { }

    bool isDualProtection() const { return m_dualProtection; }

signals:
    void actualDualProtectSelected(bool selected);

public slots:
    void applyDualProtectUse(bool checked);
    void applyWarnOutputUse(bool checked);

private:
    OperationModeForm *m_form = nullptr;
    PageFieldTable m_fields;
    bool m_dualProtection = false;
};

#endif // OPERATIONMODESETTINGWIDGET_H
