/*
 * Writes a file zone's ranges and vertex marks into the region's content text. The points are
 * first clipped into a field of FullSteps items, then marked with the vertices, then thinned if
 * the region has fewer steps, and last written as its Points field. The region stays untouched
 * when the file gives no range above 0 or the content is empty.
 */
#include "xmlimportregionmodel_zone.h"

#include "areas/regionobject.h"

#include <QStringList>

namespace {
using Item = XmlImportRegionModel_Zone::Item;

// The form a kept step takes when a vertex next to it is thinned away: a vertex itself if its
// range exceeds the minimum, otherwise a default Item.
Item neighbourForm(const Item &item)
{
    if (item.range > XmlImportRegionModel_Zone::NeighbourMinimumRange)
        return Item { true, item.range };
    return Item {};
}

// The end index is not included, so an empty span gives false.
bool holdsVertex(const QVector<Item> &items, int from, int to)
{
    for (int index = from; index < to; ++index) {
        if (items.at(index).vertex)
            return true;
    }
    return false;
}

QString pointsField(const QVector<Item> &items)
{
    QString text = QStringLiteral("Points=");
    // Seven characters hold a separator, the mark, a comma and four digits; longer ranges still
    // fit, as the string grows.
    text.reserve(text.size() + items.size() * 7);
    for (int index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += QLatin1Char('|');
        text += items.at(index).vertex ? QLatin1String("1,") : QLatin1String("0,");
        text += QString::number(items.at(index).range);
    }
    return text;
}
} // namespace

void XmlImportRegionModel_Zone::importRegion(const XmlZoneDetail &zone, RegionObject *region)
{
    if (zone.points.isEmpty() || !region)
        return;
    const int maxRange = qRound(region->maxRange());
    QVector<Item> items(FullSteps);
    bool ranged = false;
    // A short list leaves the remaining steps at their default, and points beyond FullSteps are
    // ignored.
    for (int step = 0; step < FullSteps && step < zone.points.size(); ++step) {
        const int point = zone.points.at(step);
        items[step].range = point <= 0 ? 0 : qMin(point, maxRange);
        ranged = ranged || items.at(step).range != 0;
    }
    if (!ranged)
        return;
    for (int vertex : zone.vertices) {
        if (vertex >= 0 && vertex < FullSteps)
            items[vertex].vertex = true;
    }
    // A resolution of 0 or below gives n = 0, which avoids the division and, like an n of
    // FullSteps - 1 or more, leaves the steps unthinned.
    const double resolution = region->resolution();
    const int n = resolution > 0.0 ? qRound(region->fieldOfViewAngle() / resolution) : 0;
    if (n > 0 && n < FullSteps - 1)
        items = thinSteps(items, n);

    // Only the points field of the zone's text changes.
    const QString content = region->content();
    if (content.isEmpty())
        return;
    QStringList fields = content.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Searching from the end replaces the last Points field if there are several; a text without
    // one gets none added.
    for (int index = fields.size() - 1; index >= 0; --index) {
        if (fields.at(index).startsWith(QLatin1String("Points="))) {
            fields[index] = pointsField(items);
            break;
        }
    }
    region->setContent(fields.join(QLatin1Char(':')), QStringList());
}

QVector<XmlImportRegionModel_Zone::Item>
XmlImportRegionModel_Zone::thinSteps(const QVector<Item> &items, int n)
{
    // Every k-th item is kept: 1081 items and n = 540 give k = 2, so items 0, 2, 4 up to 1078 and
    // the last one make 541.
    const int k = n > 0 ? (items.size() - 1) / n : 0;
    if (k < 1)
        return items;
    QVector<Item> output(n + 1);
    for (int i = 0; i < n; ++i) {
        output[i] = items.at(i * k);
        // A vertex between two kept steps would vanish, so both neighbours take the neighbour form
        // instead.
        if (i > 0 && holdsVertex(items, (i - 1) * k + 1, i * k)) {
            output[i - 1] = neighbourForm(output.at(i - 1));
            output[i] = neighbourForm(output.at(i));
        }
    }
    // The last item is kept whatever the division leaves over: 11 items and n = 4 give k = 2, so
    // items 0, 2, 4 and 6 are followed by item 10, and the vertex search covers 7 to 9.
    output[n] = items.last();
    if (holdsVertex(items, (n - 1) * k + 1, items.size() - 1)) {
        output[n - 1] = neighbourForm(output.at(n - 1));
        output[n] = neighbourForm(output.at(n));
    }
    return output;
}
