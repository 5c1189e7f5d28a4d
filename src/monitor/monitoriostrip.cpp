/*
 * Makes a frameless scroll area ask its layout for exactly the height its contents need. Both size
 * hints take their height from stripHeight(), which adds the scroll bar only while m_scrolled is
 * set. The row's layout requests and the strip's own resizes refresh that flag and call
 * updateGeometry(), so the parent layout reads the hints again.
 */
#include "monitoriostrip.h"

#include <QEvent>
#include <QScrollBar>

MonitorIoStrip::MonitorIoStrip(QWidget *row, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ioStrip"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(row);
    viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    // A panel shown or hidden, or a text changed, changes the row's size: the strip follows.
    row->installEventFilter(this);
}

QSize MonitorIoStrip::sizeHint() const
{
    const QWidget *row = widget();
    return QSize(row ? row->sizeHint().width() : 0, stripHeight());
}

QSize MonitorIoStrip::minimumSizeHint() const
{
    // No minimum width: the window may become narrower than the row, which then scrolls.
    return QSize(0, stripHeight());
}

bool MonitorIoStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        m_scrolled = rowScrolls();
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

void MonitorIoStrip::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Only a flip of the flag asks for a new layout; the height change that follows leaves the
    // width alone and so ends here.
    if (rowScrolls() != m_scrolled) {
        m_scrolled = rowScrolls();
        updateGeometry();
    }
}

bool MonitorIoStrip::rowScrolls() const
{
    const QWidget *row = widget();
    return row && row->minimumSizeHint().width() > width();
}

int MonitorIoStrip::stripHeight() const
{
    const QWidget *row = widget();
    const int rowHeight = row ? row->sizeHint().height() : 0;
    return rowHeight + (m_scrolled ? horizontalScrollBar()->sizeHint().height() : 0);
}
