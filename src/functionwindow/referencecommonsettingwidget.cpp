/*
 * Puts an enable check box above the reference monitor panel and keeps the panel's enabled state
 * and the box's caption in step with it. A change by hand goes through
 * referenceEnableCheckBoxStateChanged(), which also shows a note and signals dependent settings. A
 * loaded value goes through showEnabled() instead, which does neither. The box and the panel's
 * fields share one table for loading and saving.
 */
#include "referencecommonsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "platform/prompts.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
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
    // A finished tolerance edit affects only the area-dependent settings, so the general
    // dependence signal is not sent.
    connect(m_panel, &ReferenceMonitorSettingWidget::actualToleranceChangedFinished, this,
            &ISensorSettingWidget::changeDependenceAreaSettings);

    using S = PageField::Settings;
    // The enable box writes its value back through showEnabled() rather than setChecked(), so the
    // panel and the caption follow a loaded value.
    m_fields.add(
        { m_checkBox->objectName(),
          m_checkBox,
          PageFields::setting(&S::referenceMonitorSetting, &ReferenceMonitorSetting::enabled,
                              &ReferenceMonitorSetting::setEnabled),
          { [this] { return QVariant(m_checkBox->isChecked()); },
            [this](const QVariant &value) { showEnabled(value.toBool()); } } });
    m_panel->addFields(m_fields);
}

void ReferenceCommonSettingWidget::showEnabled(bool enabled)
{
    // With the signals blocked, the stateChanged handler does not run, so the panel and the
    // caption must be updated here. The box is set first because the caption reads its state.
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(enabled);
    m_panel->setEnabled(enabled);
    refreshCheckBoxText();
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
    // The note belongs to switching on only; switching off goes straight to the signals.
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
    loadSettings(*settings);
}

void ReferenceCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
    settings->setReferenceMonitorSetting(settings->referenceMonitorSetting());
}

void ReferenceCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_panel->applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("reference_monitor"), QJsonObject()));
}

void ReferenceCommonSettingWidget::changeEvent(QEvent *event)
{
    // The caption is put together in code, so it has to be built again when the language changes.
    if (event->type() == QEvent::LanguageChange)
        refreshCheckBoxText();
    ISensorSettingWidget::changeEvent(event);
}
