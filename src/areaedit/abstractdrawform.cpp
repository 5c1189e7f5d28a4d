/*
 * Holds what the drawing forms share: turning typed values into scene values, and passing on range
 * and language changes.
 */
#include "abstractdrawform.h"

#include <cmath>
#include <QEvent>

AbstractDrawForm::AbstractDrawForm(QWidget *parent) : QWidget(parent)
{ }

// Swaps the axes and negates the typed x: (3, 5) becomes (5, -3).
QPointF AbstractDrawForm::toScene(const QPointF &typed)
{
    return QPointF(typed.y(), -typed.x());
}

// Turns by a quarter: 30 gives -60, and -300 gives -390, then -30. fmod keeps the sign, so results
// can be negative.
double AbstractDrawForm::toSceneAngle(double degrees)
{
    return std::fmod(std::fmod(degrees, 360) - 90, 360);
}

void AbstractDrawForm::setRange(int range)
{
    if (range == m_range)
        return;
    // Stored first, so applyRange already finds the new value in m_range.
    m_range = range;
    applyRange(range);
}

void AbstractDrawForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
