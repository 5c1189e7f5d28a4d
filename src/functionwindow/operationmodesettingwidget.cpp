/*
 * Hosts the operation mode form on a tab page and reduces its two toggles to one dual-protection
 * flag, which is announced to the rest of the window. Loading and saving go through the field
 * table the form fills in the constructor.
 */
#include "operationmodesettingwidget.h"

#include "settingfields/operationmodeform.h"
#include "settings/safetysensorsettings.h"

#include <QVBoxLayout>

OperationModeSettingWidget::OperationModeSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_form(new OperationModeForm(OperationModeForm::SettingWindowHost, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addStretch();
    m_form->addFields(m_fields);
    connect(m_form, &OperationModeForm::dualProtectToggled, this,
            &OperationModeSettingWidget::applyDualProtectUse);
    connect(m_form, &OperationModeForm::warningOutputToggled, this,
            &OperationModeSettingWidget::applyWarnOutputUse);
}

void OperationModeSettingWidget::applyDualProtectUse(bool checked)
{
    // A toggle to off is ignored, so the flag and the signals follow the choice that was turned
    // on.
    if (!checked)
        return;
    // Set before the signals, so a directly connected slot that asks isDualProtection() gets the
    // new value.
    m_dualProtection = true;
    emit actualDualProtectSelected(true);
    emit updatePinAssign();
}

void OperationModeSettingWidget::applyWarnOutputUse(bool checked)
{
    if (!checked)
        return;
    m_dualProtection = false;
    emit actualDualProtectSelected(false);
    emit updatePinAssign();
}

void OperationModeSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void OperationModeSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}
