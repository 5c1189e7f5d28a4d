/*
 * Draws a text over a saved picture of what lies behind it. setText() only marks the size as
 * unknown and asks for a repaint; the paint measures the text as it draws and tells the layout
 * only when the room grew. Changes of place, size, style, palette or visibility discard the
 * picture, and a zero timer takes a new one.
 */
#include "diagnostics/diagnosticvaluelabel.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

DiagnosticValueLabel::DiagnosticValueLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void DiagnosticValueLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shown = text;
    m_shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Measured when painted: a label not shown pays for nothing.
    m_measured = false;
    update();
}

void DiagnosticValueLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize DiagnosticValueLabel::sizeHint() const
{
    if (!m_measured) {
        m_room = m_room.expandedTo(fontMetrics().size(0, m_shown));
        m_measured = true;
    }
    return m_room;
}

QSize DiagnosticValueLabel::minimumSizeHint() const
{
    return sizeHint();
}

// A room of 40 x 15 asked for 50 x 12 becomes 50 x 15 and the answer is true; 45 x 15 after that
// changes nothing.
bool DiagnosticValueLabel::makeRoom(const QSize &needed)
{
    m_measured = true;
    if (needed.width() <= m_room.width() && needed.height() <= m_room.height())
        return false;
    m_room = m_room.expandedTo(needed);
    return true;
}

void DiagnosticValueLabel::fitRoom()
{
    // A default QSize is invalid, -1 by -1, so the next measurement sets both sides, however
    // small.
    m_room = QSize();
    m_measured = false;
    updateGeometry();
}

void DiagnosticValueLabel::paintEvent(QPaintEvent *event)
{
    // While takeBackdrop() grabs the window, drawing would put the label's own text into the
    // backdrop.
    Q_UNUSED(event)
    if (m_takingBackdrop)
        return;
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(0, 0, m_backdrop);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    QRect drawn;
    painter.drawText(contentsRect(), int(m_alignment), m_shown, &drawn);
    if (makeRoom(drawn.size()))
        updateGeometry();
}

void DiagnosticValueLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        fitRoom();
        forgetBackdrop();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        forgetBackdrop();
        break;
    default:
        break;
    }
}

void DiagnosticValueLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    forgetBackdrop();
}

void DiagnosticValueLabel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    forgetBackdrop();
}

void DiagnosticValueLabel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    forgetBackdrop();
}

void DiagnosticValueLabel::forgetBackdrop()
{
    m_backdrop = QPixmap();
    // Without a backdrop the label does not cover its own area, so Qt has to paint the widgets
    // behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A move and a resize handled together share a single timer.
    if (m_backdropDue)
        return;
    m_backdropDue = true;
    QTimer::singleShot(0, this, &DiagnosticValueLabel::takeBackdrop);
}

void DiagnosticValueLabel::takeBackdrop()
{
    m_backdropDue = false;
    // There is nothing to grab yet; showEvent() or resizeEvent() asks again later.
    if (!isVisible() || size().isEmpty())
        return;
    // The window as it looks where the label stands, the label itself left out.
    QWidget *top = window();
    m_takingBackdrop = true;
    m_backdrop = top->grab(QRect(mapTo(top, QPoint(0, 0)), size()));
    m_takingBackdrop = false;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_backdrop.isNull());
}
