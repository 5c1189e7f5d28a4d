/*
 * Builds a single bold, centred label and sets its text again when the language changes, since a
 * translated text does not follow by itself.
 */
#include "encoderpatternnonewidget.h"

#include "formstyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

EncoderPatternNoneWidget::EncoderPatternNoneWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPatternNoneWidget"));
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    FormStyle::setFontWeight(m_label, FormStyle::Bold);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(tr("Not Used"));
    layout->addWidget(m_label);
}

void EncoderPatternNoneWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_label is null until the constructor makes the label, and again once the label is deleted.
    if (event->type() == QEvent::LanguageChange && m_label)
        m_label->setText(tr("Not Used"));
}
