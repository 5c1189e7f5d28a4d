/*
 * Presents a catalogue choice as a drop-down whose rows live in a ComboBoxModel, and reports the
 * chosen value through localValueChanged. A user's pick travels from the box's currentIndexChanged
 * to that signal, while setLocalValue and initialize block the box's signals and emit the
 * manager's own notice instead. Both initialize overloads note the current row, replace the
 * model's items and then select a row again.
 */
#include "comboboxmanager.h"

#include "comboboxmodel.h"
#include "fieldcombobox.h"
#include "parameterprovider.h"
#include "settingvalueequal.h"

#include <QComboBox>
#include <QSignalBlocker>

ComboBoxManager::ComboBoxManager(QWidget *parent, ParameterProvider *provider)
    : WidgetManager(parent, provider),
      m_comboBox(new FieldComboBox(parent)),
      m_model(new ComboBoxModel(this))
{
    m_comboBox->setModel(m_model);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        emit localValueChanged(m_model ? m_model->valueAt(row) : QVariant());
    });
    connect(this, &WidgetManager::languageChanged, m_model, &ComboBoxModel::setLanguage);
}

ComboBoxManager::~ComboBoxManager()
{
    // The parent widget may already have destroyed the box; the QPointer is then null and nothing
    // is deleted twice.
    if (m_comboBox)
        m_comboBox->deleteLater();
}

QWidget *ComboBoxManager::widget()
{
    return m_comboBox;
}

QVariant ComboBoxManager::localValue()
{
    if (!m_comboBox || !m_model)
        return QVariant();
    return m_model->valueAt(m_comboBox->currentIndex());
}

QString ComboBoxManager::localValueText()
{
    if (!m_comboBox || !m_model)
        return QString();
    return m_model->index(m_comboBox->currentIndex()).data().toString();
}

QString ComboBoxManager::remoteValueText()
{
    if (!m_model)
        return QString();
    return m_model->index(m_model->indexOfValue(remoteValue())).data().toString();
}

QString ComboBoxManager::currentField()
{
    if (!m_comboBox || !m_model)
        return QString();
    return m_model->fieldAt(m_comboBox->currentIndex());
}

int ComboBoxManager::itemCount()
{
    return m_model ? m_model->rowCount() : 0;
}

void ComboBoxManager::setText(const QString &)
{ }

void ComboBoxManager::setLocalValue(const QVariant &value)
{
    if (!m_comboBox || !m_model || sameSettingValue(value, localValue()))
        return;
    // Without the blocker the constructor's lambda would report the change too, and listeners
    // would hear it twice.
    const QSignalBlocker blocker(m_comboBox);
    const int rows = m_model->rowCount();
    // With rows 10, 20 and 30, value 20 selects row 1, 45 exceeds the maximum and selects row 2,
    // while 25 and 5 both select row 0.
    int target = -1;
    for (int row = 0; row < rows && target < 0; ++row) {
        if (sameSettingValue(m_model->valueAt(row), value))
            target = row;
    }
    // A value no row holds selects the end its size points to.
    if (target < 0)
        target = value.toDouble() > m_model->maxValue() ? rows - 1 : 0;
    if (target != m_comboBox->currentIndex()) {
        m_comboBox->setCurrentIndex(target);
        emit localValueChanged(localValue());
    }
}

void ComboBoxManager::selectRow(int row)
{
    const int rows = m_model->rowCount();
    // A row past the end is capped to the last one: row 4 of 3 rows becomes 2, and with no rows
    // the result is -1, no selection.
    m_comboBox->setCurrentIndex(row < rows ? row : rows - 1);
}

void ComboBoxManager::initialize(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    if (!m_comboBox || !m_model)
        return;
    const QSignalBlocker blocker(m_comboBox);
    // Read before setItems, because a changed row count resets the model and the box loses its
    // current row. The selection is kept by row number, not by value.
    const int kept = m_comboBox->currentIndex();
    m_model->setItems(values);
    selectRow(kept < 0 ? 0 : kept);
    emit localValueChanged(localValue());
}

void ComboBoxManager::initialize(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    if (!m_comboBox || !m_model)
        return;
    const QSignalBlocker blocker(m_comboBox);
    int kept = m_comboBox->currentIndex();

    bool preferredIsInt = false;
    int target = preferredValue().isValid() ? preferredValue().toInt(&preferredIsInt) : -1;
    // -1 stands for no target, so a preferred value that is negative or no integer is treated as
    // absent.
    if (!preferredIsInt || target < 0)
        target = -1;
    bool targetMatched = false;

    QJsonArray shown;
    for (const QJsonValue &entry : values) {
        if (!entry.isObject())
            continue;
        const QJsonObject item = entry.toObject();
        if (!provider() || provider()->checkDependency(item))
            shown.append(item);
        // A dropped item still widens the box and still counts as carrying the preferred value.
        if (item.contains(QStringLiteral("minimum_width")))
            m_comboBox->setMinimumWidth(item.value(QStringLiteral("minimum_width")).toInt());
        const QJsonValue itemValue = item.value(QStringLiteral("value"));
        if (target >= 0 && itemValue.isDouble() && itemValue.toDouble() == target)
            targetMatched = true;
    }
    m_model->setItems(shown);

    if (targetMatched) {
        setLocalValue(target);
        return;
    }
    // With no earlier row to keep, the default value's row takes its place; it is -1 when no row
    // holds that value.
    if (kept < 0)
        kept = m_model->indexOfValue(defaultValue);
    selectRow(target >= 0 ? target : kept);
    emit localValueChanged(localValue());
}

ComboBoxModel *ComboBoxManager::model() const
{
    return m_model;
}
