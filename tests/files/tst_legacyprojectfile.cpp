#include "../areas/areatabletesting.h"
#include "files/old_safetyprojectfile05.h"
#include "projectfiletesting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;

// Project files of the earlier application: their areas, area sequence and encoder sections.
class TestLegacyProjectFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void areasFollowTheLinesAndTheFileSettings();
    void noAreaKeptLeavesAnEmptyTable();
    void sequenceRowLengthFollowsTheCellCount_data();
    void sequenceRowLengthFollowsTheCellCount();
    void encoderSpeedsBecomeSortedRows();
    void encoderLinesDependOnTheUseTypeSeenSoFar();
};

namespace {

// Reads a legacy file into the sensor copies of a table of VN areas.
class LegacyRead
{
public:
    explicit LegacyRead(const QByteArray &text, int rows = 1)
    {
        setUpTable(table, rows, 0);
        if (!dir.isValid() || !writeAll(dir.filePath(QStringLiteral("p.kzcx")), text))
            return;
        reader.setProfile(table.profile());
        reader.setMode(ISafetyProjectFile::ReadMode);
    }
    bool read()
    {
        if (!reader.open(dir.filePath(QStringLiteral("p.kzcx")), true))
            return false;
        settings = reader.readSettings();
        reader.setAreaTableModel(&table);
        areas = reader.readAreas();
        return settings && reader.close();
    }

    QTemporaryDir dir;
    AreaTableModel table;
    old_SafetyProjectFile05 reader;
    SafetySensorSettings *settings = nullptr;
    ISafetyProjectFile::Areas areas;
};

QByteArray legacyLines(const QStringList &lines)
{
    return projectText(lines, true, false);
}

RegionObject *regionOf(const QSharedPointer<AreaObject> &area, RegionType::RegionTypeEnum type,
                       int id)
{
    return area ? qobject_cast<RegionObject *>(area->region(type, id)) : nullptr;
}

} // namespace

void TestLegacyProjectFile::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestLegacyProjectFile::areasFollowTheLinesAndTheFileSettings()
{
    LegacyRead file(legacyText(QStringLiteral("legacy_small.kzcx")), 3);
    // A sensor copy the file drops must not keep what the table held before.
    file.table.setRemoteContent(2, file.table.remoteContent(1));
    file.table.remoteArea(2)->setEnabled(true);
    QVERIFY(file.read());

    // Area 5 has no "Enabled" and area 200 is beyond the largest table: rows 0 to 4.
    QCOMPARE(file.table.rowCount(), 5);
    QCOMPARE(file.areas.size(), 5);
    const QSharedPointer<AreaObject> reference = file.table.remoteArea(0);
    QVERIFY(reference->isReferenceArea());
    QCOMPARE(zone(reference, 0)->zoneType(), RegionType::ReferenceRegionType);
    QCOMPARE(zone(reference, 0)->steps().at(0).range, 800);

    const QSharedPointer<AreaObject> dock = file.table.remoteArea(1);
    QVERIFY(dock->isEnabled());
    QCOMPARE(dock->comment(), QStringLiteral("Dock"));
    QCOMPARE(dock->scanSkipCount(), 2);
    // Zones are numbered from 1 and typed by zone code; the layout comes from the settings.
    QCOMPARE(dock->regionCount(RegionType::ProtectionRegionType), 1);
    const RegionSteps warning = regionOf(dock, RegionType::WarningRegionType, 1)->steps();
    QVERIFY(regionOf(dock, RegionType::WarningRegionType, 1)->isEnabled());
    QCOMPARE(warning.at(0).range, 1500);
    QVERIFY(warning.at(0).isVertex);
    QCOMPARE(warning.at(1).range, 1500);
    QVERIFY(!warning.at(1).isVertex);
    QVERIFY(warning.at(2).isVertex);
    // Zone code 4 is no known kind: protection; "Id=0" is zone 0 like "Id=1".
    const RegionSteps protection = regionOf(dock, RegionType::ProtectionRegionType, 0)->steps();
    QCOMPARE(protection.at(0).range, 900);
    QCOMPARE(protection.at(1).range, 0);
    QVERIFY(!protection.at(1).isVertex);
    // "Enabled=0" before the zone is known is not applied (area 4 shows it applied after); the
    // points after it are.
    RegionObject *firstWarning = regionOf(dock, RegionType::WarningRegionType, 0);
    QCOMPARE(firstWarning->steps().at(0).range, 700);
    QVERIFY(firstWarning->isEnabled());
    QVERIFY(!regionOf(file.table.remoteArea(4), RegionType::WarningRegionType, 0)->isEnabled());

    // Area 2 is disabled and area 3 is the laser-off area: both rows are left empty.
    QVERIFY(!file.table.remoteArea(2)->isEnabled());
    QVERIFY(file.table.remoteArea(2)->comment().isEmpty());
    QVERIFY(!file.table.remoteArea(3)->isEnabled());
    QVERIFY(file.table.remoteArea(4)->isEnabled());
    QCOMPARE(regionOf(file.table.remoteArea(4), RegionType::ProtectionRegionType, 0)
                 ->steps()
                 .at(0)
                 .range,
             600);
}

void TestLegacyProjectFile::noAreaKeptLeavesAnEmptyTable()
{
    LegacyRead file(
        legacyLines({ QStringLiteral("[Areas]"), QStringLiteral("Area=1|Type=2|Enabled=0"),
                      QStringLiteral("Area=2|Type=2") }),
        4);
    QVERIFY(file.read());
    QCOMPARE(file.table.rowCount(), 0);
    QVERIFY(file.areas.isEmpty());
}

void TestLegacyProjectFile::sequenceRowLengthFollowsTheCellCount_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("rowLength");
    QTest::newRow("1024 cells") << 1024 << 32;
    QTest::newRow("1025 cells") << 1025 << 128;
}

void TestLegacyProjectFile::sequenceRowLengthFollowsTheCellCount()
{
    QFETCH(int, cells);
    QFETCH(int, rowLength);
    // Cell 34 is (source 1, destination 2) in rows of 32 and (0, 34) in rows of 128.
    QStringList table;
    for (int i = 0; i < cells; ++i)
        table.append(i == 34 ? QStringLiteral("1,0") : QStringLiteral("0"));
    LegacyRead file(
        legacyLines({ QStringLiteral("[Sensing]"), QStringLiteral("ActiveAreas=40"),
                      QStringLiteral("[AreaSequence]"), QStringLiteral("AREASEQUENCE=1"),
                      QStringLiteral("AreaSequenceTable=") + table.join('|') }));
    QVERIFY(file.read());
    const AreaSequenceSetting *sequence = file.settings->areaSequenceSetting();
    QVERIFY(sequence->isEnabled());
    const QVector<AreaSequenceDestination> destinations = sequence->destination();
    // Every source below both the active count and the row length has an entry.
    QCOMPARE(destinations.size(), qMin(40, rowLength));
    const int source = rowLength == 32 ? 1 : 0;
    const int target = rowLength == 32 ? 2 : 34;
    for (const AreaSequenceDestination &entry : destinations) {
        const QVector<int> expected
            = entry.areaId() == source ? QVector<int> { target } : QVector<int>();
        QCOMPARE(entry.destination(), expected);
    }
}

void TestLegacyProjectFile::encoderSpeedsBecomeSortedRows()
{
    LegacyRead file(legacyText(QStringLiteral("legacy_small.kzcx")));
    QVERIFY(file.read());
    const EncoderInputSetting *encoder = file.settings->encoderInputSetting();
    QVERIFY(encoder->enabled());
    QCOMPARE(encoder->encoderPulse(), (QList<int> { 60, 70, 80, 90 }));
    QCOMPARE(encoder->errorTolerance(), 15);
    // Without "InputEEnabled" four patterns are used, yet all eight are kept.
    QCOMPARE(encoder->patternCount(), 4);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QCOMPARE(patterns.size(), 8);
    // Rows (500, 2000, 1) and (800, 2000, 3), their upper speeds 900 and 700, sorted by them.
    QCOMPARE(patterns.at(0).speeds(),
             (QVector<EncoderSpeedArgs> { EncoderSpeedArgs(800, 700, 3),
                                          EncoderSpeedArgs(500, 900, 1) }));
    // A static pattern takes the first area with a speed.
    QCOMPARE(patterns.at(1).staticArea(), 2);
    QCOMPARE(patterns.at(1).independ1_or_Static12_FromSpeed_2Input(), -300L);
    QCOMPARE(patterns.at(1).independ1_or_Static12_ToSpeed_2Input(), 400L);
    QCOMPARE(patterns.at(2), EncoderPatternSetting());
}

void TestLegacyProjectFile::encoderLinesDependOnTheUseTypeSeenSoFar()
{
    LegacyRead file(
        legacyLines({ QStringLiteral("[EncoderInput]"), QStringLiteral("InputEEnabled=1"),
                      QStringLiteral("SpeedLow=32767,500"), QStringLiteral("UseType=2"),
                      QStringLiteral("Encoder2SpeedLow=32767,-50"),
                      QStringLiteral("Encoder2SpeedHigh=32767,32767") }));
    QVERIFY(file.read());
    const EncoderInputSetting *encoder = file.settings->encoderInputSetting();
    QCOMPARE(encoder->patternCount(), 8);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QCOMPARE(patterns.size(), 8);
    // Pattern 0 was unused when its speeds were read: it becomes an encoder pattern without rows.
    QCOMPARE(patterns.at(0).type(), EncoderInput);
    QVERIFY(patterns.at(0).speeds().isEmpty());
    // 7FFF keeps the default; the second pattern takes its own value.
    QCOMPARE(patterns.at(0).independ2_FromSpeed_2Input(),
             EncoderPatternSetting().independ2_FromSpeed_2Input());
    QCOMPARE(patterns.at(1).independ2_FromSpeed_2Input(), -50L);

    // No section: defaults, four inputs, no patterns.
    LegacyRead empty(legacyLines({ QStringLiteral("[General]") }));
    QVERIFY(empty.read());
    QCOMPARE(empty.settings->encoderInputSetting()->patternCount(), 4);
    QVERIFY(empty.settings->encoderInputSetting()->patterns().isEmpty());
}

VAROLAN_TEST(TestLegacyProjectFile)
#include "tst_legacyprojectfile.moc"
