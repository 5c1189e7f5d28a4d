#ifndef SAFETYLOGDATA_H
#define SAFETYLOGDATA_H

#include "measurementresponse.h"

#include "settings/safetyoperatingstatus.h"

#include <QMetaType>

// One scan with the operating status of the same reply, as the scan streams and logs carry it.
struct SafetyLogData
{
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
};

Q_DECLARE_METATYPE(SafetyLogData)

#endif // SAFETYLOGDATA_H
