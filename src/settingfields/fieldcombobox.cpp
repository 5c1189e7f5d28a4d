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
    if (m_popupFontPending) {
        m_popupFontPending = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

void FieldComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The box's own font, set before anything measured it: only the list is left to tell.
        if (m_settingOwnFont) {
            m_popupFontPending = true;
            QWidget::changeEvent(event);
            return;
        }
        m_popupFontPending = false;
    }
    QComboBox::changeEvent(event);
}
