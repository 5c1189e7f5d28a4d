#ifndef QGRAPHICSMOVABLEITEMDELEGATE_H
#define QGRAPHICSMOVABLEITEMDELEGATE_H

#include <QPointF>

// Where a dragged vertex handle lands: the owner of the handles answers every position the
// handle is moved to, already rounded to whole millimetres.
class QGraphicsMovableItemDelegate
{
public:
    virtual ~QGraphicsMovableItemDelegate() = default;
    // `moving` is true while the handle is dragged with the button held; the modifier states
    // are those of the last mouse event. The default takes the position as it is.
    virtual QPointF itemPositionChange(const int &id, QPointF pos, bool moving, bool shift,
                                       bool control, bool alt);
};

#endif // QGRAPHICSMOVABLEITEMDELEGATE_H
