#include "ktoolboxbutton.h"

#include "ktoolbox.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolBox>

KToolBoxButton::KToolBoxButton(QWidget *parent) : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

KToolBox *KToolBoxButton::toolBox() const
{
    return qobject_cast<KToolBox *>(parentWidget());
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
    const KToolBox *box = toolBox();
    const int count = box ? box->count() : 1;
    const int current = box ? box->currentIndex() : -1;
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
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter,
                         box ? static_cast<const QWidget *>(box) : this);
}
