/*
 * Shows one bold, centred caption that fills the widget through a layout without margins. The
 * constructor builds the label before it first sets the text, and a language change event sets the
 * text again.
 */
#include "angularspeedtablecornerwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

AngularSpeedTableCornerWidget::AngularSpeedTableCornerWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AngularSpeedTableCornerWidget"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    QFont font = m_label->font();
    font.setPointSize(9);
    font.setBold(true);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(m_label);
    retranslateUi();
}

void AngularSpeedTableCornerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void AngularSpeedTableCornerWidget::retranslateUi()
{
    // The pointer reads as null once the label is destroyed, and the text is then skipped.
    if (m_label)
        m_label->setText(tr("Velocity Range"));
}
