#ifndef DETECTIONITEMPLOTTER_H
#define DETECTIONITEMPLOTTER_H

#include <QList>
#include <QObject>
#include <QPointF>

class QGraphicsItemGroup;
class QGraphicsPathItem;
class QPainterPath;

// The markers of a detection log entry in the plot: one circle per protection output where it
// saw the object, with a ray from the sensor to the circle. The circles keep their size on
// screen whatever the zoom.
class DetectionItemPlotter : public QObject
{
public:
    static constexpr int MarkerCount = 5;

    DetectionItemPlotter();
    ~DetectionItemPlotter() override;

    // Ignored when not above 0; at most 8000.
    void setZoomLevel(int level);
    int zoomLevel() const { return m_zoomLevel; }
    // Shows marker `index` (0 to 4) at the point, or hides it at the origin.
    void plotItem(const QPointF &point, int index);
    // Added to the plot by its owner, which then owns it.
    QGraphicsItemGroup *itemGroup() const { return m_group; }
    QGraphicsPathItem *marker(int index) const { return m_markers.value(index); }
    QPainterPath markerPath(const QPointF &point) const;

private:
    QGraphicsItemGroup *m_group;
    QList<QGraphicsPathItem *> m_markers;
    int m_zoomLevel = 50;
};

#endif // DETECTIONITEMPLOTTER_H
