/*
 * Widens the item views' drop indicator from the left edge to the widget's width and passes other
 * elements to the base style unchanged.
 */
#include "areatableviewstyle.h"

#include <QStyleOption>
#include <QWidget>

AreaTableViewStyle::AreaTableViewStyle(QStyle *style) : QProxyStyle(style)
{ }

void AreaTableViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    if (element == QStyle::PE_IndicatorItemViewItemDrop && option && !option->rect.isNull()) {
        // The option is const, so a copy is widened; a null rectangle is passed on as it is.
        QStyleOption wide(*option);
        wide.rect.setLeft(0);
        if (widget)
            wide.rect.setRight(widget->width());
        QProxyStyle::drawPrimitive(element, &wide, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
