#include "readpage.h"
#include "recordvalues.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "areas/abstractregionobject.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "simsensor.h"

#include <QtTest>

namespace {
using Settings = SafetyData::SafetySensorSettings;

using FieldValues = QMap<QString, int>;

// The values of the fields the rule names in a configuration.
QMap<QString, int> namedValues(const SettingFieldRanges &ranges, const Settings &settings,
                               const QStringList &names)
{
    QMap<QString, int> values;
    for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
        int value = 0;
        if (names.contains(field.title()) && field.read(settings, &value))
            values.insert(field.title(), value);
    }
    return values;
}

// The detection width of area 1's first protection zone.
int firstProtectionWidth(const QVector<QSharedPointer<AreaObject>> &areas)
{
    const QSharedPointer<AreaObject> area = areas.value(1);
    for (int index = 0; area && index < area->regionCount(); ++index) {
        const AbstractRegionObject *region = area->regionAt(index);
        if (region && region->zoneType() == RegionType::ProtectionRegionType)
            return region->minDetectionWidth();
    }
    return -1;
}

} // namespace

// Values a sensor holds that no editor shows: read, each comes to the nearest value in range,
// the warning after the read names it, the editors show it, and a write sends what they show.
class TestOutOfRangeRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void readValuesComeIntoRange_data();
    void readValuesComeIntoRange();
    void zonesBeyondTheAreasMostAreCut_data();
    void zonesBeyondTheAreasMostAreCut();
    void patternTablesNoWriteTakesStayAsRead_data();
    void patternTablesNoWriteTakesStayAsRead();
    void zonesGoBackAsReadOrAsNamed_data();
    void zonesGoBackAsReadOrAsNamed();
    void coarseZonesNamedAsTheFullTurnCounts();
    void mutingZoneCutNamedWhereItsAreaIsBroughtIntoRange();
};

void TestOutOfRangeRead::readValuesComeIntoRange_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QVector<RecordValue>>("values");
    QTest::addColumn<QStringList>("lines");
    // The fields of the lines that no editor of the pair shows, with the value written.
    QTest::addColumn<FieldValues>("unshown");
    // Cells of the records as the write leaves them in the sensor.
    QTest::addColumn<QVector<RecordValue>>("cells");
    const QByteArray longName = QByteArray(28, '\x08') + QByteArray(100, 'u');
    QTest::newRow("VNQ 1.4")
        << QByteArray("VNQ 5")
        << QVector<RecordValue> {
               { "SR09", 36, "05" }, // TCP retransmission time
               { "SR00", 1, "F" }, // contamination warning
               { "SR00", 4, "63" }, // area input delay code
               { "SR03", 2, "63" }, // EDM 1 on delay code
               { "SR03", 10, "63" }, // EDM 2 off delay code
               { "SR05", 6, "63" }, // reference response time
               { "SR07", 2, "63" }, // master/slave device
               { "SR14", 2, "FE" }, // laser-off area
               { "SR1A", 10, "0005" }, // encoder 1 pulse count
               { "SR1A", 14, "FFF9" }, // encoder 2 pulse count
               { "SR1A", 26, "63" }, // encoder 1/2 tolerance
               { "SR01", 256, longName }, // user name
           }
        << QStringList {
               QStringLiteral("Master/slave device: 99 is modified to Slave 3."),
               QStringLiteral("TCP retransmission time: 5 is modified to 10."),
               QStringLiteral("Area input delay: -1 is modified to 30 ms."),
               QStringLiteral("Contamination warning: 15 is modified to High."),
               QStringLiteral("Laser off area: Area 255 is modified to Area 4."),
               QStringLiteral("Reference monitor response time: 99 is modified to 2030 ms."),
               QStringLiteral("EDM 1 on delay: -1 is modified to 90 ms."),
               QStringLiteral("EDM 2 off delay: -1 is modified to 300 ms."),
               QStringLiteral("Encoder 1/2 tolerance: 99 [%] is modified to 80 [%]."),
               QStringLiteral("Encoder 1 pulse count: 5 [count/cm] is modified to 50 [count/cm]."),
               QStringLiteral("Encoder 2 pulse count: 65529 [count/cm] is modified to 1000 [count/cm]."),
               QStringLiteral("User name: \"uuuuuuuuuuuuuuuuuuuuuuuu...\" (100 characters) is "
                              "modified to \"uuuuuuuuuuuuuuuuuuuuuuuu...\" (50 characters)."),
           }
        << FieldValues { { QStringLiteral("Laser off area"), 3 },
                                { QStringLiteral("Reference monitor response time"), 67 } }
        << QVector<RecordValue>();
    // What the memory of a VNQ 1.4 sensor gives for areas 5 and 6, past its own four: warning
    // zones with ranges outside their vertex marks, where the area model holds none (named, and
    // written empty), and steps beyond reach.
    const QStringList pastTheSensorsOwn = {
        QStringLiteral(
            "Area 5 warning zone 1 outside its vertex marks (steps 0 to 0): 22136 [mm] is "
            "modified to 0 [mm]."),
        QStringLiteral(
            "Area 5 warning zone 1 outside its vertex marks (steps 1080 to 1080): 13398 [mm] "
            "is modified to 0 [mm]."),
        QStringLiteral(
            "Area 5 warning zone 2 outside its vertex marks (steps 0 to 0): 26505 [mm] is "
            "modified to 0 [mm]."),
        QStringLiteral(
            "Area 5 warning zone 2 outside its vertex marks (steps 1079 to 1080): 17767 [mm] "
            "is modified to 0 [mm]."),
        QStringLiteral(
            "Area 6 warning zone 1 outside its vertex marks (steps 0 to 0): 26505 [mm] is "
            "modified to 0 [mm]."),
        QStringLiteral(
            "Area 6 warning zone 1 outside its vertex marks (steps 1079 to 1080): 17767 [mm] "
            "is modified to 0 [mm]."),
        QStringLiteral(
            "Area 6 warning zone 2 outside its vertex marks (steps 0 to 0): 30874 [mm] is "
            "modified to 0 [mm]."),
        QStringLiteral(
            "Area 6 warning zone 2 outside its vertex marks (steps 1079 to 1080): 22136 [mm] "
            "is modified to 0 [mm]."),
        QStringLiteral("Area 5 protection zone 1 range: 31147 [mm] is modified to 5300 [mm]."),
        QStringLiteral("Area 5 muting zone 1 range: 30874 [mm] is modified to 5300 [mm]."),
        QStringLiteral(
            "Area 5 muting zone 1 beyond its protection zone (steps 1 to 1074): 5300 [mm] is "
            "modified to 4660 [mm]."),
        QStringLiteral("Area 6 protection zone 1 range: 31147 [mm] is modified to 5300 [mm]."),
        QStringLiteral("Area 6 muting zone 1 range: 30874 [mm] is modified to 5300 [mm]."),
        QStringLiteral(
            "Area 6 muting zone 1 beyond its protection zone (steps 8 to 1079): 5300 [mm] is "
            "modified to 291 [mm]."),
    };
    // Their zone headers hold delays the zones cannot keep and rain filter flags other than
    // 0 or 1: the read names those of the areas kept, after the count, not those
    // of the areas the count leaves out.
    const QStringList headersOfTheAreasKept = {
        QStringLiteral("Area 5 protection zone 1 on delay: 103 is modified to 60."),
        QStringLiteral("Area 5 protection zone 1 off delay: 137 is modified to 60."),
        QStringLiteral("Area 5 protection zone 1 rain / dust filter: 12 is modified to Enabled."),
        QStringLiteral("Area 5 warning zone 1 on delay: 239 is modified to 60."),
        QStringLiteral("Area 5 warning zone 1 rain / dust filter: 4 is modified to Enabled."),
        QStringLiteral("Area 5 warning zone 2 on delay: 240 is modified to 60."),
        QStringLiteral("Area 5 warning zone 2 rain / dust filter: 5 is modified to Enabled."),
        QStringLiteral("Area 6 protection zone 1 on delay: 120 is modified to 60."),
        QStringLiteral("Area 6 protection zone 1 off delay: 154 is modified to 60."),
        QStringLiteral("Area 6 protection zone 1 rain / dust filter: 13 is modified to Enabled."),
        QStringLiteral("Area 6 warning zone 1 on delay: 240 is modified to 60."),
        QStringLiteral("Area 6 warning zone 1 rain / dust filter: 5 is modified to Enabled."),
        QStringLiteral("Area 6 warning zone 2 rain / dust filter: 6 is modified to Enabled."),
    };
    // More areas than the input mode and the functions switch between. The sensor holds no
    // zones of areas 5 to 99 but what its memory gives, whose muting steps lie beyond reach:
    // those of the areas kept are named, those the count leaves out are not written at all.
    // Cut to their reach, they lie beyond their protection zones still, and are named so. The
    // protection zones' steps beyond the reach of their headers' width are named too.
    QTest::newRow("VNQ 1.4 active areas")
        << QByteArray("VNQ 5") << QVector<RecordValue> { { "SR00", 2, "63" } }
        << QStringList { QStringLiteral("Active areas: 99 is modified to 6.") }
            + headersOfTheAreasKept + pastTheSensorsOwn
        << FieldValues() << QVector<RecordValue>();
    // A count past the 128 areas the model holds, in lower-case digits (read as the field
    // readers read any hexadecimal digits): the read takes the areas the model holds, no more,
    // and the inputs then bring the count down: one change, named from the count held to the
    // count kept (the user is not told of a count the sensor never held).
    // The first message set numbers 32 areas: a count past them is the firmware's, not the
    // model's, most.
    QTest::newRow("VN 2.3 active areas past the first message set's")
        << QByteArray("VN 5") << QVector<RecordValue> { { "SR00", 2, "28" } }
        << QStringList { QStringLiteral("Active areas: 40 is modified to 4.") } << FieldValues()
        << QVector<RecordValue>();
    QTest::newRow("VNQ 1.4 active areas past the model's")
        << QByteArray("VNQ 5") << QVector<RecordValue> { { "SR00", 2, "f4" } }
        << QStringList { QStringLiteral("Active areas: 244 is modified to 6.") }
            + headersOfTheAreasKept + pastTheSensorsOwn
        << FieldValues() << QVector<RecordValue>();
    // Parts of an address that are no three decimal digits: each is named as found (a control
    // character shown as a mark), and what is no number at all comes to 0.
    QTest::newRow("VN 2.4 address parts that are no number")
        << QByteArray("VN 7")
        << QVector<RecordValue> { { "SR09", 3, "1x2" },
                                  { "SR09", 15, " 12" },
                                  { "SR09", 27, "+12" } }
        << QStringList { QStringLiteral("IP address: 192.1x2.0.10 is modified to 192.0.0.10."),
                         QStringLiteral("Subnet mask: 255. 12.255.0 is modified to 255.12.255.0."),
                         QStringLiteral("Default gateway: 192.+12.0.1 is modified to "
                                        "192.12.0.1.") }
        << FieldValues() << QVector<RecordValue>();
    QTest::newRow("VNQ 1.4 address part with a control character")
        << QByteArray("VNQ 5")
        << QVector<RecordValue> { { "SR09", 3,
                                    "1\x01"
                                    "2" } }
        << QStringList { QStringLiteral(
               "IP address: 192.1\uFFFD2.0.10 is modified to 192.0.0.10.") }
        << FieldValues() << QVector<RecordValue>();
    QTest::newRow("RTV UDP address part with a control character")
        << QByteArray("RTV 1")
        << QVector<RecordValue> { { "SR02", 12,
                                    "1\x1b"
                                    "2" } }
        << QStringList { QStringLiteral("UDP IP address: 192.1\uFFFD2.0.10 is modified to "
                                        "192.0.0.10.") }
        << FieldValues() << QVector<RecordValue>();
    QTest::newRow("VN 2.4")
        << QByteArray("VN 7")
        << QVector<RecordValue> {
               { "SR00", 0, "63" }, // detection width
               { "SR09", 0, "192168300010" }, // IP address, a part beyond 255
           }
        << QStringList { QStringLiteral("Minimum detection width: 99 is modified to 40 mm."),
                         QStringLiteral("IP address: 192.168.300.10 is modified to "
                                        "192.168.255.10.") }
        << FieldValues() << QVector<RecordValue>();
    // A band's lower speed beyond the fastest (area 3 of the second pattern, by speed): the
    // pattern's speed is brought to the bound and named once, not also as a kept field.
    QTest::newRow("VN 1.0 encoder band speed")
        << QByteArray("VN 1") << QVector<RecordValue> { { "SR08", 36 + 128 + 3 * 4, "8C63" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: -29597 [cm/sec] is modified to -2000 [cm/sec].") }
        << FieldValues() << QVector<RecordValue>();
    QTest::newRow("VN 2.4 encoder band speed")
        << QByteArray("VN 7") << QVector<RecordValue> { { "SR16", 512 + 3 * 4, "8C63" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: -29597 [cm/sec] is modified to -2000 [cm/sec].") }
        << FieldValues() << QVector<RecordValue>();
    // VNQ on encoders 1 and 2: the first band of the second pattern's two-input table (SR1B,
    // lower speeds of the second pattern from 1280).
    QTest::newRow("VNQ 1.2 encoder band speed")
        << QByteArray("VNQ 3") << QVector<RecordValue> { { "SR1B", 1280, "8C63" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: -29597 [cm/sec] is modified to -2000 [cm/sec].") }
        << FieldValues() << QVector<RecordValue>();
    // The static area of the first pattern beyond the active areas (SR15 from 46): the
    // pattern's area, named once.
    QTest::newRow("VN 2.4 encoder static area")
        << QByteArray("VN 7") << QVector<RecordValue> { { "SR15", 46, "63" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: Area 100 is modified to Area 4.") }
        << FieldValues() << QVector<RecordValue>();
    // Fields of the eight-pattern records in lower-case digits, read as the numbers they are
    // (input E on): pattern 7's use, which the write takes from the pattern, and the speed
    // check of pattern 8, not used, which it gives back from the kept record.
    for (const char *pair : { "VN 5", "VN 7" }) {
        const char *record = qstrcmp(pair, "VN 5") == 0 ? "SR0B" : "SR15";
        QTest::addRow("%s encoder fields in lower-case digits", pair)
            << QByteArray(pair)
            << QVector<RecordValue> { { record, 2, "01" },
                                      { record, 28, "6e" },
                                      { record, 42, "7a" } }
            << QStringList { QStringLiteral("Encoder pattern 7 use: 122 is modified to Encoder "
                                            "input."),
                             QStringLiteral("Kept encoder record %1, field 9: 110 is modified to "
                                            "0.")
                                 .arg(QLatin1String(record)) }
            << FieldValues() << QVector<RecordValue> { { record, 28, "00" }, { record, 42, "02" } };
        // An input E switch that is neither 0 nor 1 is off, as written.
        QTest::addRow("%s encoder input E neither on nor off", pair)
            << QByteArray(pair) << QVector<RecordValue> { { record, 2, "26" } }
            << QStringList { QStringLiteral(
                   "Encoder input E enabled: 38 is modified to Disabled.") }
            << FieldValues() << QVector<RecordValue> { { record, 2, "00" } };
    }
    // A cell of an encoder pattern out of range is named once, by the copy the write takes it
    // from: the pattern while the sensor uses it, the kept record where the sensor does not
    // (VN patterns 5 to 8 without input E, VNQ and RTVQ tables with the input off); the RTV
    // writes every pattern listed, its input on or off.
    const QByteArray kept = "Kept encoder record ";
    QTest::newRow("VN 2.4 pattern 6 by speed, no input E")
        << QByteArray("VN 7")
        << QVector<RecordValue> { { "SR15", 40, "02" },
                                  { "SR16", 5 * 512 + 3 * 4, "8C63" },
                                  { "SR17", 5 * 512 + 3 * 4, "0064" } }
        << QStringList { kept + "SR16, field 644: -29597 is modified to -2000." } << FieldValues()
        << QVector<RecordValue> { { "SR16", 5 * 512 + 3 * 4, "F830" } };
    QTest::newRow("VN 2.4 pattern 6 static, no input E")
        << QByteArray("VN 7") << QVector<RecordValue> { { "SR15", 40, "01" }, { "SR15", 56, "63" } }
        << QStringList { kept + "SR15, field 23: 99 is modified to 3." } << FieldValues()
        << QVector<RecordValue> { { "SR15", 56, "03" } };
    QTest::newRow("VNQ 1.2 encoder input off")
        << QByteArray("VNQ 3")
        << QVector<RecordValue> { { "SR1A", 0, "0" }, { "SR1B", 1280, "8C63" } }
        << QStringList { kept + "SR1B, field 385: -29597 is modified to -2000." } << FieldValues()
        << QVector<RecordValue> { { "SR1B", 1280, "F830" } };
    // The static area of a pattern in use lies in the general record too (SR1A).
    QTest::newRow("VNQ 1.2 static area")
        << QByteArray("VNQ 3") << QVector<RecordValue> { { "SR1A", 38, "63" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: Area 100 is modified to Area 4.") }
        << FieldValues() << QVector<RecordValue> { { "SR1A", 38, "03" } };
    // FF, the records' "no area", is no area a static pattern can switch to.
    QTest::newRow("VNQ 1.2 static pattern without an area")
        << QByteArray("VNQ 3") << QVector<RecordValue> { { "SR1A", 38, "FF" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: 255 is modified to Area 4.") }
        << FieldValues() << QVector<RecordValue> { { "SR1A", 38, "03" } };
    QTest::newRow("RTVQ static area")
        << QByteArray("RTVQ 1") << QVector<RecordValue> { { "SR1A", 35, "163" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: Area 100 is modified to Area 3.") }
        << FieldValues() << QVector<RecordValue> { { "SR1A", 36, "02" } };
    // The checks and limits of a static pattern in use go out from the pattern only where its
    // checks use them, the width of encoders 3 and 4 only while they are used: each
    // value out of range is named once, as the page's field where the write takes it from the
    // configuration, as the kept record's where it gives the record back (VN, VNQ: pattern 1
    // static in area 3, its speed check on, pattern 2 by speed; RTVQ: pattern 1 made static
    // in area 3 on the sensor's own inputs).
    const struct
    {
        const char *name;
        const char *pair;
        QVector<RecordValue> values;
        QString line;
        RecordValue written;
        QString nextLine = {};
    } encoderCells[] = {
        { "VN 1.0 speed check",
          "VN 1",
          { { "SR08", 12, "02" } },
          QStringLiteral("Encoder pattern 1 speed check: 2 is modified to Disabled."),
          { "SR08", 12, "00" } },
        { "VN 2.3 speed check",
          "VN 5",
          { { "SR0B", 14, "02" } },
          QStringLiteral("Encoder pattern 1 speed check: 2 is modified to Disabled."),
          { "SR0B", 14, "00" } },
        { "VN 2.4 speed check",
          "VN 7",
          { { "SR15", 14, "02" } },
          QStringLiteral("Encoder pattern 1 speed check: 2 is modified to Disabled."),
          { "SR15", 14, "00" } },
        { "VN 2.4 speed check of a pattern by speed",
          "VN 7",
          { { "SR15", 16, "02" } },
          kept + "SR15, field 3: 2 is modified to 0.",
          { "SR15", 16, "00" } },
        { "VN 2.4 independent check",
          "VN 7",
          { { "SR15", 62, "05" } },
          QStringLiteral("Encoder pattern 1 independent check: 5 is modified to Disabled."),
          { "SR15", 62, "00" } },
        { "VN 2.4 encoder 2 limit, independent check on",
          "VN 7",
          { { "SR15", 62, "01" }, { "SR15", 78, "8C63" } },
          QStringLiteral("Encoder pattern 1 speed: -29597 [cm/sec] is modified to -2000 [cm/sec]."),
          { "SR15", 78, "F830" } },
        { "VN 2.4 encoder 2 limit, independent check off",
          "VN 7",
          { { "SR15", 110, "617F" } },
          kept + "SR15, field 42: 24959 is modified to 2000.",
          { "SR15", 110, "07D0" } },
        // One value, one line: the independent check read as off leaves encoder 2's limit to
        // the kept record.
        { "VN 2.4 independent check 2 and encoder 2 limit",
          "VN 7",
          { { "SR15", 62, "02" }, { "SR15", 78, "8C63" } },
          QStringLiteral("Encoder pattern 1 independent check: 2 is modified to Disabled."),
          { "SR15", 78, "F830" },
          kept + "SR15, field 34: -29597 is modified to -2000." },
        { "VNQ 1.2 static limit, speed check on",
          "VNQ 3",
          { { "SR1A", 78, "8C63" } },
          QStringLiteral("Encoder pattern 1 speed: -29597 [cm/sec] is modified to -2000 [cm/sec]."),
          { "SR1A", 78, "F830" } },
        { "VNQ 1.2 static limit, speed check off",
          "VNQ 3",
          { { "SR1A", 54, "0" }, { "SR1A", 78, "8C63" } },
          kept + "SR1A, field 48: -29597 is modified to -2000.",
          { "SR1A", 78, "F830" } },
        { "VNQ 1.2 encoder 2 limit, independent check on",
          "VNQ 3",
          { { "SR1A", 70, "1" }, { "SR1A", 270, "617F" } },
          QStringLiteral("Encoder pattern 1 speed: 24959 [cm/sec] is modified to 2000 [cm/sec]."),
          { "SR1A", 270, "07D0" } },
        { "VNQ 1.2 independent check",
          "VNQ 3",
          { { "SR1A", 70, "7" } },
          QStringLiteral("Encoder pattern 1 independent check: 7 is modified to Disabled."),
          { "SR1A", 70, "0" } },
        { "VNQ 1.2 angular check without encoders 3 and 4",
          "VNQ 3",
          { { "SR1A", 62, "7" } },
          kept + "SR1A, field 32: 7 is modified to 0.",
          { "SR1A", 62, "0" } },
        { "RTVQ static limit, speed check on",
          "RTVQ 1",
          { { "SR1A", 35, "1021" }, { "SR1A", 46, "8C630064" } },
          QStringLiteral("Encoder pattern 1 speed: -29597 [cm/sec] is modified to -2000 [cm/sec]."),
          { "SR1A", 46, "F830" } },
        { "RTVQ static limit, speed check off",
          "RTVQ 1",
          { { "SR1A", 35, "1020" }, { "SR1A", 46, "8C630064" } },
          kept + "SR1A, field 19: -29597 is modified to -2000.",
          { "SR1A", 46, "F830" } },
        { "RTVQ FSoE independent check",
          "RTVQ 1",
          { { "SR1A", 35, "102" }, { "SR1A", 45, "3" } },
          QStringLiteral("Encoder pattern 1 FSoE independent check: 3 is modified to Disabled."),
          { "SR1A", 45, "0" } },
        { "VNQ 1.2 vehicle width without encoders 3 and 4",
          "VNQ 3",
          { { "SR1A", 6, "FFFF" } },
          kept + "SR1A, field 6: 65535 is modified to 500.",
          { "SR1A", 6, "01F4" } },
        { "VNQ 1.2 vehicle width of encoders 3 and 4",
          "VNQ 3",
          { { "SR1A", 1, "1" }, { "SR1A", 3, "1" }, { "SR1A", 6, "FFFF" } },
          QStringLiteral("AGV width: 65535 [cm] is modified to 500 [cm]."),
          { "SR1A", 6, "01F4" } },
        { "RTVQ encoder signals on the sensor's inputs",
          "RTVQ 1",
          { { "SR1A", 1, "5" } },
          QStringLiteral("Encoder signals on the sensor's inputs: 5 is modified to Disabled."),
          { "SR1A", 1, "0" } },
    };
    for (const auto &cell : encoderCells) {
        QStringList lines { cell.line };
        if (!cell.nextLine.isEmpty())
            lines << cell.nextLine;
        QTest::newRow(cell.name) << QByteArray(cell.pair) << cell.values << lines << FieldValues()
                                 << QVector<RecordValue> { cell.written };
    }
    for (const bool on : { false, true }) {
        QTest::addRow("RTV encoder input %s", on ? "on" : "off")
            << QByteArray("RTV 1")
            << QVector<RecordValue> { { "SR19", 0, on ? "01" : "00" },
                                      { "SR19", 80, "02" },
                                      { "SR1A", 0, "8C63" },
                                      { "SR22", 0, "0064" } }
            << QStringList { QStringLiteral(
                   "Encoder pattern 1 speed: -29597 [cm/sec] is modified to -2000 [cm/sec].") }
            << FieldValues() << QVector<RecordValue> { { "SR1A", 0, "F830" } };
        const QStringList pulses = {
            QStringLiteral("Encoder 1 pulse count: 0 [count/cm] is modified to 50 [count/cm]."),
            QStringLiteral("Encoder 2 pulse count: 0 [count/cm] is modified to 50 [count/cm].")
        };
        QTest::addRow("RTVQ encoder input %s", on ? "on" : "off")
            << QByteArray("RTVQ 1")
            << QVector<RecordValue> { { "SR1A", 0, on ? "1" : "0" },
                                      { "SR1A", 35, "2" },
                                      { "SR1B", 0, "8C63" },
                                      { "SR1F", 0, "0064" },
                                      { "SR24", 0, "00" } }
            << (on ? QStringList(pulses) << QStringLiteral(
                         "Encoder pattern 1 speed: -29597 [cm/sec] is modified to -2000 [cm/sec].")
                   : QStringList { kept + "SR1B, field 1: -29597 is modified to -2000." })
            // With the input off the write leaves the encoder tables to the sensor, which keeps
            // what it holds; the configuration holds the value brought into range.
            << FieldValues() << QVector<RecordValue> { { "SR1B", 0, on ? "F830" : "8C63" } };
    }
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1")
                          << QVector<RecordValue> {
                                 { "SR00", 13, "7" }, // contamination warning
                                 { "SR05", 6, "03" }, // reference response time
                                 { "PR00", 8, "09" }, // width of area 1's first protection zone
                             }
                          << QStringList {
                                 QStringLiteral("Area 1 protection zone 1 minimum detection "
                                                "width: 9 is modified to 40 mm."),
                                 QStringLiteral("Contamination warning: 7 is modified to High."),
                                 QStringLiteral("Reference monitor response time: 3 is modified "
                                                "to Operating area response time."),
                             }
                          << FieldValues() << QVector<RecordValue>();
    // Manual start and restart flags that are flags are a mode the sensor holds, also an
    // automatic start with a manual restart (manual start, automatic restart): nothing is
    // named, and the record goes back as held.
    for (const char *pair : { "RTV 1", "RTVQ 1" })
        QTest::addRow("%s interlock automatic start, manual restart", pair)
            << QByteArray(pair) << QVector<RecordValue> { { "SR04", 0, "010001C8" } }
            << QStringList() << FieldValues() << QVector<RecordValue> { { "SR04", 0, "010001C8" } };
    // VN 0.9 and 1.0 describe no encoder input, yet their encoder record holds the tolerance:
    // it is bounded by their firmware's limit whether the input is on or off. The firmware's
    // rule and the range bring it there: one line, from the value found to the value kept.
    QTest::newRow("VN 0.9 encoder tolerance, input off")
        << QByteArray("VN 0") << QVector<RecordValue> { { "SR08", 0, "00" }, { "SR08", 10, "FF" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 255 [%] is modified to 45 [%].") }
        << FieldValues { { QStringLiteral("Encoder 1/2 tolerance"), 45 } }
        << QVector<RecordValue> { { "SR08", 10, "2D" } };
    QTest::newRow("VN 1.0 encoder tolerance, input off")
        << QByteArray("VN 1") << QVector<RecordValue> { { "SR08", 0, "00" }, { "SR08", 10, "51" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 81 [%] is modified to 45 [%].") }
        << FieldValues { { QStringLiteral("Encoder 1/2 tolerance"), 45 } }
        << QVector<RecordValue> { { "SR08", 10, "2D" } };
    QTest::newRow("VN 1.0 encoder tolerance, input on")
        << QByteArray("VN 1") << QVector<RecordValue> { { "SR08", 0, "01" }, { "SR08", 10, "51" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 81 [%] is modified to 45 [%].") }
        << FieldValues { { QStringLiteral("Encoder 1/2 tolerance"), 45 } }
        << QVector<RecordValue> { { "SR08", 10, "2D" } };
    // The side of encoders 3 and 4 out of range. While they are used the write takes the
    // configuration's choice, which the pages show as encoders 1 and 2 or 3 and 4: named as the
    // configuration's and shown. While they are off it gives back the record's cell, named as
    // the record's. Either way the value named is the value written.
    const struct
    {
        const char *pair;
        int fourEncoders;
        int rightSide;
        int width;
        int keptField; // the right side's number among the fields of the record kept
    } rightSideRecords[] = { { "VNQ 1", 1, 3, 6, 4 }, { "RTVQ 1", 3, 6, 7, 6 } };
    const struct
    {
        bool four;
        const char *held;
        const char *line; // %1 the kept field's number in the record
        const char *written;
    } rightSides[] = {
        { false, "7", "Kept encoder record SR1A, field %1: 7 is modified to 2.", "2" },
        { true, "7", "Right side encoders: 7 is modified to 2.", "2" },
        { true, "0", "Right side encoders: 0 is modified to 1.", "1" },
    };
    for (const auto &record : rightSideRecords) {
        for (const auto &side : rightSides) {
            QTest::addRow("%s right side %s, encoders 3 and 4 %s", record.pair, side.held,
                          side.four ? "on" : "off")
                << QByteArray(record.pair)
                << QVector<RecordValue> { { "SR1A", record.fourEncoders, side.four ? "1" : "0" },
                                          { "SR1A", record.width, "0064" },
                                          { "SR1A", record.rightSide, side.held } }
                << QStringList { side.four ? QString::fromLatin1(side.line)
                                           : QString::fromLatin1(side.line).arg(record.keptField) }
                << FieldValues()
                << QVector<RecordValue> { { "SR1A", record.rightSide, side.written } };
        }
    }
    // A pattern in the count that is not static holds a static area of no area in use: the
    // write gives the record's cell back, named once, as the record's.
    QTest::newRow("VNQ static area of a pattern not used")
        << QByteArray("VNQ 1")
        << QVector<RecordValue> { { "SR1A", 2, "4" }, { "SR1A", 33, "0" }, { "SR1A", 44, "07" } }
        << QStringList { QStringLiteral("Kept encoder record SR1A, field 19: 7 is modified to 3.") }
        << FieldValues() << QVector<RecordValue> { { "SR1A", 44, "03" } };
    // A switch that holds neither 0 nor 1 is written as off, an address group above 255 as
    // 255: the warning says so (the builder refuses such an address, which failed the write).
    QTest::newRow("RTV UDP record")
        << QByteArray("RTV 1")
        << QVector<RecordValue> { { "SR02", 0, "7" }, { "SR02", 21, "524643651642" } }
        << QStringList { QStringLiteral("UDP output enabled: 7 is modified to Disabled."),
                         QStringLiteral("UDP subnet mask: 524.643.651.642 is modified to "
                                        "255.255.255.255.") }
        << FieldValues() << QVector<RecordValue>();
    // The zone headers' totals disagree with the zones the sensor holds (4 protection zones,
    // 3 warning zones): a write gives the totals of the zones it writes.
    QTest::newRow("RTV zone header totals")
        << QByteArray("RTV 1")
        << QVector<RecordValue> { { "PR0000", 0, "09" }, { "WR0010", 2, "00" } }
        << QStringList {
               QStringLiteral("Total of protection zones in the zone headers: 9 is modified to 4."),
               QStringLiteral("Total of warning zones in the zone headers: 0 is modified to 3."),
           }
        << FieldValues() << QVector<RecordValue>();
}

void TestOutOfRangeRead::readValuesComeIntoRange()
{
    QFETCH(QByteArray, pair);
    QFETCH(QVector<RecordValue>, values);
    QFETCH(QStringList, lines);
    QFETCH(FieldValues, unshown);
    QFETCH(QVector<RecordValue>, cells);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const char *tooShort = nullptr;
    const SimFixture fixture = fixtureWithValues(sensorPairInUse, values, &tooShort);
    QVERIFY2(!tooShort, tooShort);
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, sensorPairInUse);
    for (const char *range : { "max_range", "area_max_range" })
        sensor.information()->setValue(QLatin1String(range), QStringLiteral("20000"));
    QVERIFY(readSensorConfiguration(sensor));
    // Whatever the sensor counts, the read takes no area past those the model holds.
    QVERIFY(sensor.allAreas().size() - 1 <= sensor.information()->maxAreas());

    // Handed to the configuration page as the main window hands a read over.
    ReadPage target(sensor, sensorPairInUse);
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    const QStringList named = target.warnedLines();
    if (named != lines)
        qWarning("%s", qPrintable(named.join(QLatin1Char('\n'))));
    QCOMPARE(named, lines);

    // The editors show the values brought into range (the function setting window, where the
    // pair edits in it, made to show them), and a write carries them.
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel())) {
        target.page.openFunctionSettingWindow();
        target.page.closeFunctionSettingWindow();
    }
    const SettingFieldRanges &ranges = target.profile.unSupportChecker()->fieldRanges();
    QStringList fields;
    for (const QString &line : lines)
        fields << line.left(line.indexOf(QLatin1Char(':')));
    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    const QMap<QString, int> shown = namedValues(ranges, *target.page.shownSettings(), fields);
    QMap<QString, int> carried = namedValues(ranges, *collected, fields);
    for (auto it = unshown.cbegin(); it != unshown.cend(); ++it)
        QCOMPARE(carried.take(it.key()), it.value());
    for (auto it = carried.cbegin(); it != carried.cend(); ++it)
        QVERIFY2(shown.value(it.key()) == it.value(), qPrintable(it.key()));
    const QString userName = collected->generalSetting()->userName();
    const bool longUserName
        = !lines.isEmpty() && lines.last().startsWith(QStringLiteral("User name"));
    if (longUserName)
        QCOMPARE(userName, QString(50, QLatin1Char('u')));
    // The area page holds the areas the write carries.
    QCOMPARE(target.page.areaTableModel()->rowCount() - 1,
             collected->sensingSetting()->activeAreas());
    // A zone brought into range shows its width on the area page too.
    const int zoneWidth = firstProtectionWidth(target.page.allAreas());
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    for (const RecordValue &cell : cells)
        QCOMPARE(session.sim()->record(cell.record).mid(cell.at, cell.text.size()), cell.text);
    QVERIFY(readSensorConfiguration(sensor));
    const Settings *readBack = sensor.currentReadMachine()->sensorSettings();
    QCOMPARE(namedValues(ranges, *readBack, fields), namedValues(ranges, *collected, fields));
    QCOMPARE(readBack->generalSetting()->userName(), userName);
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Area 1"))) {
        QCOMPARE(zoneWidth, 4);
        QCOMPARE(firstProtectionWidth(sensor.allAreas()), zoneWidth);
    }
}

void TestOutOfRangeRead::zonesBeyondTheAreasMostAreCut_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("RTV") << QByteArray("RTV 1");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

// An area holds at most 5 protection and 4 warning zones. A sensor holding more has them cut
// where the warning names them; the zones after them take the numbers freed, and every zone
// header carries the totals of the zones written.
void TestOutOfRangeRead::zonesBeyondTheAreasMostAreCut()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const bool rtv = sensorPairInUse.model == SensorTypeInformation::RTV;
    using Sim = SimEtherCatConfiguration;
    const Sim::AreaCounts held { { 7, 1 }, { 1, 6 }, { 2, 1 } };
    const SimFixture fixture = Sim::fixture(rtv, held);
    const QMap<QByteArray, QByteArray> &read = fixture.records;
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, sensorPairInUse);
    QVERIFY(readSensorConfiguration(sensor));
    ReadPage target(sensor, sensorPairInUse);
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    QCOMPARE(target.warnedLines(),
             (QStringList { QStringLiteral("Area 1 protection zone count: 7 is modified to 5."),
                            QStringLiteral("Area 2 warning zone count: 6 is modified to 4.") }));

    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    SimSensor *sim = session.sim();
    // The counts of areas 1 to 3: protection 5, 1, 2; warning 1, 4, 1.
    const QByteArray counts = sim->record("SR01");
    QCOMPARE(counts.left(6), QByteArray("050102"));
    QCOMPARE(counts.mid(2 * 176, 6), QByteArray("010401"));
    // The zones kept, by the numbers they had (a muting zone goes with its protection zone),
    // and the totals of 8 protection and 6 warning zones in each header.
    const struct
    {
        Sim::Kind kind;
        QVector<int> kept;
    } kinds[] = {
        { Sim::Protection, { 0, 1, 2, 3, 4, 7, 8, 9 } },
        { Sim::Warning, { 0, 1, 2, 3, 4, 7 } },
        { Sim::Muting, { 0, 1, 2, 3, 4, 7, 8, 9 } },
    };
    for (const auto &kind : kinds) {
        for (int number = 0; number < kind.kept.size(); ++number) {
            const QByteArray now = sim->record(Sim::readRequest(rtv, kind.kind, number));
            const QByteArray was
                = read.value(Sim::readRequest(rtv, kind.kind, kind.kept.at(number)));
            QVERIFY2(!now.isEmpty() && !was.isEmpty(), Sim::readRequest(rtv, kind.kind, number));
            QCOMPARE(now.left(4), QByteArray("0806"));
            QCOMPARE(now.mid(4), was.mid(4));
        }
    }
}

VAROLAN_TEST(TestOutOfRangeRead)

void TestOutOfRangeRead::patternTablesNoWriteTakesStayAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QVector<RecordValue>>("values");
    QTest::addColumn<int>("pattern"); // from 0
    QTest::addColumn<int>("from"); // the lower speed of its first band, as read
    QTest::newRow("VNQ 1.2 encoder input off")
        << QByteArray("VNQ 3")
        << QVector<RecordValue> { { "SR1A", 0, "0" }, { "SR1B", 1280, "8C63" } } << 1 << -29597;
    QTest::newRow("RTVQ encoder input off") << QByteArray("RTVQ 1")
                                            << QVector<RecordValue> { { "SR1A", 0, "0" },
                                                                      { "SR1A", 35, "2" },
                                                                      { "SR1B", 0, "8C63" },
                                                                      { "SR1F", 0, "0064" },
                                                                      { "SR24", 0, "00" } }
                                            << 0 << -29597;
}

// A table of a pattern that no write takes (the write gives the record the sensor held back in
// its place) is no value the load changes: the configuration keeps it as read, and only the
// kept record's change, the one the write makes, is named.
void TestOutOfRangeRead::patternTablesNoWriteTakesStayAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QVector<RecordValue>, values);
    QFETCH(int, pattern);
    QFETCH(int, from);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const char *tooShort = nullptr;
    const SimFixture fixture = fixtureWithValues(sensorPairInUse, values, &tooShort);
    QVERIFY2(!tooShort, tooShort);
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, sensorPairInUse);
    QVERIFY(readSensorConfiguration(sensor));
    ReadPage target(sensor, sensorPairInUse);
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    const QStringList named = target.warnedLines();
    QVERIFY2(!named.filter(QStringLiteral("Kept encoder record")).isEmpty()
                 && named.filter(QStringLiteral("Encoder pattern")).isEmpty(),
             qPrintable(named.join(QLatin1Char('\n'))));

    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    const QVector<EncoderPatternSetting> patterns = collected->encoderInputSetting()->patterns();
    QVERIFY(pattern < patterns.size() && !patterns.at(pattern).speeds().isEmpty());
    QCOMPARE(patterns.at(pattern).speeds().first().fromSpeed(), long(from));
}

void TestOutOfRangeRead::zonesGoBackAsReadOrAsNamed_data()
{
    // The active areas the sensor counts (two hexadecimal digits), whether EDM 1 and muting 1
    // are on (leaving the inputs 4 areas to switch), the line naming the count, and the areas
    // the write takes.
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<bool>("functions");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<int>("kept");
    QTest::newRow("every area the message set numbers")
        << QByteArray("20") << false << QString() << 32;
    QTest::newRow("a count past them, brought down to the inputs'")
        << QByteArray("a7") << true << QStringLiteral("Active areas: 167 is modified to 4.") << 4;
}

// A VN 0.9 sensor holds zones of four areas; for the others it counts, its memory gives what it
// holds, ranges outside the vertex marks and beyond reach among them. A write gives each zone of
// an area it takes back as read but where the warning named it (steps outside the marks empty,
// steps beyond a reach at it, their marks kept), and leaves the zones of the areas a count
// brought down let go as the sensor holds them.
void TestOutOfRangeRead::zonesGoBackAsReadOrAsNamed()
{
    QFETCH(QByteArray, count);
    QFETCH(bool, functions);
    QFETCH(QString, countLine);
    QFETCH(int, kept);
    constexpr int Areas = 32;
    const SensorPair &pairInUse = sensorPair("VN 0");
    SimFixture fixture = SimWiredConfiguration::vn(0);
    fixture.records["SR00"].replace(2, 2, count);
    if (!functions) {
        fixture.records["SR03"].replace(0, 2, "00");
        fixture.records["SR06"].replace(0, 2, "00");
    }
    SensorSession session(pairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    PluginsManager::instance()->setModelAndVersion(pairInUse.model, pairInUse.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
    // The reach of the sensor's areas, as the monitor gives it to the sensor's area model.
    sensor.areaModel()->setMaxRange(20000);
    sensor.areaModel()->setWarningRange(20000);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));
    // Protection, warning and muting zones: the record, and the words the warning names it by.
    struct Zone
    {
        QByteArray request;
        QString name;
        QByteArray read;
    };
    QVector<Zone> zones;
    for (int area = 0; area < Areas; ++area) {
        const QByteArray number = QByteArray::number(area, 16).toUpper().rightJustified(2, '0');
        const QString named = QStringLiteral("Area %1 ").arg(area + 1);
        zones.append({ "PR0" + number, named + QStringLiteral("protection zone 1"), {} });
        zones.append({ "WR1" + number, named + QStringLiteral("warning zone 1"), {} });
        zones.append({ "WR2" + number, named + QStringLiteral("warning zone 2"), {} });
        zones.append({ "MR0" + number, named + QStringLiteral("muting zone 1"), {} });
    }
    for (Zone &zone : zones)
        zone.read = session.sim()->record(zone.request);

    ReadPage target(sensor, pairInUse);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy loaded(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(loaded.wait(HangGuardMs));
    const QStringList lines = target.warnedLines();
    QCOMPARE(lines.filter(QStringLiteral("Active areas")),
             countLine.isEmpty() ? QStringList() : QStringList { countLine });
    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    QCOMPARE(session.sim()->record("SR00").mid(2, 2).toInt(nullptr, 16), kept);

    static const QRegularExpression outside(QStringLiteral(
        "^(.*) outside its vertex marks \\(steps (\\d+) to (\\d+)\\): \\d+ \\[mm\\] is "
        "modified to 0 \\[mm\\]\\.$"));
    static const QRegularExpression reach(
        QStringLiteral("^(.*) range: \\d+ \\[mm\\] is modified to (\\d+) \\[mm\\]\\.$"));
    for (const Zone &zone : qAsConst(zones)) {
        QByteArray expected = zone.read;
        const int area = zone.request.mid(3, 2).toInt(nullptr, 16);
        for (const QString &line : area < kept ? lines : QStringList()) {
            const QRegularExpressionMatch emptied = outside.match(line);
            if (emptied.hasMatch() && emptied.captured(1) == zone.name) {
                for (int step = emptied.captured(2).toInt(); step <= emptied.captured(3).toInt();
                     ++step)
                    expected.replace(4 * step, 4, "0000");
            }
            const QRegularExpressionMatch cut = reach.match(line);
            if (!cut.hasMatch() || cut.captured(1) != zone.name)
                continue;
            const int most = cut.captured(2).toInt();
            for (int step = 0; 4 * step + 4 <= expected.size(); ++step) {
                const int word = expected.mid(4 * step, 4).toInt(nullptr, 16);
                if ((word & 0x7FFF) > most)
                    expected.replace(4 * step, 4,
                                     QByteArray::number((word & 0x8000) | most, 16)
                                         .toUpper()
                                         .rightJustified(4, '0'));
            }
        }
        QCOMPARE(session.sim()->record(zone.request), expected);
    }
    // The areas past the sensor's own four were taken, and held steps outside the marks.
    QCOMPARE(!lines.filter(QStringLiteral("Area 5 protection zone 1 outside its vertex marks"))
                  .isEmpty(),
             kept > 4);
}

// A VN 2.4 sensor counting more than 64 areas is read at a quarter of the resolution, and its
// memory gives zones with ranges outside their vertex marks past its own areas. The warning
// names the steps it empties as the zone's full turn counts them (every line and zone check
// does), and the write empties those steps and no others.
void TestOutOfRangeRead::coarseZonesNamedAsTheFullTurnCounts()
{
    constexpr int Factor = 4;
    const SensorPair &pairInUse = sensorPair("VN 7");
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.records["SR00"].replace(2, 2, "4D"); // 77 areas
    fixture.records["SR03"].replace(0, 2, "00");
    fixture.records["SR06"].replace(0, 2, "00");
    SensorSession session(pairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    PluginsManager::instance()->setModelAndVersion(pairInUse.model, pairInUse.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
    sensor.areaModel()->setMaxRange(20000);
    sensor.areaModel()->setWarningRange(20000);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));
    // Area 5, past the sensor's own zones: the memory's filler at a quarter of the steps.
    const QByteArray request = "PR0042";
    const QString zone = QStringLiteral("Area 5 protection zone 1");
    const QByteArray read = session.sim()->record(request);
    QCOMPARE(read.size(), 271 * 4);

    ReadPage target(sensor, pairInUse);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy loaded(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(loaded.wait(HangGuardMs));
    const QStringList lines = target.warnedLines();
    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    static const QRegularExpression outside(QStringLiteral(
        "^(.*) outside its vertex marks \\(steps (\\d+) to (\\d+)\\): \\d+ \\[mm\\] is "
        "modified to 0 \\[mm\\]\\.$"));
    static const QRegularExpression reach(
        QStringLiteral("^(.*) range: \\d+ \\[mm\\] is modified to (\\d+) \\[mm\\]\\.$"));
    QByteArray expected = read;
    int emptiedLines = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch emptied = outside.match(line);
        if (!emptied.hasMatch() || emptied.captured(1) != zone)
            continue;
        ++emptiedLines;
        const int first = emptied.captured(2).toInt();
        const int last = emptied.captured(3).toInt();
        QVERIFY2(first % Factor == 0 && last % Factor == 0, qPrintable(line));
        for (int step = first / Factor; step <= last / Factor; ++step)
            expected.replace(4 * step, 4, "0000");
    }
    QVERIFY2(emptiedLines > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    for (const QString &line : lines) {
        const QRegularExpressionMatch cut = reach.match(line);
        if (!cut.hasMatch() || cut.captured(1) != zone)
            continue;
        const int most = cut.captured(2).toInt();
        for (int step = 0; 4 * step + 4 <= expected.size(); ++step) {
            const int word = expected.mid(4 * step, 4).toInt(nullptr, 16);
            if ((word & 0x7FFF) > most)
                expected.replace(4 * step, 4,
                                 QByteArray::number((word & 0x8000) | most, 16)
                                     .toUpper()
                                     .rightJustified(4, '0'));
        }
    }
    QCOMPARE(session.sim()->record(request), expected);
}

// An area whose own field is brought into range (its scan skip count) links its muting zone to
// its protection zone again. Its muting zone held steps beyond reach: the warning names the
// cut, and the write sends the zone cut as named.
void TestOutOfRangeRead::mutingZoneCutNamedWhereItsAreaIsBroughtIntoRange()
{
    const SensorPair &pairInUse = sensorPair("VN 7");
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.records["SR14"].replace(4, 2, "3B"); // scan skip count of area 1
    const QByteArray read = QByteArray("7000").repeated(1081);
    fixture.records["MR000"] = read;
    SensorSession session(pairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    PluginsManager::instance()->setModelAndVersion(pairInUse.model, pairInUse.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
    sensor.areaModel()->setMaxRange(20000);
    sensor.areaModel()->setWarningRange(20000);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));
    QCOMPARE(session.sim()->record("MR000"), read);

    ReadPage target(sensor, pairInUse);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy loaded(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(loaded.wait(HangGuardMs));
    const QStringList lines = target.warnedLines();
    QVERIFY2(!lines.filter(QStringLiteral("Area 1 scan skip count: 59 is modified to")).isEmpty(),
             qPrintable(lines.join(QLatin1Char('\n'))));
    static const QRegularExpression reach(
        QStringLiteral("^Area 1 muting zone 1 range: 28672 \\[mm\\] is modified to (\\d+) \\[mm\\]\\.$"));
    int most = -1;
    for (const QString &line : lines) {
        const QRegularExpressionMatch cut = reach.match(line);
        if (cut.hasMatch())
            most = cut.captured(1).toInt();
    }
    QVERIFY2(most > 0, qPrintable(lines.join(QLatin1Char('\n'))));

    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    // Steps at the protection zone's range follow it; the others are at the reach named.
    const QByteArray protection = session.sim()->record("PR0000");
    const QByteArray muting = session.sim()->record("MR000");
    QCOMPARE(muting.size(), read.size());
    for (int step = 0; 4 * step + 4 <= muting.size(); ++step) {
        const int now = muting.mid(4 * step, 4).toInt(nullptr, 16) & 0x7FFF;
        const int shared = protection.mid(4 * step, 4).toInt(nullptr, 16) & 0x7FFF;
        QVERIFY2(now == most || now == shared, qPrintable(QString::number(step)));
    }
}

#include "tst_outofrangeread.moc"
