#include "../files/projectfiletesting.h"
#include "editableconfigurations.h"
#include "monitorread.h"
#include "readpage.h"
#include "recorddifferences.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "simrecordsfile.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "files/kzxprojectmanager.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/encoderinputsetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/safetysensorsettings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using Settings = SafetyData::SafetySensorSettings;

// Characters of a record at a place, as the sensor keeps them.
struct RecordText
{
    const char *record;
    int at;
    QByteArray text;
};
using RecordTexts = QVector<RecordText>;
// A project line's key and the value put in its place.
using LineValues = QVector<QPair<QString, QString>>;
// A field of a zone in a project's areas (the first zone of its type and id in the area's
// lines) and the value put in its place.
struct ZoneField
{
    int area;
    int type;
    int id;
    QString key;
    QString value;
};
using ZoneFields = QVector<ZoneField>;

const SensorPair &pairOf(const QByteArray &name)
{
    return sensorPair(name.constData());
}

// A configuration of the pair the page takes as it is, the texts put in.
SimFixture fixtureOf(const SensorPair &pair, const RecordTexts &texts)
{
    using namespace EditableConfigurations;
    SimFixture fixture = withFunctionsTheEditorsTake(configurationOf(pair));
    for (const RecordText &text : texts) {
        QByteArray &record = fixture.records[text.record];
        if (record.size() >= text.at + text.text.size())
            record.replace(text.at, text.text.size(), text.text);
        else
            qWarning("%s holds no place %d", text.record, text.at);
    }
    // A wired sensor with dual protection holds a second protection zone an area (here a copy
    // of the first) and its muting zone.
    const QByteArray sensing = fixture.records.value("SR00");
    if (!fixture.product.contains("RTV") && sensing.mid(6, 2) == "01") {
        const QByteArrayList keys = fixture.records.keys();
        for (const QByteArray &zone : keys) {
            if (zone.startsWith("PR0") || zone.startsWith("MR0"))
                fixture.records.insert(QByteArray(zone).replace(2, 1, "1"),
                                       fixture.records.value(zone));
        }
    }
    return fixture;
}

// The sensor identified as the main window leaves it, opened over TCP and read as on entering
// Monitor mode, then in setting mode when asked: the records the read asked for, none when any
// of it failed.
QMap<QByteArray, QByteArray> readOnSensor(SensorSession &session, bool settingMode)
{
    QMap<QByteArray, QByteArray> records;
    MonitorRead::identify(session, session.pair());
    if (session.open())
        MonitorRead::readThenSettingMode(session, session.pair(), records, settingMode);
    return QTest::currentTestFailed() ? QMap<QByteArray, QByteArray>() : records;
}

// Writes the page's configuration into the sensor; false when the write failed.
bool writePage(SafetySensor &sensor, SensorEditionWidget &page)
{
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected = page.collectSettings();
    return sensor.writeConfiguration(page.allAreas(), collected.get()) && written.wait(60000)
        && writer->isSucceeded();
}

// The sensor's records as read, with the corrections named by the load put in: what the
// write must leave, but for the identifiers the write computes anew.
QString differencesFromExpected(QMap<QByteArray, QByteArray> expected,
                                QMap<QByteArray, QByteArray> written, const RecordTexts &corrected)
{
    for (const RecordText &text : corrected)
        expected[text.record].replace(text.at, text.text.size(), text.text);
    expected.remove("SR18");
    written.remove("SR18");
    return recordDifferences(expected, written).join(QLatin1Char('\n'));
}

// The warning after the load named what it should, and the sensor holds what it held with the
// named values put in.
void compareWithRead(const QStringList &told, const QStringList &named,
                     const SensorSession &session, const QMap<QByteArray, QByteArray> &before,
                     const RecordTexts &written)
{
    if (told != named)
        qWarning("%s", qPrintable(told.join(QLatin1Char('\n'))));
    QCOMPARE(told, named);
    const QString changed = differencesFromExpected(
        before, MonitorRead::recordsRead(session, before.keys()), written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}
} // namespace
Q_DECLARE_METATYPE(RecordTexts)
Q_DECLARE_METATYPE(LineValues)
Q_DECLARE_METATYPE(ZoneFields)

// What a sensor or a project holds beyond what its fields' editors show, on its way from the
// load to the sensor: each such value is named by the warning after the load, and the write
// changes nothing else of what the sensor held.
class TestRangesOnTheWire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void readAndWrittenBack_data();
    void readAndWrittenBack();
    void openedAndWritten_data();
    void openedAndWritten();
    void longSpeedTableOpenedAndWritten_data();
    void longSpeedTableOpenedAndWritten();
    void recordsOpenedAndWritten_data();
    void recordsOpenedAndWritten();
    void zonesOpenedAndWritten_data();
    void zonesOpenedAndWritten();
    void laserOffZonesOpenedAndWritten_data();
    void laserOffZonesOpenedAndWritten();
};

void TestRangesOnTheWire::readAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<RecordTexts>("written");
    // The third block of the zone counts holds the areas' scan skip counts, from area 1.
    QTest::newRow("RTVQ scan skip count")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR01", 704, "09" } }
        << QStringList { QStringLiteral("Area 1 scan skip count: 9 is modified to 3.") }
        << RecordTexts { { "SR01", 704, "03" } };
    // A speed beyond the fastest in the eight-pattern record of VN 2.3 (the eighth pattern's
    // first lower speed, its 250th field) is named in that record, not in the four-pattern
    // record of the earlier generations.
    QTest::newRow("VN 2.3 kept encoder record named as it is")
        << QByteArray("VN 5") << RecordTexts { { "SR0B", 62 + 7 * 128, "617F" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR0B, field 250: 24959 is modified to 2000.") }
        << RecordTexts { { "SR0B", 62 + 7 * 128, "07D0" } };
    // A reference response time code that is neither one second (0) nor the active response
    // time (1): the write gives the active one, and the warning says so (VN 2.1: after the 32
    // scan skip counts; VN 2.4: after 128).
    QTest::newRow("VN 2.1 reference response time code 158")
        << QByteArray("VN 3") << RecordTexts { { "SR0A", 68, "9E" } }
        << QStringList { QStringLiteral(
               "Reference response time: 158 is modified to Off response time.") }
        << RecordTexts { { "SR0A", 68, "01" } };
    QTest::newRow("VN 2.4 reference response time code 2")
        << QByteArray("VN 7") << RecordTexts { { "SR14", 260, "02" } }
        << QStringList { QStringLiteral(
               "Reference response time: 2 is modified to Off response time.") }
        << RecordTexts { { "SR14", 260, "01" } };
    // The scan skip count of an active area is the area's own, which the write takes: one
    // line names it, from the value read to the one written, not a second for the record the
    // sensor's other areas keep (VN 2.1: area 1 from character 4; VN 2.4 likewise in SR14).
    QTest::newRow("VN 2.1 active area's scan skip count 103")
        << QByteArray("VN 3") << RecordTexts { { "SR0A", 4, "67" } }
        << QStringList { QStringLiteral("Area 1 scan skip count: 103 is modified to 3.") }
        << RecordTexts { { "SR0A", 4, "03" } };
    QTest::newRow("VN 2.4 active area's scan skip count 223")
        << QByteArray("VN 7") << RecordTexts { { "SR14", 4, "DF" } }
        << QStringList { QStringLiteral("Area 1 scan skip count: 223 is modified to 3.") }
        << RecordTexts { { "SR14", 4, "03" } };
    // The extended functions' display and laser-off flags (the first two characters).
    QTest::newRow("VN 2.0 extended functions display flag 8")
        << QByteArray("VN 2") << RecordTexts { { "SR0A", 0, "8" } }
        << QStringList { QStringLiteral("7 segment display enabled: 8 is modified to Disabled.") }
        << RecordTexts { { "SR0A", 0, "0" } };
    QTest::newRow("VNQ 1.4 extended functions display and laser off flags")
        << QByteArray("VNQ 5") << RecordTexts { { "SR14", 0, "8F" } }
        << QStringList { QStringLiteral("7 segment display enabled: 8 is modified to Disabled."),
                         QStringLiteral("Laser off mode enabled: 15 is modified to Disabled.") }
        << RecordTexts { { "SR14", 0, "00" } };
    // Encoders 3 and 4 not in use: their tolerance and pulse counts are hidden, but the sensor
    // keeps them and shows them when the encoders are taken into use.
    QTest::newRow("VNQ 1.4 encoders 3 and 4 hidden")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 18, "0005" }, { "SR1A", 28, "63" } }
        << QStringList { QStringLiteral("Encoder 3/4 tolerance: 99 [%] is modified to 80 [%]."),
                         QStringLiteral(
                             "Encoder 3 pulse count: 5 [count/cm] is modified to 50 [count/cm].") }
        << RecordTexts { { "SR1A", 18, "0032" }, { "SR1A", 28, "50" } };
    // Two patterns in use of the eight the sensor keeps: the fifth keeps its comment.
    QTest::newRow("VNQ 1.4 a pattern beyond the count")
        << QByteArray("VNQ 5") << RecordTexts { { "SR19", 4 * 128 + 123, "Spare" } }
        << QStringList() << RecordTexts();
    // Encoders 3 and 4 on input E and the reset input leave inputs A and B: four patterns.
    QTest::newRow("VNQ 1.1 eight patterns with four encoders")
        << QByteArray("VNQ 2") << RecordTexts { { "SR1A", 2, "8" } }
        << QStringList { QStringLiteral("Encoder pattern count: 8 is modified to 4.") }
        << RecordTexts { { "SR1A", 2, "4" } };
    // The encoder input on with a pattern in the count that holds no band: it has none.
    QTest::newRow("RTVQ encoder on, a pattern without bands")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "SR1A", 0, "1" },
                         { "SR1A", 11, "00320032" },
                         { "SR1B", 0, "7FFF" },
                         { "SR1F", 0, "7FFF" } }
        << QStringList() << RecordTexts();
    // A static pattern whose checks are on while the sensor holds no limits for them (7FFF):
    // the limits stay unset (RTVQ: the third pattern, its encoder velocity check on; VNQ: the
    // first pattern's static limits, its speed check on).
    QTest::newRow("RTVQ static pattern checked without limits")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR1A", 281, "10001" } } << QStringList()
        << RecordTexts();
    QTest::newRow("VNQ 1.2 static pattern checked without limits")
        << QByteArray("VNQ 3") << RecordTexts { { "SR1A", 78, "7FFF" }, { "SR1A", 110, "7FFF" } }
        << QStringList() << RecordTexts();
    // A pattern's check flag that holds neither 0 nor 1 is off, as the pattern takes it: the
    // warning names the value written, as the pattern's check (RTVQ: the third pattern static,
    // its fifth flag; VNQ: the first pattern's speed check).
    QTest::newRow("RTVQ static pattern check flag 15")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR1A", 281, "100" }, { "SR1A", 288, "F" } }
        << QStringList { QStringLiteral("Encoder pattern 3 FSoE angular speed check of the "
                                        "encoders: 15 is modified to Disabled.") }
        << RecordTexts { { "SR1A", 288, "0" } };
    QTest::newRow("VNQ 1.4 static pattern speed check 7")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 54, "7" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 speed check: 7 is modified to Disabled.") }
        << RecordTexts { { "SR1A", 54, "0" } };
    // The encoder input's own flags likewise: off, as the write gives them (VNQ: the input
    // on; RTVQ: encoders 3 and 4 used).
    QTest::newRow("VNQ 1.4 encoder input on as 6")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 0, "6" } }
        << QStringList { QStringLiteral("Encoder input enabled: 6 is modified to Disabled.") }
        << RecordTexts { { "SR1A", 0, "0" } };
    QTest::newRow("RTVQ encoders 3 and 4 used as 9")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR1A", 3, "9" } }
        << QStringList { QStringLiteral("Encoders 3 and 4 used: 9 is modified to Disabled.") }
        << RecordTexts { { "SR1A", 3, "0" } };
    // A band of a pattern by speed for an area beyond the active ones (VN 0.9: pattern 2 holds
    // areas 3, 1 and 0, and 1600 to 1700 cm/s for area 5 of 4): brought to the last area, which
    // the pattern selects already. The warning says what is left to assign; the write keeps
    // the first band of each area.
    QTest::newRow("VN 0.9 band area beyond the active areas")
        << QByteArray("VN 0") << RecordTexts { { "SR08", 184, "0640" }, { "SR08", 696, "06A4" } }
        << QStringList { QStringLiteral("Encoder pattern 2 area: Area 6 is modified to Area 4."),
                         QStringLiteral("Encoder pattern 2 selects area 4 more than once: assign "
                                        "its areas again before writing.") }
        << RecordTexts { { "SR08", 184, "7FFF" }, { "SR08", 696, "7FFF" } };
    // Flags of the EtherCAT records that hold neither 0 nor 1, and a manual restart without a
    // manual start, which is none of the interlock's modes: each named as the write gives it,
    // the restart interlock held kept.
    // A static pattern whose speed tables hold bands in other areas than its static area
    // (VN 0.9: pattern 1 static in area 2, bands in areas 1 and 3 and none in area 2; VN 2.3:
    // the same beside its band in area 2): the static area stays the one its field names, and
    // every cell goes back as held.
    QTest::newRow("VN 0.9 static pattern with bands in other areas")
        << QByteArray("VN 0")
        << RecordTexts { { "SR08", 40, "F99A7FFFFEA3" }, { "SR08", 552, "FEA37FFF00C2" } }
        << QStringList() << RecordTexts();
    QTest::newRow("VN 2.3 static pattern with bands in other areas")
        << QByteArray("VN 5")
        << RecordTexts { { "SR0B", 66, "F99A" },
                         { "SR0B", 74, "FEA3" },
                         { "SR0B", 1090, "FEA3" },
                         { "SR0B", 1098, "00C2" } }
        << QStringList() << RecordTexts();
    // The same where the speeds have records of their own (VN 2.4: lower speeds in SR16,
    // upper ones in SR17; RTV: pattern 1 static in area 2 with its speed check on, lower speeds
    // of patterns 1 to 4 in SR1A, upper ones in SR22).
    QTest::newRow("VN 2.4 static pattern with bands in other areas")
        << QByteArray("VN 7")
        << RecordTexts { { "SR16", 4, "F99A" },
                         { "SR16", 12, "FEA3" },
                         { "SR17", 4, "FEA3" },
                         { "SR17", 12, "00C2" } }
        << QStringList() << RecordTexts();
    QTest::newRow("RTV static pattern with bands in other areas")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR19", 16, "01" },
                         { "SR19", 80, "01" },
                         { "SR19", 144, "02" },
                         { "SR1A", 4, "F99AFC18FEA3" },
                         { "SR22", 4, "FEA303E800C2" } }
        << QStringList() << RecordTexts();
    // A static pattern whose area holds no limits (RTV: pattern 4 static in area 2, every
    // speed "no value"): it has none, and none is written.
    QTest::newRow("RTV static pattern without limits")
        << QByteArray("RTV 1") << RecordTexts { { "SR19", 86, "01" }, { "SR19", 150, "01" } }
        << QStringList() << RecordTexts();
    // A use no pattern has is taken as "by speed" and named; the pattern's speed cells are its
    // table (RTV pattern 3: all "no value", no band; VN 0.9 pattern 3: 100 to 200 in area 1).
    QTest::newRow("RTV pattern use 84")
        << QByteArray("RTV 1") << RecordTexts { { "SR19", 84, "54" } }
        << QStringList { QStringLiteral("Encoder pattern 3 use: 84 is modified to Encoder input.") }
        << RecordTexts { { "SR19", 84, "02" } };
    QTest::newRow("VN 0.9 pattern use 84 with a band")
        << QByteArray("VN 0")
        << RecordTexts { { "SR08", 24, "54" }, { "SR08", 292, "0064" }, { "SR08", 804, "00C8" } }
        << QStringList { QStringLiteral("Encoder pattern 3 use: 84 is modified to Encoder input.") }
        << RecordTexts { { "SR08", 24, "02" } };
    // A static area beyond the active areas (VN 0.9: pattern 1's area 6 of 4, where it holds
    // -300 to 300) is brought to the last area and named once; that area's cells, which hold no
    // speeds, and the cells of area 6 go back as held.
    QTest::newRow("VN 0.9 static area beyond the active areas")
        << QByteArray("VN 0")
        << RecordTexts { { "SR08", 28, "05" }, { "SR08", 56, "FED4" }, { "SR08", 568, "012C" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: Area 6 is modified to Area 4.") }
        << RecordTexts { { "SR08", 28, "03" } };
    // RTVQ, encoder input on with two encoders: pattern 1 by speed holds a band whose area is
    // "none" (FF); it stays none.
    QTest::newRow("RTVQ band without an area") << QByteArray("RTVQ 1")
                                               << RecordTexts { { "SR1A", 0, "1" },
                                                                { "SR1A", 11, "00320032" },
                                                                { "SR1A", 35, "2" },
                                                                { "SR1B", 0, "FC18" },
                                                                { "SR1F", 0, "03E8" } }
                                               << QStringList() << RecordTexts();
    // VNQ 1.0 on two encoders: pattern 2's first band (of three) has no area (FF); the
    // others keep theirs, in their rows. Area 3 was that band's alone: no pattern uses it now,
    // and the encoder rule opens its area sequence row to every area.
    QTest::newRow("VNQ 1.0 band without an area")
        << QByteArray("VNQ 1") << RecordTexts { { "SR1B", 2304, "FF" } } << QStringList()
        << RecordTexts { { "SR10", 2 + 3 * 128, QByteArray(128, '1') } };
    // RTV: a speed check flag that holds neither 0 nor 1 (pattern 1 static, 72) is off, and
    // named as the 0 the write gives.
    QTest::newRow("RTV static pattern speed check 72")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR19", 16, "48" }, { "SR19", 80, "01" }, { "SR19", 144, "01" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 speed check: 72 is modified to Disabled.") }
        << RecordTexts { { "SR19", 16, "00" } };
    QTest::newRow("RTV interlock input 2 wired as 3")
        << QByteArray("RTV 1") << RecordTexts { { "SR00", 21, "3" } }
        << QStringList { QStringLiteral("Interlock input 2 wired: 3 is modified to Disabled.") }
        << RecordTexts { { "SR00", 21, "0" } };
    QTest::newRow("RTVQ muting input 1 wired as 3")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR00", 9, "3" } }
        << QStringList { QStringLiteral("Muting input 1 wired: 3 is modified to Disabled.") }
        << RecordTexts { { "SR00", 9, "0" } };
    // A manual restart flag without the manual start flag is a mode the sensor holds (manual
    // start, automatic restart): kept as read, unnamed.
    QTest::newRow("RTV interlock 1 restart flag without the start flag, interlock 3 on as CE")
        << QByteArray("RTV 1") << RecordTexts { { "SR04", 0, "01000122" }, { "SR04", 16, "CE" } }
        << QStringList { QStringLiteral("Interlock 3 enabled: 206 is modified to Disabled.") }
        << RecordTexts { { "SR04", 0, "01000122" }, { "SR04", 16, "00" } };
    QTest::newRow("RTVQ interlock 2 start flag 2, interlock 3 restart flag 7")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "SR04", 8, "01020122" }, { "SR04", 16, "01010722" } }
        // A flag that is neither 0 nor 1 is read by the decoder's table (manual start,
        // automatic restart for both) and written as that mode's flags, each change named.
        << QStringList { QStringLiteral("Interlock 2 manual start: 2 is modified to Enabled."),
                         QStringLiteral(
                             "Interlock 2 manual restart: Enabled is modified to Disabled."),
                         QStringLiteral("Interlock 3 manual restart: 7 is modified to Disabled.") }
        << RecordTexts { { "SR04", 8, "01010022" }, { "SR04", 16, "01010022" } };
    QTest::newRow("RTV laser off, display, reference monitoring and muting 1 flags")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR00", 4, "7F" }, { "SR00", 8, "A8" }, { "SR06", 0, "06" } }
        << QStringList { QStringLiteral("Laser off mode enabled: 7 is modified to Disabled."),
                         QStringLiteral(
                             "Upside down configuration enabled: 15 is modified to Disabled."),
                         QStringLiteral(
                             "Reference monitoring enabled: 168 is modified to Disabled."),
                         QStringLiteral("Muting 1 enabled: 6 is modified to Disabled.") }
        << RecordTexts { { "SR00", 4, "00" }, { "SR00", 8, "00" }, { "SR06", 0, "00" } };
    QTest::newRow("RTVQ display and reference monitoring flags")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR00", 2, "9" }, { "SR05", 0, "02" } }
        << QStringList { QStringLiteral(
                             "Upside down configuration enabled: 9 is modified to Disabled."),
                         QStringLiteral(
                             "Reference monitoring enabled: 2 is modified to Disabled.") }
        << RecordTexts { { "SR00", 2, "0" }, { "SR05", 0, "00" } };
    // The same for the wired models' flags: EDM, interlock, muting, dual protection and the area
    // sequence rows (two characters a flag on the first VN records, one on the later ones).
    QTest::newRow("VN 1.0 interlock 1 on as 5, interlock 2 restart flag 3")
        << QByteArray("VN 1") << RecordTexts { { "SR04", 0, "05" }, { "SR04", 8, "03" } }
        << QStringList { QStringLiteral("Interlock 1 enabled: 5 is modified to Disabled."),
                         QStringLiteral("Interlock 2 manual restart: 3 is modified to Disabled.") }
        << RecordTexts { { "SR04", 0, "00" }, { "SR04", 8, "00" } };
    QTest::newRow("VN 1.0 EDM 2 and muting 2 flags")
        << QByteArray("VN 1") << RecordTexts { { "SR03", 6, "02" }, { "SR06", 16, "5A" } }
        << QStringList { QStringLiteral("EDM 2 enabled: 2 is modified to Disabled."),
                         QStringLiteral("Muting 2 enabled: 90 is modified to Disabled.") }
        << RecordTexts { { "SR03", 6, "00" }, { "SR06", 16, "00" } };
    QTest::newRow("VN 1.0 dual protection flag")
        << QByteArray("VN 1") << RecordTexts { { "SR00", 6, "09" } }
        << QStringList { QStringLiteral("Dual protection enabled: 9 is modified to Disabled.") }
        << RecordTexts { { "SR00", 6, "00" } };
    QTest::newRow("VN 1.0 area sequence flag")
        << QByteArray("VN 1") << RecordTexts { { "SR02", 2 + 2 * 3, "04" } }
        << QStringList { QStringLiteral("Area 4 may follow area 1: 4 is modified to Disabled.") }
        << RecordTexts { { "SR02", 2 + 2 * 3, "00" } };
    QTest::newRow("VN 2.4 interlock 2 automatic start with a manual restart")
        << QByteArray("VN 7") << RecordTexts { { "SR04", 6, "0201" } }
        << QStringList { QStringLiteral(
               "Interlock 2 start/restart: 2/1 is modified to Manual/Manual.") }
        << RecordTexts { { "SR04", 6, "0101" } };
    QTest::newRow("VN 2.4 interlock 1 communication error restart without the watch")
        << QByteArray("VN 7") << RecordTexts { { "SR04", 12, "0001" } }
        << QStringList { QStringLiteral("Interlock 1 manual restart after a communication error: "
                                        "Enabled is modified to Disabled.") }
        << RecordTexts { { "SR04", 12, "0000" } };
    QTest::newRow("VN 2.4 area sequence flag")
        << QByteArray("VN 7") << RecordTexts { { "SR10", 2 + 3, "7" } }
        << QStringList { QStringLiteral("Area 4 may follow area 1: 7 is modified to Disabled.") }
        << RecordTexts { { "SR10", 2 + 3, "0" } };
    // The check and the encoder input on, area 5 no pattern's: its row holds a flag no row can
    // hold and otherwise the area itself alone. The flag is named as read; the write opens the
    // row to every area, as the encoder rule does for an area no pattern uses.
    QTest::newRow("VNQ 1.4 area sequence row of an area no pattern uses, a flag out of range")
        << QByteArray("VNQ 5")
        << RecordTexts { { "SR10", 2 + 5 * 128, "E00001" + QByteArray(122, '0') } }
        << QStringList { QStringLiteral("Area 1 may follow area 6: 14 is modified to Disabled.") }
        << RecordTexts { { "SR10", 2 + 5 * 128, QByteArray(128, '1') } };
    QTest::newRow("VNQ 1.4 dual protection and muting 2 flags")
        << QByteArray("VNQ 5") << RecordTexts { { "SR00", 6, "05" }, { "SR06", 16, "07" } }
        << QStringList { QStringLiteral("Dual protection enabled: 5 is modified to Disabled."),
                         QStringLiteral("Muting 2 enabled: 7 is modified to Disabled.") }
        << RecordTexts { { "SR00", 6, "00" }, { "SR06", 16, "00" } };
    for (const char *pair : { "VN 7", "VN 8" })
        QTest::newRow(qPrintable(QStringLiteral("%1 slave outputs flag").arg(pair)))
            << QByteArray(pair) << RecordTexts { { "SR07", 6, "84" } }
            << QStringList { QStringLiteral("Slave outputs used: 132 is modified to Disabled.") }
            << RecordTexts { { "SR07", 6, "00" } };
    // The VNQ's later master/slave switches and the area input mode: 1.0 has no fixed input
    // mode and writes 0 in its place.
    QTest::newRow("VNQ 1.2 VN compatible mode and slave OSSD flags")
        << QByteArray("VNQ 3") << RecordTexts { { "SR07", 8, "3C" } }
        << QStringList { QStringLiteral("VN compatible mode enabled: 3 is modified to Disabled."),
                         QStringLiteral(
                             "Slave OSSD sent to the master: 12 is modified to Disabled.") }
        << RecordTexts { { "SR07", 8, "00" } };
    // The extended functions' switches, with the reference response time after them (VN 2.4)
    // and without (VNQ).
    QTest::newRow("VN 2.4 7 segment display and laser-off flags")
        << QByteArray("VN 7") << RecordTexts { { "SR14", 0, "87" } }
        << QStringList { QStringLiteral("7 segment display enabled: 8 is modified to Disabled."),
                         QStringLiteral("Laser off mode enabled: 7 is modified to Disabled.") }
        << RecordTexts { { "SR14", 0, "00" } };
    QTest::newRow("VNQ 1.4 laser-off flag")
        << QByteArray("VNQ 5") << RecordTexts { { "SR14", 1, "6" } }
        << QStringList { QStringLiteral("Laser off mode enabled: 6 is modified to Disabled.") }
        << RecordTexts { { "SR14", 1, "0" } };
    QTest::newRow("VNQ 1.0 master/slave record's places of both switches")
        << QByteArray("VNQ 1") << RecordTexts { { "SR07", 8, "11" } }
        << QStringList { QStringLiteral(
                             "VN compatible mode enabled: Enabled is modified to Disabled."),
                         QStringLiteral(
                             "Slave OSSD sent to the master: Enabled is modified to Disabled.") }
        << RecordTexts { { "SR07", 8, "00" } };
    QTest::newRow("VNQ 1.1 master/slave record's place of the slave OSSD switch")
        << QByteArray("VNQ 2") << RecordTexts { { "SR07", 9, "5" } }
        << QStringList { QStringLiteral(
               "Slave OSSD sent to the master: 5 is modified to Disabled.") }
        << RecordTexts { { "SR07", 9, "0" } };
    QTest::newRow("VNQ 1.4 input mode")
        << QByteArray("VNQ 5") << RecordTexts { { "SR00", 0, "3" } }
        << QStringList { QStringLiteral("Fixed input mode enabled: 3 is modified to Disabled.") }
        << RecordTexts { { "SR00", 0, "0" } };
    QTest::newRow("VNQ 1.0 input mode")
        << QByteArray("VNQ 1") << RecordTexts { { "SR00", 0, "1" } }
        << QStringList { QStringLiteral(
               "Fixed input mode enabled: Enabled is modified to Disabled.") }
        << RecordTexts { { "SR00", 0, "0" } };
    QTest::newRow("RTV area sequence check flag")
        << QByteArray("RTV 1") << RecordTexts { { "SR10", 0, "58" } }
        << QStringList { QStringLiteral(
               "Area sequence check enabled: 88 is modified to Disabled.") }
        << RecordTexts { { "SR10", 0, "00" } };
    QTest::newRow("RTVQ area sequence check flag")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR10", 0, "6A" } }
        << QStringList { QStringLiteral(
               "Area sequence check enabled: 106 is modified to Disabled.") }
        << RecordTexts { { "SR10", 0, "00" } };
    // Dual protection with its second protection zones. The first VN generations cannot take it
    // with master/slave nor with the encoder input (their rules, applied to a read, would switch
    // those off), and with muting on as well the inputs switch two areas alone (a count the load
    // brings down and names); muting off leaves them the fixtures' four.
    QTest::newRow("VN 1.0 dual protection") << QByteArray("VN 1")
                                            << RecordTexts { { "SR00", 6, "01" },
                                                             { "SR07", 0, "00" },
                                                             { "SR06", 0, "00" },
                                                             { "SR08", 0, "00" } }
                                            << QStringList() << RecordTexts();
    QTest::newRow("VN 2.4 dual protection")
        << QByteArray("VN 7") << RecordTexts { { "SR00", 6, "01" } } << QStringList()
        << RecordTexts();
    QTest::newRow("VNQ 1.3 dual protection")
        << QByteArray("VNQ 4") << RecordTexts { { "SR00", 6, "01" }, { "SR06", 0, "00" } }
        << QStringList() << RecordTexts();
    // The area sequence on with the first area's row "all assigned" and no other row: any area
    // may follow, and the row goes back as held.
    QTest::newRow("RTV area sequence row all assigned alone")
        << QByteArray("RTV 1") << RecordTexts { { "SR10", 2, QByteArray("FE").repeated(10) } }
        << QStringList() << RecordTexts();
    // A restart delay code the sensor's table lacks is named by its place among the codes
    // (none) and written as the first.
    QTest::newRow("RTV interlock 2 restart delay code 55")
        << QByteArray("RTV 1") << RecordTexts { { "SR04", 14, "37" } }
        << QStringList { QStringLiteral("Interlock 2 delay: -1 is modified to 1 sec.") }
        << RecordTexts { { "SR04", 14, "22" } };
    // A step beyond what the zone reaches (width index 1: 3300 mm) is brought within reach
    // by the load and named, not cut by the write without a word.
    QTest::newRow("VN 2.0 protection zone step beyond its reach")
        << QByteArray("VN 2") << RecordTexts { { "PR002", 130 * 4, "A406" } }
        << QStringList { QStringLiteral(
               "Area 3 protection zone 1 range: 9222 [mm] is modified to 3300 [mm].") }
        << RecordTexts { { "PR002", 130 * 4, "8CE4" } };
    // A VNQ zone's header gives its own detection width (here 50 mm: 3300 mm); the reach it
    // sets bounds the steps read with it, named like any other.
    QTest::newRow("VNQ 1.1 protection zone step beyond the reach of its header's width")
        << QByteArray("VNQ 2") << RecordTexts { { "PR0000", 7 + 130 * 4, "A406" } }
        << QStringList { QStringLiteral(
               "Area 1 protection zone 1 range: 9222 [mm] is modified to 3300 [mm].") }
        << RecordTexts { { "PR0000", 7 + 130 * 4, "8CE4" } };
    // Its on and off delays the zone's parameters do not offer (103 and 137 scans, beyond 60)
    // are kept as the greatest offered, its rain filter flag "C" as on: each is named, and the
    // write leaves nothing else of the header changed. A warning zone the same.
    QTest::newRow("VNQ 1.1 zone headers with delays and a rain filter flag out of range")
        << QByteArray("VNQ 2")
        << RecordTexts { { "PR0000", 0, "6789" }, { "PR0000", 6, "C" }, { "WR1000", 0, "0089" } }
        << QStringList { QStringLiteral(
                             "Area 1 protection zone 1 on delay: 103 is modified to 60."),
                         QStringLiteral(
                             "Area 1 protection zone 1 off delay: 137 is modified to 60."),
                         QStringLiteral("Area 1 protection zone 1 rain / dust filter: 12 is "
                                        "modified to Enabled."),
                         QStringLiteral("Area 1 warning zone 1 on delay: 0 is modified to 9."),
                         QStringLiteral("Area 1 warning zone 1 off delay: 137 is modified to 60.") }
        << RecordTexts { { "PR0000", 0, "3C3C" }, { "PR0000", 6, "1" }, { "WR1000", 0, "093C" } };
    // A width out of range, brought to 40 mm: the zones reach 2800 mm, not what the width as
    // read would give them (5300 mm), and the step beyond is named with that reach.
    QTest::newRow("VN 2.3 protection zone step beyond the reach of a width brought into range")
        << QByteArray("VN 6") << RecordTexts { { "SR00", 0, "89" }, { "PR002", 130 * 4, "A406" } }
        << QStringList { QStringLiteral("Minimum detection width: 137 is modified to 40 mm."),
                         QStringLiteral("Area 3 protection zone 1 range: 9222 [mm] is modified to "
                                        "2800 [mm].") }
        << RecordTexts { { "SR00", 0, "04" }, { "PR002", 130 * 4, "8AF0" } };
    // The same where each zone takes the width as its own and is brought into range with it:
    // the cut to the reach of 40 mm is named (the muting zone's with it), not made by the
    // width without a word.
    QTest::newRow("RTV protection and muting zone steps beyond the reach of a width brought "
                  "into range")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR00", 0, "A2" },
                         { "PR0000", 8 + 130 * 4, "1000" },
                         { "MR0000", 8 + 130 * 4, "0F00" } }
        << QStringList { QStringLiteral("Area 1 protection zone 1 minimum detection width: 162 is "
                                        "modified to 40 mm."),
                         QStringLiteral("Area 1 protection zone 2 minimum detection width: 162 is "
                                        "modified to 40 mm."),
                         QStringLiteral("Area 2 protection zone 1 minimum detection width: 162 is "
                                        "modified to 40 mm."),
                         QStringLiteral("Area 3 protection zone 1 minimum detection width: 162 is "
                                        "modified to 40 mm."),
                         QStringLiteral(
                             "Area 1 protection zone 1 range: 4096 [mm] is modified to 2800 [mm]."),
                         QStringLiteral(
                             "Area 1 muting zone 1 range: 3840 [mm] is modified to 2800 [mm]."),
                         QStringLiteral("Minimum detection width: 162 is modified to 40 mm.") }
        << RecordTexts { { "SR00", 0, "04" },
                         { "PR0000", 8 + 130 * 4, "0AF0" },
                         { "MR0000", 8 + 130 * 4, "0AF0" } };
    // The RTV and RTVQ zone headers carry the delays too (RTV: off, on; RTVQ: on, off, width,
    // after the zone totals): one the zone does not offer is kept as the greatest offered below
    // it, or as the zone's own where none lies below, and named.
    QTest::newRow("RTV zone header delays out of range")
        << QByteArray("RTV 1") << RecordTexts { { "PR0000", 4, "FF00" } }
        << QStringList { QStringLiteral("Area 1 protection zone 1 on delay: 0 is modified to 9."),
                         QStringLiteral("Area 1 protection zone 1 off delay: 255 is modified to 60.") }
        << RecordTexts { { "PR0000", 4, "3C09" } };
    QTest::newRow("RTVQ zone header delays out of range")
        << QByteArray("RTVQ 1") << RecordTexts { { "PR00", 4, "FF00" } }
        << QStringList { QStringLiteral("Area 1 protection zone 1 on delay: 255 is modified to 60."),
                         QStringLiteral("Area 1 protection zone 1 off delay: 0 is modified to 2.") }
        << RecordTexts { { "PR00", 4, "3C02" } };
    QTest::newRow("VN 2.0 protection and muting zone steps beyond their reach")
        << QByteArray("VN 2")
        << RecordTexts { { "PR002", 130 * 4, "A406236B" }, { "MR002", 130 * 4, "A3A2236B" } }
        << QStringList { QStringLiteral(
                             "Area 3 protection zone 1 range: 9222 [mm] is modified to 3300 [mm]."),
                         QStringLiteral(
                             "Area 3 muting zone 1 range: 9122 [mm] is modified to 3300 [mm].") }
        << RecordTexts { { "PR002", 130 * 4, "8CE40CE4" }, { "MR002", 130 * 4, "8CE40CE4" } };
    // The same for a muting zone, which reaches as far as its protection zone (5300 mm) and
    // stays inside it: both are cut, and the muting zone keeps its own marks.
    QTest::newRow("RTV muting and protection zone steps beyond their reach")
        << QByteArray("RTV 1")
        << RecordTexts { { "MR0000", 8 + 130 * 4, "6000" }, { "PR0000", 8 + 130 * 4, "7000" } }
        << QStringList { QStringLiteral("Area 1 protection zone 1 range: 28672 [mm] is modified to "
                                        "5300 [mm]."),
                         QStringLiteral(
                             "Area 1 muting zone 1 range: 24576 [mm] is modified to 5300 [mm].") }
        << RecordTexts { { "MR0000", 8 + 130 * 4, "14B4" }, { "PR0000", 8 + 130 * 4, "14B4" } };
    QTest::newRow("RTVQ muting and protection zone steps beyond their reach")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "MR00", 10 + 130 * 4, "6000" }, { "PR00", 10 + 130 * 4, "7000" } }
        << QStringList { QStringLiteral("Area 1 protection zone 1 range: 28672 [mm] is modified to "
                                        "5300 [mm]."),
                         QStringLiteral(
                             "Area 1 muting zone 1 range: 24576 [mm] is modified to 5300 [mm].") }
        << RecordTexts { { "MR00", 10 + 130 * 4, "14B4" }, { "PR00", 10 + 130 * 4, "14B4" } };
    // A muting zone step beyond its protection zone's, within reach: the load brings it to the
    // protection zone's range and names it; the steps beside it keep their marks.
    QTest::newRow("RTV muting zone step beyond its protection zone")
        << QByteArray("RTV 1")
        << RecordTexts { { "MR0000", 8 + 130 * 4, "0400" }, { "PR0000", 8 + 130 * 4, "0219" } }
        << QStringList { QStringLiteral(
               "Area 1 muting zone 1 beyond its protection zone (steps 130 to 130): 1024 [mm] is "
               "modified to 537 [mm].") }
        << RecordTexts { { "MR0000", 8 + 130 * 4, "0219" } };
    QTest::newRow("VN 2.0 muting zone steps beyond their protection zone")
        << QByteArray("VN 2")
        << RecordTexts { { "MR002", 130 * 4, "04008400" }, { "PR002", 130 * 4, "02190219" } }
        << QStringList { QStringLiteral(
               "Area 3 muting zone 1 beyond its protection zone (steps 130 to 131): 1024 [mm] is "
               "modified to 537 [mm].") }
        << RecordTexts { { "MR002", 130 * 4, "02198219" } };
    // Empty muting steps where the protection zone has a range: the areas hold an empty muting
    // step as "as far as the protection zone", so the write gives them its range, and the read
    // names that.
    QTest::newRow("VN 2.0 empty muting zone steps where the protection zone reaches")
        << QByteArray("VN 2")
        << RecordTexts { { "MR002", 130 * 4, "00000000" }, { "PR002", 130 * 4, "02190219" } }
        << QStringList { QStringLiteral(
               "Area 3 muting zone 1 empty where its protection zone reaches (steps 130 to 131): "
               "0 [mm] is modified to 537 [mm].") }
        << RecordTexts { { "MR002", 130 * 4, "02190219" } };
    // Steps outside a zone's first and last vertex mark: the page keeps nothing there, so the
    // load empties them and names them. A muting step of its own there is brought to its
    // protection zone's range as emptied (named too); its unmarked neighbour keeps no mark.
    QTest::newRow("VN 2.0 protection zone steps before its first vertex")
        << QByteArray("VN 2")
        << RecordTexts { { "PR002", 98 * 4, "09C409C4" }, { "MR002", 98 * 4, "09C484B004B084B0" } }
        << QStringList { QStringLiteral("Area 3 protection zone 1 outside its vertex "
                                        "marks (steps 98 to 99): 2500 [mm] is modified to 0 [mm]."),
                         QStringLiteral("Area 3 muting zone 1 beyond its protection zone (steps "
                                        "99 to 99): 1200 [mm] is modified to 0 [mm].") }
        << RecordTexts { { "PR002", 98 * 4, "00000000" }, { "MR002", 98 * 4, "00000000" } };
    // A zone without any vertex mark keeps nothing at all.
    QTest::newRow("VN 2.0 warning zone without a vertex mark")
        << QByteArray("VN 2")
        << RecordTexts { { "WR102", 150 * 4, "0DAC" }, { "WR102", 930 * 4, "0DAC" } }
        << QStringList { QStringLiteral("Area 3 warning zone 1 outside its vertex marks "
                                        "(steps 150 to 930): 3500 [mm] is modified to 0 [mm].") }
        << RecordTexts { { "WR102", 150 * 4, QByteArray(781 * 4, '0') } };
    // What that write leaves, read again: a muting step at its protection zone's range that
    // carries a vertex mark of its own ends a run of the zone and goes back with its mark; the
    // unmarked step beside it follows the protection zone as before.
    QTest::newRow("VN 0.9 muting zone step marked at its protection zone's range")
        << QByteArray("VN 0")
        << RecordTexts { { "MR002", 130 * 4, "82190219" }, { "PR002", 130 * 4, "02190219" } }
        << QStringList() << RecordTexts();
    // The same at range 0, where the protection zone is empty too: the areas hold no mark on
    // an empty step, so the read names the mark the write leaves out.
    QTest::newRow("VN 0.9 muting zone step marked where it and its protection zone are empty")
        << QByteArray("VN 0")
        << RecordTexts { { "MR002", 130 * 4, "80000219" }, { "PR002", 130 * 4, "00000219" } }
        << QStringList { QStringLiteral("Area 3 muting zone 1 vertex mark on an empty step "
                                        "(steps 130 to 130): 1 is modified to 0.") }
        << RecordTexts { { "MR002", 130 * 4, "0000" } };
    QTest::newRow("RTV muting zone step marked where it and its protection zone are empty")
        << QByteArray("RTV 1")
        << RecordTexts { { "MR0000", 8 + 130 * 4, "8000" }, { "PR0000", 8 + 130 * 4, "0000" } }
        << QStringList { QStringLiteral("Area 1 muting zone 1 vertex mark on an empty step "
                                        "(steps 130 to 130): 1 is modified to 0.") }
        << RecordTexts { { "MR0000", 8 + 130 * 4, "0000" } };
    QTest::newRow("RTVQ muting zone step marked where it and its protection zone are empty")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "MR00", 10 + 130 * 4, "8000" }, { "PR00", 10 + 130 * 4, "0000" } }
        << QStringList { QStringLiteral("Area 1 muting zone 1 vertex mark on an empty step "
                                        "(steps 130 to 130): 1 is modified to 0.") }
        << RecordTexts { { "MR00", 10 + 130 * 4, "0000" } };
    // Three areas in use: the sensor keeps the comment of the fourth for when it is taken
    // into use again (the end of its 128 characters).
    for (const char *name : { "RTV 1", "RTVQ 1" })
        QTest::addRow("%s comment of an area beyond the active ones", name)
            << QByteArray(name) << RecordTexts { { "SR08", 3 * 128 + 123, "Bay 4" } }
            << QStringList() << RecordTexts();
    // The same for the VN and VNQ, whose project record holds the name, date and author before
    // the comments: the eighth area's.
    for (const char *name : { "VN 0", "VN 7", "VNQ 5" })
        QTest::addRow("%s comment of an area beyond the active ones", name)
            << QByteArray(name) << RecordTexts { { "SR01", 10 * 128 + 123, "Bay 8" } }
            << QStringList() << RecordTexts();
    // A configuration without a name or an author: written empty as read, not as "Undefined".
    QTest::newRow("VN 2.1 empty name and author")
        << QByteArray("VN 3")
        << RecordTexts { { "SR01", 0, QByteArray(128, ' ') },
                         { "SR01", 256, QByteArray(128, ' ') } }
        << QStringList() << RecordTexts();
    QTest::newRow("VNQ 1.4 empty name")
        << QByteArray("VNQ 5") << RecordTexts { { "SR01", 0, QByteArray(128, '\x08') } }
        << QStringList() << RecordTexts();
    // Pattern counts the RTV's two digits hold beyond its 32 patterns, and none, which its
    // (hidden) count editor does not show either.
    QTest::newRow("RTV pattern count 64")
        << QByteArray("RTV 1") << RecordTexts { { "SR19", 14, "40" } }
        << QStringList { QStringLiteral("Encoder pattern count: 64 is modified to 32.") }
        << RecordTexts { { "SR19", 14, "20" } };
    QTest::newRow("RTV pattern count 0")
        << QByteArray("RTV 1") << RecordTexts { { "SR19", 14, "00" } }
        << QStringList { QStringLiteral("Encoder pattern count: 0 is modified to 1.") }
        << RecordTexts { { "SR19", 14, "01" } };
    // The RTV's encoder switches hold other values than 1 or 0: each is named as the write
    // gives it (off; the signals over the fieldbus).
    QTest::newRow("RTV encoder switches out of range")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR19", 2, "05" }, { "SR19", 16, "AB" }, { "SR19", 210, "07" } }
        << QStringList {
               QStringLiteral("Encoder signals over the fieldbus: 5 is modified to Enabled."),
               QStringLiteral("Encoder pattern 1 speed check: 171 is modified to Disabled."),
               QStringLiteral("Encoder pattern 2 independent check: 7 is modified to Disabled."),
           }
        << RecordTexts { { "SR19", 2, "01" }, { "SR19", 16, "00" }, { "SR19", 210, "00" } };
    // A static pattern whose basics say area 0 while speeds lie at area 2: the record's
    // static-area field says the area, and the cells of other areas go back as held.
    QTest::newRow("RTV static pattern with its speeds at another area")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR19", 80, "01" },
                         { "SR1A", 2 * 4, "03E8" },
                         { "SR22", 2 * 4, "07D0" } }
        << QStringList {} << RecordTexts {};
    // Texts with a control character the sensor kept: a pattern's comment in the count and
    // one beyond it, the comment of an area beyond the active ones, the name. Each is named and
    // written without it; a Latin-1 letter and a space at the end stay as held.
    const auto named = [](const char *field, const char *found, int foundLength, const char *now,
                          int nowLength) {
        return QStringLiteral("%1: \"%2\" (%3 characters) is modified to \"%4\" (%5 characters).")
            .arg(QLatin1String(field), QString::fromUtf8(found))
            .arg(foundLength)
            .arg(QString::fromUtf8(now))
            .arg(nowLength);
    };
    QTest::newRow("VNQ 1.4 pattern comments with a control character")
        << QByteArray("VNQ 5")
        << RecordTexts { { "SR19", 128 + 123,
                           "F\xE4\x1B"
                           "d1" },
                         { "SR19", 4 * 128 + 123,
                           "Sp\x7F"
                           "re" } }
        << QStringList { named("Encoder pattern 2 comment", "F\u00E4\uFFFDd1", 5, "F\u00E4d1", 4),
                         named("Encoder pattern 5 comment", "Sp\uFFFDre", 5, "Spre", 4) }
        << RecordTexts { { "SR19", 128 + 123,
                           "\x08"
                           "F\xE4"
                           "d1" },
                         { "SR19", 4 * 128 + 123,
                           "\x08"
                           "Spre" } };
    QTest::newRow("RTVQ pattern comment beyond the count with a control character")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "SR19", 30 * 128 + 123,
                           "Sp\x01"
                           "re" } }
        << QStringList { named("Encoder pattern 31 comment", "Sp\uFFFDre", 5, "Spre", 4) }
        << RecordTexts { { "SR19", 30 * 128 + 123,
                           "\x08"
                           "Spre" } };
    for (const char *name : { "VN 7", "VNQ 5" }) {
        const char fill = QByteArray(name).startsWith("VNQ") ? '\x08' : ' ';
        QTest::addRow("%s held area comment with a control character", name)
            << QByteArray(name)
            << RecordTexts { { "SR01", 10 * 128 + 123,
                               "B\xE4\x1B"
                               "y8" } }
            << QStringList { named("Area 8 comment", "B\u00E4\uFFFDy8", 5, "B\u00E4y8", 4) }
            << RecordTexts { { "SR01", 10 * 128 + 123, QByteArray(1, fill) + "B\xE4y8" } };
    }
    QTest::newRow("VN 2.4 name with a control character, a Latin-1 letter and a space at its end")
        << QByteArray("VN 7")
        << RecordTexts { { "SR01", 0,
                           QByteArray(123, ' ')
                               + "\xC5r\x07"
                                 "e " } }
        << QStringList { named("Product identity", "\u00C5r\uFFFDe ", 5, "\u00C5re ", 4) }
        << RecordTexts { { "SR01", 123, " \xC5re " } };
    // A text that holds the fill byte itself after its start: the byte is a control character.
    QTest::newRow("VNQ 1.4 pattern comment holding the fill byte")
        << QByteArray("VNQ 5") << RecordTexts { { "SR19", 4 * 128 + 124, "Sp\x08r" } }
        << QStringList { named("Encoder pattern 5 comment", "Sp\uFFFDr", 4, "Spr", 3) }
        << RecordTexts { { "SR19", 4 * 128 + 124, "\x08Spr" } };
    // A master/slave coupling held off keeps its device and slave count: a slave's area input
    // delay (code 9) is its own while the coupling is off, and a sensor never coupled holds
    // zeros for all of it.
    for (const char *name : { "VN 7", "VNQ 4" }) {
        QTest::addRow("%s master/slave off as slave 1", name)
            << QByteArray(name) << RecordTexts { { "SR07", 0, "00010201" } } << QStringList()
            << RecordTexts();
        QTest::addRow("%s master/slave never coupled", name)
            << QByteArray(name) << RecordTexts { { "SR07", 0, "00000000" } } << QStringList()
            << RecordTexts();
    }
}

// Read from the sensor and handed to the configuration page as the main window hands a read
// over, then written back without an edit.
void TestRangesOnTheWire::readAndWrittenBack()
{
    QFETCH(QByteArray, pair);
    QFETCH(RecordTexts, held);
    QFETCH(QStringList, named);
    QFETCH(RecordTexts, written);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(),
                          fixtureOf(pairOf(pair), held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, false);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();

    ReadPage target(sensor, pairOf(pair));
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy read(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(read.wait(HangGuardMs));
    QVERIFY(writePage(sensor, target.page));
    compareWithRead(target.warnedLines(), named, session, before, written);
}

void TestRangesOnTheWire::openedAndWritten_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<LineValues>("lines");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<RecordTexts>("written");
    // Values no record can hold, with the encoder input off: hidden, but not left open. The
    // pattern comments keep their Latin-1 letters ("Vorw\xE4rts") all the same.
    QTest::newRow("VNQ 1.4 encoder off")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 0, "0" } }
        << LineValues { { "ErrorTolerance", "99999" }, { "EncoderPulse", "-7,200,300,400" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 99999 [%] is modified to 80 [%]."),
                         QStringLiteral(
                             "Encoder 1 pulse count: -7 [count/cm] is modified to 50 [count/cm].") }
        << RecordTexts { { "SR1A", 10, "0032" }, { "SR1A", 26, "50" } };
    // A count no record can hold, with the coupling off as a sensor never coupled holds it.
    QTest::newRow("VN 2.4 master/slave never coupled")
        << QByteArray("VN 7") << RecordTexts { { "SR07", 0, "00000000" } }
        << LineValues { { "SlaveCount", "300" } }
        << QStringList { QStringLiteral("Slave count: 300 is modified to 3.") }
        << RecordTexts { { "SR07", 4, "03" } };
    // What the sensor holds, saved and opened as it is: every zone keeps its own detection
    // width (a VNQ fixture's warning zones 70 mm, its protection zones 50 mm).
    // The VNQ 1.1 and 1.3 fixtures use four encoders, encoders 3 and 4 on input E and the reset
    // input, with two patterns; the RTV keeps interlocks 6 to 8 off as Auto/Auto, and the RTVQ
    // the tolerance of encoders 3 and 4 while they are off. The first VN generations' fixture
    // holds an encoder pattern whose bands reach beyond the speed its pulse counts measure
    // (-800 to 1600 cm/s with a limit of 500).
    for (const char *name :
         { "VN 0", "VN 1", "VN 7", "VNQ 1", "VNQ 2", "VNQ 4", "VNQ 5", "RTV 1", "RTVQ 1" })
        QTest::addRow("%s as saved", name)
            << QByteArray(name) << RecordTexts() << LineValues() << QStringList() << RecordTexts();
    // The comment of an area beyond the active ones, which only the sensor's records hold.
    for (const char *name : { "RTV 1", "RTVQ 1" })
        QTest::addRow("%s comment of an area beyond the active ones", name)
            << QByteArray(name) << RecordTexts { { "SR08", 3 * 128 + 123, "Bay 4" } }
            << LineValues() << QStringList() << RecordTexts();
    for (const char *name : { "VN 0", "VN 7", "VNQ 5" })
        QTest::addRow("%s comment of an area beyond the active ones", name)
            << QByteArray(name) << RecordTexts { { "SR01", 10 * 128 + 123, "Bay 8" } }
            << LineValues() << QStringList() << RecordTexts();
    // A pattern count beyond the RTV's 32 patterns, more than its two digits hold.
    QTest::newRow("RTV pattern count 300")
        << QByteArray("RTV 1") << RecordTexts() << LineValues { { "InputPattern", "300" } }
        << QStringList { QStringLiteral("Encoder pattern count: 300 is modified to 32.") }
        << RecordTexts { { "SR19", 14, "20" } };
    // Texts as the sensor holds them: no name or author, Latin-1 letters and a space at the end
    // of a name, and pattern and area comments with the characters a project line splits at.
    QTest::newRow("VN 2.1 empty name and author")
        << QByteArray("VN 3")
        << RecordTexts { { "SR01", 0, QByteArray(128, ' ') },
                         { "SR01", 256, QByteArray(128, ' ') } }
        << LineValues() << QStringList() << RecordTexts();
    QTest::newRow("VNQ 1.4 empty name")
        << QByteArray("VNQ 5") << RecordTexts { { "SR01", 0, QByteArray(128, '\x08') } }
        << LineValues() << QStringList() << RecordTexts();
    for (const char *name : { "VN 7", "VNQ 5" })
        QTest::addRow("%s Latin-1 name and comments", name)
            << QByteArray(name)
            << RecordTexts { { "SR01", 120, "\xC5\xE9\xFF\xA0r " },
                             { "SR01", 3 * 128 + 120, "T\xFCr:=|#" },
                             { "SR01", 10 * 128 + 120, "B\xE4y #8:=" } }
            << LineValues() << QStringList() << RecordTexts();
    QTest::newRow("VNQ 1.4 pattern comments with the characters a line splits at")
        << QByteArray("VNQ 5")
        << RecordTexts { { "SR19", 120, "a:b=c|d#" }, { "SR19", 4 * 128 + 118, "%3A\xE4:1=2|3" } }
        << LineValues() << QStringList() << RecordTexts();
    // Interlocks and mutings 6 to 8, which no page edits, as the sensor holds them.
    QTest::newRow("RTV interlocks and mutings 6 to 8 on")
        << QByteArray("RTV 1")
        << RecordTexts { { "SR04", 40, "010101430100006400000086" },
                         { "SR06", 80, QByteArray("010100A72EE05DC0").repeated(3) } }
        << LineValues() << QStringList() << RecordTexts();
    // Two patterns in use of the eight the sensor keeps: the fifth keeps its comment.
    QTest::newRow("VNQ 1.4 a pattern beyond the count")
        << QByteArray("VNQ 5") << RecordTexts { { "SR19", 4 * 128 + 123, "Spare" } } << LineValues()
        << QStringList() << RecordTexts();
    // The same from a project, and encoder 3 on input B, which leaves a master input A alone.
    QTest::newRow("VNQ 1.3 eight patterns with four encoders")
        << QByteArray("VNQ 4") << RecordTexts() << LineValues { { "InputPattern", "8" } }
        << QStringList { QStringLiteral("Encoder pattern count: 8 is modified to 4.") }
        << RecordTexts { { "SR1A", 2, "4" } };
    QTest::newRow("VNQ 1.3 encoder 3 on input B")
        << QByteArray("VNQ 4") << RecordTexts { { "SR1A", 4, "0" } }
        << LineValues { { "InputPattern", "4" } }
        << QStringList { QStringLiteral("Encoder pattern count: 4 is modified to 2.") }
        << RecordTexts();
    // Fields of the encoder records that the configuration does not use, which only the records
    // read hold: the side and base line without encoders 3 and 4, the limits a static pattern
    // does not use, the angular bands of a static pattern with the encoder input on.
    QTest::newRow("VNQ 1.2 side and base line without encoders 3 and 4")
        << QByteArray("VNQ 3") << RecordTexts { { "SR1A", 3, "2" }, { "SR1A", 6, "0123" } }
        << LineValues() << QStringList() << RecordTexts();
    QTest::newRow("RTVQ side and base line without encoders 3 and 4")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR1A", 6, "2" }, { "SR1A", 7, "0123" } }
        << LineValues() << QStringList() << RecordTexts();
    QTest::newRow("RTVQ encoder on, limits and angular bands a static pattern does not use")
        << QByteArray("RTVQ 1")
        << RecordTexts { { "SR1A", 0, "1" },    { "SR1A", 4, "01" },   { "SR1A", 11, "00320032" },
                         { "SR1B", 0, "F830" }, { "SR1F", 0, "07D0" }, { "SR1A", 46, "FC18" },
                         { "SR23", 0, "FFA6" } }
        << LineValues() << QStringList() << RecordTexts();
    // The encoder input on with patterns in the count that hold no band, saved and opened.
    QTest::newRow("RTVQ encoder on, patterns without bands")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR1A", 0, "1" }, { "SR1A", 11, "00320032" } }
        << LineValues() << QStringList() << RecordTexts();
    // A pattern by speed in use whose tables hold no band holds none: not one band of every
    // speed (VNQ 1.0: three patterns, the third by speed; RTV, VN 2.4 and VN 1.0: the third
    // pattern by speed).
    QTest::newRow("VNQ 1.0 a pattern by speed without bands")
        << QByteArray("VNQ 1") << RecordTexts { { "SR1A", 2, "3" }, { "SR1A", 32, "2" } }
        << LineValues() << QStringList() << RecordTexts();
    QTest::newRow("RTV a pattern by speed without bands")
        << QByteArray("RTV 1") << RecordTexts { { "SR19", 84, "02" } } << LineValues()
        << QStringList() << RecordTexts();
    QTest::newRow("VN 2.4 a pattern by speed without bands")
        << QByteArray("VN 7") << RecordTexts { { "SR15", 34, "02" } } << LineValues()
        << QStringList() << RecordTexts();
    QTest::newRow("VN 1.0 a pattern by speed without bands")
        << QByteArray("VN 1") << RecordTexts { { "SR08", 24, "02" } } << LineValues()
        << QStringList() << RecordTexts();
    // Bands by speed whose outer ends fall short of the speed the pulse counts measure (500
    // cm/s): the first generations' rule widens them when a project is opened, and the warning
    // names each end moved (pattern 2: its first band from -412, its last band to 400).
    QTest::newRow("VN 0.9 first band short of the speed limit")
        << QByteArray("VN 0") << RecordTexts { { "SR08", 176, "FE64" } } << LineValues()
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: -412 [cm/sec] is modified to -500 [cm/sec].") }
        << RecordTexts { { "SR08", 176, "FE0C" } };
    QTest::newRow("VN 1.0 last band short of the speed limit")
        << QByteArray("VN 1")
        << RecordTexts { { "SR08", 164, "0064" }, { "SR08", 676, "01900064" } } << LineValues()
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: 400 [cm/sec] is modified to 500 [cm/sec].") }
        << RecordTexts { { "SR08", 676, "01F4" } };
    // Encoders 3 and 4 off: the sensor keeps their tolerance and inputs for when they are on.
    QTest::newRow("VNQ 1.4 encoders 3 and 4 off")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 4, "21" }, { "SR1A", 28, "06" } }
        << LineValues() << QStringList() << RecordTexts();
}

namespace {
// Saves the configuration with the sensor's areas into a project, changes it line by line,
// opens it as the main window opens it into the configuration page, and writes the page into
// the sensor: the lines of the warning after the open.
void saveOpenAndWrite(SensorSession &session, Settings *saved, const LineValues &lines,
                      QStringList *told, const ZoneFields &zoneFields = {})
{
    SafetySensor &sensor = session.sensor();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.kzx"));
    {
        KzxProjectManager saver;
        saver.setSensorSettings(saved);
        saver.setAreaModel(sensor.areaModel());
        QCOMPARE(saver.save(path, true), int(ProjectManager::NoError));
    }
    const bool scrambled
        = !ProjectFileTesting::decodedLines(path, false).contains(QStringLiteral("[General]"));
    QStringList text = ProjectFileTesting::decodedLines(path, scrambled);
    text = text.mid(0, text.indexOf(QStringLiteral("[CRC]")));
    for (const auto &line : lines) {
        const auto found = std::find_if(text.begin(), text.end(), [&line](const QString &held) {
            return held.startsWith(line.first + QLatin1Char('='));
        });
        QVERIFY2(found != text.end(), qPrintable(line.first));
        *found = line.first + QLatin1Char('=') + line.second;
    }
    // A plain file holds a zone on a line of its own after its area's line, a scrambled one
    // the whole area on one line (its zones apart by '\n'): the zone is looked for after its
    // area's line starts, the lines joined by a character no line holds.
    const QChar apart(0x1E);
    for (const ZoneField &field : zoneFields) {
        QString all = text.join(apart);
        const int area = all.indexOf(QStringLiteral("Area=%1|").arg(field.area));
        const int zone = all.indexOf(QStringLiteral("Type=%1:Id=%2:").arg(field.type).arg(field.id),
                                     qMax(0, area));
        const QRegularExpression held(QStringLiteral(":%1=[^:]*:").arg(field.key));
        const QRegularExpressionMatch match = held.match(all, qMax(0, zone));
        QVERIFY2(area >= 0 && zone >= 0 && match.hasMatch(), qPrintable(field.key));
        all.replace(match.capturedStart(), match.capturedLength(),
                    QStringLiteral(":%1=%2:").arg(field.key, field.value));
        text = all.split(apart);
    }
    QVERIFY(ProjectFileTesting::writeAll(path, ProjectFileTesting::projectText(text, scrambled)));

    ReadPage target(sensor, session.pair());
    KzxProjectManager opener;
    opener.setAreaModel(target.page.areaTableModel());
    QObject::connect(&opener, &ProjectManager::sensorSettingsChanged, &target.page,
                     &SensorEditionWidget::loadSettings);
    QObject::connect(&opener, &ProjectManager::allAreasChanged, &target.page,
                     &SensorEditionWidget::setAllAreas);
    int flags = 0;
    QCOMPARE(opener.load(path, &flags), int(ProjectManager::NoError));
    for (const QString &line : target.profile.unSupportChecker()->messages(flags))
        *told << line.mid(4);
    QVERIFY(writePage(sensor, target.page));
}
} // namespace

// A project saved from what the sensor holds, changed line by line, opened as the main window
// opens it into the configuration page, and written into the sensor: the fields the warning
// named reach it as named, and nothing else changes.
void TestRangesOnTheWire::openedAndWritten()
{
    QFETCH(QByteArray, pair);
    QFETCH(RecordTexts, held);
    QFETCH(LineValues, lines);
    QFETCH(QStringList, named);
    QFETCH(RecordTexts, written);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(),
                          fixtureOf(pairOf(pair), held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    QStringList told;
    saveOpenAndWrite(session, session.sensor().currentReadMachine()->sensorSettings(), lines,
                     &told);
    if (!QTest::currentTestFailed())
        compareWithRead(told, named, session, before, written);
}

void TestRangesOnTheWire::longSpeedTableOpenedAndWritten_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QByteArray>("encoderInput");
    QTest::addColumn<QStringList>("named");
    // The RTVQ keeps a band for each of its 176 areas.
    QTest::newRow("150 bands") << 150 << QByteArray("1") << QStringList();
    QTest::newRow("176 bands") << 176 << QByteArray("1") << QStringList();
    QTest::newRow("200 bands") << 200 << QByteArray("1")
                               << QStringList { QStringLiteral(
                                      "Encoder pattern 1 speed table rows: 200 is modified to "
                                      "176.") };
    // The encoder input off: the general record goes out with the project's patterns, and the
    // tables stay as the sensor holds them.
    QTest::newRow("150 bands, encoder input off") << 150 << QByteArray("0") << QStringList();
}

// An RTVQ project whose first pattern switches areas by speed over a long table: opened and
// written, the sensor holds every band the model holds, and a band beyond them is named.
void TestRangesOnTheWire::longSpeedTableOpenedAndWritten()
{
    QFETCH(int, bands);
    QFETCH(QByteArray, encoderInput);
    QFETCH(QStringList, named);
    const SensorPair &pair = pairOf("RTVQ 1");
    // One pattern, pulse counts of 50 on encoders 1 and 2.
    const RecordTexts held
        = { { "SR1A", 0, encoderInput }, { "SR1A", 4, "01" }, { "SR1A", 11, "00320032" } };
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixtureOf(pair, held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    Settings saved(nullptr, pair.model);
    saved.assignValues(*session.sensor().currentReadMachine()->sensorSettings());
    const int areas = saved.sensingSetting()->activeAreas();
    QVERIFY(areas > 1);
    // Bands of 20 cm/s from -2000 up, each to an area of its own turn.
    const auto band = [areas](int row) {
        return EncoderSpeedArgs(-2000 + 20 * row, -1980 + 20 * row, row % areas);
    };
    EncoderPatternSetting::SpeedTable table;
    for (int row = 0; row < bands; ++row)
        table << band(row);
    QVector<EncoderPatternSetting> patterns = saved.encoderInputSetting()->patterns();
    patterns[0].setType(UseType::EncoderInput);
    patterns[0].setSpeeds(table);
    saved.encoderInputSetting()->setPatterns(patterns);

    QStringList told;
    saveOpenAndWrite(session, &saved, {}, &told);

    if (QTest::currentTestFailed())
        return;
    // The first pattern's use, then its from speeds, to speeds and areas, the model's 176
    // places each.
    const auto hex = [](int value, int width) {
        return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0');
    };
    QByteArray from;
    QByteArray to;
    QByteArray switched;
    for (int row = 0; row < 176; ++row) {
        const bool kept = row < bands;
        from += kept ? hex(band(row).fromSpeed(), 4) : QByteArray("7FFF");
        to += kept ? hex(band(row).toSpeed(), 4) : QByteArray("7FFF");
        switched += kept ? hex(band(row).area(), 2) : QByteArray("FF");
    }
    // Without encoders 3 and 4 the angular bands stay as the sensor holds them.
    RecordTexts written = { { "SR1A", 35, "2" } };
    if (encoderInput == "1")
        written += { { "SR1B", 0, from }, { "SR1F", 0, to }, { "SR24", 0, switched } };
    compareWithRead(told, named, session, before, written);
}

void TestRangesOnTheWire::recordsOpenedAndWritten_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("file");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<QByteArrayList>("unsent");
    QTest::addColumn<QList<int>>("opened");
    // Configurations as sensors hold them (tests/fixtures/records), some with a field changed:
    // patterns whose tables hold no angular band, tables of an encoder input that is off, area
    // sequence rows while the check is off (VNQ general record: enabled at 0, pattern count
    // at 2; RTVQ: encoders 3 and 4 at 3, their base line at 7). The write leaves the encoder
    // tables the configuration does not use (VNQ: those of the other layout; RTVQ: every table
    // while the input is off, else the dynamic areas of the other layout) to the sensor, and
    // opens the area sequence rows of areas no pattern uses while the input is on.
    const auto records = [](int first, int last) {
        QByteArrayList list;
        for (int sub = first; sub <= last; ++sub)
            list << "SR" + QByteArray::number(sub, 16).toUpper();
        return list;
    };
    QList<int> areasButFour;
    for (int area = 4; area < 128; ++area)
        areasButFour << area;
    QTest::newRow("VNQ 1.0 four-encoder patterns, encoder input off")
        << QByteArray("VNQ 1") << QStringLiteral("vnq10-enc4-3-off") << RecordTexts()
        << records(0x1B, 0x1E) << QList<int>();
    // The first pattern's grid switches areas 0 to 3.
    QTest::newRow("VNQ 1.0 four-encoder patterns, encoder input on, sequence check off")
        << QByteArray("VNQ 1") << QStringLiteral("vnq10-enc4-3-off")
        << RecordTexts { { "SR1A", 0, "1" }, { "SR10", 0, "00" } } << records(0x1B, 0x1E)
        << areasButFour;
    QTest::newRow("RTVQ encoders 1 and 2")
        << QByteArray("RTVQ 1") << QStringLiteral("rtvq-enc12-on") << RecordTexts()
        << records(0x26, 0x45) << QList<int>();
    // Encoders 3 and 4 on a side and with a width, as a sensor using them holds them.
    QTest::newRow("RTVQ encoders 1 to 4")
        << QByteArray("RTVQ 1") << QStringLiteral("rtvq-enc12-on")
        << RecordTexts { { "SR1A", 3, "1" }, { "SR1A", 6, "1" }, { "SR1A", 7, "0064" } }
        << records(0x24, 0x25)
        << QList<int>();
    QTest::newRow("RTVQ encoder input off with speed tables")
        << QByteArray("RTVQ 1") << QStringLiteral("rtvq-encoff-tables") << RecordTexts()
        << records(0x1B, 0x45) << QList<int>();
    // One pattern in the count switches areas 0 and 1 alone: area 2's row is opened (the rows
    // after it are open already).
    QTest::newRow("VNQ 1.4 area sequence check off, an area no pattern uses")
        << QByteArray("VNQ 5") << QStringLiteral("vnq14-enc-on-3-aseq-off")
        << RecordTexts { { "SR1A", 2, "1" } } << records(0x1F, 0x22) << QList<int> { 2 };
    // Input E puts the second four patterns in use, whether the encoder input is off or on
    // (its first field); the VN keeps no encoder tables apart from its encoder record.
    QTest::newRow("VN 2.3 input E, encoder input off")
        << QByteArray("VN 5") << QStringLiteral("vn23-encoff-inputE") << RecordTexts()
        << QByteArrayList() << QList<int>();
    QTest::newRow("VN 2.3 input E, encoder input on")
        << QByteArray("VN 5") << QStringLiteral("vn23-encoff-inputE")
        << RecordTexts { { "SR0B", 0, "01" } } << QByteArrayList() << QList<int>();
}

// A configuration read from a sensor and saved, then opened as another run of the program opens
// it and written into a sensor whose encoder tables are another configuration's: the sensor
// holds again every record as read, but for the tables the write leaves to it, which hold what
// it held, and the area sequence rows the encoder rule opens.
void TestRangesOnTheWire::recordsOpenedAndWritten()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, file);
    QFETCH(RecordTexts, held);
    QFETCH(QByteArrayList, unsent);
    QFETCH(QList<int>, opened);
    SimFixture fixture;
    QString problem;
    QVERIFY2(SimRecordsFile::load(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/%1.fix").arg(file),
                                  fixture, &problem),
             qPrintable(problem));
    for (const RecordText &text : held)
        fixture.records[text.record].replace(text.at, text.text.size(), text.text);
    fixture = EditableConfigurations::withFunctionsTheEditorsTake(fixture);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(), fixture);
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    // The encoder tables the sensor holds are replaced by those of the pair's own configuration.
    const QMap<QByteArray, QByteArray> other
        = EditableConfigurations::configurationOf(pairOf(pair)).records;
    int replaced = 0;
    RecordTexts written;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray sub = it.key().mid(2);
        const bool table = it.key().startsWith("SR") && sub > "1A" && sub <= "45";
        if (table && other.contains(it.key()) && other.value(it.key()) != it.value()) {
            session.sim()->setRecord(it.key(), other.value(it.key()));
            ++replaced;
        }
    }
    // The VN holds its patterns in the encoder record itself: no table of its is apart.
    QVERIFY(replaced > 0 || pairOf(pair).model == SensorTypeInformation::VN);
    // Every table the write leaves holds something else than was read, the other
    // configuration's or a first field of its own.
    for (const QByteArray &record : qAsConst(unsent)) {
        QByteArray held = session.sim()->record(record);
        if (held == before.value(record))
            held.replace(0, 4, held.startsWith("0064") ? "0065" : "0064");
        session.sim()->setRecord(record, held);
        written.append({ record.constData(), 0, held });
    }
    const QByteArrayList rows = { "SR10", "SR11", "SR12", "SR13" };
    for (const int area : qAsConst(opened))
        written.append(
            { rows.at(area / 32).constData(), 2 + area % 32 * 128, QByteArray(128, '1') });
    QStringList told;
    saveOpenAndWrite(session, session.sensor().currentReadMachine()->sensorSettings(), {}, &told);
    if (!QTest::currentTestFailed())
        compareWithRead(told, {}, session, before, written);
}

void TestRangesOnTheWire::zonesOpenedAndWritten_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<ZoneFields>("zoneFields");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<RecordTexts>("written");
    // A protection zone of 50 mm with a step at 3000 mm, which the project then gives 30 mm
    // (2100 mm).
    QTest::newRow("VNQ 1.1 protection zone step beyond the reach of the project's width")
        << QByteArray("VNQ 2") << RecordTexts { { "PR0000", 7 + 130 * 4, "0BB8" } }
        << ZoneFields { { 1, 3, 0, QStringLiteral("MinDetectionWidth"), QStringLiteral("0") } }
        << QStringList { QStringLiteral(
               "Area 1 protection zone 1 range: 3000 [mm] is modified to 2100 [mm].") }
        << RecordTexts { { "PR0000", 4, "00" }, { "PR0000", 7 + 130 * 4, "0834" } };
    // A zone whose width in the project (30 mm, 2100 mm) differs from the other areas': the
    // firmware rule gives every area 70 mm (5300 mm), so the step at 3000 mm stays as held,
    // not cut to the reach of the width the zone had only while its line was read.
    QTest::newRow("RTV protection zone step within the reach of the width the rule gives")
        << QByteArray("RTV 1") << RecordTexts { { "PR0000", 8 + 130 * 4, "0BB8" } }
        << ZoneFields { { 1, 3, 0, QStringLiteral("MinDetectionWidth"), QStringLiteral("0") } }
        << QStringList { QStringLiteral("Minimum detection width is modified to 70mm.") }
        << RecordTexts {};
}

// A project saved from what the sensor holds, its zones changed field by field, opened as the
// main window opens it and written: the steps a zone's reach cuts are named by the open, and
// the write sends what was named.
void TestRangesOnTheWire::zonesOpenedAndWritten()
{
    QFETCH(QByteArray, pair);
    QFETCH(RecordTexts, held);
    QFETCH(ZoneFields, zoneFields);
    QFETCH(QStringList, named);
    QFETCH(RecordTexts, written);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(),
                          fixtureOf(pairOf(pair), held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    QStringList told;
    saveOpenAndWrite(session, session.sensor().currentReadMachine()->sensorSettings(), {}, &told,
                     zoneFields);
    if (!QTest::currentTestFailed())
        compareWithRead(told, named, session, before, written);
}

void TestRangesOnTheWire::laserOffZonesOpenedAndWritten_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("file");
    // The laser-off function on with area 3 of the wired configurations, and with area 4 of a
    // VNQ 1.0 as a sensor held it (tests/fixtures/records).
    for (const char *name : { "VN 2", "VN 5", "VN 6", "VN 7", "VN 8", "VNQ 5" })
        QTest::addRow("%s", name) << QByteArray(name) << QString();
    QTest::newRow("VNQ 1.0 as held")
        << QByteArray("VNQ 1") << QStringLiteral("vnq10-laseroff3-only");
}

// A configuration whose laser-off area is not the first, read and saved, then opened as
// another run of the program opens it and written into a sensor that holds other zones in that
// area: the sensor holds the zones read again, as a write of the read itself leaves them.
void TestRangesOnTheWire::laserOffZonesOpenedAndWritten()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, file);
    SimFixture fixture = EditableConfigurations::configurationOf(pairOf(pair));
    QString problem;
    if (!file.isEmpty())
        QVERIFY2(
            SimRecordsFile::load(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/%1.fix").arg(file),
                                 fixture, &problem),
            qPrintable(problem));
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(), fixture);
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    const LaserOffModeSetting *laserOff
        = session.sensor().currentReadMachine()->sensorSettings()->laserOffModeSetting();
    QVERIFY(laserOff->enabled() && laserOff->areaNumber() > 0);
    // The zones of the first area in place of the laser-off area's (records PR0, WR1 and WR2,
    // then the area in two digits).
    const QByteArray area
        = QByteArray::number(laserOff->areaNumber(), 16).toUpper().rightJustified(2, '0');
    int replaced = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray &key = it.key();
        const bool zone = key.startsWith("PR0") || key.startsWith("WR1") || key.startsWith("WR2");
        if (!zone || key.mid(3, 2) != area)
            continue;
        const QByteArray first = QByteArray(key).replace(3, 2, "00");
        if (before.contains(first) && before.value(first) != it.value()) {
            session.sim()->setRecord(key, before.value(first));
            ++replaced;
        }
    }
    QCOMPARE(replaced, 3);
    QStringList told;
    saveOpenAndWrite(session, session.sensor().currentReadMachine()->sensorSettings(), {}, &told);
    if (!QTest::currentTestFailed())
        compareWithRead(told, {}, session, before, {});
}

VAROLAN_TEST(TestRangesOnTheWire)
#include "tst_rangesonthewire.moc"
