/*
 * Times the RTVQ command generator on a configuration with large encoder tables, without a link.
 * initTestCase fills the settings and areas once and tells the builder the zone totals;
 * buildGroups and buildZones then generate every payload and add up the lengths. The timed slots
 * repeat these helpers separately and together on the same data.
 */
#include "protocol/commands/safetycommandgenerator_rtvq_ver1_0_x.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QtTest>

// Every payload in reply form (what the configuration checksum is computed over) of a 176-area
// RTVQ configuration with a protection and a warning zone per area and 32 four-encoder
// patterns with full velocity tables and area grids.
class BenchRtvqBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void settingGroups();
    void zones();
    void wholeConfiguration();

private:
    int buildGroups();
    int buildZones();

    SafetyData::SafetySensorSettings m_settings { nullptr, SensorTypeInformation::RTVQ };
    SafetyCommandGenerator::AreaList m_areas;
    SafetyCommandGenerator_RTVQ_Ver1_0_X m_builder;
};

void BenchRtvqBuilder::initTestCase()
{
    const int areaCount = 176;
    m_settings.sensingSetting()->setActiveAreas(areaCount);
    EncoderInputSetting *encoder = m_settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(true);
    // Matches the 32 patterns built below; change both together.
    encoder->setInputPattern(32);
    QVector<EncoderPatternSetting> patterns;
    for (int p = 0; p < 32; ++p) {
        EncoderPatternSetting pattern(nullptr, UseType::EncoderInput);
        pattern.setPatternComment(QStringLiteral("Pattern %1").arg(p));
        QVector<EncoderSpeedArgs> bands;
        // Row r spans r * 10 to r * 10 + 9, and its area shifts by one with each pattern: row 175
        // of pattern 31 gets (31 + 175) % 176 = 30. Every pattern thus names all 176 areas once.
        for (int r = 0; r < areaCount; ++r)
            bands.append(EncoderSpeedArgs(r * 10 + 9, r * 10, (p + r) % areaCount));
        pattern.setSpeeds(bands);
        pattern.setSpeeds4Input(bands);
        QVector<EncoderSpeedArgs> angular;
        // Fifteen rows of six values, from 0 to 5 up to 84 to 89. The grid below has the same 15
        // as its outer size.
        for (int c = 0; c < 15; ++c)
            angular.append(EncoderSpeedArgs(c * 6, c * 6 + 5, 0));
        pattern.setAngularSpeeds4Input(angular);
        // Gives 15 * 176 = 2640 grid entries per pattern. The copies of bands share their data
        // until one is modified.
        pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>(15, bands));
        patterns.append(pattern);
    }
    encoder->setPatterns(patterns);

    // Fills index 0 so that real areas start at 1, where buildZones begins.
    m_areas.append(QSharedPointer<AreaObject>(new AreaObject(nullptr, nullptr)));
    for (int n = 1; n <= areaCount; ++n) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, nullptr));
        area->setId(n);
        area->setComment(QStringLiteral("Area %1").arg(n));
        for (const auto type :
             { RegionType::ProtectionRegionType, RegionType::WarningRegionType }) {
            QSharedPointer<RegionObject> zone(new RegionObject);
            zone->installRegionType(type);
            zone->setMaxRange(20000);
            RegionSteps steps;
            // Goes from 135.0 to -135.0 degrees in quarter-degree steps, with distances between
            // 1000 and 1299; every 50th point has its first argument set.
            for (int i = 0; i < 1081; ++i)
                steps.append(RegionPoint(i % 50 == 0, 1000 + (i * 7) % 300, 135.0 - i * 0.25));
            zone->setPoints(steps);
            zone->setEnabled(true);
            area->append(zone);
        }
        m_areas.append(area);
    }
    // Each area has one zone of either kind, so both totals equal the area count. They are set
    // before the log line below, which already runs the builder, and must follow any change in the
    // zones per area.
    m_builder.setTotalProtectionCount(areaCount);
    m_builder.setTotalWarningCount(areaCount);
    qInfo("Groups: %d characters, zones: %d characters, reply form.", buildGroups(), buildZones());
}

int BenchRtvqBuilder::buildGroups()
{
    int size = 0;
    // Covers each parameter type below TotalCount, in reply form only.
    for (int group = 0; group < SafetyCommandGenerator::TotalCount; ++group)
        size += m_builder
                    .writeCommand(SafetyCommandGenerator::SensorParamType(group), &m_settings,
                                  m_areas, true)
                    .size();
    return size;
}

int BenchRtvqBuilder::buildZones()
{
    // Zones of one kind are numbered over all areas.
    int size = 0;
    // With one zone of each kind per area, n - 1 is the running number for both kinds: area 176
    // passes 175 for its protection and its warning zone. A second zone of a kind would need a
    // counter of its own.
    for (int n = 1; n < m_areas.size(); ++n) {
        for (const auto &zone : qAsConst(*m_areas.at(n)))
            size += m_builder
                        .zoneWriteCommand(n - 1, 0, qobject_cast<RegionObject *>(zone.data()), true)
                        .size();
    }
    return size;
}

void BenchRtvqBuilder::settingGroups()
{
    QBENCHMARK
    {
        buildGroups();
    }
}

void BenchRtvqBuilder::zones()
{
    QBENCHMARK
    {
        buildZones();
    }
}

// One pass builds all groups and 176 * 2 = 352 zone payloads.
void BenchRtvqBuilder::wholeConfiguration()
{
    QBENCHMARK
    {
        buildGroups();
        buildZones();
    }
}

VAROLAN_TEST(BenchRtvqBuilder)
#include "bench_rtvqbuilder.moc"
