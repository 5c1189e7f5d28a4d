#include "modestack.h"

ModeStack::ModeStack(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &ModeStack::takeShownPage);
}

QSize ModeStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    if (!page)
        return QStackedWidget::sizeHint();
    const int frame = 2 * frameWidth();
    return page->sizeHint().expandedTo(minimumSizeHint() - QSize(frame, frame))
        + QSize(frame, frame);
}

QSize ModeStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    if (!page)
        return QStackedWidget::minimumSizeHint();
    const int frame = 2 * frameWidth();
    return page->minimumSizeHint().expandedTo(page->minimumSize()) + QSize(frame, frame);
}

void ModeStack::takeShownPage()
{
    // Every layout up to the window's drops the size it kept of this stack now, not once the
    // posted layout requests are handled: a dock shown meanwhile lays the window out at once.
    for (QWidget *widget = this; widget && !widget->isWindow(); widget = widget->parentWidget())
        widget->updateGeometry();
}
