/*
 * The default answer leaves the handle exactly where it was moved.
 */
#include "qgraphicsmovableitemdelegate.h"

QPointF QGraphicsMovableItemDelegate::itemPositionChange(const int &, QPointF pos, bool, bool, bool,
                                                         bool)
{
    return pos;
}
