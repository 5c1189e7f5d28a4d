/*
 * Draws up to five coloured detection markers as children of one graphics item group. The zoom
 * level only sets the radius used when a path is built, so after a zoom change each marker has to
 * be plotted again.
 */
#include "detectionitemplotter.h"

#include <cmath>
#include <QBrush>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QPen>

DetectionItemPlotter::DetectionItemPlotter() : m_group(new QGraphicsItemGroup)
{
    m_group->setZValue(8);
    const Qt::GlobalColor colours[MarkerCount]
        = { Qt::blue, Qt::green, Qt::cyan, Qt::magenta, Qt::darkBlue };
    QPen pen { QColor(Qt::black) };
    pen.setCosmetic(true);
    pen.setWidth(2);
    for (int i = 0; i < MarkerCount; ++i) {
        auto *marker = new QGraphicsPathItem(m_group);
        // Lower indexes lie on top where circles overlap: marker 0 gets 7 and marker 4 gets 3.
        marker->setZValue(7 - i);
        marker->setPen(pen);
        marker->setBrush(QBrush(QColor(colours[i]), Qt::SolidPattern));
        marker->hide();
        m_markers.append(marker);
    }
}

DetectionItemPlotter::~DetectionItemPlotter()
{
    // A group in a scene belongs to the scene.
    if (!m_group->scene())
        delete m_group;
}

void DetectionItemPlotter::setZoomLevel(int level)
{
    if (level <= 0)
        return;
    m_zoomLevel = qMin(level, 8000);
}

QPainterPath DetectionItemPlotter::markerPath(const QPointF &point) const
{
    // The radius shrinks as the zoom grows: level 50 gives 160, level 4000 gives 2 and level 8000
    // gives 1.
    const double radius = 2.0 / (m_zoomLevel / 4000.0);
    QPainterPath path;
    path.addEllipse(point, radius, radius);
    const QLineF line(QPointF(0, 0), point);
    // The ray stops at the circle's edge; it is left out when the circle already covers the
    // origin.
    if (line.length() > radius) {
        QLineF ray = line;
        ray.setLength(line.length() - radius);
        path.moveTo(ray.p1());
        path.lineTo(ray.p2());
    }
    return path;
}

void DetectionItemPlotter::plotItem(const QPointF &point, int index)
{
    QGraphicsPathItem *marker = m_markers.value(index);
    if (!marker)
        return;
    if (std::abs(point.x()) <= 1e-12 && std::abs(point.y()) <= 1e-12) {
        marker->hide();
        return;
    }
    marker->setPath(markerPath(point));
    marker->show();
}
