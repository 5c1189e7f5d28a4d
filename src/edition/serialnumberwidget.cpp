/*
 * Joins a label and a line edit in one row and forwards the entry's two text signals, so a host
 * works with the widget instead of the edit inside.
 */
#include "serialnumberwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

SerialNumberWidget::SerialNumberWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(QStringLiteral(" K"), this);
    m_label->setMargin(0);
    layout->addWidget(m_label);
    m_lineEdit = new QLineEdit(this);
    layout->addWidget(m_lineEdit, 1);
    // Qt emits textEdited only for the user's own edits, while textChanged also follows setText().
    connect(m_lineEdit, &QLineEdit::textEdited, this, &SerialNumberWidget::textEdited);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SerialNumberWidget::textChanged);
}

QString SerialNumberWidget::text() const
{
    return m_lineEdit ? m_lineEdit->text() : QString();
}

bool SerialNumberWidget::isLabelVisible() const
{
    // Reads the label's own hidden flag: after setLabelVisible(true) this is true even while the
    // parent is off screen, where isVisible() would give false.
    return !m_label->isHidden();
}

void SerialNumberWidget::setText(const QString &text)
{
    m_lineEdit->setText(text);
}

void SerialNumberWidget::setCharacterLimit(int length)
{
    // Qt also cuts text already entered: with a limit of 4, "12345" becomes "1234".
    m_lineEdit->setMaxLength(length);
}

void SerialNumberWidget::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}
