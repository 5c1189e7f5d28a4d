/*
 * Ties a slider to the integer editor base class: a changed slider value leaves as
 * localValueChanged, except when setEditorValueSilently made the change. The slider is created
 * under the parent widget, which may delete it before the manager goes; the QPointer then turns
 * null and hasEditor returns false.
 */
#include "slidermanager.h"

#include "rangeeditorsetup.h"

#include <QSlider>

SliderManager::SliderManager(QWidget *parent, ParameterProvider *provider)
    : IntegerEditorManager(parent, provider), m_slider(new QSlider(Qt::Horizontal, parent))
{
    m_slider->setTickPosition(QSlider::TicksAbove);
    m_slider->setRange(0, 0);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_slider->setToolTip(QString::number(value));
        emit localValueChanged(value);
    });
}

SliderManager::~SliderManager()
{
    if (m_slider)
        m_slider->deleteLater();
}

QWidget *SliderManager::widget()
{
    return m_slider;
}

bool SliderManager::hasEditor()
{
    return m_slider;
}

int SliderManager::editorValue()
{
    // Needs hasEditor() to be true, as the pointer is not tested here.
    return m_slider->value();
}

void SliderManager::setEditorValueSilently(int value)
{
    // Blocking also skips the tool tip update, which hangs on the same signal.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(value);
}

void SliderManager::configureEditor(const QJsonValue &values, const QVariant &defaultValue)
{
    configureRangeEditor(m_slider.data(), values, defaultValue);
}
