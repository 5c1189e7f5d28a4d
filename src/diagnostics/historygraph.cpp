/*
 * Turns numeric samples into line segments for a graph cell, scaled between the smallest and the
 * largest sample.
 */
#include "diagnostics/historygraph.h"

#include <algorithm>
#include <cmath>

QPair<qint64, qint64> historyValueRange(const QList<qint64> &samples)
{
    if (samples.size() < 2)
        return { 0, 0 };
    const auto range = std::minmax_element(samples.cbegin(), samples.cend());
    return { *range.first, *range.second };
}

void appendHistoryGraphSegments(QVector<QLine> &segments, const QList<qint64> &samples,
                                const QRect &cell, int historyLength)
{
    if (samples.isEmpty() || historyLength <= 0)
        return;
    const QPair<qint64, qint64> range = historyValueRange(samples);
    const qint64 span = range.second - range.first;
    const double step = double(cell.width()) / historyLength;
    // A short history starts further right: 30 samples of 100 begin at position 70 and end at 99.
    // More samples than historyLength would start left of the cell.
    const int firstPosition = historyLength - samples.size();
    // The vector may already hold segments of other cells, so the first one added here is
    // remembered for the correction at the end.
    const int firstSegment = segments.size();
    QPoint previous(cell.left(), cell.bottom());
    for (int k = 0; k < samples.size(); ++k) {
        // Samples 10, 15 and 20 give levels 0, 0 and 1.
        const qint64 sample = samples.at(k);
        // Integer division: only the largest sample leaves the top edge.
        const qint64 level = span != 0 ? (sample - range.first) / span : (sample != 0 ? 1 : 0);
        const QPoint point(cell.left() + int(std::floor((firstPosition + k) * step + 0.5)),
                           cell.top() + int(level * cell.height()));
        segments.append(QLine(previous, point));
        previous = point;
    }
    segments[firstSegment].setP1(segments.at(firstSegment).p2());
}
