/*
 * Turns a JSON block list into setting rows and group boxes, and keeps rows that depend on one
 * another in step through script hooks. setModel() walks the blocks, appends a record for each row
 * it builds and then runs the change hooks for each record. Later, a local change in a row goes
 * through onValueChanged() to evaluateDependants(), which may set other rows and so start the same
 * path again. onValueWritten() is called with a record and a value and runs that row's write
 * hooks. The layout and the provider have to be set before setModel(), which uses both while
 * building.
 */
#include "settingscontainerwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvariant.h"
#include "catalogue/localizedjsonstring.h"
#include "functionexecutionsupport.h"
#include "parameterprovider.h"
#include "platform/prompts.h"
#include "settingfield.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QJSValue>
#include <QSignalBlocker>

namespace {
// Initialising this constant registers both types under the names used in the signals, so that
// queued connections can carry them.
const bool containerRecordRegistered = [] {
    qRegisterMetaType<SettingsContainerWidget::ParameterRecord>(
        "SettingsContainerWidget::ParameterRecord");
    qRegisterMetaType<SettingField *>("SettingField*");
    return true;
}();

// A string, or the string elements of an array.
QStringList containerNameList(const QJsonValue &value)
{
    if (value.isString())
        return { value.toString() };
    // Any other type, or a missing key, gives an empty array and so no names. ["a", 3, "b"] gives
    // "a" and "b".
    QStringList names;
    for (const QJsonValue &element : value.toArray()) {
        if (element.isString())
            names << element.toString();
    }
    return names;
}

// "dependsOn": a name or an array of names; a non-string counts as the empty name.
QStringList containerDependsOn(const QJsonValue &value)
{
    // Unlike containerNameList(), this keeps a place for each element: ["a", 3] gives "a" and an
    // empty name. A missing key gives one empty name, which matches no row with a real name.
    if (!value.isArray())
        return { value.toString() };
    QStringList names;
    for (const QJsonValue &element : value.toArray())
        names << element.toString();
    return names;
}

QVariant containerDefaultValue(const QJsonObject &block)
{
    const QJsonValue value = block.value(QStringLiteral("default_value"));
    // A missing default counts as the integer 0. A JSON null is not undefined and goes through the
    // conversion below.
    if (value.isUndefined())
        return 0;
    if (!value.isArray())
        return jsonValueToVariant(value);
    QVariantList list;
    for (const QJsonValue &element : value.toArray())
        list << jsonValueToVariant(element);
    return list;
}

QString containerScript(const QJsonObject &hooks, const char *key)
{
    // A hook that is not a string becomes an empty script. runContainerHook() still executes it,
    // because it tests only for the key.
    return hooks.value(QLatin1String(key)).toString();
}

// Runs the hook `key` when there is one. False as well when it was stopped at the time limit:
// the row then keeps its message, state and value.
bool runContainerHook(const QJsonObject &hooks, const char *key, const QVariant &value,
                      const QVariantList &arguments, const QString &extra, QJSValue *result)
{
    if (!hooks.contains(QLatin1String(key)))
        return false;
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    *result = runner->execute(containerScript(hooks, key), value, arguments, extra);
    // *result has been overwritten even when the run was interrupted, so callers may read it only
    // after true.
    return !runner->wasInterrupted();
}
} // namespace

SettingsContainerWidget::SettingsContainerWidget(QWidget *parent)
    : QWidget(parent), m_language(currentLanguageCode())
{
    Q_UNUSED(containerRecordRegistered)
}

void SettingsContainerWidget::setFieldLayout(QBoxLayout *layout)
{
    m_layout = layout;
}

void SettingsContainerWidget::setParameterProvider(ParameterProvider *provider)
{
    m_provider = provider;
}

void SettingsContainerWidget::setModel(const QJsonArray &model)
{
    // An equal model keeps the rows and their values; only the refresh below runs again.
    if (model != m_model) {
        m_model = model;
        m_titleTranslations.clear();
        // The records hold plain pointers to the rows, so they are dropped before clearLayout()
        // deletes the widgets.
        m_records.clear();
        if (m_layout) {
            clearLayout(m_layout);
            m_layout->update();
            walkBlocks(model, m_layout, this);
        }
    }

    for (int i = 0; i < m_records.size(); ++i) {
        // Passed as a copy, because the hooks may write to m_records while the cascade still reads
        // the name of the changed row.
        evaluateDependants(ParameterRecord(m_records.at(i)));
        emit settingFieldChanged(m_records.at(i));
        // Taken only after the hooks and the signal, since either may run code that changes the
        // vector and would leave an earlier reference dangling. The provider is asked again
        // because a "setVisible" hook may have turned on a row whose parameter it does not have.
        ParameterRecord &record = m_records[i];
        if (m_provider && !m_provider->hasParameter(record.name))
            record.visible = false;
        record.field->setVisible(record.visible);
    }
    retranslateGroupTitles();
}

void SettingsContainerWidget::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // takeAt() hands over the item but not its widget, so both are deleted here. A nested
        // layout is itself the item and has to be emptied first. Deleting a group box also deletes
        // the rows inside it, which are its children.
        if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item->widget();
        delete item;
    }
}

void SettingsContainerWidget::walkBlocks(const QJsonArray &blocks, QBoxLayout *layout,
                                         QWidget *parent)
{
    for (const QJsonValue &element : blocks) {
        if (!element.isObject())
            continue;
        const QJsonObject block = element.toObject();
        // A block that fails the check takes its nested "items" with it, since they are never
        // walked.
        if (m_provider && !m_provider->checkDependency(block))
            continue;
        if (block.contains(QStringLiteral("items")))
            buildGroup(block, layout);
        else
            buildSetting(block, layout, parent);
    }
}

void SettingsContainerWidget::buildGroup(const QJsonObject &block, QBoxLayout *layout)
{
    if (!layout)
        return;
    auto *box = new QGroupBox(this);
    // The number is the count of items already in this layout, rows included: a group that follows
    // two rows becomes "GroupBox_2". Nested layouts start again at 0, so the names are not unique.
    box->setObjectName(QStringLiteral("GroupBox_%0").arg(layout->count()));
    const QJsonValue title = block.value(QStringLiteral("title"));
    box->setTitle(localizedText(title, m_language));
    // Only an object can hold several languages, so a plain string title is not kept for
    // retranslation.
    if (title.isObject())
        m_titleTranslations.append({ box, title });
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(box);

    const QJsonValue items = block.value(QStringLiteral("items"));
    if (items.isArray()) {
        walkBlocks(items.toArray(), boxLayout, box);
    } else if (items.isObject()) {
        // "items" may also be a single setting. It bypasses walkBlocks(), so the dependency check
        // is repeated here.
        const QJsonObject setting = items.toObject();
        if (!m_provider || m_provider->checkDependency(setting))
            buildSetting(setting, boxLayout, box);
    }
}

void SettingsContainerWidget::buildSetting(const QJsonObject &block, QBoxLayout *layout,
                                           QWidget *parent)
{
    if (!block.contains(QStringLiteral("name"))) {
        showCritical(tr("Invalid setting block found."));
        return;
    }
    const QString name = block.value(QStringLiteral("name")).toString();
    if (!block.contains(QStringLiteral("widget_type"))) {
        showCritical(tr("Invalid setting block name[\"%1\"]").arg(name));
        return;
    }
    auto *field = new SettingField(parent, block, m_provider);
    if (!field->hasManager()) {
        // A row that could neither show nor keep its value would silently drop the setting.
        showCritical(tr("Unsupported widget_type[\"%1\"] for setting[\"%2\"]")
                         .arg(block.value(QStringLiteral("widget_type")).toString(), name));
        // The row is not yet in a layout, a record or a connection, so it can be deleted at once.
        delete field;
        return;
    }
    field->setLanguage(m_language);

    ParameterRecord record;
    // Names are kept as Latin-1 and the hook code converts them the same way, so setting names
    // have to stay within that character set to match a "dependsOn" entry.
    record.name = name.toLatin1();
    record.visible = !block.contains(QStringLiteral("visible"))
        || block.value(QStringLiteral("visible")).toBool(false);
    if (m_provider && !m_provider->hasParameter(record.name))
        record.visible = false;
    field->setVisible(record.visible);
    if (layout)
        layout->addWidget(field);

    record.field = field;
    // A row placed directly in the container's own layout has no group.
    record.groupBox = layout && layout != m_layout
        ? qobject_cast<QGroupBox *>(layout->parentWidget())
        : nullptr;
    record.defaultValue = containerDefaultValue(block);
    const QJsonValue changeHooks = block.value(QStringLiteral("onValueChanged"));
    // "onValueChanged" has to be an array and "onValueWritten" an object; any other type gives an
    // empty one and so no hooks.
    record.changeHooks = changeHooks.toArray();
    record.writeHooks = block.value(QStringLiteral("onValueWritten")).toObject();
    record.writeBefore = containerNameList(block.value(QStringLiteral("writeBefore")));
    record.readBefore = containerNameList(block.value(QStringLiteral("readBefore")));

    // Both lambdas hold a copy of the record as it is now, so its members have to be filled before
    // this line. Later changes to m_records, such as the visibility set by a hook, do not reach
    // the copy. Only local changes run the dependants' hooks; remote ones are just announced.
    connect(field, &SettingField::localValueChanged, this,
            [this, record](const QVariant &) { onValueChanged(record); });
    connect(field, &SettingField::remoteValueChanged, this,
            [this, record](const QVariant &) { emit settingFieldChanged(record); });
    m_records.append(record);
    emit settingFieldAdded(field);
}

const SettingsContainerWidget::ParameterRecord *
SettingsContainerWidget::recordNamed(const QByteArray &name) const
{
    // With duplicate names the first row wins. The pointer leads into m_records and holds only
    // until that vector changes.
    for (const ParameterRecord &record : m_records) {
        if (record.name == name)
            return &record;
    }
    return nullptr;
}

int SettingsContainerWidget::indexOfField(const SettingField *field) const
{
    // Compares addresses without dereferencing them, so a pointer to a deleted row may be passed
    // in.
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).field == field)
            return i;
    }
    return -1;
}

void SettingsContainerWidget::onValueChanged(SettingsContainerWidget::ParameterRecord param)
{
    // The hooks run before the signal, so its listeners find the dependent rows already updated.
    evaluateDependants(param);
    emit settingFieldChanged(param);
}

// Depth first: a "setValue" makes its row announce the change at once, so that row's dependants
// are evaluated before the walk goes on. A row whose entries are running is not entered again,
// and the nesting stops at the number of rows, which ends any cycle of hooks.
void SettingsContainerWidget::evaluateDependants(const ParameterRecord &changed)
{
    // With three rows, calls at depths 0, 1 and 2 do their work and a fourth nested call returns
    // here.
    if (m_cascadeDepth >= m_records.size()) {
        if (!m_cascadeLimitLogged)
            qWarning("Setting hooks nest deeper than there are settings; stopped at \"%s\"",
                     changed.name.constData());
        m_cascadeLimitLogged = true;
        return;
    }
    ++m_cascadeDepth;
    for (int i = 0; i < m_records.size(); ++i) {
        const ParameterRecord record = m_records.at(i);
        if (record.name == changed.name || record.changeHooks.isEmpty()
            || m_evaluating.contains(record.field))
            continue;
        m_evaluating.insert(record.field);
        // Read once per row, so a second entry still receives the value from before a "setValue"
        // of the first.
        const QVariant value = record.field->localValue();
        for (const QJsonValue &entry : record.changeHooks) {
            const QJsonObject hooks = entry.toObject();
            const QStringList dependsOn
                = containerDependsOn(hooks.value(QStringLiteral("dependsOn")));
            if (!dependsOn.contains(QString::fromLatin1(changed.name)))
                continue;
            QVariantList arguments;
            // Arguments follow the order of "dependsOn", and names without a row are left out:
            // ["a", "x", "b"] without a row "x" passes the values of a and b, with b second.
            for (const QString &name : dependsOn) {
                if (const ParameterRecord *source = recordNamed(name.toLatin1()))
                    arguments << source->field->localValue();
            }
            QJSValue result;
            const auto run = [&](const char *key, const QString &extra) {
                return runContainerHook(hooks, key, value, arguments, extra, &result);
            };
            // "setValue" runs last because it can start a nested cascade; by then the row's
            // enabled state and visibility are settled.
            if (run("showMessage", m_language))
                showScriptMessage(result);
            if (run("setEnabled", QString()))
                record.field->setEnabled(result.toBool());
            if (run("setVisible", QString())) {
                const bool visible = result.toBool();
                record.field->setVisible(visible);
                // `record` is a copy, so the new state has to go into m_records, where setModel()
                // reads it back. The index is used only while it still holds this row.
                if (i < m_records.size() && m_records.at(i).field == record.field)
                    m_records[i].visible = visible;
            }
            if (run("setValue", QString()))
                record.field->setLocalValue(result.toVariant());
        }
        m_evaluating.remove(record.field);
    }
    // The flag is cleared when the outermost call ends, so the warning appears at most once per
    // cascade.
    if (--m_cascadeDepth == 0)
        m_cascadeLimitLogged = false;
}

void SettingsContainerWidget::onValueWritten(SettingsContainerWidget::ParameterRecord record,
                                             QVariant val)
{
    // A record of an earlier model names a row that no longer exists.
    if (indexOfField(record.field) < 0)
        return;
    const QJsonObject &hooks = record.writeHooks;
    QJSValue result;
    const auto run = [&](const char *key, const QString &extra) {
        return runContainerHook(hooks, key, val, QVariantList(), extra, &result);
    };
    if (run("showMessage", m_language))
        showScriptMessage(result);
    // This hook can only enable: a false result leaves the row as it was, unlike "setEnabled"
    // among the change hooks.
    if (run("setEnabled", QString()))
        record.field->setEnabled(record.field->isEnabled() || result.toBool());
    if (run("setValue", QString()))
        record.field->setLocalValue(result.toVariant());
    if (m_provider) {
        // "readValue" is a list of names, not a script. Each named row takes the provider's value
        // as its remote value; names without a row are skipped.
        for (const QString &name : containerNameList(hooks.value(QStringLiteral("readValue")))) {
            const QByteArray latin = name.toLatin1();
            if (const ParameterRecord *target = recordNamed(latin))
                target->field->setRemoteValue(m_provider->parameterValue(latin));
        }
    }
}

void SettingsContainerWidget::updateDependencies()
{
    for (int i = 0; i < m_records.size(); ++i) {
        {
            // The rebuilt editor announces its value; the dependants run once, below.
            const QSignalBlocker quiet(m_records.at(i).field);
            // Only the row's own signals are blocked, not its manager's. The row still updates its
            // colour and buttons, while the container hears nothing.
            m_records.at(i).field->reInitialize();
        }
        evaluateDependants(ParameterRecord(m_records.at(i)));
        emit settingFieldChanged(m_records.at(i));
    }
}

// Undefined and null mean the script has nothing to say.
void SettingsContainerWidget::showScriptMessage(const QJSValue &result)
{
    // toString() would turn these two into the words "undefined" and "null" and show them to the
    // user.
    if (result.isUndefined() || result.isNull())
        return;
    const QString text = result.toString();
    if (!text.isEmpty())
        Prompts::information(this, QGuiApplication::applicationDisplayName(), text);
}

void SettingsContainerWidget::showCritical(const QString &text)
{
    Prompts::instance()->message(IPrompter::Critical, this,
                                 QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                                 QMessageBox::Ok);
}

void SettingsContainerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Stored before the titles are redone, since they are looked up with it; "showMessage"
        // hooks receive it too. The rows handle the same event themselves.
        m_language = currentLanguageCode();
        retranslateGroupTitles();
    }
}

void SettingsContainerWidget::retranslateGroupTitles()
{
    for (const auto &entry : qAsConst(m_titleTranslations)) {
        // The guarded pointer becomes null once its box is deleted, so such an entry is skipped.
        if (entry.first)
            entry.first->setTitle(localizedText(entry.second, m_language));
    }
}
