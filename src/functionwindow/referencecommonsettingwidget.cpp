#include "referencecommonsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "functionpages/referencemonitorsettingwidget.h"
#include "platform/prompts.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

ReferenceCommonSettingWidget::ReferenceCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("referenceCheckBox"));
    m_panel = new ReferenceMonitorSettingWidget(this);
    m_panel->setObjectName(QStringLiteral("reference"));
    m_panel->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_panel, 1);
    m_panel->setEnabled(false);
    refreshCheckBoxText();
    emit changeDependenceSettings();
    emit changeDependenceAreaSettings();
    emit referenceCheckBoxStateChanged(false);
    connect(m_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { referenceEnableCheckBoxStateChanged(state == Qt::Checked); });
    connect(m_panel, &ReferenceMonitorSettingWidget::actualToleranceChangedFinished, this,
            &ISensorSettingWidget::changeDependenceAreaSettings);
}

void ReferenceCommonSettingWidget::refreshCheckBoxText()
{
    m_checkBox->setText(QStringLiteral("%1 %2").arg(tr("Reference monitor"),
                                                    enableStateText(m_checkBox->isChecked())));
}

void ReferenceCommonSettingWidget::referenceEnableCheckBoxStateChanged(bool state)
{
    m_panel->setEnabled(state);
    refreshCheckBoxText();
    if (state) {
        Prompts::information(this, QCoreApplication::applicationName(),
                             ReferenceMonitorSetting::applicationNoteText());
    }
    emit changeDependenceSettings();
    emit changeDependenceAreaSettings();
    emit referenceCheckBoxStateChanged(state);
}

void ReferenceCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool wasBlocked = m_checkBox->blockSignals(true);
    m_checkBox->setChecked(reference->enabled());
    m_panel->setEnabled(reference->enabled());
    m_panel->setTolerance(reference->tolerance());
    m_panel->setResponseTime(reference->responseTime());
    refreshCheckBoxText();
    m_checkBox->blockSignals(wasBlocked);
}

void ReferenceCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    reference->setEnabled(m_checkBox->isChecked());
    reference->setTolerance(m_panel->tolerance());
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(m_panel->responseTime()));
    settings->setReferenceMonitorSetting(reference);
}

void ReferenceCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_panel->applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("reference_monitor"), QJsonObject()));
}

void ReferenceCommonSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshCheckBoxText();
    ISensorSettingWidget::changeEvent(event);
}
