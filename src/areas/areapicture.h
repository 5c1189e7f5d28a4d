#ifndef AREAPICTURE_H
#define AREAPICTURE_H

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVector>

class AreaObject;
class QPainter;

// What the picture of one area shows (scale, zones, their brushes), copied by value from the
// area on the GUI thread, so that the picture can be drawn later on any thread without touching
// the area. It may also hold a picture that was drawn already.
class AreaPicture
{
public:
    AreaPicture() = default;
    // A picture drawn already: it is shown as it is, only ever made smaller.
    explicit AreaPicture(const QImage &drawn);
    // The area's picture as it is now (GUI thread).
    static AreaPicture of(const AreaObject &area);

    bool isNull() const { return !m_sketched && m_drawn.isNull(); }

    // The picture at `scale` of its full size (AreaThumbnail::Side + 1 square); any thread. A
    // picture drawn already comes as it is when it is no larger than that, else scaled down.
    QImage draw(double scale) const;
    // Draws the picture with a painter on a device of at least Side x Side at the painter's
    // scale; from another thread than the GUI thread only onto an image.
    void paint(QPainter *painter) const;

private:
    struct Zone
    {
        // In the zone's coordinates; m_toPicture maps them to the picture (Side x Side, the
        // sensor at its centre).
        QPainterPath outline;
        QColor fill;
        QImage pattern;
    };

    QImage m_drawn;
    bool m_sketched = false;
    bool m_laserOff = false;
    int m_metres = 0;
    QTransform m_toPicture;
    QString m_laserOffText;
    QVector<Zone> m_zones;
};

#endif // AREAPICTURE_H
