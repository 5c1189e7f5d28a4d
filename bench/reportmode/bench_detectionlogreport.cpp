#include "areas/areaobject.h"
#include "link/kconnection.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "reportmode/detectionlogreportwidget.h"
#include "testregistry.h"

#include <QtTest>

// Loading the configuration's areas into the detection log report: the largest table a sensor
// has (128 areas, each converted from its text), with the event loop run before each area.
// The areas are those a fresh table holds (no regions drawn).
//
// Figures on the shared 8-core development machine (Release -O1, other builds running):
//   setAllAreas   1.3 ms for the 128 areas
class BenchDetectionLogReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setAllAreas();
};

void BenchDetectionLogReport::setAllAreas()
{
    const int areaCount = 128;
    SafetySensor sensor;
    KltInformation *information = sensor.information();
    information->setValue(QStringLiteral("max_areas"), QString::number(areaCount));
    information->setValue(QStringLiteral("max_regions"), QStringLiteral("4"));
    information->setValue(QStringLiteral("area_max_range"), QStringLiteral("5300"));
    information->setValue(QStringLiteral("min_range"), QStringLiteral("100"));
    DetectionLogReportWidget source;
    source.setSensor(&sensor);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < areaCount; ++row)
        areas.append(source.areaModel()->localArea(row));
    QCOMPARE(areas.count(QSharedPointer<AreaObject>()), 0);

    DetectionLogReportWidget report;
    report.setSensor(&sensor);
    QBENCHMARK
    {
        report.setAllAreas(areas);
    }
    QCOMPARE(report.areaModel()->rowCount(), areaCount);
}

VAROLAN_TEST(BenchDetectionLogReport)
#include "bench_detectionlogreport.moc"
