/*
 * Draws the wire picture, the state lamp and the status graph, and leaves the text columns to the
 * standard delegate. paint() fetches the cell's display value from the model and chooses the
 * drawing by column. The lamp pictures are loaded in the constructor and the wire pictures on
 * first use, while the graph is worked out from the history at each paint.
 */
#include "diagnostics/iotabledelegate.h"

#include "diagnostics/diagnosticresources.h"
#include "diagnostics/iotablemodel.h"

#include <QPainter>
#include <QVector>

#include <cmath>

namespace {
constexpr int IOTableLampWidth = 32;

// Left edge that centres a picture of this width in the cell.
int ioTableCentredLeft(const QRect &cell, int width)
{
    // A lamp 32 wide in a cell from 0 to 99 starts at 49 - 16 = 33.
    return (cell.left() + cell.right()) / 2 - width / 2;
}
} // namespace

IOTableDelegate::IOTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // Runs before the pictures are loaded, as their paths lead into the resources.
    initDiagnosticResources();
    // Scaled once here, so that painting a lamp is a plain copy. The height follows in proportion.
    m_offPicture = QImage(QStringLiteral(":/SensorMonitorWidget/off"))
                       .scaledToWidth(IOTableLampWidth, Qt::FastTransformation);
    m_onPicture = QImage(QStringLiteral(":/SensorMonitorWidget/on"))
                      .scaledToWidth(IOTableLampWidth, Qt::FastTransformation);
}

void IOTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    const QRect &cell = option.rect;
    switch (index.column()) {
    case IOTableModel::ColorColumn:
        if (value.canConvert<QString>()) {
            const QImage &picture = colourPicture(value.toString());
            if (picture.isNull())
                return;
            painter->save();
            painter->drawImage(QPoint(ioTableCentredLeft(cell, picture.width()), cell.top()),
                               picture);
            painter->restore();
        }
        // Returns without the standard painting, which would write the key as text over the
        // picture.
        return;
    case IOTableModel::StateColumn:
        if (value.canConvert<bool>()) {
            const QImage &lamp = value.toBool() ? m_onPicture : m_offPicture;
            painter->save();
            painter->drawImage(QPoint(ioTableCentredLeft(cell, lamp.width()), cell.top() - 2),
                               lamp);
            painter->restore();
        }
        return;
    case IOTableModel::GraphColumn:
        paintGraph(painter, cell, value);
        return;
    default:
        QStyledItemDelegate::paint(painter, option, index);
    }
}

// A key without a picture is cached too, as a null image, and is not looked up again. The result
// refers into the cache, so finish with it before another call can insert an entry.
const QImage &IOTableDelegate::colourPicture(const QString &key) const
{
    auto found = m_colourPictures.find(key);
    if (found == m_colourPictures.end()) {
        const QString path = ioTableColourPicture(key);
        found = m_colourPictures.insert(key, path.isEmpty() ? QImage() : QImage(path));
    }
    return found.value();
}

void IOTableDelegate::paintGraph(QPainter *painter, const QRect &cell, const QVariant &value) const
{
    if (!value.canConvert<QQueue<bool>>())
        return;
    const QQueue<bool> history = value.value<QQueue<bool>>();
    // When the history is longer than the graph, only its newest part is drawn.
    const int count = qMin(history.size(), m_historyLength);
    if (count == 0)
        return;
    const int first = history.size() - count;
    const double width = cell.right() - cell.left() + 1;
    const double height = cell.bottom() - cell.top() + 1;
    // setHistoryLength() keeps this at 1 or more, so the division below cannot be by zero.
    const double length = m_historyLength;
    // One line through the samples, the newest at the right end, a run of equal states as one
    // stretch of it: drawn alike at a fraction of the cost of a segment a sample. std::lround
    // takes halves away from zero.
    QVector<QPoint> corners;
    corners.reserve(count);
    for (int j = 0; j < count; ++j) {
        const double level = history.at(first + j) ? 1.0 : 0.0;
        // With a length of 100, a width of 200 and three samples, x runs 194, 196, 198 from the
        // left edge. At a height of 30, "on" lies 10 pixels below the top and "off" 28.
        const QPoint point(cell.left() + int(std::lround((length - count + j) * width / length)),
                           cell.top() + 10 + int(std::lround((1.0 - level) * 0.6 * height)));
        // A corner is moved along only if the two before it have the same height, so each run
        // keeps its first and last point. Off, off, off, on leaves three corners, and the slope
        // still begins at the last "off".
        const int last = corners.size() - 1;
        if (last >= 1 && corners.at(last - 1).y() == point.y() && corners.at(last).y() == point.y())
            corners[last] = point;
        else
            corners.append(point);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_graphColor);
    // A polyline needs two points, so a single sample is drawn as a line onto itself.
    if (corners.size() == 1)
        painter->drawLine(corners.first(), corners.first());
    else
        painter->drawPolyline(corners.constData(), corners.size());
    painter->restore();
}
