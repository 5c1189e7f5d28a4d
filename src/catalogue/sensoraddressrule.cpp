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
    // The address as found may hold what a sensor or a file kept in a part, control characters
    // too: the warning shows them as replacement marks, never raw.
    QString shown;
    for (const QChar c : *address)
        shown += c.isPrint() ? c : QChar(0xFFFD);
    corrections->append({ field, shown, inRange });
    *address = inRange;
    return true;
}
