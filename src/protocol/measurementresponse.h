#ifndef MEASUREMENTRESPONSE_H
#define MEASUREMENTRESPONSE_H

#include "converter.h"

#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QVector>

// One scan: the distance of every measured step (index 0 is the converter's first step), a
// second value per step when read back from a log, a time stamp and the scan's geometry.
class MeasurementResponse
{
public:
    // The flag is kept as given; every record the application builds passes true.
    explicit MeasurementResponse(bool flag = true);

    qint64 timestamp() const { return m_timestamp; }
    void setTimestamp(qint64 milliseconds) { m_timestamp = milliseconds; }
    QString logTime() const { return m_logTime; }
    void setLogTime(const QString &text) { m_logTime = text; }
    bool isDiscarded() const { return m_discarded; }
    void setDiscarded(bool discarded) { m_discarded = discarded; }
    bool flag() const { return m_flag; }
    bool distancesValid() const { return m_distancesValid; }
    void setDistancesValid(bool valid) { m_distancesValid = valid; }

    const QVector<int> &distances() const { return m_distances; }
    void setDistances(const QVector<int> &distances) { m_distances = distances; }
    const QVector<int> &intensities() const { return m_intensities; }
    void setIntensities(const QVector<int> &intensities) { m_intensities = intensities; }
    const Converter &converter() const { return m_converter; }
    void setConverter(const Converter &converter) { m_converter = converter; }

    // Fields that travel with the record and that nothing reads.
    qint64 reserved() const { return m_reserved; }
    int count() const { return m_count; }
    int spare() const { return m_spare; }
    QString note() const { return m_note; }

    // The distances as points, each index taken as its step; a positive distanceOffset is
    // taken off every distance first. Empty for a discarded scan or an invalid geometry.
    QVector<QPointF> toPoints(double angleOffset, double xOffset, double yOffset, int maxRange,
                              int distanceOffset) const;
    // The second values as points, the same way without an offset.
    QVector<QPointF> intensityPoints(double angleOffset, double xOffset, double yOffset,
                                     int maxRange) const;

private:
    QVector<QPointF> pointsOf(const QVector<int> &ranges, int offset, double angleOffset,
                              double xOffset, double yOffset, int maxRange) const;

    qint64 m_timestamp = 0;
    qint64 m_reserved = 0;
    int m_count = 1;
    int m_spare = 0;
    QString m_note;
    QString m_logTime;
    bool m_discarded = false;
    bool m_flag;
    bool m_distancesValid = true;
    QVector<int> m_distances;
    QVector<int> m_intensities;
    Converter m_converter;
};

Q_DECLARE_METATYPE(MeasurementResponse)

#endif // MEASUREMENTRESPONSE_H
