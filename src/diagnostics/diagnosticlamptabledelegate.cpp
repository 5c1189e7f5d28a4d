/*
 * Draws the table's cells by column: paint reads the display value, sends column 1 to paintLamp
 * and column 2 to paintHistory, and leaves the rest to the base class. A value of an unsuitable
 * type in those two columns leaves the cell unpainted.
 */
#include "diagnostics/diagnosticlamptabledelegate.h"

#include "diagnostics/diagnosticresources.h"
#include "diagnostics/historygraph.h"

#include <QPainter>

DiagnosticLampTableDelegate::DiagnosticLampTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    initDiagnosticResources();
    m_offImage = QPixmap(QStringLiteral(":/DiagnosticTableWidget/off"))
                     .scaledToWidth(32, Qt::FastTransformation);
    m_onImage = QPixmap(QStringLiteral(":/DiagnosticTableWidget/on"))
                    .scaledToWidth(32, Qt::FastTransformation);
}

void DiagnosticLampTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const bool valid = index.row() >= 0 && index.column() >= 0 && index.model();
    if (valid && index.column() == 1) {
        const QVariant value = index.data(Qt::DisplayRole);
        if (value.canConvert<QString>())
            paintLamp(painter, option.rect, value.toString());
        return;
    }
    if (valid && index.column() == 2) {
        const QVariant value = index.data(Qt::DisplayRole);
        // The type has to match exactly; another kind of list is not converted.
        if (value.userType() == qMetaTypeId<QList<qint64>>())
            paintHistory(painter, option.rect, value.value<QList<qint64>>());
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void DiagnosticLampTableDelegate::paintLamp(QPainter *painter, const QRect &cell,
                                            const QString &text) const
{
    // Only the exact text "0" picks the off lamp; any other text picks the on lamp.
    const QPixmap &image = text == QLatin1String("0") ? m_offImage : m_onImage;
    painter->save();
    // Centres the lamp across the cell and starts it two pixels above the cell's top: a cell from
    // 100 to 179 and an image 32 wide give 139 - 16 = 123.
    painter->drawPixmap((cell.left() + cell.right()) / 2 - image.width() / 2, cell.top() - 2,
                        image);
    painter->restore();
}

void DiagnosticLampTableDelegate::paintHistory(QPainter *painter, const QRect &cell,
                                               const QList<qint64> &samples) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_lineColor);
    QVector<QLine> segments;
    appendHistoryGraphSegments(segments, samples, cell, m_historyLength);
    painter->drawLines(segments);
    // The base line comes last, so it covers the graph where they meet along the cell's top edge.
    painter->setPen(m_baseLineColor);
    painter->drawLine(cell.left(), cell.top(), cell.left() + cell.width(), cell.top());
    painter->restore();
}
