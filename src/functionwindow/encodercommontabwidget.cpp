/*
 * Switches the encoder function on and off and holds its two sub-tabs, which load and save the
 * details. A change of the check box enables or greys the tabs, refreshes the box's caption and
 * announces that dependent settings and the pin assignment may differ. Calls from above, such as
 * the definition, load and save, are passed down to the sub-tabs in turn, while their change
 * signals are passed up as this widget's own. A load ends by giving the pattern tab the speed
 * limits held by the input tab's ZEB panel.
 */
#include "encodercommontabwidget.h"

#include "encodercommonsettingwidget.h"
#include "encodercommonzebsettingwidget.h"
#include "encoderpatternsettingwidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QJsonObject>
#include <QTabWidget>
#include <QVBoxLayout>

EncoderCommonTabWidget::EncoderCommonTabWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_inputTab(new EncoderCommonSettingWidget(this)),
      m_patternTab(new EncoderPatternSettingWidget(this))
{
    setObjectName(QStringLiteral("EncoderCommonTabWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_encoderCheckBox = new QCheckBox(this);
    m_encoderCheckBox->setObjectName(QStringLiteral("encoderCheckBox"));
    layout->addWidget(m_encoderCheckBox);
    m_encoderTabWidget = new QTabWidget(this);
    m_encoderTabWidget->setObjectName(QStringLiteral("encoderTabWidget"));
    layout->addWidget(m_encoderTabWidget, 1);

    m_encoderTabWidget->clear();
    // The tabs start greyed to match the unchecked box; the slot that keeps the two in step runs
    // only when the box changes state.
    m_encoderTabWidget->setEnabled(false);
    m_encoderTabWidget->addTab(m_inputTab, QString());
    m_encoderTabWidget->addTab(m_patternTab, QString());
    m_encoderTabWidget->setEnabled(false);
    retranslateUi();
    emit changeDependenceSettings();
    emit updatePinAssign();

    // This order is also the order of loading and saving: inputs first, patterns second.
    m_subTabs = { m_inputTab, m_patternTab };
    connect(m_encoderCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { encoderEnableCheckBoxStateChanged(state != Qt::Unchecked); });
    for (ISensorSettingWidget *tab : qAsConst(m_subTabs)) {
        connect(tab, &ISensorSettingWidget::updatePinAssign, this,
                &ISensorSettingWidget::updatePinAssign);
        connect(tab, &ISensorSettingWidget::changeDependenceSettings, this,
                &ISensorSettingWidget::changeDependenceSettings);
        connect(tab, &ISensorSettingWidget::changeDependenceAreaSettings, this,
                &ISensorSettingWidget::changeDependenceAreaSettings);
        // Closing travels the other way from the three signals above, from this page down to the
        // tabs.
        connect(this, &ISensorSettingWidget::windowCloseSignal, tab,
                &ISensorSettingWidget::windowCloseEvent);
    }
}

void EncoderCommonTabWidget::retranslateUi()
{
    m_encoderCheckBox->setText(QStringLiteral("%1 %2").arg(
        tr("Encoder"), enableStateText(m_encoderCheckBox->isChecked())));
    m_encoderTabWidget->setTabText(0, tr("Encoder input"));
    m_encoderTabWidget->setTabText(1, tr("Pattern selection"));
}

void EncoderCommonTabWidget::changeEvent(QEvent *event)
{
    ISensorSettingWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// The caption is built from the box itself, not from the argument, so both agree when the call
// comes from the box's own signal.
void EncoderCommonTabWidget::encoderEnableCheckBoxStateChanged(bool state)
{
    m_encoderTabWidget->setEnabled(state);
    retranslateUi();
    emit changeDependenceSettings();
    emit updatePinAssign();
}

void EncoderCommonTabWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    for (ISensorSettingWidget *tab : qAsConst(m_subTabs))
        tab->setFirmwareProfile(profile);
}

void EncoderCommonTabWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    // A missing or non-object entry yields an empty object, and the pattern tab then uses its
    // fallback values.
    const QJsonObject encoderInput
        = settingEditionModel.value(QStringLiteral("encoder_input")).toObject();
    for (ISensorSettingWidget *tab : qAsConst(m_subTabs))
        tab->applyDefinition(encoderInput);
}

void EncoderCommonTabWidget::setAreaComments(const QStringList &comments)
{
    m_patternTab->setAreaComments(comments);
}

void EncoderCommonTabWidget::load(SafetyData::SafetySensorSettings *settings)
{
    bool muting = false;
    for (const MutingSetting *setting : settings->mutingSettings())
        muting = muting || setting->enabled();
    if (muting) {
        // One enabled muting setting is enough to lock the box and uncheck it, whatever the
        // encoder setting says. A later save then stores the encoder function as disabled.
        m_encoderCheckBox->setEnabled(false);
        m_encoderCheckBox->setChecked(false);
    } else {
        m_encoderCheckBox->setEnabled(true);
        m_encoderCheckBox->setChecked(settings->encoderInputSetting()->enabled());
    }
    for (ISensorSettingWidget *tab : qAsConst(m_subTabs))
        tab->load(settings);
    // Has to follow the loop, because selecting patterns with the new limits needs the loaded
    // patterns in place.
    m_patternTab->setSpeedLimits(m_inputTab->zebPanel()->encoder12SpeedLimit(),
                                 m_inputTab->zebPanel()->encoder34SpeedLimit());
}

void EncoderCommonTabWidget::save(SafetyData::SafetySensorSettings *settings)
{
    EncoderInputSetting *input = settings->encoderInputSetting();
    input->setEnabled(m_encoderCheckBox->isChecked());
    settings->setEncoderInputSetting(input);
    for (ISensorSettingWidget *tab : qAsConst(m_subTabs))
        tab->save(settings);
}
