#include "pathsampling.h"

#include <QLineF>

namespace {

// One drawn element of a path as the cubic curve the length measure uses (a line is the
// curve with its control points at a third and two thirds).
struct SampledElement
{
    QPointF p1, p2, p3, p4;
    qreal length;
    bool isLast;

    // The curve's point at t, in the same arithmetic as the painter path's own.
    QPointF pointAt(qreal t) const
    {
        const qreal m_t = 1. - t;
        qreal a = p1.x() * m_t + p2.x() * t;
        qreal b = p2.x() * m_t + p3.x() * t;
        qreal c = p3.x() * m_t + p4.x() * t;
        a = a * m_t + b * t;
        b = b * m_t + c * t;
        const qreal x = a * m_t + b * t;
        a = p1.y() * m_t + p2.y() * t;
        b = p2.y() * m_t + p3.y() * t;
        c = p3.y() * m_t + p4.y() * t;
        a = a * m_t + b * t;
        b = b * m_t + c * t;
        const qreal y = a * m_t + b * t;
        return QPointF(x, y);
    }
};

// The length of one curve element, measured by the path itself.
qreal curveLength(const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4)
{
    QPainterPath curve(p1);
    curve.cubicTo(p2, p3, p4);
    return curve.length();
}

} // namespace

QVector<QPointF> PathSampling::evenlySpaced(const QPainterPath &path, int count)
{
    QVector<QPointF> points;
    if (count < 1)
        return points;
    points.reserve(count);
    const int elements = path.elementCount();
    if (elements == 0) {
        points.fill(QPointF(), count);
        return points;
    }
    if (elements == 1) {
        points.fill(path.elementAt(0), count);
        return points;
    }

    // Each element measured once; the running sums are the ones the path adds up.
    QVector<SampledElement> drawn;
    QVector<qreal> endLengths;
    QVector<qreal> startLengths;
    const int lastElement = elements - 1;
    qreal total = 0;
    qreal running = 0;
    for (int i = 0; i <= lastElement; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.type == QPainterPath::LineToElement) {
            const QPointF a = path.elementAt(i - 1);
            const QPointF delta = QPointF(e) - a;
            const qreal length = QLineF(a, e).length();
            startLengths.append(running);
            running += length;
            drawn.append({ a, a + delta / 3, a + 2 * delta / 3, e, length, i == lastElement });
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPointF p1 = path.elementAt(i - 1);
            const QPointF p3 = path.elementAt(i + 1);
            const QPointF p4 = path.elementAt(i + 2);
            const qreal length = curveLength(p1, e, p3, p4);
            startLengths.append(running);
            running += length;
            drawn.append({ p1, e, p3, p4, length, i + 2 == lastElement });
            i += 2;
        } else {
            continue;
        }
        endLengths.append(running);
    }
    total = running;

    for (int k = 0; k < count; ++k) {
        const qreal t = qreal(k) / count;
        // The first element whose end reaches the fraction, or the last one.
        int found = -1;
        for (int j = 0; j < drawn.size(); ++j) {
            if (drawn.at(j).isLast || endLengths.at(j) / total >= t) {
                found = j;
                break;
            }
        }
        if (found < 0) {
            points.append(QPointF());
            continue;
        }
        const SampledElement &element = drawn.at(found);
        const qreal realT = (total * t - startLengths.at(found)) / element.length;
        points.append(element.pointAt(qBound(qreal(0), realT, qreal(1))));
    }
    return points;
}

QPainterPath PathSampling::flattened(const QPainterPath &path, int count)
{
    const QVector<QPointF> points = evenlySpaced(path, count);
    QPainterPath result;
    result.moveTo(points.isEmpty() ? QPointF() : points.first());
    for (const QPointF &point : points)
        result.lineTo(point);
    result.closeSubpath();
    return result;
}
