#include "fieldcombobox.h"

#include <QEvent>
#include <QFont>

FieldComboBox::FieldComboBox(QWidget *parent) : QComboBox(parent)
{
    QFont font = this->font();
    font.setWeight(QFont::Normal);
    m_settingOwnFont = true;
    setFont(font);
    m_settingOwnFont = false;
}

void FieldComboBox::showPopup()
{
    // The list takes the box's font as it is now, made with this show or before.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
    QComboBox::showPopup();
}

void FieldComboBox::changeEvent(QEvent *event)
{
    // The box's own font, set before anything measured it: the list takes it when shown.
    if (event->type() == QEvent::FontChange && m_settingOwnFont) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
