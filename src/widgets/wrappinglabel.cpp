/*
 * Makes a word-wrapping label ask for the width of its unwrapped text, and for the height that
 * belongs to that width.
 */
#include "wrappinglabel.h"

WrappingLabel::WrappingLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The margins are added because heightForWidth expects the label's whole width.
    const int width
        = fontMetrics().size(0, text()).width() + 2 * margin() + margins.left() + margins.right();
    return QSize(qMax(width, minimumSizeHint().width()), heightForWidth(width));
}
