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
    if (icon().isNull())
        return QSize(-1, -1);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    return QSize(iconSize + 8, iconSize + 8);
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
