/*
 * Keeps two spin boxes in step as one value. A user's edit arrives through valueChanged, where the
 * other box is moved along if the order would break, and one localValueChanged then goes out for
 * the pair. Values set by the program block those signals and bypass the ordering. The boxes are
 * guarded pointers: once they are gone, the local value is invalid and its text empty.
 */
#include "minmaxspinbox.h"

#include "rangeeditorsetup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

MinMaxSpinBox::MinMaxSpinBox(QWidget *parent, ParameterProvider *provider)
    : WidgetManager(parent, provider), m_editor(new QWidget)
{
    auto *layout = new QHBoxLayout(m_editor);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lower = new QSpinBox(m_editor);
    m_upper = new QSpinBox(m_editor);
    // Until a description with a pair of ranges arrives, both boxes can hold nothing but 0.
    for (QSpinBox *spinBox : { m_lower.data(), m_upper.data() })
        spinBox->setRange(0, 0);
    layout->addWidget(m_lower, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), m_editor), 0);
    layout->addWidget(m_upper, 1);
    connect(m_lower, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MinMaxSpinBox::onLowerEdited);
    connect(m_upper, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MinMaxSpinBox::onUpperEdited);
}

MinMaxSpinBox::~MinMaxSpinBox()
{
    // The guarded pointer is null if a parent that took the editor has already deleted it.
    if (m_editor)
        m_editor->deleteLater();
}

QWidget *MinMaxSpinBox::widget()
{
    return m_editor;
}

void MinMaxSpinBox::initialize(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::initialize(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::initialize(values, defaultValue);
    const QVariantList defaults = defaultValue.toList();
    // Entry 0 of both lists belongs to the lower box and entry 1 to the upper. With fewer than two
    // entries in either list neither box is configured, but the value is still announced.
    if (m_lower && m_upper && defaults.size() >= 2 && values.size() >= 2) {
        configureRangeEditor(m_lower.data(), values.at(0), defaults.at(0));
        configureRangeEditor(m_upper.data(), values.at(1), defaults.at(1));
    }
    emit localValueChanged(localValue());
}

QVariant MinMaxSpinBox::localValue()
{
    if (!m_lower || !m_upper)
        return QVariant();
    return QVariantList { m_lower->value(), m_upper->value() };
}

QString MinMaxSpinBox::rangeText(int lower, int upper) const
{
    return tr("%1 - %2").arg(lower).arg(upper);
}

QString MinMaxSpinBox::localValueText()
{
    if (!m_lower || !m_upper)
        return QString();
    return rangeText(m_lower->value(), m_upper->value());
}

QString MinMaxSpinBox::remoteValueText()
{
    const QVariantList remote = remoteValue().toList();
    if (remote.size() < 2)
        return QString();
    return rangeText(remote.at(0).toInt(), remote.at(1).toInt());
}

// Programmatic values are shown as given, an inverted pair included.
void MinMaxSpinBox::setLocalValue(const QVariant &value)
{
    const QVariantList pair = value.toList();
    if (pair.size() < 2 || !m_lower || !m_upper)
        return;
    // Without the blockers, setting (8, 3) over (2, 5) would let the lower 8 push the upper to 8,
    // and the upper 3 then pull the lower to 3, leaving (3, 3).
    const QSignalBlocker lowerBlocker(m_lower);
    const QSignalBlocker upperBlocker(m_upper);
    m_lower->setValue(pair.at(0).toInt());
    m_upper->setValue(pair.at(1).toInt());
    emit localValueChanged(localValue());
}

QString MinMaxSpinBox::currentField()
{
    return QString();
}

void MinMaxSpinBox::onLowerEdited(int lower)
{
    if (m_upper->value() < lower) {
        // With (3, 5) shown, raising the lower box to 7 moves the upper to 7 as well. Blocking
        // keeps onUpperEdited() from running, so the pair is announced once, complete.
        const QSignalBlocker blocker(m_upper);
        m_upper->setValue(lower);
    }
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::onUpperEdited(int upper)
{
    if (upper < m_lower->value()) {
        const QSignalBlocker blocker(m_lower);
        m_lower->setValue(upper);
    }
    emit localValueChanged(localValue());
}
