/*
 * Shows one row per auxiliary output and fills it from the catalogue's definitions.
 * applyDefinition() stores a definition for each output and hands over to updateChoices(), which
 * builds the editor on first need, refills its choices for the requested variant and puts the
 * previous value back. An editor's change leaves the form as the signal of its output. Definitions
 * have to come before values, because setValue() has no effect on an output that has no editor
 * yet.
 */
#include "auxiliaryoutputform.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "catalogue/localizedjsonstring.h"
#include "formchild.h"
#include "pagefieldtable.h"
#include "settings/safetysensorsettings.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Only the setting window's row makes updateChoices() pass the current language to an editor after
// each refill.
const AuxiliaryOutputForm::Host AuxiliaryOutputForm::FunctionPageHost = { false };
const AuxiliaryOutputForm::Host AuxiliaryOutputForm::SettingWindowHost = { true };

namespace {
// Indexed by output number like the captions below, so the order of the entries must match
// m_outputs.
const char *const auxiliaryOutputKeys[AuxiliaryOutputForm::OutputCount]
    = { "auxiliary_output1", "auxiliary_output2" };

// The texts keep the function page's translation context: both hosts show them alike. They are
// marked where they stand, so that lupdate finds them.
const char *const auxiliaryOutputTitle
    = QT_TRANSLATE_NOOP("SensingSettingWidget", "Auxiliary Outputs");
const char *const auxiliaryOutputCaptions[AuxiliaryOutputForm::OutputCount]
    = { QT_TRANSLATE_NOOP("SensingSettingWidget", "Auxiliary Output1"),
        QT_TRANSLATE_NOOP("SensingSettingWidget", "Auxiliary Output2") };

QString auxiliaryOutputText(const char *source)
{
    return QCoreApplication::translate("SensingSettingWidget", source);
}
} // namespace

AuxiliaryOutputForm::AuxiliaryOutputForm(const Host &host, QWidget *parent)
    : QGroupBox(parent), m_host(host)
{
    setObjectName(QStringLiteral("auxOutputGroupBox"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The bold font is meant for the group's title alone; the rows would inherit it from the
    // group, so each gets the normal weight explicitly.
    QFont normal = bold;
    normal.setBold(false);
    auto *groupLayout = new QVBoxLayout(this);
    static const char *const rowNames[OutputCount] = { "auxOutput1Widget", "auxOutput2Widget" };
    static const char *const labelNames[OutputCount] = { "auxOutput1Label", "auxOutput2Label" };
    for (int output = 0; output < OutputCount; ++output) {
        Output &aux = m_outputs[output];
        aux.row = formChild<QWidget>(rowNames[output], this);
        aux.row->setFont(normal);
        auto *rowLayout = new QHBoxLayout(aux.row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        aux.label = formChild<QLabel>(labelNames[output], aux.row);
        rowLayout->addWidget(aux.label);
        groupLayout->addWidget(aux.row);
    }
    // No editor exists yet, so this first call gives both rows their fixed captions.
    retranslate();
}

AuxiliaryOutputForm::Variant AuxiliaryOutputForm::variant(bool resetRequest, bool mutingOutput)
{
    // With both flags set the result is ResetRequestVariant (1); the muting flag counts only
    // without a reset request.
    return resetRequest ? ResetRequestVariant : (mutingOutput ? MutingOutputVariant : PlainVariant);
}

// A row without an editor shows its own caption; a built one the title of its definition.
void AuxiliaryOutputForm::retranslate()
{
    setTitle(auxiliaryOutputText(auxiliaryOutputTitle));
    for (int output = 0; output < OutputCount; ++output) {
        const Output &aux = m_outputs[output];
        // The editor is a guarded pointer: should it be destroyed, the row falls back to its
        // caption here, and the next updateChoices() with a definition builds a new one.
        aux.label->setText(aux.editor ? localizedJsonString(
                               aux.titleDefinition, QStringLiteral("title"), currentLanguageCode())
                                      : auxiliaryOutputText(auxiliaryOutputCaptions[output]));
    }
}

void AuxiliaryOutputForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    // The table gets the address of the guarded pointer rather than the editor, which may not be
    // built yet. The form must therefore outlive the table's use of these entries.
    table.add(
        { QStringLiteral("auxOutput1"), nullptr,
          setting(&S::sensingSetting, &SensingSetting::auxOutput1, &SensingSetting::setAuxOutput1),
          manager(&m_outputs[0].editor, 0) });
    table.add(
        { QStringLiteral("auxOutput2"), nullptr,
          setting(&S::sensingSetting, &SensingSetting::auxOutput2, &SensingSetting::setAuxOutput2),
          manager(&m_outputs[1].editor, 0) });
}

void AuxiliaryOutputForm::applyDefinition(const QJsonObject &sensing, bool blockSignals)
{
    for (int output = 0; output < OutputCount; ++output) {
        m_outputs[output].definition
            = jsonObjectValue(sensing, QLatin1String(auxiliaryOutputKeys[output]), QJsonObject());
        // Visibility of the group depends on both definitions, and during the first pass the
        // second output still has its old one. The last pass sees both new definitions and settles
        // it.
        updateChoices(output, PlainVariant, blockSignals);
    }
}

void AuxiliaryOutputForm::buildEditor(int output)
{
    Output &aux = m_outputs[output];
    const QString type = aux.definition.value(QStringLiteral("widget_type")).toString();
    aux.editor = createWidgetManager(type.toLower(), this, nullptr);
    // The row stays visible with its caption. As the editor remains null, every later
    // updateChoices() with a definition tries again and repeats the warning.
    if (!aux.editor) {
        qWarning("Setting definition \"%s\": unknown widget type \"%s\"; the row has no editor.",
                 auxiliaryOutputKeys[output], qPrintable(type));
        return;
    }
    aux.row->layout()->addWidget(aux.editor->widget());
    // A copy, because a later applyDefinition() replaces the definition while the editor, and with
    // it the row's title, stays.
    aux.titleDefinition = aux.definition;
    aux.label->setText(
        localizedJsonString(aux.titleDefinition, QStringLiteral("title"), currentLanguageCode()));
    // The connection is made once per editor and survives refills; the output number is captured
    // by value, so the lambda does not depend on the caller's variable.
    connect(aux.editor, &WidgetManager::localValueChanged, this,
            [this, output](const QVariant &value) {
                if (output == 0)
                    emit auxOutput1Changed(value.toInt());
                else
                    emit auxOutput2Changed(value.toInt());
            });
}

void AuxiliaryOutputForm::updateChoices(int output, Variant variant, bool blockSignals)
{
    Output &aux = m_outputs[output];
    const bool defined = !aux.definition.isEmpty();
    if (!aux.editor && defined)
        buildEditor(output);
    aux.row->setVisible(defined);
    // The group shows while either output is defined, so a model with output 1 alone can edit it.
    setVisible(isDefined(0) || isDefined(1));
    if (!defined || !aux.editor)
        return;

    // A null pointer makes the blocker do nothing. When blocking, it lasts to the end of the
    // function, so neither the refill nor the restored value is announced by the editor.
    const QSignalBlocker blocker(blockSignals ? aux.editor.data() : nullptr);
    const QVariant kept = aux.editor->localValue();
    // The value is read before the refill, which replaces the choices, and is named as preferred
    // beforehand so that the editor knows it while filling. It is set again afterwards.
    if (kept.isValid())
        aux.editor->setPreferredValue(kept);
    aux.editor->initializeFromModelById(aux.definition, variant);
    // An editor that had no value takes the list's default rather than its first entry.
    if (kept.isValid())
        aux.editor->setLocalValue(kept);
    if (m_host.languageWithChoices)
        aux.editor->setLanguage(currentLanguageCode());
}

bool AuxiliaryOutputForm::setOutputsEnabled(bool enabled)
{
    // Disabling is one-way for the value: an output at 3 goes to 0 and the result is true, while
    // enabling again leaves it at 0 and returns false. The value is reset through setLocalValue()
    // without blocking signals.
    bool reset = false;
    for (Output &aux : m_outputs) {
        if (!enabled && aux.editor && aux.editor->localValue().toInt() != 0) {
            aux.editor->setLocalValue(0);
            reset = true;
        }
        aux.row->setEnabled(enabled);
    }
    return reset;
}

bool AuxiliaryOutputForm::isDefined(int output) const
{
    return !m_outputs[output].definition.isEmpty();
}

int AuxiliaryOutputForm::value(int output) const
{
    WidgetManager *editor = m_outputs[output].editor;
    return editor ? editor->localValue().toInt() : 0;
}

QString AuxiliaryOutputForm::valueText(int output) const
{
    WidgetManager *editor = m_outputs[output].editor;
    return editor ? editor->localValueText() : QString();
}

int AuxiliaryOutputForm::itemCount(int output) const
{
    WidgetManager *editor = m_outputs[output].editor;
    return editor ? editor->itemCount() : 0;
}

void AuxiliaryOutputForm::setValue(int output, int value)
{
    if (m_outputs[output].editor)
        m_outputs[output].editor->setLocalValue(value);
}

void AuxiliaryOutputForm::setLanguage(const QString &language)
{
    for (Output &aux : m_outputs) {
        // A row without an editor has no title definition, so it keeps the caption set by
        // retranslate().
        if (!aux.editor)
            continue;
        aux.label->setText(
            localizedJsonString(aux.titleDefinition, QStringLiteral("title"), language));
        aux.editor->setLanguage(language);
    }
}

void AuxiliaryOutputForm::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This renews the group title and the captions of rows without an editor, which setLanguage()
    // leaves alone; the second call is needed to bring the new language to the editors.
    retranslate();
    setLanguage(currentLanguageCode());
}
