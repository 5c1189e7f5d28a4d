#include "diagnostics/contaminationdiagnosticwidget.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ContaminationDiagnosticWidget::ContaminationDiagnosticWidget(QWidget *parent)
    : QWidget(parent), m_title(new QLabel(this)), m_legend(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_legend);
    setMinimumSize(160, 160);
    retranslate();
}

void ContaminationDiagnosticWidget::retranslate()
{
    m_title->setText(tr("Contamination Level"));
    m_legend->setText(tr("Green: normal, yellow: warning, red: error"));
}

void ContaminationDiagnosticWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ContaminationDiagnosticWidget::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void ContaminationDiagnosticWidget::setInformationWidgetVisible(bool visible)
{
    m_legend->setVisible(visible);
}

void ContaminationDiagnosticWidget::setContaminationLevels(const QVector<int> &levels)
{
    QVector<int> next = levels;
    next.resize(ChannelCount);
    if (next == m_levels)
        return;
    m_levels = next;
    ++m_repaints;
    update();
}

void ContaminationDiagnosticWidget::clear()
{
    setContaminationLevels(QVector<int>(ChannelCount, 0));
}

void ContaminationDiagnosticWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(20, 30, -20, -30);
    const double side = qMin(bounds.width(), bounds.height());
    const QRectF circle(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
    // The window as an arc of eight segments, coloured by level.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const int level = m_levels.at(channel);
        const QColor colour = level >= 2 ? QColor(214, 32, 32)
            : level == 1                 ? QColor(230, 190, 30)
                                         : QColor(32, 168, 56);
        painter.setPen(QPen(colour, 12, Qt::SolidLine, Qt::FlatCap));
        const int start = (225 - channel * 34) * 16;
        painter.drawArc(circle, start, -30 * 16);
    }
}
