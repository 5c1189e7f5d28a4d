/*
 * Reads the error and detection logs from a simulated sensor and follows them into the models and
 * the plot of the report page. For each sensor line and kind of link, reportSimLogs prepares the
 * stored logs, SimSensorLink serves them, and the handlers connected in the test pass the sensor's
 * signals on to the models. The expected texts depend on the line: VN has three rows per detection
 * with its slaves, the other two have one. The fixture has to be complete before the link is
 * built, and the handlers connected before a read is requested.
 */
#include "protocol/kltinformation.h"
#include "reportmode/abstractdetectionlogmodel.h"
#include "reportmode/detectionlogreportwidget.h"
#include "reportmode/errorlogmodel.h"
#include "settings/masterslavesetting.h"
#include "simsensorlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QGraphicsPathItem>
#include <QSignalSpy>
#include <QtTest>

namespace {
// One sensor line to simulate. Product and firmware go into the simulator's fixture, version and
// model into the link, and the name labels the test rows.
struct LogSensor
{
    const char *name;
    QByteArray product;
    QByteArray firmware;
    int version;
    SensorTypeInformation::SensorModel model;
};

// Test rows refer to this table by index, and the loop in logsReadFromTheSensor_data runs to 3, so
// an added line needs that bound raised too.
const LogSensor reportLogSensors[] = {
    { "VN", "ZEB-05VN", "02.04.05", 7, SensorTypeInformation::VN },
    { "RTV", "ZEB-05RTV", "01.00.02", 1, SensorTypeInformation::RTV },
    { "RTVQ", "ZEB-05RTVQ", "01.00.02", 1, SensorTypeInformation::RTVQ },
};

// Three detections in areas 1, 2 and 3 (oldest first), the first one's output 1 OFF at 1500 mm
// on the front step; stored the way each line keeps its ring, wrapped round its end.
SimLogs reportSimLogs(bool etherCat)
{
    SimLogs logs;
    // An unknown code, one aged an hour, and a flash entry.
    logs.ram = { { 0x3E, 3600 }, { 0x05, 60 } };
    // The flash entry is given no age, so its model is expected to drop the time column.
    logs.flash = { { 0x12 } };
    if (etherCat) {
        // The newest event serves as the template for the other two. Its 0x1F sets five bits, one
        // for each output that is ON.
        SimLogs::ZoneEvent third;
        third.used = true;
        third.area = 3;
        third.outputs = 0x1F;
        third.time = 10;
        SimLogs::ZoneEvent first = third;
        first.area = 1;
        first.outputs = 0x1E; // output 0 OFF
        // Clearing bit 0 in 0x1E turns the first output OFF, and its distance and step go into the
        // matching slot 0.
        first.distances[0] = 1500;
        first.steps[0] = 540;
        first.time = 300;
        SimLogs::ZoneEvent second = third;
        second.area = 2;
        second.time = 200;
        // The newest in slot 0, an unused slot, then the two older ones.
        logs.zoneEvents = { third, SimLogs::ZoneEvent(), first, second };
        return logs;
    }
    for (int i = 0; i < 3; ++i) {
        SimLogs::Detection event;
        event.own.area = i + 1;
        // Bits again: 0 means that both outputs are OFF, 3 that both are ON.
        event.own.outputs = i == 0 ? 0 : 3;
        event.own.distance = i == 0 ? 1500 : 20001;
        // This line stores half steps, so 1080 is step 540, the same front step as in the other
        // layout.
        event.own.halfSteps = 1080;
        event.distance2 = 20000;
        event.devices[0] = { i + 1, 2, 100, 8 };
        // The second device reports 0 for its outputs, which the test finds as two OFF lines in
        // the row of Slave 2.
        event.devices[1] = { i + 1, 0, 200, 8 };
        // The ages are 300, 200 and 100, so the detection of area 1 is the oldest and has to come
        // first in the table.
        event.age = quint32(300 - 100 * i);
        logs.detections.append(event);
    }
    logs.emptySlot = 1;
    return logs;
}
} // namespace

// The logs of the report page read from the simulated sensor of each line over TCP and a
// pseudo-terminal, shown in the error log models and the detection log report.
class TestReportLogsOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void logsReadFromTheSensor_data();
    void logsReadFromTheSensor();
};

void TestReportLogsOnSensor::logsReadFromTheSensor_data()
{
    QTest::addColumn<int>("sensorIndex");
    QTest::addColumn<int>("kind");
    for (int i = 0; i < 3; ++i) {
        // Three lines over two kinds of link make six runs.
        for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Pty })
            QTest::addRow("%s %s", reportLogSensors[i].name, qPrintable(SimLink::kindName(kind)))
                << i << int(kind);
    }
}

void TestReportLogsOnSensor::logsReadFromTheSensor()
{
    QFETCH(int, sensorIndex);
    QFETCH(int, kind);
    const LogSensor &line = reportLogSensors[sensorIndex];
    const bool etherCat = line.model != SensorTypeInformation::VN;
    SimFixture fixture = SimFixture::withDefaults();
    fixture.product = line.product;
    fixture.firmware = line.firmware;
    fixture.logs = reportSimLogs(etherCat);
    SimSensorLink link(SimLink::Kind(kind), fixture, line.version, line.model);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor *sensor = link.sensor();

    // Wired as the report page wires them.
    ErrorLogModel ram;
    ErrorLogModel flash;
    DetectionLogReportWidget report;
    report.setSensor(sensor);
    // Called without a model number, after the sensor is set: the report picks the layout that
    // fits the sensor, which the column counts below confirm.
    report.updateDetectionLogModel();
    report.setProtectionCount(2);
    // The same settings of a master with two slaves apply to each line, but they add rows in the
    // VN layout alone.
    MasterSlaveSetting masterSlave(nullptr, true, 2, 0);
    report.setMasterSlaveSettings(&masterSlave);
    report.setSlaveIOVisible(true);
    connect(sensor, &SafetySensor::errorLogReady, &ram, [&](const ErrorLogData &data) {
        // Log 0 feeds the RAM model and log 1 the flash model. Catalogue and update time go in
        // before the entries, as texts and timestamps are derived from them.
        for (const auto &pair : { qMakePair(&ram, 0), qMakePair(&flash, 1) }) {
            pair.first->setErrorDetails(sensor->errorDetails());
            pair.first->setUpdateTime(data.updateTime);
            if (data.log(pair.second).isEmpty())
                pair.first->clear();
            else
                pair.first->setErrorLists(data.log(pair.second));
        }
    });
    connect(sensor, &SafetySensor::detectionLogReady, &report,
            [&](const QVector<DetectionLogData> &logs) {
                report.setDetectionDataLogs(logs);
                report.showFirstEntry();
            });

    // The spy exists before the request goes out, so the answer cannot be missed. The wait ends
    // with the signal, or fails after HangGuardMs.
    QSignalSpy errors(sensor, &SafetySensor::errorLogReady);
    QVERIFY(sensor->readErrorLog());
    QVERIFY(errors.wait(HangGuardMs));
    QCOMPARE(ram.rowCount(), 2);
    // The stored 0x3E shows as 7E and the flash entry's 0x12 as 52: the codes appear 0x40 higher
    // than they are stored.
    QCOMPARE(ram.data(ram.index(0, 0)).toString(), QStringLiteral("7E"));
    // The time column does not go with the layout: RTVQ shares the five columns of RTV in the
    // detection log, but its errors have ages.
    const bool timed = line.model != SensorTypeInformation::RTV;
    QCOMPARE(ram.columnCount(), timed ? 3 : 2);
    if (timed) {
        // The expected time is worked out from the update time that the signal carried, so it does
        // not depend on how long the read took.
        const QDateTime read = errors.first().first().value<ErrorLogData>().updateTime;
        QCOMPARE(ram.data(ram.index(0, 2)).toString(),
                 read.addSecs(-3600).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    }
    QCOMPARE(flash.rowCount(), 1);
    QCOMPARE(flash.columnCount(), 2);
    QCOMPARE(flash.data(flash.index(0, 0)).toString(), QStringLiteral("52"));

    QSignalSpy detections(sensor, &SafetySensor::detectionLogReady);
    QVERIFY(sensor->readDetectionLog(0));
    QVERIFY(detections.wait(HangGuardMs));
    const AbstractDetectionLogModel *model = report.view()->logModel();
    // Oldest first, whatever slot the ring put it in.
    const int perEntry = etherCat ? 1 : 3;
    QCOMPARE(model->rowCount(), 3 * perEntry);
    QCOMPARE(model->columnCount(), etherCat ? 5 : 6);
    for (int entry = 0; entry < 3; ++entry) {
        const int ioColumn = etherCat ? 1 : 2;
        // The row of an entry's own outputs is entry * perEntry, that is 0, 3 and 6 for VN and 0,
        // 1 and 2 otherwise.
        const QString io = model->data(model->index(entry * perEntry, ioColumn)).toString();
        QVERIFY2(io.contains(QStringLiteral("Area: %1").arg(entry + 1)), qPrintable(io));
    }
    if (!etherCat) {
        QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("Slave 1"));
        QCOMPARE(model->data(model->index(2, 2)).toString(),
                 QStringLiteral("Protection1: OFF \nProtection2: OFF "));
        // 20000 still shows; 20001 and an output that is ON do not.
        QCOMPARE(model->data(model->index(0, 3)).toString(),
                 QStringLiteral("Protection1: 1500 [mm] \nProtection2: 20000 [mm] "));
        // Row 3 is the second entry. Its second distance is 20000 as in the first entry, but here
        // the output is ON, so dashes take its place.
        QCOMPARE(model->data(model->index(3, 3)).toString(),
                 QStringLiteral("Protection1: -- [mm] \nProtection2: -- [mm] "));
    }
    // The first entry is shown and plotted: output 1 saw the object on the front step.
    QCOMPARE(model->highlightedRow(), 0);
    const QGraphicsPathItem *marker = report.plotter().marker(0);
    QVERIFY(marker->isVisible());
    const QPointF centre = marker->path().toSubpathPolygons().value(0).boundingRect().center();
    // The centre is computed from a step and a distance, so it is compared with a tolerance of 1
    // mm.
    QVERIFY2(qAbs(centre.x() - 1500) < 1 && qAbs(centre.y()) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));
}

VAROLAN_TEST(TestReportLogsOnSensor)
#include "tst_reportlogsonsensor.moc"
