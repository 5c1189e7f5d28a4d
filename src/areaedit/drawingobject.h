#ifndef DRAWINGOBJECT_H
#define DRAWINGOBJECT_H

#include <QObject>
#include <QPointF>

class QGraphicsItem;
class QPen;

// A mouse-driven drawing tool of the plot canvas. The scene hands it the mouse input in scene
// millimetres while it is enabled; the tool shows its rubber band (graphicsItem) meanwhile and
// reports the finished shape by its own signals.
class DrawingObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY onEnabledChanged)
public:
    explicit DrawingObject(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }

    // Nothing, unless a tool says otherwise.
    virtual void mouseDoubleClick(const QPointF &pos, Qt::MouseButton button);
    // The left button starts a drawing at the position; other buttons do nothing.
    virtual void mousePress(const QPointF &pos, Qt::MouseButton button);
    virtual void mouseMove(const QPointF &pos, Qt::MouseButton button) = 0;
    virtual void mouseRelease(const QPointF &pos, Qt::MouseButton button) = 0;
    virtual void cancel() = 0;
    virtual QGraphicsItem *graphicsItem() const = 0;

public Q_SLOTS:
    // Announces the value every time, also when it did not change.
    void setEnabled(bool enabled);

Q_SIGNALS:
    void onEnabledChanged(bool enabled);
    // Two origin points mark a cancelled drawing.
    void onDrawingReady(QPointF startPoint, QPointF endPoint);

protected:
    // Black, one pixel wide at every zoom.
    static QPen rubberBandPen();
    // Ends a drawing without a shape.
    void emitCancelled();

    bool m_drawing = false;
    QPointF m_startPoint;

private:
    bool m_enabled = false;
};

#endif // DRAWINGOBJECT_H
