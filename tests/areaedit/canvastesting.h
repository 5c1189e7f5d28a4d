/*
 * Builds mouse events and delivers them with sendEvent, so the receiver has already handled an
 * event when the helper returns. The free functions address a graphics scene directly and keep no
 * state, which is why a move is told the held button. WidgetMouse addresses a widget and remembers
 * the held buttons, so one object should serve a whole gesture.
 */
#ifndef CANVASTESTING_H
#define CANVASTESTING_H

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QWidget>

// Mouse input for canvas tests: scene events as the view would send them, and viewport
// events with the button state kept between press, moves and release.
namespace CanvasTesting {

inline void sceneMouse(QObject *scene, QEvent::Type type, const QPointF &pos,
                       Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setPos(pos);
    // Qt separates the button that caused an event from those held after it. A left drag thus
    // reads Left/Left on the press, None/Left on a move and Left/None on the release.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    // The press point and the last point are both set to the current position. In a drag from (0,
    // 0) to (10, 0) the move reports (10, 0) for each, so a distance has to come from positions
    // the receiver kept itself.
    event.setButtonDownScenePos(button, pos);
    event.setLastScenePos(pos);
    event.setAccepted(false);
    QApplication::sendEvent(scene, &event);
}

inline void scenePress(QObject *scene, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, pos, button);
}

inline void sceneMove(QObject *scene, const QPointF &pos, Qt::MouseButton held = Qt::LeftButton)
{
    sceneMouse(scene, QEvent::GraphicsSceneMouseMove, pos, held);
}

inline void sceneRelease(QObject *scene, const QPointF &pos,
                         Qt::MouseButton button = Qt::LeftButton)
{
    sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, button);
}

inline void sceneClick(QObject *scene, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    scenePress(scene, pos, button);
    sceneRelease(scene, pos, button);
}

// A press, moves and a release on a widget, as the window system would deliver them.
class WidgetMouse
{
public:
    explicit WidgetMouse(QWidget *widget) : m_widget(widget) { }

    void press(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Added before sending, because a press counts its own button as held; release() removes
        // it first for the matching reason. With left held, a right press sends Left and Right,
        // and the right release sends Left alone.
        m_buttons |= button;
        send(QEvent::MouseButtonPress, pos, button, modifiers);
    }
    void move(const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, modifiers);
    }
    void release(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_buttons &= ~button;
        send(QEvent::MouseButtonRelease, pos, button, modifiers);
    }

private:
    void send(QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, pos, m_widget->mapToGlobal(pos), button, m_buttons, modifiers);
        QApplication::sendEvent(m_widget, &event);
    }

    QWidget *m_widget;
    // Starts with no button held, as QFlags is zero by default.
    Qt::MouseButtons m_buttons;
};

} // namespace CanvasTesting

#endif // CANVASTESTING_H
