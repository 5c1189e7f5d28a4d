#ifndef REGIONDRAWINGTOOLS_H
#define REGIONDRAWINGTOOLS_H

#include "drawtoolframe.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class PlotAreaForm;
class QGraphicsSelectablePathItem;
class RegionObject;

// The plot's drawing tools applied to one region. The tools report in plot coordinates; the
// region takes the shape in its own frame (the sensor's rotation undone, a flip mirrored back).
// A shape lands only while the region's outline is shown and the owner's condition holds; the
// owner sets region, outline and sensor posture and is never called back.
class RegionDrawingTools : public QObject
{
    Q_OBJECT
public:
    explicit RegionDrawingTools(QObject *parent = nullptr);

    // Follows the tools of this plot (and no longer those of the one before).
    void setPlotter(PlotAreaForm *plotter);
    void setRegion(RegionObject *region);
    void setOutline(QGraphicsSelectablePathItem *outline);
    // Asked before every shape; without one, the region and its shown outline suffice.
    void setCondition(std::function<bool()> condition) { m_condition = std::move(condition); }
    void setSensorRotation(double rotation) { m_rotation = rotation; }
    void setSensorFlipped(bool flipped) { m_flipped = flipped; }

    QPointF plotToRegion(const QPointF &point) const;

private:
    bool canDraw() const;
    void selectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void lineDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void squareDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void circleDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void arcDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                  double startAngle, double endAngle);

    QVector<QMetaObject::Connection> m_toolConnections;
    // A region deleted under the tools is forgotten.
    QPointer<RegionObject> m_region;
    // The plot's scene may delete the outline first; the guard then forgets it.
    QPointer<QGraphicsSelectablePathItem> m_outline;
    std::function<bool()> m_condition;
    double m_rotation = 0.0;
    bool m_flipped = false;
};

#endif // REGIONDRAWINGTOOLS_H
