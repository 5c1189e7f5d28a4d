#include "diagnostics/diagnosticvaluelabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

DiagnosticValueLabel::DiagnosticValueLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fitRoom();
}

void DiagnosticValueLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shown = text;
    m_shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QSize needed = textSize();
    if (needed.width() > m_room.width() || needed.height() > m_room.height()) {
        m_room = m_room.expandedTo(needed);
        updateGeometry();
    }
    update();
}

void DiagnosticValueLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize DiagnosticValueLabel::sizeHint() const
{
    return m_room;
}

QSize DiagnosticValueLabel::minimumSizeHint() const
{
    return m_room;
}

void DiagnosticValueLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(m_alignment), palette(), isEnabled(),
                          m_shown, foregroundRole());
}

void DiagnosticValueLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LanguageChange)
        fitRoom();
}

QSize DiagnosticValueLabel::textSize() const
{
    return fontMetrics().size(0, m_shown);
}

void DiagnosticValueLabel::fitRoom()
{
    m_room = textSize();
    updateGeometry();
}
