/*
 * Times how long the VN 2.4 command generator takes to turn settings and zones into payload text,
 * with no link or sensor involved. Qt Test runs initTestCase once before the other slots, and it
 * fills the settings and the area list that all of them share. buildGroups and buildZones walk
 * that data and return the characters produced, so the same two helpers serve the size report and
 * the timed loops. The data is not refilled between iterations.
 */
#include "protocol/commands/safetycommandgenerator_t05_ver2_4_x.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QtTest>

// Every group and zone payload, in request and reply form, of a 128-area VN 2.4
// configuration with a protection and two warning zones per area: what writing a whole
// configuration, or computing its checksum, costs the builder.
class BenchBuilders : public QObject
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

    SafetyData::SafetySensorSettings m_settings { nullptr, SensorTypeInformation::VN };
    SafetyCommandGenerator::AreaList m_areas;
    SafetyCommandGenerator_t05_Ver2_4_X m_builder;
};

void BenchBuilders::initTestCase()
{
    m_settings.sensingSetting()->setActiveAreas(128);
    EncoderInputSetting *encoder = m_settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setInputEEnabled(true);
    QVector<EncoderPatternSetting> patterns;
    for (int p = 0; p < 8; ++p) {
        EncoderPatternSetting pattern(nullptr, UseType::EncoderInput);
        QVector<EncoderSpeedArgs> bands;
        // Band k covers k * 10 to k * 10 + 9, and the last argument runs on across patterns:
        // pattern 7, band 15 gives 7 * 16 + 15 = 127. The 8 * 16 bands thus use each value from 0
        // to 127 once.
        for (int k = 0; k < 16; ++k)
            bands.append(EncoderSpeedArgs(k * 10, k * 10 + 9, (p * 16 + k) % 128));
        pattern.setSpeeds(bands);
        patterns.append(pattern);
    }
    encoder->setPatterns(patterns);

    // Placeholder at index 0, so that an area's index equals its id. buildZones relies on it and
    // starts at 1.
    m_areas.append(QSharedPointer<AreaObject>(new AreaObject(nullptr, nullptr)));
    for (int n = 1; n <= 128; ++n) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, nullptr));
        area->setId(n);
        area->setLabel(QStringLiteral("Area %1").arg(n));
        const RegionType::RegionTypeEnum types[]
            = { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
                RegionType::WarningRegionType };
        for (int z = 0; z < 3; ++z) {
            QSharedPointer<RegionObject> zone(new RegionObject);
            zone->installRegionType(types[z]);
            // Ids count within a zone kind: the protection zone gets 0, the two warning zones 0
            // and 1.
            zone->setId(z == 0 ? 0 : z - 1);
            zone->setMaxRange(20000);
            RegionSteps steps;
            // 1081 steps of 0.25 degrees run from 135.0 down to -135.0. Distances stay within 300
            // of the zone's base, so zone 2 lies between 2000 and 2299, well below the maximum
            // range set above.
            for (int i = 0; i < 1081; ++i)
                steps.append(
                    RegionPoint(i % 50 == 0, 1000 + z * 500 + (i * 7) % 300, 135.0 - i * 0.25));
            zone->setPoints(steps);
            zone->setEnabled(true);
            area->append(zone);
        }
        m_areas.append(area);
    }
    qInfo("Groups: %d characters, zones: %d characters, both forms.", buildGroups(), buildZones());
}

// Casts each number below TotalCount to a parameter type, so a group added to the enum before
// TotalCount is measured without a change here.
int BenchBuilders::buildGroups()
{
    int size = 0;
    for (int group = 0; group < SafetyCommandGenerator::TotalCount; ++group) {
        for (const bool reply : { false, true })
            size += m_builder
                        .writeCommand(SafetyCommandGenerator::SensorParamType(group), &m_settings,
                                      m_areas, reply)
                        .size();
    }
    return size;
}

int BenchBuilders::buildZones()
{
    int size = 0;
    // Skips the placeholder; the builder gets the area number counted from 0, so area 128 is
    // passed as 127.
    for (int n = 1; n < m_areas.size(); ++n) {
        for (const auto &zone : qAsConst(*m_areas.at(n))) {
            for (const bool reply : { false, true })
                size += m_builder
                            .zoneWriteCommand(zone->id(), n - 1,
                                              qobject_cast<RegionObject *>(zone.data()), reply)
                            .size();
        }
    }
    return size;
}

void BenchBuilders::settingGroups()
{
    QBENCHMARK
    {
        buildGroups();
    }
}

void BenchBuilders::zones()
{
    QBENCHMARK
    {
        buildZones();
    }
}

// One pass builds the groups and 128 * 3 * 2 = 768 zone payloads.
void BenchBuilders::wholeConfiguration()
{
    QBENCHMARK
    {
        buildGroups();
        buildZones();
    }
}

VAROLAN_TEST(BenchBuilders)
#include "bench_builders.moc"
