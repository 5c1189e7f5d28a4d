#ifndef MONITORREAD_H
#define MONITORREAD_H

#include "sensorsession.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"

#include <QMap>
#include <QSignalSpy>
#include <QtTest>

// A configuration read from the simulated sensor as the program reads it on entering Monitor
// mode, and the sensor's records that read asked for.
namespace MonitorRead {

// A read of a stored setting group or zone.
inline bool isRecordRead(const QByteArray &request)
{
    for (const char *letters : { "SR", "OR", "PR", "WR", "MR", "RR" })
        if (request.startsWith(letters))
            return true;
    return false;
}

// The sensor's records that the read asked for.
inline QMap<QByteArray, QByteArray> recordsRead(const SensorSession &session,
                                                const QList<QByteArray> &requests)
{
    QMap<QByteArray, QByteArray> records;
    for (const QByteArray &request : requests) {
        if (isRecordRead(request))
            records.insert(request, session.sim()->record(request));
    }
    return records;
}

// As the main window leaves the sensor after identification: the product's facts, with the
// range a real sensor's identification fills in.
inline void identify(SensorSession &session, const SensorPair &pair)
{
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(pair.model, pair.version);
    KltInformation *information = session.sensor().information();
    information->fill(catalogue->productName(), catalogue->productInformation());
    for (const char *range : { "max_range", "area_max_range" })
        information->setValue(QLatin1String(range), QStringLiteral("20000"));
}

// The monitor page lays out the sensor's area table and reads the configuration; then the
// sensor goes into setting mode unless told otherwise. The records the read asked for, as the
// sensor held them.
inline void readThenSettingMode(SensorSession &session, const SensorPair &pair,
                                QMap<QByteArray, QByteArray> &before, bool settingMode = true)
{
    SafetySensor &sensor = session.sensor();
    SensorMonitorWidget monitor;
    monitor.setSensor(&sensor);
    monitor.setVersionType(pair.version, pair.model);
    QSignalSpy monitored(monitor.machine(), &SensorMonitorMachine::finished);
    monitor.startMonitoring(false, false);
    QVERIFY(monitored.wait(60000));
    QVERIFY(sensor.currentReadMachine()->isSucceeded());
    sensor.pauseMeasurement();
    QVERIFY(session.settle());
    before = recordsRead(session, session.requests());
    QVERIFY(!before.isEmpty());
    if (!settingMode)
        return;

    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    QVERIFY(mode.wait(HangGuardMs));
}

} // namespace MonitorRead

#endif // MONITORREAD_H
