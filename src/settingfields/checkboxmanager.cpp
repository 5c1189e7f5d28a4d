/*
 * Presents an on/off setting as a check box and translates between its state and the values 1 and
 * 0. Both initialize() variants keep the base class's handling and then put the default into the
 * box, and changes from the user or from code leave through localValueChanged.
 */
#include "checkboxmanager.h"

#include "settingvalueequal.h"

#include <QCheckBox>

CheckBoxManager::CheckBoxManager(QWidget *parent, ParameterProvider *provider)
    : WidgetManager(parent, provider), m_checkBox(new QCheckBox)
{
    QFont font = m_checkBox->font();
    font.setWeight(QFont::Normal);
    m_checkBox->setFont(font);
    // The user's toggle is announced as a boolean.
    connect(m_checkBox, &QCheckBox::toggled, this,
            [this](bool checked) { emit localValueChanged(checked); });
}

CheckBoxManager::~CheckBoxManager()
{
    // The guarded pointer is null if a parent widget has already deleted the box; otherwise it is
    // released here.
    if (m_checkBox)
        m_checkBox->deleteLater();
}

QWidget *CheckBoxManager::widget()
{
    return m_checkBox;
}

void CheckBoxManager::takeDefaultIntoEditor(const QVariant &defaultValue)
{
    setLocalValue(defaultValue);
    // Announced even when the default equals the current state, where setLocalValue() returns
    // early and would leave listeners without a starting value.
    emit localValueChanged(localValue());
}

void CheckBoxManager::initialize(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    takeDefaultIntoEditor(defaultValue);
}

void CheckBoxManager::initialize(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    takeDefaultIntoEditor(defaultValue);
}

QVariant CheckBoxManager::localValue()
{
    return m_checkBox && m_checkBox->isChecked() ? 1 : 0;
}

QString CheckBoxManager::localValueText()
{
    return m_checkBox && m_checkBox->isChecked() ? tr("Checked") : tr("Unchecked");
}

QString CheckBoxManager::remoteValueText()
{
    return remoteValue().toInt() == 1 ? tr("Checked") : tr("Unchecked");
}

void CheckBoxManager::setLocalValue(const QVariant &value)
{
    if (!m_checkBox || sameSettingValue(value, localValue()))
        return;
    // Any positive number checks the box, so 2 is stored as checked and reads back as 1, while 0
    // and negative numbers clear it.
    m_checkBox->setChecked(value.toInt() > 0);
    emit localValueChanged(localValue());
}

QString CheckBoxManager::currentField()
{
    return QString();
}

void CheckBoxManager::setText(const QString &text)
{
    if (m_checkBox)
        m_checkBox->setText(text);
}
