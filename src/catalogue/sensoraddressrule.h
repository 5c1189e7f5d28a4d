#ifndef SENSORADDRESSRULE_H
#define SENSORADDRESSRULE_H

#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The rule every network address a sensor keeps passes at a load: four parts of 0 to 255. A
// record holds each part in three decimal digits, so a sensor or a file may give up to 999,
// which no write can send back; such a part is brought to 255 here, where the load's warning
// names it, instead of the write failing on it later.
class SensorAddressRule
{
    Q_DECLARE_TR_FUNCTIONS(SensorAddressRule)

public:
    // Brings the address into range; a change is appended to the corrections under the field's
    // name. True when the address changed.
    static bool bringIntoRange(QString *address, const QString &field,
                               QVector<FieldCorrection> *corrections);
};

#endif // SENSORADDRESSRULE_H
