#include "operationmodesettingwidget.h"

#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

OperationModeSettingWidget::OperationModeSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("operationModeGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    auto *layout = new QVBoxLayout(m_group);
    m_warningOutput = new QRadioButton(m_group);
    m_warningOutput->setObjectName(QStringLiteral("warning_output"));
    m_dualProtectOutput = new QRadioButton(m_group);
    m_dualProtectOutput->setObjectName(QStringLiteral("dualProtect_output"));
    QFont normal = bold;
    normal.setBold(false);
    m_warningOutput->setFont(normal);
    m_dualProtectOutput->setFont(normal);
    layout->addWidget(m_warningOutput);
    layout->addWidget(m_dualProtectOutput);
    outer->addWidget(m_group);
    outer->addStretch();
    retranslate();
    m_warningOutput->setChecked(true);
    connect(m_dualProtectOutput, &QRadioButton::toggled, this,
            &OperationModeSettingWidget::applyDualProtectUse);
    connect(m_warningOutput, &QRadioButton::toggled, this,
            &OperationModeSettingWidget::applyWarnOutputUse);
}

void OperationModeSettingWidget::retranslate()
{
    m_group->setTitle(tr("Operation mode"));
    m_warningOutput->setText(tr("Protection1 + Warning1, 2"));
    m_dualProtectOutput->setText(tr("Protection1, 2"));
}

void OperationModeSettingWidget::applyDualProtectUse(bool checked)
{
    if (!checked)
        return;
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
    if (settings->auxiliarySetting()->dualProtectionEnabled())
        m_dualProtectOutput->setChecked(true);
    else
        m_warningOutput->setChecked(true);
}

void OperationModeSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    auxiliary->setDualProtectionEnabled(m_dualProtection);
    settings->setAuxiliarySetting(auxiliary);
}

void OperationModeSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ISensorSettingWidget::changeEvent(event);
}
