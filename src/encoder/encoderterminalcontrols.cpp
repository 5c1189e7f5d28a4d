/*
 * Builds the input E control and the pair of terminal selectors for encoders 3 and 4 from JSON
 * descriptions, and passes their values on. Descriptions are applied in stages: a control is
 * created first, then given its choices, which for the pair depend on the interlock and EDM states
 * and may be refreshed repeatedly. Input E may be absent, and its methods then do nothing or
 * report false. A change in one selector is announced together with the other selector, so a
 * listener can resolve a clash between them.
 */
#include "encoderterminalcontrols.h"

#include "catalogue/localizedjsonstring.h"
#include "formstyle.h"
#include "settingfields/functionexecutionsupport.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QJsonArray>
#include <QScopedPointer>
#include <QSignalBlocker>
#include <QWidget>

namespace {
QString terminalControlTitle(const QJsonObject &description, const QString &code)
{
    return localizedJsonString(description, QStringLiteral("title"), code);
}
} // namespace

// The page is the parent of this object, which is therefore destroyed with it.
EncoderTerminalControls::EncoderTerminalControls(QWidget *page) : QObject(page), m_page(page)
{ }

// Null for encoder numbers other than 3 and 4, which terminal and setTerminal treat as nothing to
// read or write.
WidgetManager *EncoderTerminalControls::combination(int encoder) const
{
    return encoder == 3 ? m_combination3 : encoder == 4 ? m_combination4 : nullptr;
}

// Without a description or a manager for its widget type, no control is made. The signal is
// connected last, so setup is not reported as a change. The title starts in English until
// setLanguage is called.
void EncoderTerminalControls::createInputE(const QJsonObject &description, QBoxLayout *row,
                                           int index)
{
    if (description.isEmpty())
        return;
    m_inputE = createWidgetManager(
        description.value(QStringLiteral("widget_type")).toString().toLower(), m_page, nullptr);
    if (!m_inputE)
        return;
    m_inputEDescription = description;
    QWidget *editor = m_inputE->widget();
    editor->setObjectName(QStringLiteral("inputE"));
    FormStyle::setFontWeight(editor, FormStyle::Normal);
    row->insertWidget(index, editor);
    m_inputE->setText(terminalControlTitle(description, QStringLiteral("en")));
    connect(m_inputE, &WidgetManager::localValueChanged, this,
            &EncoderTerminalControls::inputEValueChanged);
}

// Returns whether the control exists, not whether choices were applied: a description without a
// values array still gives true. A default_value of 1 becomes true, and a missing one stays 0.
bool EncoderTerminalControls::applyInputEDefinition(const QJsonObject &description)
{
    if (!m_inputE)
        return false;
    QVariant defaultValue = 0;
    if (description.contains(QStringLiteral("default_value")))
        defaultValue = description.value(QStringLiteral("default_value")).toVariant().toBool();
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (values.isArray())
        m_inputE->initialize(values.toArray(), defaultValue);
    return true;
}

void EncoderTerminalControls::setInputEShown(bool shown)
{
    if (m_inputE)
        m_inputE->widget()->setVisible(shown);
}

bool EncoderTerminalControls::isInputEChecked() const
{
    return m_inputE && m_inputE->localValue().toBool();
}

void EncoderTerminalControls::setInputEChecked(bool checked)
{
    if (m_inputE)
        m_inputE->setLocalValue(checked);
}

// Disabling also clears the value, and enabling again does not bring it back.
void EncoderTerminalControls::setInputEEnabled(bool enabled)
{
    if (!m_inputE)
        return;
    m_inputE->widget()->setEnabled(enabled);
    if (!enabled)
        setInputEChecked(false);
}

// Affects later creation and refreshes. Selectors already made keep the titles of the description
// they were created with.
void EncoderTerminalControls::setCombinationDescription(const QJsonObject &description)
{
    m_combinationDescription = description;
}

// Both hosts need a layout already, as the editors are added to it directly.
void EncoderTerminalControls::createCombinations(QWidget *host3, QWidget *host4)
{
    const QJsonObject description = m_combinationDescription;
    if (description.isEmpty())
        return;
    const QString type = description.value(QStringLiteral("widget_type")).toString().toLower();
    m_combination3 = createWidgetManager(type, m_page, nullptr);
    m_combination4 = createWidgetManager(type, m_page, nullptr);
    // The selectors are kept as a pair or not at all.
    if (!hasCombinations()) {
        delete m_combination3;
        delete m_combination4;
        return;
    }
    // The titles follow the language as the description at creation gives them.
    m_combinationTitles = description;
    const QPointer<WidgetManager> managers[2] = { m_combination3, m_combination4 };
    QWidget *hosts[2] = { host3, host4 };
    for (int i = 0; i < 2; ++i) {
        const QPointer<WidgetManager> manager = managers[i];
        QWidget *editor = manager->widget();
        FormStyle::setFontWeight(editor, FormStyle::Normal);
        hosts[i]->layout()->addWidget(editor);
        manager->setText(terminalControlTitle(description, QStringLiteral("en")));
        // Each selector reports its partner: choosing 5 for encoder 3 emits 5 along with the
        // selector of encoder 4.
        WidgetManager *other = managers[1 - i];
        connect(manager, &WidgetManager::localValueChanged, this,
                [this, other](const QVariant &value) { emit terminalChanged(value, other); });
    }
}

// Both selectors must exist. The condition function turns the interlock and EDM states into an id,
// and that id picks the list of choices both selectors receive.
void EncoderTerminalControls::refreshCombinationChoices(bool interlock, bool edm, bool blockSignals)
{
    // The blockers are created on request and live until the function returns, covering the
    // restored values as well.
    QScopedPointer<QSignalBlocker> block3;
    QScopedPointer<QSignalBlocker> block4;
    if (blockSignals) {
        block3.reset(new QSignalBlocker(m_combination3.data()));
        block4.reset(new QSignalBlocker(m_combination4.data()));
    }
    // Read before initialize replaces the choices. The values are offered as preferred beforehand
    // and set again afterwards, so a refresh aims to keep the selection; an invalid value is
    // skipped and leaves the default in place.
    const QVariant kept3 = m_combination3->localValue();
    const QVariant kept4 = m_combination4->localValue();
    const int id
        = FunctionExecutionSupport::instance()
              ->execute(m_combinationDescription.value(QStringLiteral("condition")).toString(),
                        interlock, QVariantList { edm }, QString())
              .toInt();
    const QJsonArray choices = jsonModelArrayById(
        m_combinationDescription.value(QStringLiteral("values")).toArray(), id);
    const QVariant defaultValue = jsonDefaultValue(m_combinationDescription);
    if (kept3.isValid())
        m_combination3->setPreferredValue(kept3);
    if (kept4.isValid())
        m_combination4->setPreferredValue(kept4);
    m_combination3->initialize(choices, defaultValue);
    m_combination4->initialize(choices, defaultValue);
    if (kept3.isValid())
        m_combination3->setLocalValue(kept3);
    if (kept4.isValid())
        m_combination4->setLocalValue(kept4);
}

// An invalid QVariant means there is no such selector.
QVariant EncoderTerminalControls::terminal(int encoder) const
{
    WidgetManager *manager = combination(encoder);
    return manager ? manager->localValue() : QVariant();
}

void EncoderTerminalControls::setTerminal(int encoder, int terminal)
{
    if (WidgetManager *manager = combination(encoder))
        manager->setLocalValue(terminal);
}

void EncoderTerminalControls::setLanguage(const QString &code)
{
    if (m_inputE)
        m_inputE->setText(terminalControlTitle(m_inputEDescription, code));
    for (WidgetManager *manager : { m_combination3.data(), m_combination4.data() }) {
        if (manager)
            manager->setText(terminalControlTitle(m_combinationTitles, code));
    }
    if (m_inputE)
        m_inputE->setLanguage(code);
}

// Acts only if the manager holds the given value and its widget is a combo box. The search runs
// from the end: with items 1, 2, 3, value 3 moves to 2, while value 1 moves to 3. If no item
// differs, the selection stays.
void EncoderTerminalControls::moveOffValue(WidgetManager *manager, const QVariant &value)
{
    if (!manager || manager->localValue() != value)
        return;
    auto *combo = qobject_cast<QComboBox *>(manager->widget());
    if (!combo)
        return;
    for (int item = combo->count() - 1; item >= 0; --item) {
        const QVariant data = combo->itemData(item, Qt::UserRole);
        if (data != value) {
            manager->setLocalValue(data);
            return;
        }
    }
}
