/*
 * Edits one muting function as a checkable group of rows, whose editors are built from a JSON
 * definition with common defaults behind it. The constructor makes the rows with labels only;
 * applyDefinition() adds the editors on first use and later refills the choice lists while keeping
 * the chosen values. Editor changes go out as one signal per field, and unticking the group first
 * resets the fields to their defaults. The widget's own languageChanged() signal drives the
 * catalogue texts, so it has to follow whatever writes built-in or English text.
 */
#include "mutingsettingoncewidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Ties a choice field to its JSON key and to the object names of its row and label. The key also
// names the field in the warning about an unknown widget type.
struct MutingChoiceRow
{
    const char *key;
    const char *rowName;
    const char *labelName;
};

// Rows below the signal-input row, in the order of MutingSettingOnceWidget::ChoiceField.
const MutingChoiceRow mutingChoiceRows[] = {
    { "input_sequence", "InputSequenceWidget", "InputSequenceLabel" },
    { "time_interval_between_inputs", "TimeIntervalWidget", "TimeIntervalLabel" },
    { "maximum_muting_period", "MaximumMutingPeriodWidget", "MaximumMutingPeriodLabel" },
    { "maximum_override_period", "MaximumOverridePeriodWidget", "MaximumOverridePeriodLabel" },
};

// Hands back the label and, through the out pointer, the row's layout, to which the editor is
// added later. The row itself can be reached as the label's parent. The group needs its layout
// beforehand, and layout must not be null.
QLabel *addMutingRow(QWidget *group, const char *rowName, const char *labelName,
                     QHBoxLayout **layout)
{
    auto *row = new QWidget(group);
    row->setObjectName(QLatin1String(rowName));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(10);
    rowLayout->setContentsMargins(2, 2, 2, 2);
    auto *label = new QLabel(row);
    label->setObjectName(QLatin1String(labelName));
    // The group's bold font passes down to its children, so the label has to ask for normal weight
    // itself.
    QFont normal = label->font();
    normal.setWeight(QFont::Normal);
    label->setFont(normal);
    rowLayout->addWidget(label);
    group->layout()->addWidget(row);
    *layout = rowLayout;
    return label;
}

// The member under key when it is an object, else the defaults' member when that is one.
QJsonObject mutingFieldDefinition(const QJsonObject &definition, const QJsonObject &defaults,
                                  const QString &key)
{
    // The member is taken whole, not merged: an own definition holding only a title hides the
    // default's values too. With neither present the result is an empty object.
    if (definition.value(key).isObject())
        return definition.value(key).toObject();
    return defaults.value(key).toObject();
}

// The type name is lowercased before the lookup. On an unknown type it returns null after a
// warning, and as callers keep that null, their next call tries again.
WidgetManager *createMutingFieldManager(const QJsonObject &definition, const QString &key,
                                        QWidget *parent)
{
    const QString type = definition.value(QStringLiteral("widget_type")).toString().toLower();
    WidgetManager *manager = createWidgetManager(type, parent, nullptr);
    if (!manager)
        qWarning("Muting field \"%s\" names no known widget type \"%s\"; the row stays empty.",
                 qUtf8Printable(key), qUtf8Printable(type));
    return manager;
}
} // namespace

MutingSettingOnceWidget::MutingSettingOnceWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MutingSettingOnceWidget"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("mutingBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    outer->addWidget(body, 2);
    outer->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Item 1 is the spacer. With stretch 2 for the body and 1 for the spacer, spare width is
    // shared two to one.
    outer->setStretch(1, 1);

    m_group = new QGroupBox(body);
    m_group->setObjectName(QStringLiteral("groupMuting"));
    QFont bold = m_group->font();
    bold.setWeight(QFont::Bold);
    m_group->setFont(bold);
    m_group->setFlat(false);
    m_group->setCheckable(true);
    // Stands only until updateTitle() writes the real number and state.
    m_group->setTitle(QStringLiteral("Protection N - Muting Settings(Enabled)"));
    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->setSpacing(5);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    bodyLayout->addWidget(m_group);
    bodyLayout->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_signalLabel = addMutingRow(m_group, "SignalWidget", "SignalLabel", &m_signalLayout);
    // The whole signal row is hidden or shown through this pointer, label included.
    m_signalWidget = m_signalLabel->parentWidget();
    for (int field = 0; field < ChoiceCount; ++field) {
        const MutingChoiceRow &row = mutingChoiceRows[field];
        m_choiceLabels[field]
            = addMutingRow(m_group, row.rowName, row.labelName, &m_choiceLayouts[field]);
    }
    m_choiceLabels[InputSequence]->setFrameShadow(QFrame::Plain);
    // Has to wait until the loop has made the choice labels, since it writes to them unchecked.
    retranslate();
    connect(m_group, &QGroupBox::toggled, this, &MutingSettingOnceWidget::groupToggled);
}

// Restores the labels' built-in texts only. The group title depends on index and state and is left
// to updateTitle().
void MutingSettingOnceWidget::retranslate()
{
    m_signalLabel->setText(tr("Signal inputs"));
    m_choiceLabels[InputSequence]->setText(tr("Muting input Sequence"));
    m_choiceLabels[TimeInterval]->setText(tr("Time interval between inputs"));
    m_choiceLabels[MutingPeriod]->setText(tr("Maximum muting period"));
    m_choiceLabels[OverridePeriod]->setText(tr("Maximum override period"));
}

// The index counts from 0 and the title from 1, so index 1 reads "Protection2" in the untranslated
// text. Call it after a change of index, state or language.
void MutingSettingOnceWidget::updateTitle()
{
    const bool enabled = isChecked();
    const QString protection = QStringLiteral("%1%2").arg(tr("Protection")).arg(m_index + 1);
    const QString state = QStringLiteral("%1 %2").arg(
        tr("Muting settings"), enabled ? tr(" (Enabled)") : tr(" (Disabled)"));
    m_group->setTitle(QStringLiteral("%1 - %2").arg(protection, state));
}

// A group that cannot be unticked counts as switched on.
bool MutingSettingOnceWidget::isChecked() const
{
    return m_group->isCheckable() ? m_group->isChecked() : true;
}

// Gives 0 while the field has no editor, so 0 alone does not tell a choice from a missing field.
int MutingSettingOnceWidget::choiceValue(ChoiceField field) const
{
    return m_choiceManagers[field] ? m_choiceManagers[field]->localValue().toInt() : 0;
}

// Does nothing for a field without an editor; the value is not remembered for when one is built.
void MutingSettingOnceWidget::setChoiceValue(ChoiceField field, int value)
{
    if (m_choiceManagers[field])
        m_choiceManagers[field]->setLocalValue(value);
}

int MutingSettingOnceWidget::inputSequence() const
{
    return choiceValue(InputSequence);
}

int MutingSettingOnceWidget::inputInterval() const
{
    return choiceValue(TimeInterval);
}

int MutingSettingOnceWidget::mutingPeriod() const
{
    return choiceValue(MutingPeriod);
}

int MutingSettingOnceWidget::overridePeriod() const
{
    return choiceValue(OverridePeriod);
}

bool MutingSettingOnceWidget::isHWInputChecked() const
{
    return m_signalManager && m_signalManager->localValue().toBool();
}

void MutingSettingOnceWidget::setCheckable(bool value)
{
    // The check matters: Qt ticks a group box when it is made checkable, so repeating
    // setCheckable(true) would switch an unticked function back on.
    if (m_group->isCheckable() != value)
        m_group->setCheckable(value);
    if (!value)
        m_group->setChecked(false); // a group that is not checkable ignores it
}

void MutingSettingOnceWidget::setChecked(bool checked)
{
    m_group->setChecked(checked);
    // toggled() does not fire when the state stays the same, so the title is refreshed here in any
    // case.
    updateTitle();
}

void MutingSettingOnceWidget::setInputSequence(int index)
{
    setChoiceValue(InputSequence, index);
}

void MutingSettingOnceWidget::setInputInterval(int index)
{
    setChoiceValue(TimeInterval, index);
}

void MutingSettingOnceWidget::setMutingPeriod(int index)
{
    setChoiceValue(MutingPeriod, index);
}

void MutingSettingOnceWidget::setOverridePeriod(int index)
{
    setChoiceValue(OverridePeriod, index);
}

void MutingSettingOnceWidget::setHWInputCheck(bool checked)
{
    if (m_signalManager)
        m_signalManager->setLocalValue(checked);
}

// Switching off sends the signals of the fields that change back first and mutingEnabled(false)
// last. Switching on leaves the fields as they are.
void MutingSettingOnceWidget::groupToggled(bool checked)
{
    updateTitle();
    // A function switched off goes back to its defaults before it says so.
    if (!checked)
        resetFieldsToDefaults();
    emit mutingEnabled(checked);
}

// Writes through the editors with their signals on, so listeners hear of each field that changes.
// Fields never built are passed over.
void MutingSettingOnceWidget::resetFieldsToDefaults()
{
    for (WidgetManager *manager : m_choiceManagers) {
        if (manager)
            manager->setLocalValue(manager->defaultValue().toInt());
    }
    if (m_signalManager)
        m_signalManager->setLocalValue(m_signalManager->defaultValue().toBool());
}

// Can be called repeatedly, also for another index. Values already chosen are carried over, so the
// owner loads its own values afterwards if it wants others.
void MutingSettingOnceWidget::applyDefinition(const int &index, const QJsonObject &defaults,
                                              const QJsonObject &definition, bool useSignalInput)
{
    m_index = index;
    updateTitle();
    const QString signalKey = QStringLiteral("signal_input");
    // The defaults decide whether the row is offered at all: a signal input described only in the
    // function's own definition does not bring it up.
    if (useSignalInput && defaults.value(signalKey).isObject()) {
        applySignalInputDefinition(mutingFieldDefinition(definition, defaults, signalKey));
    } else {
        // Hiding leaves an editor built earlier in place, so isHWInputChecked() still reports its
        // value.
        m_signalWidget->hide();
    }
    for (int field = 0; field < ChoiceCount; ++field) {
        const QString key = QLatin1String(mutingChoiceRows[field].key);
        applyChoiceDefinition(ChoiceField(field), mutingFieldDefinition(definition, defaults, key));
    }
    // Editors built just above carry English titles; this replaces them with the current language.
    emit languageChanged(currentLanguageCode());
    updateTitle();
}

// The editor and its texts come from the first definition that yields one. Later calls change only
// whether the row is visible.
void MutingSettingOnceWidget::applySignalInputDefinition(const QJsonObject &definition)
{
    if (!m_signalManager) {
        m_signalManager
            = createMutingFieldManager(definition, QStringLiteral("signal_input"), this);
        if (!m_signalManager)
            return;
        m_signalLayout->addWidget(m_signalManager->widget());
        const QString en = QStringLiteral("en");
        m_signalManager->setText(localizedJsonString(definition, QStringLiteral("title"), en));
        m_signalLabel->setText(localizedJsonString(definition, QStringLiteral("label"), en));
        connect(this, &MutingSettingOnceWidget::languageChanged, m_signalManager,
                [this, definition](const QString &language) {
                    m_signalManager->setText(
                        localizedJsonString(definition, QStringLiteral("title"), language));
                    m_signalLabel->setText(
                        localizedJsonString(definition, QStringLiteral("label"), language));
                });
        connect(m_signalManager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { emit hardwareInputChanged(value.toBool()); });
    }
    const QJsonValue visible = definition.value(QStringLiteral("visible"));
    // The row must ask to be seen: a missing "visible" or one that is no boolean hides it.
    m_signalWidget->setVisible(visible.isBool() && visible.toBool());
}

void MutingSettingOnceWidget::applyChoiceDefinition(ChoiceField field,
                                                    const QJsonObject &definition)
{
    const QJsonValue values = definition.value(QStringLiteral("values"));
    if (!values.isArray())
        return; // also an empty definition: the row keeps its built-in text
    // A reference to the array slot, so the assignment below stores the new editor in the member.
    WidgetManager *&manager = m_choiceManagers[field];
    if (!manager) {
        manager = createMutingFieldManager(definition, QLatin1String(mutingChoiceRows[field].key),
                                           this);
        if (!manager)
            return;
        m_choiceLayouts[field]->addWidget(manager->widget());
        // Filled before the value signal is connected, so this first fill is not reported as a
        // change.
        manager->initialize(values.toArray(), jsonDefaultValue(definition));
        QLabel *label = m_choiceLabels[field];
        label->setText(
            localizedJsonString(definition, QStringLiteral("title"), QStringLiteral("en")));
        WidgetManager *built = manager;
        // The label and a copy of the definition are captured, so each language change can look
        // the title up again without the owner supplying the definition anew.
        connect(this, &MutingSettingOnceWidget::languageChanged, built,
                [built, label, definition](const QString &language) {
                    built->setLanguage(language);
                    label->setText(
                        localizedJsonString(definition, QStringLiteral("title"), language));
                });
        connect(built, &WidgetManager::localValueChanged, this,
                [this, field](const QVariant &value) { emitChoiceValue(field, value.toInt()); });
    }
    // On a first build this is the value the fill above left; later it is the user's choice. It is
    // read before the list is replaced and written back afterwards.
    const QVariant kept = manager->localValue();
    manager->initialize(values.toArray(), jsonDefaultValue(definition));
    manager->setLocalValue(kept);
}

// Turns the shared change handler's field back into that field's own signal. ChoiceCount is no
// real field and is not passed by the connections; its case makes the switch cover the whole enum.
void MutingSettingOnceWidget::emitChoiceValue(ChoiceField field, int value)
{
    switch (field) {
    case InputSequence:
        emit inputSequenceChanged(value);
        break;
    case TimeInterval:
        emit inputIntervalChanged(value);
        break;
    case MutingPeriod:
        emit mutingPeriodChanged(value);
        break;
    case OverridePeriod:
    case ChoiceCount:
        emit overridePeriodChanged(value);
        break;
    }
}

// Carries the values across a language change without reporting them as edits: read them, silence
// the editors, relabel, write back, then let the editors speak again.
void MutingSettingOnceWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    int kept[ChoiceCount];
    for (int field = 0; field < ChoiceCount; ++field)
        kept[field] = choiceValue(ChoiceField(field));
    const bool keptSignal = isHWInputChecked();
    // Only editors that exist are gathered, so both blocking loops can go without null checks.
    QList<WidgetManager *> built;
    for (WidgetManager *manager : m_choiceManagers) {
        if (manager)
            built << manager;
    }
    if (m_signalManager)
        built << m_signalManager;
    for (WidgetManager *manager : qAsConst(built))
        manager->blockSignals(true);
    retranslate();
    for (int field = 0; field < ChoiceCount; ++field)
        setChoiceValue(ChoiceField(field), kept[field]);
    setHWInputCheck(keptSignal);
    // Signals are on again before languageChanged() goes out, so a value change during that step
    // would be reported.
    for (WidgetManager *manager : qAsConst(built))
        manager->blockSignals(false);
    // Must come after retranslate(), because its handlers write the catalogue's titles over the
    // built-in labels.
    emit languageChanged(currentLanguageCode());
    updateTitle();
}
