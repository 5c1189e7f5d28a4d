#ifndef QGRAPHICSMOVABLEITEM_H
#define QGRAPHICSMOVABLEITEM_H

#include <QColor>
#include <QGraphicsObject>

class QGraphicsMovableItemDelegate;

// A draggable, selectable and deletable handle (a region vertex). While its signals are not
// blocked, every position it is moved to goes through its delegate; owners block the signals
// while they place handles themselves.
class QGraphicsMovableItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(QRectF markerRect READ markerRect WRITE setMarkerRect)
public:
    enum MarkerShape { RectangleMarker, EllipseMarker };
    Q_ENUM(MarkerShape)

    explicit QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QGraphicsMovableItemDelegate *delegate() const { return m_delegate; }
    // Not owned: the delegate must outlive the item.
    void setDelegate(QGraphicsMovableItemDelegate *delegate) { m_delegate = delegate; }

    QColor normalColor() const { return m_normalColor; }
    QColor selectedColor() const { return m_selectedColor; }
    QRectF markerRect() const { return m_rect; }
    MarkerShape markerShape() const { return m_markerShape; }
    void setNormalColor(const QColor &color);
    void setSelectedColor(const QColor &color);
    void setMarkerRect(const QRectF &rect);
    // Brings the handle of vertex `index` in line with the region, its signals held back and
    // only what differs touched: a drag redraws the handles of every other vertex.
    void placeAtVertex(int index, const QPointF &vertex, const QRectF &markerRect, bool shown);
    void setMarkerShape(MarkerShape shape);

Q_SIGNALS:
    void selected(int id);
    void added(QPointF newPt);
    void deleted(int id);
    void placed(int id);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void takeModifiers(Qt::KeyboardModifiers modifiers);

    int m_id = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_shift = false;
    bool m_control = false;
    bool m_alt = false;
    QGraphicsMovableItemDelegate *m_delegate = nullptr;
    QColor m_selectedColor = Qt::green;
    QPointF m_pressPos;
    QRectF m_rect;
    QColor m_normalColor;
    MarkerShape m_markerShape = RectangleMarker;
};

#endif // QGRAPHICSMOVABLEITEM_H
