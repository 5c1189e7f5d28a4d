#ifndef QGRAPHICSSELECTABLEPATHITEM_H
#define QGRAPHICSSELECTABLEPATHITEM_H

#include <QGraphicsPathItem>
#include <QObject>

// A region's outline and fill. A patterned brush is drawn as a translucent fill of its colour
// under a darker hatch that keeps its spacing on screen at every zoom. A mouse release on it
// reports `clicked` (it receives one once it takes presses, for example when selectable).
class QGraphicsSelectablePathItem : public QObject, public QGraphicsPathItem
{
    Q_OBJECT
public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr,
                                         QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // QGRAPHICSSELECTABLEPATHITEM_H
