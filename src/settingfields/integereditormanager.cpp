/*
 * Builds an integer editor's behaviour from hooks that a derived manager supplies. Both
 * initialize() overloads run the base class first, then configure the editor, then announce the
 * value it ended up with. Once the editor is gone, the local value is invalid and its text empty,
 * and setting a value does nothing.
 */
#include "integereditormanager.h"

#include "settingvalueequal.h"

void IntegerEditorManager::initialize(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    if (!hasEditor())
        return;
    configureEditor(values, defaultValue);
    emit localValueChanged(localValue());
}

void IntegerEditorManager::initialize(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    if (!hasEditor())
        return;
    configureEditor(values, defaultValue);
    emit localValueChanged(localValue());
}

QVariant IntegerEditorManager::localValue()
{
    return hasEditor() ? QVariant(editorValue()) : QVariant();
}

QString IntegerEditorManager::localValueText()
{
    return hasEditor() ? QString::number(editorValue()) : QString();
}

QString IntegerEditorManager::remoteValueText()
{
    return remoteValue().toString();
}

void IntegerEditorManager::setLocalValue(const QVariant &value)
{
    if (!hasEditor() || sameSettingValue(value, localValue()))
        return;
    setEditorValueSilently(value.toInt());
    // Carries what the editor now holds, not the argument; the setter above is the silent one, so
    // listeners learn of the change here.
    emit localValueChanged(localValue());
}

QString IntegerEditorManager::currentField()
{
    return QString();
}
