/*
 * Runs a master check box over a set of protection tabs and moves their values between the widgets
 * and the sensor settings. applyDefinition takes the number of tabs from the catalogue and
 * setProtectionCount decides which of them are usable; load and save then walk the same map of
 * widgets, so both counts must be set before them. Changes to the master box or to a protection
 * pass through slots that keep a protection ticked while the function is on, and that announce
 * changed dependences and pin assignment.
 */
#include "interlockcommonsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "interlocksettingoncewidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

InterlockCommonSettingWidget::InterlockCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    setObjectName(QStringLiteral("InterlockCommonSettingWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("interlockCheckBox"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("interlockTabWidget"));
    layout->addWidget(m_checkBox);
    layout->addWidget(m_tabWidget, 1);
    m_tabWidget->setEnabled(false);
    refreshCheckBoxText();
    emit changeDependenceSettings();
    emit updatePinAssign();
    // Connected after the initial texts and states are set. Only a fully checked state counts as
    // on.
    connect(m_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { interlockEnableCheckBoxStateChanged(state == Qt::Checked); });
}

void InterlockCommonSettingWidget::refreshCheckBoxText()
{
    m_checkBox->setText(
        QStringLiteral("%1 %2").arg(tr("Interlock"), enableStateText(m_checkBox->isChecked())));
}

// Both limits apply: with 10 protections counted, indexes 8 and 9 are still unusable because the
// configuration has 8 entries.
bool InterlockCommonSettingWidget::isUsable(int index) const
{
    return index < m_protectionCount && index < ConfigurationEntries;
}

void InterlockCommonSettingWidget::interlockEnableCheckBoxStateChanged(bool state)
{
    m_tabWidget->setEnabled(state);
    // A disabled box means load has blocked the interlock, so the protections keep their ticks.
    // Otherwise switching off ticks them as well as switching on, so the next start begins with
    // each usable protection on.
    if (m_checkBox->isEnabled()) {
        for (InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
            if (widget->index() < m_protectionCount)
                widget->setInterlockChecked(true);
        }
    }
    refreshCheckBoxText();
    emit changeDependenceSettings();
    emit updatePinAssign();
}

// Runs after the protection with index "changed" was toggled. If that left none on, the first
// other protection is ticked: with two protections, unticking 0 ticks 1, and unticking 1 ticks 0.
void InterlockCommonSettingWidget::keepOneProtectionChecked(int changed)
{
    if (!m_checkBox->isChecked())
        return;
    for (const InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        // The enabled test is needed because a group that is not checkable reports itself as
        // ticked, even on a tab beyond the protection count.
        if (widget->isEnabled() && widget->isInterlockChecked())
            return;
    }
    for (InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        if (widget->index() != changed) {
            widget->setInterlockChecked(true);
            return;
        }
    }
}

// Brings the widgets in line with m_functionCount and adds the tabs afresh. Widgets that stay keep
// their values, since only the tabs are thrown away.
void InterlockCommonSettingWidget::rebuildTabs()
{
    const int current = m_tabWidget->currentIndex();
    // QTabWidget::clear removes the pages without deleting them; m_protections still holds them.
    m_tabWidget->clear();
    // The keys run from 0 without gaps, so the map's size is the next free index. Going from 2 to
    // 4 creates 2 and 3.
    for (int index = m_protections.size(); index < m_functionCount; ++index) {
        auto *widget = new InterlockSettingOnceWidget(index, this);
        connect(widget, &InterlockSettingOnceWidget::interlockEnabled, this, [this, index] {
            keepOneProtectionChecked(index);
            emit changeDependenceSettings();
            emit updatePinAssign();
        });
        connect(widget, &InterlockSettingOnceWidget::hardwareInputChanged, this,
                &ISensorSettingWidget::changeDependenceSettings);
        m_protections.insert(index, widget);
    }
    // Surplus widgets go from the highest key down, which keeps the keys free of gaps. The empty
    // test must come first because lastKey needs an entry.
    while (!m_protections.isEmpty() && m_protections.lastKey() >= m_functionCount)
        delete m_protections.take(m_protections.lastKey());
    for (InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        const int tab = m_tabWidget->addTab(
            widget, QStringLiteral("%1 %2").arg(tr("Protection")).arg(widget->index() + 1));
        m_tabWidget->setTabEnabled(tab, isUsable(widget->index()));
    }
    // The former tab may be gone or disabled by now, and current is -1 if there was none; the
    // first tab is chosen then.
    m_tabWidget->setCurrentIndex(current >= 0 && m_tabWidget->isTabEnabled(current) ? current : 0);
}

// Protections that were already counted keep their tick, new ones start ticked and dropped ones
// are cleared. Going from 2 to 4 ticks 2 and 3.
void InterlockCommonSettingWidget::setProtectionCount(const int &count)
{
    const int previous = m_protectionCount;
    m_protectionCount = count;
    for (InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        const int index = widget->index();
        // Must precede the ticking below, because setInterlockChecked does nothing on a group that
        // is not checkable.
        widget->setInterlockCheckable(count > 1);
        if (index >= count)
            widget->setInterlockChecked(false);
        else if (index >= previous)
            widget->setInterlockChecked(true);
    }
    rebuildTabs();
}

void InterlockCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_checkBox->setChecked(false);
    // Set directly as well, since the check box sends stateChanged only when its state really
    // changes.
    m_tabWidget->setEnabled(false);
    const QJsonObject interlock
        = jsonObjectValue(settingEditionModel, QStringLiteral("interlock"), QJsonObject());
    const QJsonObject encoder
        = jsonObjectValue(settingEditionModel, QStringLiteral("encoder_input"), QJsonObject());
    m_functionCount = jsonIntValue(interlock, QStringLiteral("start_restart_use_count"), 0);
    m_inputCombination = encoder.contains(QStringLiteral("input_combination"));
    // The widgets must exist before the definition can be handed to each of them.
    rebuildTabs();
    for (InterlockSettingOnceWidget *widget : qAsConst(m_protections))
        widget->applyDefinition(interlock);
}

void InterlockCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    bool anyEnabled = false;
    for (const InterlockSetting *interlock : settings->interlockSettings())
        anyEnabled = anyEnabled || interlock->enabled();
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    const bool encoders34 = encoder->enabled() && encoder->encoder34Use();
    const bool hardwareAllowed = !(encoders34 && encoder->hardwareInputUsed());
    // The reset terminals matter only when the catalogue's encoder input has an input_combination
    // entry.
    const bool resetConflict = encoders34 && m_inputCombination
        && (encoder->encoder3Tarminal() == EncoderInputSetting::USE_INPUT_RESET
            || encoder->encoder4Tarminal() == EncoderInputSetting::USE_INPUT_RESET);
    bool mutingOn = false;
    for (const MutingSetting *muting : settings->mutingSettings())
        mutingOn = mutingOn || muting->enabled();

    // Muting, or encoders 3/4 on the reset input, leave no input for the interlock: the user
    // may not switch it on then. An interlock the configuration holds on is shown on all the
    // same, so that what the page shows is what the sensor holds and what a write sends.
    const bool blocked = (resetConflict || mutingOn) && !anyEnabled;
    // Must come before setChecked, whose slot reads the enabled state to decide whether to tick
    // the protections. The ticks it sets are then replaced by each widget's load.
    m_checkBox->setEnabled(!blocked);
    m_checkBox->setChecked(!blocked && anyEnabled);
    for (InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        if (widget->index() >= ConfigurationEntries)
            break;
        widget->load(settings);
        if (!m_checkBox->isEnabled())
            widget->setInterlockChecked(false);
        // Comes after the widget's load, so that a hardware input tick just loaded is cleared
        // again when encoders 3 and 4 use the hardware input.
        widget->setHwInputCheckEnable(hardwareAllowed);
    }
}

void InterlockCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    const bool on = m_checkBox->isChecked();
    SensingSetting *sensing = settings->sensingSetting();
    QList<bool> hardwareInputs = sensing->interlockHardwareInputUsed();
    for (const InterlockSettingOnceWidget *widget : qAsConst(m_protections)) {
        const int index = widget->index();
        InterlockSetting *interlock = settings->interlockSetting(index);
        if (!interlock)
            break; // past the configuration's entries
        // The index test is needed because an uncheckable group counts as ticked. With the
        // protection count still at 0, each entry is saved as off.
        const bool enabled = index < m_protectionCount && on && widget->isInterlockChecked();
        interlock->setEnabled(enabled);
        interlock->setStartRestartMode(InterlockSetting::SRMode(widget->startRestartMode()));
        interlock->setDelay(widget->delayIndex());
        if (index < 2) {
            // The stored list may be shorter than two entries; it is padded with false so that the
            // index below exists.
            while (hardwareInputs.size() <= index)
                hardwareInputs << false;
            hardwareInputs[index] = enabled && widget->isHardwareInputChecked();
        }
    }
    sensing->setInterlockHardwareInputUsed(hardwareInputs);
    settings->setSensingSetting(sensing);
    settings->setInterlockSettings(settings->interlockSettings());
}

void InterlockCommonSettingWidget::changeEvent(QEvent *event)
{
    // Tab titles are set only when tabs are added, so a new language needs a rebuild.
    if (event->type() == QEvent::LanguageChange) {
        refreshCheckBoxText();
        rebuildTabs();
    }
    ISensorSettingWidget::changeEvent(event);
}
