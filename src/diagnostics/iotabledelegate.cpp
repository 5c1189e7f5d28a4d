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
    return (cell.left() + cell.right()) / 2 - width / 2;
}
} // namespace

IOTableDelegate::IOTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    initDiagnosticResources();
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
    const int count = qMin(history.size(), m_historyLength);
    if (count == 0)
        return;
    const int first = history.size() - count;
    const double width = cell.right() - cell.left() + 1;
    const double height = cell.bottom() - cell.top() + 1;
    const double length = m_historyLength;
    // The newest sample lies at the right end; std::lround takes halves away from zero.
    QVector<QPoint> points;
    points.reserve(count);
    for (int j = 0; j < count; ++j) {
        const double level = history.at(first + j) ? 1.0 : 0.0;
        const int x = cell.left() + int(std::lround((length - count + j) * width / length));
        const int y = cell.top() + 10 + int(std::lround((1.0 - level) * 0.6 * height));
        points.append(QPoint(x, y));
    }
    QVector<QLine> segments;
    if (count == 1)
        segments.append(QLine(points.first(), points.first()));
    for (int j = 1; j < count; ++j) {
        // A run of equal states is one line: drawn alike, at a fraction of the cost.
        const QPoint &from = points.at(j - 1);
        const QPoint &to = points.at(j);
        if (!segments.isEmpty() && from.y() == to.y() && segments.last().dy() == 0)
            segments.last().setP2(to);
        else
            segments.append(QLine(from, to));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_graphColor);
    painter->drawLines(segments);
    painter->restore();
}
