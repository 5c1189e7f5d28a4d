/*
 * Puts one check box for the whole function above a tab per protection and transfers their values
 * to and from the sensor settings. The catalogue gives the number of tabs and the fields'
 * definitions, the protection count limits which tabs are usable, and both are needed before load
 * and save. A map from index to widget ties the steps together, because the tab widgets are
 * created without their index. Slots keep one function on while muting is on and announce changes
 * in dependences, areas and pin assignment.
 */
#include "mutingcommonsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "functionpages/mutingsettingoncewidget.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

MutingCommonSettingWidget::MutingCommonSettingWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    setObjectName(QStringLiteral("MutingCommonSettingWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(QStringLiteral("CheckBox"), this);
    m_checkBox->setObjectName(QStringLiteral("mutingCheckBox"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("mutingTabWidget"));
    layout->addWidget(m_checkBox);
    layout->addWidget(m_tabWidget, 1);
    m_tabWidget->setEnabled(false);
    refreshCheckBoxText();
    emit changeDependenceSettings();
    emit changeDependenceAreaSettings();
    emit updatePinAssign();
    // Connected once the box has its first text, so the slot sees later changes only. A partly
    // checked state would count as off.
    connect(m_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { mutingEnableCheckBoxStateChanged(state == Qt::Checked); });
}

void MutingCommonSettingWidget::refreshCheckBoxText()
{
    m_checkBox->setText(
        QStringLiteral("%1 %2").arg(tr("Muting"), enableStateText(m_checkBox->isChecked())));
}

// A tab needs both a protection and a configuration entry behind it; the smaller of the two limits
// decides.
bool MutingCommonSettingWidget::isUsable(int index) const
{
    return index < m_protectionCount && index < ConfigurationEntries;
}

// Runs for changes made by load and applyDefinition too, not just for clicks.
void MutingCommonSettingWidget::mutingEnableCheckBoxStateChanged(bool state)
{
    m_tabWidget->setEnabled(state);
    refreshCheckBoxText();
    // load disables the box when other functions take the inputs, and the ticks are then left
    // alone. Otherwise they are set in both directions, so muting switched off and on again starts
    // with each usable function on.
    if (m_checkBox->isEnabled()) {
        for (MutingSettingOnceWidget *widget : qAsConst(m_functions)) {
            // The widget does not know its index, so it is looked up in the map by value.
            if (m_functions.key(widget) < m_protectionCount)
                widget->setChecked(true);
        }
    }
    emit changeDependenceSettings();
    emit changeDependenceAreaSettings();
    emit updatePinAssign();
}

// Called when function "changed" was toggled. If no usable function is left on, the first other
// one is ticked: with three functions, unticking 2 as the last one ticks 0. The signals are sent
// even while muting is off.
void MutingCommonSettingWidget::keepOneFunctionEnabled(int changed)
{
    if (m_checkBox->isChecked()) {
        bool anyOn = false;
        for (const MutingSettingOnceWidget *widget : qAsConst(m_functions))
            anyOn = anyOn || (widget->isEnabled() && widget->isChecked());
        if (!anyOn) {
            for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
                if (it.key() != changed) {
                    it.value()->setChecked(true);
                    break;
                }
            }
        }
    }
    emit changeDependenceAreaSettings();
    emit updatePinAssign();
}

// Creates or deletes widgets until there are m_functionCount of them, then adds the tabs again
// with titles in the current language.
void MutingCommonSettingWidget::rebuildPages()
{
    const int current = m_tabWidget->currentIndex();
    // Only takes the pages out of the tab widget; the widgets and their values live on in
    // m_functions.
    m_tabWidget->clear();
    for (int index = m_functions.size(); index < m_functionCount; ++index) {
        auto *widget = new MutingSettingOnceWidget(this);
        // The index is captured by value, since the signal's receiver has no other way to tell
        // which function changed.
        connect(widget, &MutingSettingOnceWidget::mutingEnabled, this,
                [this, index] { keepOneFunctionEnabled(index); });
        connect(widget, &MutingSettingOnceWidget::hardwareInputChanged, this,
                &ISensorSettingWidget::changeDependenceSettings);
        m_functions.insert(index, widget);
    }
    // Deleting from the highest key keeps the keys running from 0, which the creation loop relies
    // on when it takes the size as the next index.
    while (!m_functions.isEmpty() && m_functions.lastKey() >= m_functionCount)
        delete m_functions.take(m_functions.lastKey());
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        const int page = m_tabWidget->addTab(
            it.value(), QStringLiteral("%1 %2").arg(tr("Protection")).arg(it.key() + 1));
        m_tabWidget->setTabEnabled(page, isUsable(it.key()));
    }
    // Stays on the former tab when it still exists and is enabled, otherwise goes to the first.
    m_tabWidget->setCurrentIndex(current >= 0 && m_tabWidget->isTabEnabled(current) ? current : 0);
}

void MutingCommonSettingWidget::setProtectionCount(const int &count)
{
    const int previous = m_protectionCount;
    m_protectionCount = count;
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        MutingSettingOnceWidget *widget = it.value();
        // A single protection's function cannot be switched off: it counts as enabled.
        widget->setCheckable(count > 1);
        // Only functions whose side of the limit changes are switched: from 1 to 3, functions 1
        // and 2 are ticked; from 3 to 1, both are cleared.
        if (it.key() >= count)
            widget->setChecked(false);
        else if (it.key() >= previous)
            widget->setChecked(true);
    }
    // Renews the tabs' enabled states, which depend on the new count.
    rebuildPages();
}

void MutingCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_checkBox->setChecked(false);
    // Needed besides the line above, as an already unticked box sends no stateChanged.
    m_tabWidget->setEnabled(false);
    const QJsonObject muting
        = jsonObjectValue(settingEditionModel, QStringLiteral("muting"), QJsonObject());
    m_functionCount = jsonIntValue(muting, QStringLiteral("use_count"), 0);
    rebuildPages();
    const QJsonObject defaults
        = jsonObjectValue(muting, QStringLiteral("widget_default_settings"), QJsonObject());
    const int hardwareInputs = jsonIntValue(muting, QStringLiteral("signal_input_use_count"), 0);
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        // Catalogue keys count from 1, so function 0 reads "Muting1_setting". A function without
        // an object of its own gets the shared defaults in its place.
        const QJsonValue own = muting.value(QStringLiteral("Muting%1_setting").arg(it.key() + 1));
        it.value()->applyDefinition(it.key(), defaults, own.isObject() ? own.toObject() : defaults,
                                    it.key() < hardwareInputs);
    }
}

void MutingCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    bool mutingOn = false;
    for (const MutingSetting *muting : settings->mutingSettings())
        mutingOn = mutingOn || muting->enabled();
    bool interlockOn = false;
    for (const InterlockSetting *interlock : settings->interlockSettings())
        interlockOn = interlockOn || interlock->enabled();
    // Interlock and encoder input take the inputs muting would need, so the user may not
    // switch muting on beside them; muting the configuration holds on is shown on all the same.
    const bool blocked = (interlockOn || settings->encoderInputSetting()->enabled()) && !mutingOn;
    // Set before the tick, because the slot started by setChecked looks at the enabled state.
    m_checkBox->setEnabled(!blocked);
    // Switching on ticks the usable functions first; the loop below then applies the stored
    // states. With function 0 off and 1 on, 0 can be unticked because 1 is still on.
    m_checkBox->setChecked(mutingOn);
    const QList<bool> hardwareInputs = settings->sensingSetting()->mutingHardwareInputUsed();
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        const MutingSetting *muting = settings->mutingSetting(it.key());
        if (!muting)
            break; // past the configuration's entries
        MutingSettingOnceWidget *widget = it.value();
        widget->setChecked(muting->enabled());
        widget->setInputSequence(muting->inputSequence());
        widget->setInputInterval(muting->inputTimeDifference());
        widget->setMutingPeriod(muting->maximumMutingPeriod());
        widget->setOverridePeriod(muting->maximumOverridePeriod());
        if (!mutingOn)
            widget->setChecked(false);
        // Only the first two functions have a hardware input. A list that is too short reads as
        // false.
        if (it.key() < 2)
            widget->setHWInputCheck(hardwareInputs.value(it.key(), false));
    }
}

// Writes each function's timing and sequence values even when it is off, so they are kept for the
// next load.
void MutingCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    const bool on = m_checkBox->isChecked();
    SensingSetting *sensing = settings->sensingSetting();
    QList<bool> hardwareInputs = sensing->mutingHardwareInputUsed();
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        MutingSetting *muting = settings->mutingSetting(it.key());
        if (!muting)
            break;
        const MutingSettingOnceWidget *widget = it.value();
        // A function is saved as on only if the master box, the protection count and its own tick
        // agree. Before setProtectionCount has run the count is 0 and each is saved as off.
        const bool enabled = on && it.key() < m_protectionCount && widget->isChecked();
        muting->setEnabled(enabled);
        muting->setInputSequence(widget->inputSequence());
        muting->setInputTimeDifference(widget->inputInterval());
        muting->setMaximumMutingPeriod(widget->mutingPeriod());
        muting->setMaximumOverridePeriod(widget->overridePeriod());
        if (it.key() < 2) {
            // Pads a short list so that the assignment below stays within it: an empty list grows
            // to one entry for function 0 and to two for function 1.
            while (hardwareInputs.size() <= it.key())
                hardwareInputs << false;
            // A function that is off never claims the hardware input, whatever its tick says.
            hardwareInputs[it.key()] = enabled && widget->isHWInputChecked();
        }
    }
    sensing->setMutingHardwareInputUsed(hardwareInputs);
    settings->setSensingSetting(sensing);
    settings->setMutingSettings(settings->mutingSettings());
}

void MutingCommonSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        refreshCheckBoxText();
        // The tab titles hold translated text and are written only while the tabs are added.
        rebuildPages();
    }
    ISensorSettingWidget::changeEvent(event);
}
