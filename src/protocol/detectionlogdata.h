#ifndef DETECTIONLOGDATA_H
#define DETECTIONLOGDATA_H

#include "detectionlogdetail.h"
#include "detectionlogdevicedetail.h"

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVector>

// One entry of the sensor's detection log: the event as this sensor and as coupled devices
// 1 to 3 saw it, and its age at the time it was read.
class DetectionLogData
{
public:
    DetectionLogDetail detail;
    QHash<int, DetectionLogDeviceDetail> devices;
    qint64 age = 0; // seconds before readTime
    QDateTime readTime;
    // Set by the views that show an entry; never by a decoder.
    bool dualProtectEnabled = false;
    bool referenceMonitorEnabled = false;

    // The detail of device n, or an empty one when the entry holds none.
    DetectionLogDeviceDetail deviceDetail(int n) const { return devices.value(n); }
    QDateTime timestamp() const { return readTime; }
    // When the detection happened: the read time moved back by the entry's age.
    QDateTime detectionTime() const { return readTime.addSecs(-age); }

    // The wording of an output state wherever a detection log is shown (never translated).
    static QString onOffText(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }
};

Q_DECLARE_METATYPE(DetectionLogData)

#endif // DETECTIONLOGDATA_H
