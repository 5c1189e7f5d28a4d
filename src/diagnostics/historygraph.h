#ifndef HISTORYGRAPH_H
#define HISTORYGRAPH_H

#include <QLine>
#include <QList>
#include <QPair>
#include <QRect>
#include <QVector>

// The history graphs of the diagnostic lamp tables and the monitor's detection table: the
// newest of historyLength sample positions sits at the right edge of the cell, a sample
// equal to the smallest one on the top edge, the largest one a pixel below the cell.

// (smallest, largest) sample; (0, 0) for fewer than two samples.
QPair<qint64, qint64> historyValueRange(const QList<qint64> &samples);

// Appends one segment per sample to segments, each from the previous sample's point (the
// cell's bottom-left corner for the first) to its own. The first segment starts at its own
// end, so the corner draws nothing.
void appendHistoryGraphSegments(QVector<QLine> &segments, const QList<qint64> &samples,
                                const QRect &cell, int historyLength);

#endif // HISTORYGRAPH_H
