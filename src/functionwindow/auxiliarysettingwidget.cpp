/*
 * Hosts the auxiliary output form as a tab page and fits each output's choices to the interlock
 * and muting functions of the loaded configuration. applyDefinition() keeps two catalogue flags,
 * and loadSettings() combines them with the enabled functions and the wired inputs, so the
 * definition has to be applied before a load or both flags still have their false defaults. A load
 * then runs in a set order: note the old state, update the choices, load the fields, compare.
 */
#include "auxiliarysettingwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {
// Per output: whether its function is on, and, when the catalogue lets the function take a
// hardware input, whether that input is wired.
bool auxiliaryOutputFlag(bool anyEnabled, bool functionEnabled, bool checkHardware,
                         const QList<bool> &hardwareInputs, int output)
{
    if (!anyEnabled || !functionEnabled)
        return false;
    // Without a hardware check the enabled function is enough. With it, a list too short for the
    // output counts as not wired: inputs {true} and output 1 give false.
    return !checkHardware || hardwareInputs.value(output, false);
}

template<class Function> bool anyFunctionEnabled(const QList<Function *> &functions)
{
    // An empty list gives false. The pointers are used unchecked, so the list must not hold null.
    for (const Function *function : functions) {
        if (function->enabled())
            return true;
    }
    return false;
}
} // namespace

AuxiliarySettingWidget::AuxiliarySettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_form(new AuxiliaryOutputForm(AuxiliaryOutputForm::SettingWindowHost, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addStretch();
    // Members are built before this body runs, so m_fields is ready here although it is declared
    // after m_form.
    m_form->addFields(m_fields);
    m_form->handOnChanges(this, &AuxiliarySettingWidget::auxOutput1Changed,
                          &AuxiliarySettingWidget::auxOutput2Changed);
    // Each change of a function moves the pins it drives, after the change is announced.
    for (auto changed :
         { &AuxiliaryOutputForm::auxOutput1Changed, &AuxiliaryOutputForm::auxOutput2Changed })
        connect(m_form, changed, this, &AuxiliarySettingWidget::updatePinAssign);
}

void AuxiliarySettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_form->applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject()), false);
    m_interlockHardwareInputVisible = jsonBoolValue(
        jsonObjectValue(settingEditionModel, QStringLiteral("interlock"), QJsonObject()),
        QStringLiteral("isHardwareInputVisible"), false);
    // Just the use of muting inputs matters later, so the count shrinks to a flag: 2 gives true, 0
    // or a missing entry gives false.
    m_mutingSignalInputsUsed
        = jsonIntValue(
              jsonObjectValue(settingEditionModel, QStringLiteral("muting"), QJsonObject()),
              QStringLiteral("signal_input_use_count"), 0)
        > 0;
}

int AuxiliarySettingWidget::auxOutput(int output) const
{
    // Outputs count from zero here, while the signals and slots count from one: setAuxOutput1()
    // writes output 0.
    return m_form->value(output);
}

int AuxiliarySettingWidget::itemCount(int output) const
{
    return m_form->itemCount(output);
}

// An output whose interlock or muting function is on offers the variant with its reset request
// or muting output; a load that so changes a list or a value asks the window to mark the change.
void AuxiliarySettingWidget::loadSettings(const PageField::Settings &settings)
{
    enum { OutputCount = AuxiliaryOutputForm::OutputCount };
    int countsBefore[OutputCount];
    int valuesBefore[OutputCount];
    // Taken before updateChoices(), because both that call and the field load below can change
    // what an output shows.
    for (int output = 0; output < OutputCount; ++output) {
        countsBefore[output] = itemCount(output);
        valuesBefore[output] = auxOutput(output);
    }
    const QList<InterlockSetting *> interlocks = settings.interlockSettings();
    const QList<MutingSetting *> mutings = settings.mutingSettings();
    const bool anyInterlock = anyFunctionEnabled(interlocks);
    const bool anyMuting = anyFunctionEnabled(mutings);
    const SensingSetting *sensing = settings.sensingSetting();
    for (int output = 0; output < OutputCount; ++output) {
        // The size test comes first because at() needs a valid index; an output without a function
        // of its own counts as off.
        const bool interlockOn = output < interlocks.size() && interlocks.at(output)->enabled();
        const bool mutingOn = output < mutings.size() && mutings.at(output)->enabled();
        m_form->updateChoices(
            output,
            AuxiliaryOutputForm::variant(
                auxiliaryOutputFlag(anyInterlock, interlockOn, m_interlockHardwareInputVisible,
                                    sensing->interlockHardwareInputUsed(), output),
                auxiliaryOutputFlag(anyMuting, mutingOn, m_mutingSignalInputsUsed,
                                    sensing->mutingHardwareInputUsed(), output)),
            false);
    }
    // The stored values are loaded after the choices are updated, so they meet the lists that
    // belong to this configuration.
    FieldPage::loadSettings(settings);
    for (int output = 0; output < OutputCount; ++output) {
        // Compares with what the page showed before, not with the stored settings. One difference
        // is enough, so the signal goes out at most once per load.
        if (itemCount(output) != countsBefore[output]
            || auxOutput(output) != valuesBefore[output]) {
            emit forceChangeSettings();
            break;
        }
    }
}

void AuxiliarySettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void AuxiliarySettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}

// The group follows the language by itself.
void AuxiliarySettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged(currentLanguageCode());
    ISensorSettingWidget::changeEvent(event);
}
