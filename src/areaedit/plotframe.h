#ifndef PLOTFRAME_H
#define PLOTFRAME_H

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPointer>

class DrawingObject;
class GraphicsView;
class QGraphicsLineItem;
class Scene;

// The plot canvas: a zoomable view of the sensor's field. Positions it reports are in sensor
// millimetres (scene positions turned back by the sensor rotation and mirrored when the
// sensor is flipped), except the raw position of mouseMoved.
class PlotFrame : public QFrame
{
    Q_OBJECT
    // Written values are truncated to whole millimetres by the int setters.
    Q_PROPERTY(double sensorMaxRange READ sensorMaxRange WRITE setSensorMaxRange)
    Q_PROPERTY(double areaMaxRange READ areaMaxRange WRITE setAreaMaxRange)
    Q_PROPERTY(double areaMinRange READ areaMinRange WRITE setAreaMinRange)
    Q_PROPERTY(int sensorOpening READ sensorOpening WRITE setSensorOpening)
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ isSensorFlipped WRITE setSensorFlipped)
public:
    explicit PlotFrame(QWidget *parent = nullptr);

    double sensorMaxRange() const { return m_sensorMaxRange; }
    double areaMaxRange() const { return m_areaMaxRange; }
    double areaMinRange() const { return m_areaMinRange; }
    int sensorOpening() const { return m_sensorOpening; }
    double sensorRotation() const { return m_sensorRotation; }
    bool isSensorFlipped() const { return m_sensorFlipped; }

    // A scene position in sensor coordinates.
    QPointF sensorPosition(const QPointF &scenePos) const;

    void addDrawingObject(DrawingObject *object);
    // The whole view as it is shown; null once the view is gone.
    QPixmap screenshot() const;
    Scene *plotScene() const;
    GraphicsView *view() const;
    // 0 once the view is gone.
    int zoomLevel() const;

public Q_SLOTS:
    void setSensorMaxRange(int range);
    void setAreaMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setSensorRotation(double sensorRotation);
    void setSensorFlipped(bool sensorFlipped);
    // Levels of 0 or less are ignored.
    void setZoomLevel(int level = 1);
    // A level above 0 moves the zoom level by that much; otherwise one zoom step.
    void zoomIn(int level = -1);
    void zoomOut(int level = -1);
    void zoomFit();
    void plotzoomChanged(int level);
    void plotResized();
    void centerView(QPointF point);
    void setSelectionVisible(bool value);
    void setDragMode(bool value);
    void setSelectionMode(bool value);
    void setCenterPos(QPointF pos);

Q_SIGNALS:
    void plotMoved(QPointF pos);
    void plotClicked(QPointF pos);
    void plotClicked(QPointF p1, QPointF p2);
    void mouseMoved(QPointF rawPos, QPointF fixPos);
    void zoomChanged(int level);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSensorField();
    // Moves the zoom level by delta unless that leaves no zoom.
    void moveZoomLevel(int delta);
    // One zoom step by that factor.
    void stepZoom(double factor);

    QPointer<GraphicsView> m_view;
    QPointer<Scene> m_scene;
    double m_sensorMaxRange = 20000;
    double m_areaMaxRange = 20000;
    double m_areaMinRange = 0;
    int m_sensorOpening = 270;
    double m_sceneSide = 40000;
    double m_sensorRotation = 0;
    bool m_sensorFlipped = false;
    QColor m_backgroundColor = QColor(215, 215, 215, 255);
    QGraphicsLineItem *m_selectionLine = nullptr;
};

#endif // PLOTFRAME_H
