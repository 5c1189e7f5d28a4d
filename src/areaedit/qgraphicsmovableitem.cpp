/*
 * A draggable marker that reports presses, left-button releases and delete keys as signals
 * carrying its id. The mouse handlers note the drag state and modifier keys, and itemChange()
 * passes them with each proposed position to the delegate, whose answer becomes the position.
 * placeAtVertex() places the marker from code with signals blocked, which also bypasses the
 * delegate.
 */
#include "qgraphicsmovableitem.h"

#include "qgraphicsmovableitemdelegate.h"

#include <cmath>

#include <QCursor>
#include <QSignalBlocker>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

QGraphicsMovableItem::QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_rect(rect)
{
    // Without the last flag setPos() would not call itemChange(), and the delegate would never be
    // asked. Key events need the focusable flag.
    setFlags(flags() | ItemIsMovable | ItemIsSelectable | ItemIsFocusable
             | ItemSendsScenePositionChanges);
    setPos(rect.topLeft());
    setCursor(Qt::SizeAllCursor);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

QRectF QGraphicsMovableItem::boundingRect() const
{
    return m_rect;
}

QPainterPath QGraphicsMovableItem::shape() const
{
    // Decides where clicks hit: with the ellipse, the corners of the rectangle do not react.
    QPainterPath path;
    if (m_markerShape == EllipseMarker)
        path.addEllipse(m_rect);
    else
        path.addRect(m_rect);
    return path;
}

void QGraphicsMovableItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(isSelected() ? m_selectedColor : m_normalColor);
    if (m_markerShape == EllipseMarker)
        painter->drawEllipse(m_rect);
    else
        painter->drawRect(m_rect);
}

void QGraphicsMovableItem::setNormalColor(const QColor &color)
{
    m_normalColor = color;
    update();
}

void QGraphicsMovableItem::setSelectedColor(const QColor &color)
{
    m_selectedColor = color;
    update();
}

void QGraphicsMovableItem::setMarkerRect(const QRectF &rect)
{
    // Announced first, or the view keeps the pixels of the old outline.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void QGraphicsMovableItem::setMarkerShape(MarkerShape shape)
{
    // The bounding rectangle stays the same, so a repaint is enough and no geometry change is
    // announced.
    m_markerShape = shape;
    update();
}

void QGraphicsMovableItem::takeModifiers(Qt::KeyboardModifiers modifiers)
{
    m_shift = modifiers & Qt::ShiftModifier;
    m_control = modifiers & Qt::ControlModifier;
    m_alt = modifiers & Qt::AltModifier;
}

void QGraphicsMovableItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    m_pressed = true;
    // Becomes true only after the base has handled the first move, so the delegate sees the first
    // step of a drag with this still false.
    m_dragging = false;
    takeModifiers(event->modifiers());
    m_pressPos = event->pos();
    emit selected(m_id);
    event->accept();
}

void QGraphicsMovableItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base moves the item, so the delegate hears the flags of the event before this one.
    QGraphicsObject::mouseMoveEvent(event);
    m_dragging = m_pressed;
    takeModifiers(event->modifiers());
    event->accept();
}

void QGraphicsMovableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    m_pressed = false;
    m_dragging = false;
    takeModifiers(event->modifiers());
    // The right button also selects on press, but its release ends the drag without announcing a
    // placement.
    if (event->button() == Qt::LeftButton)
        emit placed(m_id);
    event->accept();
}

void QGraphicsMovableItem::keyPressEvent(QKeyEvent *event)
{
    QGraphicsObject::keyPressEvent(event);
    const int key = event->key();
    // Only announces the wish: the item stays in the scene until a receiver removes it.
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Minus)
        emit deleted(m_id);
}

QVariant QGraphicsMovableItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && !signalsBlocked() && m_delegate) {
        // The delegate gets whole units: (10.6, 4.2) arrives as (11, 4). Without a delegate, or
        // with signals blocked, fractions are kept.
        return m_delegate->itemPositionChange(m_id, value.toPointF().toPoint(), m_dragging, m_shift,
                                              m_control, m_alt);
    }
    return QGraphicsObject::itemChange(change, value);
}

void QGraphicsMovableItem::placeAtVertex(int index, const QPointF &vertex, const QRectF &markerRect,
                                         bool shown)
{
    // Must last until after setPos(), or the delegate would be asked with flags left from the last
    // mouse event and could alter the vertex.
    const QSignalBlocker blocker(this);
    if (cursor().shape() != Qt::SizeAllCursor)
        setCursor(Qt::SizeAllCursor);
    if (m_rect != markerRect)
        setMarkerRect(markerRect);
    if (isVisible() != shown)
        setVisible(shown);
    setId(index);
    // Skips moves that are mere rounding noise, as the tests above skip changes that would alter
    // nothing.
    if (std::abs(pos().x() - vertex.x()) > 1e-12 || std::abs(pos().y() - vertex.y()) > 1e-12)
        setPos(vertex);
    // Indexes count from 0 but the tip from 1: index 0 shows "1".
    const QString tip = QString::number(index + 1);
    if (toolTip() != tip)
        setToolTip(tip);
}
