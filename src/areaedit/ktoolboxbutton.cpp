#include "ktoolboxbutton.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolBox>

KToolBoxButton::KToolBoxButton(QWidget *parent) : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

void KToolBoxButton::setTabPlace(int count, int current)
{
    if (m_placed && count == m_tabCount && current == m_currentTab)
        return;
    m_placed = true;
    m_tabCount = count;
    m_currentTab = current;
    update();
}

QSize KToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull() && text().isEmpty())
        return QSize(-1, -1);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // A button with a text is never narrower than its whole label: the style cuts a label
    // that does not fit ("Protec...").
    return QSize(qMax(iconSize + 8, wholeLabelWidth()), iconSize + 8);
}

int KToolBoxButton::wholeLabelWidth() const
{
    if (text().isEmpty())
        return 0;
    // The style keeps a part of the tab for its shape; in the rest it puts the label with
    // margins of its own, and the icon before the text.
    QStyleOptionToolBox option;
    option.initFrom(this);
    const int probe = 1000;
    option.rect = QRect(0, 0, probe, qMax(height(), 1));
    const int shape
        = probe - style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, this).width();
    const int iconPart
        = icon().isNull() ? 12 : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 13;
    return shape + iconPart + fontMetrics().horizontalAdvance(text()) + 1;
}

QSize KToolBoxButton::sizeHint() const
{
    QSize iconPart(8, 8);
    if (!icon().isNull()) {
        const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        iconPart += QSize(iconSize + 2, iconSize);
    }
    QSize textPart = fontMetrics().size(Qt::TextShowMnemonic, text());
    textPart += QSize(0, 8);
    const QSize total(iconPart.width() + textPart.width(),
                      qMax(iconPart.height(), textPart.height()));
    return total.expandedTo(QApplication::globalStrut());
}

void KToolBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_selected)
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    option.text = text();
    option.icon = icon();
    const int count = m_tabCount;
    const int current = m_currentTab;
    if (count <= 1)
        option.position = QStyleOptionToolBox::OnlyOneTab;
    else if (m_index == 0)
        option.position = QStyleOptionToolBox::Beginning;
    else if (m_index == count - 1)
        option.position = QStyleOptionToolBox::End;
    else
        option.position = QStyleOptionToolBox::Middle;
    if (current >= 0 && current == m_index - 1)
        option.selectedPosition = QStyleOptionToolBox::PreviousIsSelected;
    else if (current >= 0 && current == m_index + 1)
        option.selectedPosition = QStyleOptionToolBox::NextIsSelected;
    else
        option.selectedPosition = QStyleOptionToolBox::NotAdjacent;
    // Placed, the tab is drawn as part of its tool box (the parent), as the style expects.
    const QWidget *styled = m_placed && parentWidget() ? parentWidget() : this;
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, styled);
}
