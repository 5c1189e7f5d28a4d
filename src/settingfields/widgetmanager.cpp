/*
 * Keeps the remote, default and preferred values and the stored description, while subclasses
 * supply the local value from their editor. Both initialize overloads go through takeDefaultValue,
 * so remote and default start out equal. Changes to these two are announced only when
 * sameSettingValue sees a difference, so a listener that writes the same value back causes no
 * loop.
 */
#include "widgetmanager.h"

#include "settings/jsondescriptionvalues.h"
#include "settingvalueequal.h"

#include <QWidget>

WidgetManager::WidgetManager(QWidget *parent, ParameterProvider *provider)
    : QObject(parent), m_provider(provider), m_parentWidget(parent)
{ }

void WidgetManager::takeDefaultValue(const QVariant &defaultValue)
{
    setRemoteValue(defaultValue);
    setDefaultValue(defaultValue);
}

void WidgetManager::initialize(const QJsonObject &values, const QVariant &defaultValue)
{
    // Emits its change signals before the new values are stored, so a directly connected slot
    // still reads the previous description.
    takeDefaultValue(defaultValue);
    m_valuesObject = values;
}

void WidgetManager::initialize(const QJsonArray &values, const QVariant &defaultValue)
{
    takeDefaultValue(defaultValue);
    m_valuesArray = values;
}

int WidgetManager::itemCount()
{
    return 0;
}

QVariant WidgetManager::remoteValue()
{
    return m_remoteValue;
}

void WidgetManager::setRemoteValue(const QVariant &value)
{
    if (sameSettingValue(value, m_remoteValue))
        return;
    m_remoteValue = value;
    emit remoteValueChanged(value);
}

void WidgetManager::setPreferredValue(const QVariant &value)
{
    m_preferredValue = value;
}

QVariant WidgetManager::preferredValue()
{
    return m_preferredValue;
}

void WidgetManager::setText(const QString &)
{ }

void WidgetManager::initializeFromDescription(const QJsonObject &description)
{
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (values.isArray())
        initialize(values.toArray(), jsonDefaultValue(description));
    else if (values.isObject())
        initialize(values.toObject(), jsonDefaultValue(description));
}

void WidgetManager::initializeFromModelById(const QJsonObject &description, int id)
{
    const QJsonArray entries = description.value(QStringLiteral("values")).toArray();
    initialize(jsonModelArrayById(entries, id), jsonDefaultValue(description));
}

bool WidgetManager::isDirty()
{
    return !sameSettingValue(localValue(), m_remoteValue);
}

void WidgetManager::reInitialize()
{
    // Read first, since a subclass's initialize may rebuild the editor. With remote 5, default 3
    // and local 7, the base initialize leaves remote at 5 without a signal, default becomes 5, and
    // 7 is then put back.
    const QVariant kept = localValue();
    if (!m_valuesArray.isEmpty())
        initialize(m_valuesArray, m_remoteValue);
    else
        initialize(m_valuesObject, m_remoteValue);
    setLocalValue(kept);
}

void WidgetManager::reset()
{
    setLocalValue(m_remoteValue);
}

void WidgetManager::setDefault()
{
    // Remote stays as it is, so the manager is dirty afterwards if the default differs from it.
    setLocalValue(m_defaultValue);
}

void WidgetManager::clean()
{
    // The reverse of reset: the local value becomes the remote one, which ends the dirty state.
    setRemoteValue(localValue());
}

void WidgetManager::setLanguage(QString language)
{
    emit languageChanged(language);
}

void WidgetManager::setDefaultValue(QVariant defaultValue)
{
    if (sameSettingValue(defaultValue, m_defaultValue))
        return;
    m_defaultValue = defaultValue;
    emit defaultValueChanged(defaultValue);
}

QWidget *WidgetManager::parentWidget() const
{
    return m_parentWidget;
}
