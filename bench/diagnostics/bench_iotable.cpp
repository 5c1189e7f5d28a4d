#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotable.h"
#include "protocol/sensorinformationdata.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QPixmap>
#include <QtTest>

namespace {
// A record whose terminals switch in a pattern that changes every record.
SensorInformationData ioBenchRecord(int record)
{
    SensorInformationData information;
    for (int i = 0; i < SensorInformationData::OutputStates; ++i)
        information.setField(SensorInformationData::FirstOutput + i, (record >> i) & 1);
    for (int i = 0; i < SensorInformationData::InputStates; ++i)
        information.setField(SensorInformationData::FirstInput + i, ((record + i) / 3) & 1);
    return information;
}
} // namespace

// One sensor-information record's work of the input/output table once every history is full:
// the states taken, handed to the view, and the table painted as the page shows it. Every
// record is shown here, as when records come no faster than the display's frames.
class BenchIOTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordWithFullHistoriesAndPaint();
    void recordWithFullHistories();
};

void BenchIOTable::recordWithFullHistoriesAndPaint()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(17);
    IOTable table;
    table.pacer()->setFrameInterval(0);
    table.resize(700, 640);
    table.setSensorSettings(&settings);
    table.show();
    int record = 0;
    for (; record < table.historyLength(); ++record)
        table.setSensorInformation(ioBenchRecord(record));
    QPixmap target(table.size());
    QBENCHMARK
    {
        table.setSensorInformation(ioBenchRecord(++record));
        table.render(&target);
    }
}

void BenchIOTable::recordWithFullHistories()
{
    IOTable table;
    table.pacer()->setFrameInterval(0);
    int record = 0;
    for (; record < table.historyLength(); ++record)
        table.setSensorInformation(ioBenchRecord(record));
    QBENCHMARK
    {
        table.setSensorInformation(ioBenchRecord(++record));
    }
}

VAROLAN_TEST(BenchIOTable)
#include "bench_iotable.moc"
