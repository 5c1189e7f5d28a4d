#include "sensoraddressrule.h"

#include <QStringList>

bool SensorAddressRule::bringIntoRange(QString *address, const QString &field,
                                       QVector<FieldCorrection> *corrections)
{
    // No address at all is sent as zeros, as the records hold it.
    if (address->isEmpty())
        return false;
    constexpr int Parts = 4;
    constexpr int LargestPart = 255;
    const QStringList parts = address->split(QLatin1Char('.'));
    QStringList kept;
    for (int i = 0; i < Parts; ++i) {
        bool number = false;
        const int value = i < parts.size() ? parts.at(i).toInt(&number) : 0;
        kept.append(QString::number(number ? qBound(0, value, LargestPart) : 0));
    }
    const QString inRange = kept.join(QLatin1Char('.'));
    if (inRange == *address)
        return false;
    corrections->append({ field, *address, inRange });
    *address = inRange;
    return true;
}
