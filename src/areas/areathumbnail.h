#ifndef AREATHUMBNAIL_H
#define AREATHUMBNAIL_H

#include <QBrush>
#include <QCoreApplication>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>

class AreaObject;
class QFontMetrics;
class QPainter;

// The fixed square picture of one area that reports carry: a light sensor diagram with range
// rings and scale labels in metres, and the area's enabled zones in their own brushes.
class AreaThumbnail
{
    Q_DECLARE_TR_FUNCTIONS(AreaThumbnail)
public:
    static constexpr int Side = 500;
    static constexpr int LabelPointSize = 14;

    struct Label
    {
        QString text;
        QPointF origin;
    };

    // Device pixels per pixel of a zone's number pattern at the picture's own size.
    static constexpr int PatternScale = 3;

    // Side x Side plus the width of the frame pen.
    static QPixmap draw(const AreaObject &area);
    // Draws the picture with a painter on a device of at least that size.
    static void paint(QPainter *painter, const AreaObject &area);

    // Largest range of the counted protection, warning and reference zones, in mm.
    static int scaleRange(const AreaObject &area);
    // That range in whole metres, rounded up.
    static int scaleMetres(const AreaObject &area);
    // "2.5m", "-5m", "0m".
    static QString labelText(double metres);
    // The nine scale labels of a scale of `metres` and their text origins.
    static QVector<Label> scaleLabels(int metres, const QFontMetrics &metrics);

    // One brush for a zone: its fill with its pattern over it, the pattern `scale` device
    // pixels to a pattern pixel, tiled from the device's origin.
    static QBrush zoneBrush(const QBrush &fill, const QBrush &pattern, double scale);
};

#endif // AREATHUMBNAIL_H
