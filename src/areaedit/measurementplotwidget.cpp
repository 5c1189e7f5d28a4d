/*
 * Plots a scan as a filled polygon, rays and dots, once for ranges and once for intensities, and
 * passes the range points on to the detection layers. A response goes through
 * PlotMeasurementResponse(), which works only while the plot is active; plotRanges() clips the
 * points, redraws the detection and then its own items. What is seen combines a switch per data
 * kind with a switch per drawing style, applied together in applyVisibility(). Detection steps are
 * only stored on arrival, so they have to be set before the scan they belong to is plotted.
 */
#include "measurementplotwidget.h"

#include "qgraphicslinegroup.h"
#include "qgraphicspointgroup.h"
#include "scanpathitem.h"
#include "trackeditemgroup.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

#include <cmath>

MeasurementPlotWidget::MeasurementPlotWidget(QObject *parent, const FirmwareProfile &profile)
    : QObject(parent),
      m_itemGroup(new TrackedItemGroup(&m_itemGroup)),
      m_detection(nullptr, profile)
{
    // Created in stacking order: polygons under rays under dots.
    m_rangesPath = new ScanPathItem(m_itemGroup);
    m_intensitiesPath = new ScanPathItem(m_itemGroup);
    m_rangesLines = new QGraphicsLineGroup(m_itemGroup);
    m_intensitiesLines = new QGraphicsLineGroup(m_itemGroup);
    m_rangesPoints = new QGraphicsPointGroup(m_itemGroup);
    m_intensitiesPoints = new QGraphicsPointGroup(m_itemGroup);
    // Needs all six items to exist, since the colour and visibility helpers use them without
    // checking each one.
    setRangesColor(QColor(0, 0, 255));
    setIntensitiesColor(QColor(255, 0, 255));
    applyVisibility();
}

MeasurementPlotWidget::~MeasurementPlotWidget()
{
    TrackedItemGroup::release(m_itemGroup);
}

QGraphicsItemGroup *MeasurementPlotWidget::itemGroup() const
{
    return m_itemGroup;
}

// The outline starts and ends at the origin, hence the two extra points reserved, so the fill
// covers the area between the sensor and the scan. No points give a path with nothing to fill.
QPainterPath MeasurementPlotWidget::scanPolygon(const QVector<QPointF> &points)
{
    QPolygonF polygon;
    polygon.reserve(points.size() + 2);
    polygon.append(QPointF(0, 0));
    polygon += QPolygonF(points);
    polygon.append(QPointF(0, 0));
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

void MeasurementPlotWidget::applyColor(const QColor &color, QGraphicsPathItem *path,
                                       QGraphicsLineGroup *lines, QGraphicsPointGroup *points)
{
    // The outline is the colour with its blue set from the colour's black.
    QColor outline = color;
    // Black is 255 minus the largest colour component: pure blue (0, 0, 255) has black 0 and gets
    // the outline (0, 0, 50), while (100, 0, 0) has black 155 and gets blue 205. The bound matters
    // for very dark colours, where the sum would pass 255.
    outline.setBlue(qBound(0, color.black() + 50, 255));
    points->setColor(outline);
    lines->setColor(outline);
    QPen pen(outline);
    pen.setCosmetic(true);
    path->setPen(pen);
    QColor fill = color;
    // A quarter opaque, so overlapping polygons and whatever lies beneath remain visible.
    fill.setAlphaF(0.25);
    path->setBrush(QBrush(fill));
}

// The colour goes straight into the items and is not kept here, so a call after the group is gone
// has no effect.
void MeasurementPlotWidget::setRangesColor(const QColor &color)
{
    if (m_itemGroup)
        applyColor(color, m_rangesPath, m_rangesLines, m_rangesPoints);
}

void MeasurementPlotWidget::setIntensitiesColor(const QColor &color)
{
    if (m_itemGroup)
        applyColor(color, m_intensitiesPath, m_intensitiesLines, m_intensitiesPoints);
}

// An item shows only when both its data kind and its drawing style are on. Callers store their
// flag first, then call this.
void MeasurementPlotWidget::applyVisibility()
{
    if (!m_itemGroup)
        return;
    m_rangesPath->setVisible(m_rangesVisible && m_plotPolygon);
    m_rangesLines->setVisible(m_rangesVisible && m_plotLine);
    m_rangesPoints->setVisible(m_rangesVisible && m_plotPoint);
    m_intensitiesPath->setVisible(m_intensitiesVisible && m_plotPolygon);
    m_intensitiesLines->setVisible(m_intensitiesVisible && m_plotLine);
    m_intensitiesPoints->setVisible(m_intensitiesVisible && m_plotPoint);
}

void MeasurementPlotWidget::setRangesVisible(bool visible)
{
    m_rangesVisible = visible;
    applyVisibility();
}

void MeasurementPlotWidget::setIntensitiesVisible(bool visible)
{
    m_intensitiesVisible = visible;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotPlygon(bool value)
{
    m_plotPolygon = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotLine(bool value)
{
    m_plotLine = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotPoint(bool value)
{
    m_plotPoint = value;
    applyVisibility();
}

// Switches between two looks: true shows polygons alone, false shows dots and rays without
// polygons.
void MeasurementPlotWidget::setPlotPlygonOrPoint(bool value)
{
    setPlotPlygon(value);
    setPlotPoint(!value);
    setPlotLine(!value);
}

// Emits only on a real change. Turning the plot off stops new responses and detection steps but
// leaves the last scan drawn.
void MeasurementPlotWidget::setActive(bool arg)
{
    if (m_active == arg)
        return;
    m_active = arg;
    emit activeChanged(arg);
}

void MeasurementPlotWidget::PlotMeasurementResponse(const MeasurementResponse &response)
{
    if (!m_active)
        return;
    plotRanges(response.toPoints(0, 0, 0, 0, 0));
    plotIntensities(response.intensityPoints(0, 0, 0, 0));
}

void MeasurementPlotWidget::plotRanges(const QVector<QPointF> &points)
{
    // Points beyond the maximum range are drawn just outside it on their own ray (or at the
    // sensor), so that they stand out without stretching the view.
    QVector<QPointF> clipped = points;
    // With a maximum of 5000 and a margin of 100, the point (6000, 8000) lies 10000 away and moves
    // to (3060, 4080), which is 5100 away in the same direction. A point exactly at the maximum is
    // left alone.
    const double clipRange = m_maxRange + m_clipMargin;
    for (QPointF &point : clipped) {
        if (std::hypot(point.x(), point.y()) <= m_maxRange)
            continue;
        if (m_errorRangeAsZero) {
            point = QPointF(0, 0);
        } else {
            const double angle = std::atan2(point.y(), point.x());
            point = QPointF(clipRange * std::cos(angle), clipRange * std::sin(angle));
        }
    }
    // Clipping moves points but never drops or reorders them, so detection steps still index the
    // right ones. This comes before the group check because the detection has an item group of its
    // own.
    m_detection.setScanPoints(clipped);
    m_detection.updateLayers();
    if (!m_itemGroup)
        return;
    m_rangesPath->setPath(scanPolygon(clipped));
    // Dots and rays are refreshed only while shown; switched on later, they keep their earlier
    // content until the next scan. The polygon is updated every time.
    if (m_rangesVisible && m_plotPoint)
        m_rangesPoints->setPoints(clipped);
    if (m_rangesVisible && m_plotLine)
        m_rangesLines->setPoints(clipped);
}

void MeasurementPlotWidget::plotIntensities(const QVector<QPointF> &points)
{
    if (!m_itemGroup || !m_intensitiesVisible)
        return;
    if (m_plotPolygon)
        m_intensitiesPath->setPath(scanPolygon(points));
    if (m_plotPoint)
        m_intensitiesPoints->setPoints(points);
    if (m_plotLine)
        m_intensitiesLines->setPoints(points);
}

void MeasurementPlotWidget::clear()
{
    // Also hands the detection layers an empty scan, which empties their drawings.
    plotRanges({});
    // Hidden layers are not redrawn: empty the intensity items whatever is shown.
    if (m_itemGroup) {
        m_intensitiesPath->setPath(scanPolygon({}));
        m_intensitiesPoints->setPoints({});
        m_intensitiesLines->setPoints({});
        m_rangesPoints->setPoints({});
        m_rangesLines->setPoints({});
    }
    // Intensities stay hidden after a clear until setIntensitiesVisible(true) is called; the
    // ranges keep their switch.
    m_intensitiesVisible = false;
    applyVisibility();
}

// Copies steps up to the shorter of the two counts: surplus entries are ignored, and a layer
// without an entry keeps its earlier steps. Nothing is redrawn until the next plotRanges().
void MeasurementPlotWidget::setDetectionStep(const SafetyData::SafetyOperatingStatus &status)
{
    if (!m_active)
        return;
    const auto protections = status.protectionDetectionStepDetail();
    for (int index = 0; index < m_detection.protectionLayerCount() && index < protections.size();
         ++index)
        m_detection.setProtectionDetectedSteps(index, protections.at(index));
    const auto warnings = status.warningDetectionStepDetail();
    for (int index = 0; index < m_detection.warningLayerCount() && index < warnings.size(); ++index)
        m_detection.setWarningDetectedSteps(index, warnings.at(index));
}

// The settings and the area determine the layer counts that limit setDetectionStep(), so set them
// before passing on a status.
void MeasurementPlotWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_detection.setSensorSettings(settings);
}

void MeasurementPlotWidget::setDetectionArea(const QSharedPointer<AreaObject> &area)
{
    m_detection.setArea(area);
}

void MeasurementPlotWidget::setProtectionDetectionVisible(int index, bool visible)
{
    m_detection.setProtectionDetectionVisible(index, visible);
}

// Shows with the next plotted scan, because the detection applies colours only while drawing its
// layers.
void MeasurementPlotWidget::setProtectionDetectionColor(int index, const QColor &color)
{
    m_detection.setProtectionDetectionColor(index, color);
}

// Unlike a colour, this acts on the layer's items at once; an index without a layer is ignored.
void MeasurementPlotWidget::setWarningDetectionVisible(int index, bool visible)
{
    m_detection.setWarningDetectionVisible(index, visible);
}

void MeasurementPlotWidget::setWarningDetectionColor(int index, const QColor &color)
{
    m_detection.setWarningDetectionColor(index, color);
}
