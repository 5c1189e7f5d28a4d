/*
 * Draws the detected stretch of a scan as one path and one dot group per protection or warning
 * layer, all children of a single item group. The sensor settings or the area decide how many
 * layers are in use; steps, colours and scan points are then only stored, and updateLayers() turns
 * them into drawings. Steps are indexes into the scan points, so both must belong to the same
 * scan. Layers are reused rather than deleted, and code that touches their items first checks that
 * the group still exists.
 */
#include "measurementdetectionplotwidget.h"

#include "scanpathitem.h"

#include "qgraphicspointgroup.h"
#include "trackeditemgroup.h"

#include "areas/areaobject.h"
#include "settings/auxiliarysetting.h"
#include "settings/safetysensorsettings.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {

// The model whose layers follow the dual protection switch instead of the shown area.
constexpr int DetectionLayersBySettingsModel = 2;
constexpr int DetectionMargin = 1;
// In screen pixels at any zoom, because drawLayer() makes the pen cosmetic.
constexpr int DetectionPenWidth = 5;
constexpr float DetectionPointSize = 10.0f;

} // namespace

// The group is given the address of the pointer that holds it, so that the pointer can become null
// when the group is deleted elsewhere. The null checks in this class depend on that.
MeasurementDetectionPlotWidget::MeasurementDetectionPlotWidget(QObject *parent,
                                                               const FirmwareProfile &profile)
    : QObject(parent), m_itemGroup(new TrackedItemGroup(&m_itemGroup)), m_profile(profile)
{ }

MeasurementDetectionPlotWidget::~MeasurementDetectionPlotWidget()
{
    TrackedItemGroup::release(m_itemGroup);
}

QGraphicsItemGroup *MeasurementDetectionPlotWidget::itemGroup() const
{
    return m_itemGroup;
}

// Without settings no layer stays in use. For the model that follows the settings, dual protection
// gives two protection layers and no warning layer, otherwise one and two; missing auxiliary
// settings count as not dual. For other models the call only stores the pointer and leaves the
// layers alone.
void MeasurementDetectionPlotWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    if (!settings) {
        m_protectionLayerCount = 0;
        m_warningLayerCount = 0;
    } else if (m_profile.model() == DetectionLayersBySettingsModel) {
        const bool dual
            = settings->auxiliarySetting() && settings->auxiliarySetting()->dualProtectionEnabled();
        m_protectionLayerCount = dual ? 2 : 1;
        m_warningLayerCount = dual ? 0 : 2;
    } else {
        return;
    }
    // Rebuilding clears the steps and drawings of existing layers, even when the counts have not
    // changed.
    rebuild(m_protectionLayers, m_protectionLayerCount, m_protectionColor);
    rebuild(m_warningLayers, m_warningLayerCount, m_warningColor);
}

void MeasurementDetectionPlotWidget::setArea(const QSharedPointer<AreaObject> &area)
{
    setSensorSettings(m_settings);
    if (!area)
        return;
    const int protections = area->regionCount(RegionType::ProtectionRegionType);
    const int warnings = area->regionCount(RegionType::WarningRegionType);
    // Equal counts skip the rebuild, which would throw away the stored steps.
    if (protections == m_protectionLayerCount && warnings == m_warningLayerCount)
        return;
    m_protectionLayerCount = protections;
    m_warningLayerCount = warnings;
    rebuild(m_protectionLayers, m_protectionLayerCount, m_protectionColor);
    rebuild(m_warningLayers, m_warningLayerCount, m_warningColor);
}

// Resets every known layer, then puts the first `count` back in use. Going from three layers to
// one leaves entries 1 and 2 in the hash, empty and out of use, ready to be taken up again later.
void MeasurementDetectionPlotWidget::rebuild(Layers &layers, int count, const QColor &color)
{
    // The scene the group was added to is gone, and the layers' items with it.
    if (!m_itemGroup)
        return;
    for (DetectionLayer &layer : layers) {
        layer.inUse = false;
        layer.visible = false;
        layer.firstStep = NoStep;
        layer.lastStep = NoStep;
        // A layer out of use is never drawn again: it must not keep its last stretch.
        layer.path->setPath(QPainterPath());
        layer.points->setPoints({});
    }
    for (int index = 0; index < count; ++index) {
        auto it = layers.find(index);
        if (it == layers.end()) {
            DetectionLayer layer;
            layer.path = new ScanPathItem(m_itemGroup);
            layer.points = new QGraphicsPointGroup(m_itemGroup);
            // The colour passed in applies only to a newly made layer; a reused one keeps the
            // colour set for it earlier.
            layer.color = color;
            it = layers.insert(index, layer);
        }
        it->inUse = true;
        it->visible = true;
    }
}

// Only stores the pair; updateLayers() draws it. An index for which no layer was ever made is
// ignored.
void MeasurementDetectionPlotWidget::setProtectionDetectedSteps(int index, const StepPair &steps)
{
    auto it = m_protectionLayers.find(index);
    if (it == m_protectionLayers.end())
        return;
    it->firstStep = steps.first;
    it->lastStep = steps.second;
}

void MeasurementDetectionPlotWidget::setWarningDetectedSteps(int index, const StepPair &steps)
{
    auto it = m_warningLayers.find(index);
    if (it == m_warningLayers.end())
        return;
    it->firstStep = steps.first;
    it->lastStep = steps.second;
}

void MeasurementDetectionPlotWidget::updateLayers()
{
    if (!m_itemGroup)
        return;
    for (DetectionLayer &layer : m_protectionLayers) {
        if (layer.inUse)
            drawLayer(layer);
    }
    for (DetectionLayer &layer : m_warningLayers) {
        if (layer.inUse)
            drawLayer(layer);
    }
}

// With margin 1, {10, 20} gives kept = 9 and becomes {11, 19}. {10, 11} gives kept = 0, so half is
// 0 and the pair collapses to its middle, {10, 10}.
MeasurementDetectionPlotWidget::StepPair
MeasurementDetectionPlotWidget::narrowed(const StepPair &steps, int margin)
{
    const int m = qMax(margin, 0);
    int first = steps.first;
    int last = steps.second;
    if (first == NoStep || first > last)
        return steps;
    const int kept = last - first - 2 * m + 1;
    if (kept >= 2 * m)
        return { first + m, last - m };
    // A wide margin can make `kept` negative; without the lower bound of 0 the result could have
    // its ends swapped.
    const int half = qMax(int(kept * 0.5 + 0.5), 0);
    const int centre = (first + last) / 2;
    return { centre - half, centre + half };
}

void MeasurementDetectionPlotWidget::drawLayer(DetectionLayer &layer)
{
    const int first = layer.firstStep;
    const int last = layer.lastStep;
    // Stays empty unless the steps form a valid stretch inside the scan; setting empty points
    // below then wipes the layer's previous drawing. With 100 scan points, a last step of 99 is
    // drawn and 100 is not.
    QVector<QPointF> points;
    if (first != NoStep && last != NoStep && first <= last) {
        // This call draws the steps as they were on entry, while the narrowed pair is stored: if
        // no new steps arrive, {10, 20} is followed by {11, 19} on the next call.
        const StepPair stored = narrowed({ first, last }, DetectionMargin);
        layer.firstStep = stored.first;
        layer.lastStep = stored.second;
        // A detection may end on the last scan point.
        if (first >= 0 && last < m_scanPoints.size())
            points = m_scanPoints.mid(first, last - first + 1);
    }
    QPen pen(layer.color, DetectionPenWidth);
    pen.setCosmetic(true);
    layer.path->setPen(pen);
    QColor fill = layer.color;
    // Fully transparent, so the path shows as a line without a filled area.
    fill.setAlpha(0);
    layer.path->setBrush(fill);
    layer.points->setPointSize(DetectionPointSize);
    layer.points->setColor(layer.color);

    QPainterPath path;
    if (!points.isEmpty())
        path.addPolygon(QPolygonF(points));
    layer.path->setPath(path);
    layer.points->setPoints(points);
}

// The wish is recorded even when the items are gone, and a layer out of use stays hidden whatever
// is asked.
void MeasurementDetectionPlotWidget::setLayerVisible(DetectionLayer &layer, bool visible)
{
    layer.visible = visible;
    if (!m_itemGroup)
        return;
    const bool shown = layer.inUse && layer.visible;
    layer.path->setVisible(shown);
    layer.points->setVisible(shown);
}

void MeasurementDetectionPlotWidget::setProtectionDetectionVisible(int index, bool visible)
{
    auto it = m_protectionLayers.find(index);
    if (it != m_protectionLayers.end())
        setLayerVisible(*it, visible);
}

void MeasurementDetectionPlotWidget::setWarningDetectionVisible(int index, bool visible)
{
    auto it = m_warningLayers.find(index);
    if (it != m_warningLayers.end())
        setLayerVisible(*it, visible);
}

// Takes effect at the next updateLayers(). A colour for a layer not made yet is dropped, not
// remembered.
void MeasurementDetectionPlotWidget::setProtectionDetectionColor(int index, const QColor &color)
{
    auto it = m_protectionLayers.find(index);
    if (it != m_protectionLayers.end())
        it->color = color;
}

void MeasurementDetectionPlotWidget::setWarningDetectionColor(int index, const QColor &color)
{
    auto it = m_warningLayers.find(index);
    if (it != m_warningLayers.end())
        it->color = color;
}
