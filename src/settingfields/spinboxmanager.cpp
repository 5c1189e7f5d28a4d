/*
 * Ties a spin box to the integer editor base class: a changed value leaves as localValueChanged,
 * except when setEditorValueSilently made the change.
 */
#include "spinboxmanager.h"

#include "rangeeditorsetup.h"

#include <QSpinBox>

SpinBoxManager::SpinBoxManager(QWidget *parent, ParameterProvider *provider)
    : IntegerEditorManager(parent, provider), m_spinBox(new QSpinBox(parent))
{
    // Holds the value at 0 until configureEditor runs.
    m_spinBox->setRange(0, 0);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { emit localValueChanged(value); });
}

SpinBoxManager::~SpinBoxManager()
{
    // Null when the parent widget has already deleted the spin box.
    if (m_spinBox)
        m_spinBox->deleteLater();
}

QWidget *SpinBoxManager::widget()
{
    return m_spinBox;
}

bool SpinBoxManager::hasEditor()
{
    return m_spinBox;
}

int SpinBoxManager::editorValue()
{
    return m_spinBox->value();
}

void SpinBoxManager::setEditorValueSilently(int value)
{
    const QSignalBlocker blocker(m_spinBox);
    // QSpinBox clamps to its current range, so the value kept can differ from the one passed.
    m_spinBox->setValue(value);
}

void SpinBoxManager::configureEditor(const QJsonValue &values, const QVariant &defaultValue)
{
    configureRangeEditor(m_spinBox.data(), values, defaultValue);
}
