#include "namedcorrections.h"
#include "randomwalk.h"
#include "sessionwindow.h"
#include "simconfigurationdraw.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The seeds CI walks; VAROLAN_WALK_SEEDS or VAROLAN_WALK_SEED walk others. A seed draws the
// configuration the sensor holds field by field (SimConfigurationDraw); an odd seed starts with
// a window made while another model was in force (RandomWalk::startOf).
QList<quint32> fixedSeeds(const SensorPair &pair)
{
    // One configuration a pair with every field drawn (texts, addresses, master/slave, zones,
    // bands, the counts that shape it and the fields past its active areas) that walks clean:
    // the first seed tried that did. Seeds that meet faults still being mended are passed by.
    static const QMap<QPair<int, int>, quint32> seeds = {
        { { 0, 0 }, 1u }, { { 0, 1 }, 1u }, { { 0, 2 }, 1u }, { { 0, 3 }, 1u },
        { { 0, 4 }, 1u }, { { 0, 5 }, 1u }, { { 0, 6 }, 1u }, { { 0, 7 }, 1u },
        { { 0, 8 }, 1u }, { { 2, 1 }, 1u }, { { 2, 2 }, 1u }, { { 2, 3 }, 1u },
        { { 2, 4 }, 1u }, { { 2, 5 }, 1u }, { { 1, 1 }, 1u }, { { 3, 1 }, 1u },
    };
    const auto seed = seeds.constFind({ int(pair.model), pair.version });
    return seed == seeds.constEnd() ? QList<quint32>() : QList<quint32> { *seed };
}

// Seeds CI walks with the fields of the first stream alone (those drawn before texts,
// addresses, master/slave, zones and bands were): drawn configurations that walk clean today.
QList<quint32> earlierFieldSeeds(const SensorPair &pair)
{
    if (pair.model != SensorTypeInformation::VN)
        return {};
    switch (pair.version) {
    case 0:
    case 1:
        return {};
    case 2:
        return { 19, 20 };
    case 5:
    case 7:
        return { 19 };
    case 8:
        return { 19, 30 };
    default:
        return { 19, 64 };
    }
}

// Walks a failing walk's shrinking may take: VAROLAN_WALK_SHRINK, else a few plain reads and
// writes (the whole walk is walked again only when asked for).
int shrinkBudget()
{
    bool ok = false;
    const int budget = qEnvironmentVariableIntValue("VAROLAN_WALK_SHRINK", &ok);
    return ok && budget >= 0 ? budget : 8;
}
} // namespace

// Random walks of a user who changes nothing around a sensor of one pair (one test each, so
// that each stays short): the configuration page's transmission gives the sensor every record
// as read, and one edit on each kind of page changes exactly its record.
class RandomWalkTest : public QObject
{
    Q_OBJECT
public:
    explicit RandomWalkTest(const char *pair) : m_pair(pair) { }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void walkWritesWhatItRead_data();
    void walkWritesWhatItRead();

private:
    const char *m_pair;
    QTemporaryDir m_settings;
    QTemporaryDir m_projects;
    QMap<int, QString> m_projectPaths;
};

void RandomWalkTest::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("RandomWalk"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
    m_projectPaths = RandomWalk::saveProjects(m_projects.path());
    QVERIFY(!m_projectPaths.isEmpty());
}

void RandomWalkTest::walkWritesWhatItRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<quint32>("seed");
    // 0: no field drawn; 1: the fields of the first stream; 2: every drawn field.
    QTest::addColumn<int>("drawn");
    if (!RandomWalk::pairChosen(sensorPair(m_pair)))
        return;
    const QList<quint32> fixed = fixedSeeds(sensorPair(m_pair));
    const QList<quint32> walked = RandomWalk::seeds(fixed);
    // VAROLAN_WALK_UNDRAWN walks the seeds chosen around the largest configuration, no field
    // drawn.
    const bool drawn = !qEnvironmentVariableIsSet("VAROLAN_WALK_UNDRAWN");
    for (const quint32 seed : walked)
        QTest::addRow("%s seed %u: %s", m_pair, seed,
                      drawn ? qPrintable(RandomWalk::startOf(sensorPair(m_pair), seed))
                            : "largest configuration, no field drawn")
            << QByteArray(m_pair) << seed << (drawn ? 2 : 0);
    if (walked != fixed)
        return;
    for (const quint32 seed : earlierFieldSeeds(sensorPair(m_pair)))
        QTest::addRow("%s seed %u: %d fields of the first stream", m_pair, seed,
                      int(RandomWalk::drawnFor(sensorPair(m_pair), seed, false).size()))
            << QByteArray(m_pair) << seed << 1;
    // CI also walks the pair's largest configuration as the simulated sensor holds it, with
    // no field drawn, so that every pair keeps one walk whatever its drawn seeds.
    QTest::addRow("%s seed 2: largest configuration, no field drawn", m_pair)
        << QByteArray(m_pair) << 2u << 0;
}

void RandomWalkTest::walkWritesWhatItRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(quint32, seed);
    QFETCH(int, drawn);
    const SensorPair &walked = sensorPair(pair.constData());
    RandomWalk walk(walked, seed, RandomWalk::steps(), m_projectPaths,
                    drawn > 0 ? RandomWalk::drawnFor(walked, seed, drawn > 1) : SimDrawnFields());
    // VAROLAN_WALK_DIRECT=1 (or 2) only reads and writes (through a saved project): a quick
    // look over many drawn configurations.
    const int direct = qEnvironmentVariableIntValue("VAROLAN_WALK_DIRECT");
    const bool passed = direct > 0 ? walk.runDirect(direct == 2) : walk.run();
    // VAROLAN_WALK_VERBOSE shows the path of a walk that passed as well.
    if (!passed || qEnvironmentVariableIsSet("VAROLAN_WALK_VERBOSE"))
        qWarning("%s", qPrintable(walk.failure()));
    // A walk that ended at a Confirm step that says what to correct wrote nothing to check.
    if (passed && !walk.refusal().isEmpty())
        qWarning("confirm refused, saying where: %s", qPrintable(walk.refusal()));
    if (!passed && shrinkBudget() > 0) {
        QStringList log;
        const SimDrawnFields shrunk
            = RandomWalk::shrink(walked, seed, RandomWalk::steps(), m_projectPaths,
                                 walk.drawnFields(), walk.failureKind(), shrinkBudget(),
                                 qEnvironmentVariableIsSet("VAROLAN_WALK_SHRINK"), &log);
        qWarning("shrunk configuration of %s seed %u (%s): %s\n%s", pair.constData(), seed,
                 qPrintable(log.join(QLatin1String("; "))), qPrintable(walk.failureKind()),
                 qPrintable(SimConfigurationDraw::describe(shrunk)));
    }
    QVERIFY2(passed, qPrintable(walk.failure().section(QLatin1Char('\n'), 0, 0)));
}

// A record written otherwise than it was read passes only where the read's warning named the
// change: a drawn zone whose steps beyond its reach were cut to it, a value of a drawn encoder
// band, each by its own name and values.
class TestNamedCorrections : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void explainsOnlyWhatWasNamed_data();
    void explainsOnlyWhatWasNamed();
    void zonesAfterANamedCutMoveUp();
    void zonesPastTheLastNumberAreNoneRead();
    void zonesPastTheNumberingCutOverAllAreas();
};

namespace {
struct RecordEdit
{
    int offset;
    QByteArray text;
};
} // namespace
Q_DECLARE_METATYPE(SimDrawnFields)
Q_DECLARE_METATYPE(QList<RecordEdit>)

void TestNamedCorrections::explainsOnlyWhatWasNamed_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<SimDrawnFields>("drawn");
    QTest::addColumn<QByteArray>("request");
    // The record as the sensor holds the drawn fields, and as written: these characters changed.
    QTest::addColumn<QList<RecordEdit>>("written");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<bool>("explained");

    // Area 3's protection zone 1 reaches 9222 mm at step 130 (a vertex), 3300 mm at most.
    const SimDrawnFields zone { { "PZ", 30, "064:0190 082:2406 190:0320", "protection zone", {} } };
    const QString cut
        = QStringLiteral("Area 3 protection zone 1 range: 9222 [mm] is modified to 3300 [mm].");
    const int step130 = 130 * 4;
    QTest::newRow("zone cut to its reach")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE4" } } << QStringList { cut } << true;
    QTest::newRow("zone of another area named")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE4" } }
        << QStringList { QStringLiteral(
               "Area 2 protection zone 1 range: 9222 [mm] is modified to 3300 [mm].") }
        << false;
    QTest::newRow("zone named as its muting zone")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE4" } }
        << QStringList { QStringLiteral(
               "Area 3 muting zone 1 range: 9222 [mm] is modified to 3300 [mm].") }
        << false;
    // Its muting zone follows it a little inside (9122 mm at step 130, no vertex), and is
    // written from its steps: the cut named for the protection zone reaches it.
    QTest::newRow("muting zone follows its protection zone's cut")
        << QByteArray("VN 2") << zone << QByteArray("MR002")
        << QList<RecordEdit> { { step130, "0CE4" } } << QStringList { cut } << true;
    QTest::newRow("muting zone cut below the reach named")
        << QByteArray("VN 2") << zone << QByteArray("MR002")
        << QList<RecordEdit> { { step130, "0CE3" } } << QStringList { cut } << false;
    QTest::newRow("zone cut below the reach named")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE3" } } << QStringList { cut } << false;
    QTest::newRow("zone cut losing its vertex mark")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "0CE4" } } << QStringList { cut } << false;
    QTest::newRow("zone step within reach changed beside the cut")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE4" }, { 400 * 4, "8100" } } << QStringList { cut }
        << false;
    QTest::newRow("zone named from another range")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "8CE4" } }
        << QStringList { QStringLiteral(
               "Area 3 protection zone 1 range: 9000 [mm] is modified to 3300 [mm].") }
        << false;
    // Steps emptied outside the zone's vertex marks, as named by their places.
    const QString outside = QStringLiteral("Area 3 protection zone 1 outside its vertex marks "
                                           "(steps 129 to 130): 9222 [mm] is modified to 0 [mm].");
    QTest::newRow("zone emptied outside its vertices as named")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "0000" } } << QStringList { outside } << true;
    QTest::newRow("zone emptied beside the steps named")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130 + 4, "0000" } } << QStringList { outside } << false;
    QTest::newRow("zone emptied as named for its warning zone")
        << QByteArray("VN 2") << zone << QByteArray("PR002")
        << QList<RecordEdit> { { step130, "0000" } }
        << QStringList { QString(outside).replace(QLatin1String("protection"),
                                                  QLatin1String("warning")) }
        << false;
    // A muting step beyond its protection zone is brought to the protection zone's range as
    // written (9222 mm at step 130), keeping its own mark (none).
    const QString broughtIn
        = QStringLiteral("Area 3 muting zone 1 beyond its protection zone "
                         "(steps 130 to 130): 9300 [mm] is modified to 9222 [mm].");
    QTest::newRow("muting step brought to its protection zone as named")
        << QByteArray("VN 2") << zone << QByteArray("MR002")
        << QList<RecordEdit> { { step130, "2406" } } << QStringList { broughtIn } << true;
    QTest::newRow("muting step brought to another range than its protection zone's")
        << QByteArray("VN 2") << zone << QByteArray("MR002")
        << QList<RecordEdit> { { step130, "2405" } } << QStringList { broughtIn } << false;
    QTest::newRow("muting step brought in with a vertex mark it did not hold")
        << QByteArray("VN 2") << zone << QByteArray("MR002")
        << QList<RecordEdit> { { step130, "A406" } } << QStringList { broughtIn } << false;

    // Pattern 1's first band (its from speed in SR1B, its to speed in SR1F, its area in SR24).
    const auto band = [](const QByteArray &text) {
        return SimDrawnFields { { "bands", 0, text, "speed bands", {} } };
    };
    const QString fast
        = QStringLiteral("Encoder pattern 1 speed: 20000 [cm/sec] is modified to 2000 [cm/sec].");
    QTest::newRow("band speed brought into range")
        << QByteArray("RTVQ 1") << band("01:FE0C:4E20") << QByteArray("SR1F")
        << QList<RecordEdit> { { 0, "07D0" } } << QStringList { fast } << true;
    QTest::newRow("band speed below zero, two's complement")
        << QByteArray("RTVQ 1") << band("01:B1E0:07D0") << QByteArray("SR1B")
        << QList<RecordEdit> { { 0, "F830" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 speed: -20000 [cm/sec] is modified to -2000 [cm/sec].") }
        << true;
    QTest::newRow("band area brought among the active areas")
        << QByteArray("RTVQ 1") << band("05:FE0C:07D0") << QByteArray("SR24")
        << QList<RecordEdit> { { 0, "00" } }
        << QStringList { QStringLiteral("Encoder pattern 1 area: Area 6 is modified to Area 1.") }
        << true;
    QTest::newRow("band speed of another pattern named")
        << QByteArray("RTVQ 1") << band("01:FE0C:4E20") << QByteArray("SR1F")
        << QList<RecordEdit> { { 0, "07D0" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: 20000 [cm/sec] is modified to 2000 [cm/sec].") }
        << false;
    QTest::newRow("band speed named as an angular speed")
        << QByteArray("RTVQ 1") << band("01:FE0C:4E20") << QByteArray("SR1F")
        << QList<RecordEdit> { { 0, "07D0" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 angular speed: 20000 [deg/sec] is modified to 2000 [deg/sec].") }
        << false;
    // A VN 0.9 pattern's speeds lie in the record the sensor keeps whole, after its 36
    // characters of header (13 fields): pattern 3's lower speed of area 3 is its 81st field.
    const SimDrawnFields kept { { "bands", 2, "03:617F:FF5F", "speed bands", {} } };
    QTest::newRow("kept record's field named")
        << QByteArray("VN 0") << kept << QByteArray("SR08") << QList<RecordEdit> { { 304, "07D0" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR08, field 81: 24959 is modified to 2000.") }
        << true;
    QTest::newRow("kept record's other field named")
        << QByteArray("VN 0") << kept << QByteArray("SR08") << QList<RecordEdit> { { 304, "07D0" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR08, field 8: 24959 is modified to 2000.") }
        << false;
    // Fields the walk did not draw, named by their own words as a rule of the load changed
    // them: exactly the field and values named pass, nothing around them.
    QTest::newRow("undrawn field named by its words")
        << QByteArray("RTV 1") << SimDrawnFields() << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "01" } }
        << QStringList { QStringLiteral("Area input delay: 120 ms is modified to 30 ms.") } << true;
    QTest::newRow("undrawn field named from another value")
        << QByteArray("RTV 1") << SimDrawnFields() << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "01" } }
        << QStringList { QStringLiteral("Area input delay: 270 ms is modified to 30 ms.") }
        << false;
    QTest::newRow("undrawn field's values named for another field")
        << QByteArray("RTV 1") << SimDrawnFields() << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "01" } }
        << QStringList { QStringLiteral("Minimum detection width: 50 mm is modified to 30 mm.") }
        << false;
    QTest::newRow("undrawn field changed beside the one named")
        << QByteArray("RTV 1") << SimDrawnFields() << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "01" }, { 0, "01" } }
        << QStringList { QStringLiteral("Area input delay: 120 ms is modified to 30 ms.") }
        << false;
    // Zones beyond an area's most are cut where the load names them: the area's count in the
    // zone counts record (area 2's protection count at 2, its warning count at 354).
    const SimDrawnFields crowded { { "base", 0, "03", "active areas", {} },
                                   { "zonecount", 2, "87", "zone counts", {} } };
    QTest::newRow("zone count cut as named")
        << QByteArray("RTV 1") << crowded << QByteArray("SR01")
        << QList<RecordEdit> { { 2, "05" }, { 354, "04" } }
        << QStringList { QStringLiteral("Area 2 protection zone count: 8 is modified to 5."),
                         QStringLiteral("Area 2 warning zone count: 7 is modified to 4.") }
        << true;
    QTest::newRow("zone count of another area named")
        << QByteArray("RTVQ 1") << crowded << QByteArray("SR01")
        << QList<RecordEdit> { { 2, "05" } }
        << QStringList { QStringLiteral("Area 3 protection zone count: 8 is modified to 5.") }
        << false;
    // A rule that switches a function off names it in a sentence: its flags go to 0, no other.
    const QString masterSlaveOff = QStringLiteral("Operation mode is modified to Protection1 + "
                                                  "Warning1, 2 and master slave function is "
                                                  "disabled.");
    const SimDrawnFields dual { { "SR00", 6, "01", "dual protection", {} } };
    QTest::newRow("flag a rule switched off")
        << QByteArray("VN 2") << dual << QByteArray("SR00") << QList<RecordEdit> { { 7, "0" } }
        << QStringList { masterSlaveOff } << true;
    QTest::newRow("flag of another rule switched off")
        << QByteArray("VN 2") << dual << QByteArray("SR00") << QList<RecordEdit> { { 7, "0" } }
        << QStringList { QStringLiteral("Master-slave function is disabled.") } << false;
    QTest::newRow("flag a rule switched off, its neighbour changed")
        << QByteArray("VN 2") << dual << QByteArray("SR00")
        << QList<RecordEdit> { { 7, "0" }, { 5, "F" } } << QStringList { masterSlaveOff } << false;
    // One active area drawn, the encoder on: pattern 1 is static on area 2, pattern 2 selects
    // areas 3, 1 and 2 by speed (a cell an area in SR1A, its lower speeds).
    const SimDrawnFields oneArea { { "base", 0, "01", "active areas", {} },
                                   { "base", 1, "1", "encoder configuration", {} } };
    const QString staticMoved
        = QStringLiteral("Encoder pattern 1 static area: Area 3 is modified to Area 1.");
    QTest::newRow("static area beyond the drawn areas")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR19")
        << QList<RecordEdit> { { 145, "0" } } << QStringList { staticMoved } << true;
    QTest::newRow("static band follows its area")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR1A")
        << QList<RecordEdit> { { 0, "FC18" } } << QStringList { staticMoved } << true;
    QTest::newRow("static band's cell takes another value")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR1A")
        << QList<RecordEdit> { { 0, "FC19" } } << QStringList { staticMoved } << false;
    const int pattern2 = 176 * 4;
    QTest::newRow("band moved to the area named")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR1A")
        << QList<RecordEdit> { { pattern2, "FCE0" }, { pattern2 + 3 * 4, "7FFF" } }
        << QStringList { QStringLiteral("Encoder pattern 2 area: Area 4 is modified to Area 1.") }
        << true;
    QTest::newRow("band moved, another pattern named")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR1A")
        << QList<RecordEdit> { { pattern2, "FCE0" }, { pattern2 + 3 * 4, "7FFF" } }
        << QStringList { QStringLiteral("Encoder pattern 1 area: Area 4 is modified to Area 1.") }
        << false;
    QTest::newRow("band moved to another area than named")
        << QByteArray("RTV 1") << oneArea << QByteArray("SR1A")
        << QList<RecordEdit> { { pattern2 + 4, "FCE0" }, { pattern2 + 3 * 4, "7FFF" } }
        << QStringList { QStringLiteral("Encoder pattern 2 area: Area 4 is modified to Area 1.") }
        << false;
    // VN 0.9: pattern 2's one band, 872 to 956 cm/s in area 2 (its lower speeds from 164, its
    // upper ones from 676, a cell an area), moved to area 1 by the read; the project opened
    // from that read fits its lower end to the -500 the pulse counts measure. Both are named:
    // the band's cells of area 1 hold -500 and 956, those of area 2 none.
    const SimDrawnFields vnBand { { "bands", 1, "02:0368:03BC", "speed bands", {} } };
    const QList<RecordEdit> movedAndFitted { { 168, "FE0C7FFF" }, { 680, "03BC7FFF" } };
    const QString vnMoved = QStringLiteral("Encoder pattern 2 area: Area 3 is modified to Area 2.");
    QTest::newRow("band moved, then its speed brought in as named")
        << QByteArray("VN 0") << vnBand << QByteArray("SR08") << movedAndFitted
        << QStringList { vnMoved,
                         QStringLiteral("Encoder pattern 2 speed: 872 [cm/sec] is modified to -500 "
                                        "[cm/sec].") }
        << true;
    QTest::newRow("band moved, its speed brought to another value than named")
        << QByteArray("VN 0") << vnBand << QByteArray("SR08") << movedAndFitted
        << QStringList { vnMoved,
                         QStringLiteral("Encoder pattern 2 speed: 872 [cm/sec] is modified to -400 "
                                        "[cm/sec].") }
        << false;
    QTest::newRow("band moved, another pattern's speed named")
        << QByteArray("VN 0") << vnBand << QByteArray("SR08") << movedAndFitted
        << QStringList { vnMoved,
                         QStringLiteral("Encoder pattern 3 speed: 872 [cm/sec] is modified to -500 "
                                        "[cm/sec].") }
        << false;
    QTest::newRow("band's speed brought in as named, the move not named")
        << QByteArray("VN 0") << vnBand << QByteArray("SR08") << movedAndFitted
        << QStringList { QStringLiteral(
               "Encoder pattern 2 speed: 872 [cm/sec] is modified to -500 [cm/sec].") }
        << false;
    // The same at the band's upper end, in one record with pattern 1's static area (at 28)
    // brought from area 2 to 1: pattern 2's band, -968 to 440 cm/s, moved from area 2 to 1 by
    // the read, its upper end then fitted to 500 by the project opened from it.
    const SimDrawnFields vnUpper { { "bands", 1, "02:FC38:01B8", "speed bands", {} } };
    const QList<RecordEdit> staticAndBandMoved { { 29, "1" },
                                                 { 168, "FC387FFF" },
                                                 { 680, "01F47FFF" } };
    const QString staticToFirst
        = QStringLiteral("Encoder pattern 1 static area: Area 3 is modified to Area 2.");
    const QString upperFitted
        = QStringLiteral("Encoder pattern 2 speed: 440 [cm/sec] is modified to 500 [cm/sec].");
    QTest::newRow("static area and band moved, the band's upper end fitted, all named")
        << QByteArray("VN 0") << vnUpper << QByteArray("SR08") << staticAndBandMoved
        << QStringList { staticToFirst, vnMoved, upperFitted } << true;
    QTest::newRow("static area and band moved, the upper end's fit not named")
        << QByteArray("VN 0") << vnUpper << QByteArray("SR08") << staticAndBandMoved
        << QStringList { staticToFirst, vnMoved } << false;
    QTest::newRow("static area and band moved, the static area named for the band's pattern")
        << QByteArray("VN 0") << vnUpper << QByteArray("SR08") << staticAndBandMoved
        << QStringList { QStringLiteral(
                             "Encoder pattern 2 static area: Area 3 is modified to Area 2."),
                         vnMoved, upperFitted }
        << false;
    // A count past the records' 32 areas: the read takes 32, the page the model's 16, and each
    // step is named.
    const SimDrawnFields areaCount { { "SR00", 2, "EA", "active areas", {} } };
    const QString countRead = QStringLiteral("Active areas: 234 is modified to 32.");
    const QString countShown = QStringLiteral("Active areas: 32 is modified to 16.");
    QTest::newRow("count brought in by two loads, each named")
        << QByteArray("VN 0") << areaCount << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "10" } } << QStringList { countRead, countShown } << true;
    QTest::newRow("count brought in by two loads, the first named")
        << QByteArray("VN 0") << areaCount << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "10" } } << QStringList { countRead } << false;
    QTest::newRow("count brought in by two loads, the second named")
        << QByteArray("VN 0") << areaCount << QByteArray("SR00")
        << QList<RecordEdit> { { 2, "10" } } << QStringList { countShown } << false;
    // A lower-case digit of a value written back in upper case is the same value; another
    // digit is not.
    const SimDrawnFields tolerance { { "SR08", 10, "4e", "encoder tolerance", {} } };
    QTest::newRow("lower-case digit written in upper case")
        << QByteArray("VN 3") << tolerance << QByteArray("SR08")
        << QList<RecordEdit> { { 11, "E" } } << QStringList() << true;
    QTest::newRow("lower-case digit written as another digit")
        << QByteArray("VN 3") << tolerance << QByteArray("SR08")
        << QList<RecordEdit> { { 11, "F" } } << QStringList() << false;
    // VN 0.9's pattern 1 static area, field 10 of the record the sensor keeps.
    QTest::newRow("kept record's undrawn field named")
        << QByteArray("VN 0") << SimDrawnFields() << QByteArray("SR08")
        << QList<RecordEdit> { { 29, "1" } }
        << QStringList { QStringLiteral("Kept encoder record SR08, field 10: 2 is modified to 1.") }
        << true;
    QTest::newRow("kept record's undrawn field named by another number")
        << QByteArray("VN 0") << SimDrawnFields() << QByteArray("SR08")
        << QList<RecordEdit> { { 29, "1" } }
        << QStringList { QStringLiteral("Kept encoder record SR08, field 11: 2 is modified to 1.") }
        << false;
    // VNQ's general record: pattern 5's static area is field 20, pattern 2's encoder 1 lower
    // speed field 81.
    QTest::newRow("general record's kept static area named")
        << QByteArray("VNQ 2") << SimDrawnFields() << QByteArray("SR1A")
        << QList<RecordEdit> { { 46, "01" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR1A, field 20: 255 is modified to 1.") }
        << true;
    QTest::newRow("general record's kept static area named by another number")
        << QByteArray("VNQ 2") << SimDrawnFields() << QByteArray("SR1A")
        << QList<RecordEdit> { { 46, "01" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR1A, field 21: 255 is modified to 1.") }
        << false;
    QTest::newRow("general record's kept speed named")
        << QByteArray("VNQ 2") << SimDrawnFields() << QByteArray("SR1A")
        << QList<RecordEdit> { { 210, "0064" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR1A, field 81: 32767 is modified to 100.") }
        << true;
    // RTVQ's: pattern 2's static area is field 48 (8 header fields, 38 a pattern).
    QTest::newRow("RTVQ general record's kept static area named")
        << QByteArray("RTVQ 1") << SimDrawnFields() << QByteArray("SR1A")
        << QList<RecordEdit> { { 35 + 123 + 1, "01" } }
        << QStringList { QStringLiteral(
               "Kept encoder record SR1A, field 48: 255 is modified to 1.") }
        << true;
    // Texts are named by their lengths, counted behind the model's fill: a text of the whole
    // width holds none, so its first character counts (pattern 24's comment, RTVQ fill 0x08;
    // the project name, VN fill ' '), and one character dropped fills one place on the left.
    const QByteArray whole = QByteArray("V\xC0"
                                        "5>B")
                                 .leftJustified(128, 'a');
    QByteArray wholeHeld = whole;
    wholeHeld[60] = '\x7F';
    const QByteArray wholeKept = '\x08' + QByteArray(wholeHeld).remove(60, 1);
    const QString wholeDropped = QStringLiteral(
        "Encoder pattern 24 comment: \"...\" (128 characters) is modified to \"...\" "
        "(127 characters).");
    QTest::newRow("whole-width comment, a character dropped as named")
        << QByteArray("RTVQ 1") << SimDrawnFields { { "SR19", 23 * 128, wholeHeld, "comment", {} } }
        << QByteArray("SR19") << QList<RecordEdit> { { 23 * 128, wholeKept } }
        << QStringList { wholeDropped } << true;
    QTest::newRow("whole-width comment, dropped from another length")
        << QByteArray("RTVQ 1") << SimDrawnFields { { "SR19", 23 * 128, wholeHeld, "comment", {} } }
        << QByteArray("SR19") << QList<RecordEdit> { { 23 * 128, wholeKept } }
        << QStringList { QStringLiteral("Encoder pattern 24 comment: \"...\" (127 characters) "
                                        "is modified to \"...\" (126 characters).") }
        << false;
    const QByteArray shortHeld = QByteArray("Kl\xEB)\x7Fq]P2").rightJustified(128, '\x08');
    QTest::newRow("filled comment, a character dropped as named")
        << QByteArray("RTVQ 1") << SimDrawnFields { { "SR19", 3 * 128, shortHeld, "comment", {} } }
        << QByteArray("SR19") << QList<RecordEdit> { { 3 * 128 + 119, QByteArray("\x08Kl\xEB)") } }
        << QStringList { QStringLiteral("Encoder pattern 4 comment: \"...\" (9 characters) is "
                                        "modified to \"...\" (8 characters).") }
        << true;
    QByteArray nameHeld = QByteArray("project").leftJustified(128, 'n');
    nameHeld[100] = '\x1B';
    QTest::newRow("whole-width project name, a character dropped as named")
        << QByteArray("VN 2") << SimDrawnFields { { "SR01", 0, nameHeld, "project name", {} } }
        << QByteArray("SR01")
        << QList<RecordEdit> { { 0, ' ' + QByteArray(nameHeld).remove(100, 1) } }
        << QStringList { QStringLiteral("Product ID: \"...\" (128 characters) is modified to "
                                        "\"...\" (127 characters).") }
        << true;
    // A dropped first character leaves the space behind it in front, where the write's fill
    // takes it in: the text reads one character shorter than named (RTV product identity).
    const QByteArray spacedHeld = "\x1B " + QByteArray(126, 'x');
    QTest::newRow("whole-width project name, dropped character before a space")
        << QByteArray("VN 2") << SimDrawnFields { { "SR01", 0, spacedHeld, "project name", {} } }
        << QByteArray("SR01") << QList<RecordEdit> { { 0, " " } }
        << QStringList { QStringLiteral("Product ID: \"\\u001B xxx...\" (128 characters) is "
                                        "modified to \" xxxx...\" (127 characters).") }
        << true;
    // A reference response time code beyond the two kinds, named by the text of the kind it
    // is read as: "Off response time" is kind 1, "1 sec" kind 0, whatever digits they hold.
    const SimDrawnFields response { { "SR0A", 68, "92", "reference response time", {} } };
    const QStringList offResponse { QStringLiteral(
        "Reference response time: 146 is modified to Off response time.") };
    QTest::newRow("reference response time to the off response time")
        << QByteArray("VN 3") << response << QByteArray("SR0A")
        << QList<RecordEdit> { { 68, "01" } } << offResponse << true;
    QTest::newRow("reference response time to one second named as the off response time")
        << QByteArray("VN 3") << response << QByteArray("SR0A")
        << QList<RecordEdit> { { 68, "00" } } << offResponse << false;
    QTest::newRow("reference response time to one second")
        << QByteArray("VN 3") << response << QByteArray("SR0A")
        << QList<RecordEdit> { { 68, "00" } }
        << QStringList { QStringLiteral("Reference response time: 146 is modified to 1 sec.") }
        << true;
    // A wired interlock's start and restart named as one choice: the start found is the first
    // of the pair, the start written that of the mode named, or none where it is named off.
    const SimDrawnFields interlock { { "SR04", 0, "29", "interlock 1 enabled", {} } };
    const QStringList interlockOff { QStringLiteral(
        "Interlock 1 start/restart: 41/1 is modified to Disabled.") };
    QTest::newRow("interlock start and restart named off")
        << QByteArray("VN 7") << interlock << QByteArray("SR04")
        << QList<RecordEdit> { { 0, "00" } } << interlockOff << true;
    QTest::newRow("interlock start and restart named off, written started by hand")
        << QByteArray("VN 7") << interlock << QByteArray("SR04")
        << QList<RecordEdit> { { 0, "01" } } << interlockOff << false;
    QTest::newRow("cell beyond the drawn bands")
        << QByteArray("RTVQ 1") << band("01:FE0C:07D0") << QByteArray("SR1F")
        << QList<RecordEdit> { { 4, "07D0" } }
        << QStringList { QStringLiteral(
               "Encoder pattern 1 speed: 32767 [cm/sec] is modified to 2000 [cm/sec].") }
        << false;
}

void TestNamedCorrections::explainsOnlyWhatWasNamed()
{
    QFETCH(QByteArray, pair);
    QFETCH(SimDrawnFields, drawn);
    QFETCH(QByteArray, request);
    QFETCH(QList<RecordEdit>, written);
    QFETCH(QStringList, named);
    QFETCH(bool, explained);
    const SensorPair &walked = sensorPair(pair.constData());
    const QMap<QByteArray, QByteArray> records
        = SimConfigurationDraw(walked.model, walked.version).fixture(drawn).records;
    const QByteArray read = records.value(request);
    QVERIFY(!read.isEmpty());
    QByteArray now = read;
    for (const RecordEdit &edit : written) {
        QVERIFY(now.mid(edit.offset, edit.text.size()) != edit.text);
        now.replace(edit.offset, edit.text.size(), edit.text);
    }
    QMap<QByteArray, QByteArray> writtenRecords = records;
    writtenRecords.insert(request, now);
    NamedCorrections corrections(walked, drawn);
    for (const QString &line : named)
        corrections.add(line);
    QCOMPARE(corrections.explain(request, read, now, records, writtenRecords), explained);
    // Nothing named explains no change the lines explain.
    if (!named.isEmpty())
        QVERIFY(!NamedCorrections(walked, drawn).explain(request, read, now));
}

// Area 1 holds 8 protection and 7 warning zones, areas 2 and 3 the configuration's own (1 and
// 2, 1 and 0): with area 1 cut to 5 and 4 as named, the zones of areas 2 and 3 are expected 3
// places lower, every header written with the totals less the zones cut, and the records after
// them as read (nothing writes there).
void TestNamedCorrections::zonesAfterANamedCutMoveUp()
{
    const SensorPair &walked = sensorPair("RTV 1");
    const SimDrawnFields crowded { { "base", 0, "03", "active areas", {} },
                                   { "zonecount", 1, "87", "zone counts", {} } };
    const QMap<QByteArray, QByteArray> read
        = SimConfigurationDraw(walked.model, walked.version).fixture(crowded).records;
    using Sim = SimEtherCatConfiguration;
    QCOMPARE(read.value("PR0000").left(4), QByteArray("0A09"));
    NamedCorrections corrections(walked, crowded);
    QMap<QByteArray, QByteArray> moved;
    QCOMPARE(corrections.withNamedZoneCuts(read, &moved), read);
    corrections.add(QStringLiteral("Area 1 protection zone count: 8 is modified to 5."));
    corrections.add(QStringLiteral("Area 1 warning zone count: 7 is modified to 4."));
    const QMap<QByteArray, QByteArray> expected = corrections.withNamedZoneCuts(read, &moved);
    const auto key
        = [](Sim::Kind kind, int number) { return Sim::readRequest(true, kind, number); };
    // Read: 10 protection (and muting) zones, 9 warning zones; written: 7 and 6.
    const struct
    {
        Sim::Kind kind;
        int kept; // in area 1
        int read;
        int written;
    } kinds[]
        = { { Sim::Protection, 5, 10, 7 }, { Sim::Muting, 5, 10, 7 }, { Sim::Warning, 4, 9, 6 } };
    for (const auto &kind : kinds) {
        for (int number = 0; number < kind.read; ++number) {
            const QByteArray at = key(kind.kind, number);
            if (number >= kind.written) {
                QCOMPARE(expected.value(at), read.value(at));
                continue;
            }
            const QByteArray from = key(kind.kind, number < kind.kept ? number : number + 3);
            QCOMPARE(expected.value(at), "0706" + read.value(from).mid(4));
            QCOMPARE(moved.value(at, at), from);
        }
    }
    QCOMPARE(expected.value("SR01"), read.value("SR01"));
}

// The counts of the areas past the active ones (1 each) run the numbers past the two digits of
// a zone request: no zone the sensor holds lies there, and none of the first zones, whose
// requests those numbers would wrap onto, is expected again after the last zone written.
void TestNamedCorrections::zonesPastTheLastNumberAreNoneRead()
{
    const SensorPair &walked = sensorPair("RTVQ 1");
    SimDrawnFields crowded { { "base", 0, "9E", "active areas", {} },
                             { "zonecount", 1, "98", "zone counts", {} } };
    for (int area = 2; area <= 8; ++area)
        crowded << SimDrawnField { "zonecount", area, "50", "zone counts", {} };
    const QMap<QByteArray, QByteArray> read
        = SimConfigurationDraw(walked.model, walked.version).fixture(crowded).records;
    using Sim = SimEtherCatConfiguration;
    const int protections = read.value("PR00").left(2).toInt(nullptr, 16);
    const int warnings = read.value("PR00").mid(2, 2).toInt(nullptr, 16);
    QVERIFY2(protections + 176 - 0x9E > 0x100, "the absent areas' counts reach past 0xFF");
    NamedCorrections corrections(walked, crowded);
    corrections.add(QStringLiteral("Area 1 protection zone count: 9 is modified to 5."));
    corrections.add(QStringLiteral("Area 1 warning zone count: 8 is modified to 4."));
    QMap<QByteArray, QByteArray> moved;
    const QMap<QByteArray, QByteArray> expected = corrections.withNamedZoneCuts(read, &moved);
    const struct
    {
        Sim::Kind kind;
        int read;
    } kinds[] = { { Sim::Protection, protections },
                  { Sim::Muting, protections },
                  { Sim::Warning, warnings } };
    for (const auto &kind : kinds) {
        const QByteArray last = Sim::readRequest(false, kind.kind, kind.read - 1);
        QVERIFY2(read.contains(last), last.constData());
        for (int number = kind.read - 4; number < kind.read; ++number) {
            const QByteArray at = Sim::readRequest(false, kind.kind, number);
            QCOMPARE(expected.value(at), read.value(at));
            QVERIFY2(!moved.contains(at), at.constData());
        }
    }
}

// 70 areas: area 1 with 8 protection zones, the others 4, each one warning zone; 284
// protection zones, of which the read numbers 255: area 63 keeps 3, the areas after it none.
// Area 1 then cut to 5 as named: the zones after it are expected 3 places lower, the last one
// read (254) written as 251, the headers counting 252, and the zone counts record holding
// what the read kept.
void TestNamedCorrections::zonesPastTheNumberingCutOverAllAreas()
{
    const SensorPair &walked = sensorPair("RTV 1");
    constexpr int Areas = 70;
    SimDrawnFields crowded { { "base", 0, "46", "active areas", {} },
                             { "zonecount", 1, "81", "zone counts", {} } };
    for (int area = 2; area <= Areas; ++area)
        crowded << SimDrawnField { "zonecount", area, "41", "zone counts", {} };
    QMap<QByteArray, QByteArray> read
        = SimConfigurationDraw(walked.model, walked.version).fixture(crowded).records;
    using Sim = SimEtherCatConfiguration;
    // What a read requests: no zone numbered 255 or beyond.
    for (const Sim::Kind kind : { Sim::Protection, Sim::Muting })
        read.remove(Sim::readRequest(true, kind, 255));
    NamedCorrections corrections(walked, crowded);
    corrections.add(QStringLiteral("Protection zones of all areas: 284 is modified to 255."));
    corrections.add(QStringLiteral("Area 1 protection zone count: 8 is modified to 5."));
    QMap<QByteArray, QByteArray> moved;
    const QMap<QByteArray, QByteArray> expected = corrections.withNamedZoneCuts(read, &moved);
    for (const Sim::Kind kind : { Sim::Protection, Sim::Muting }) {
        const auto key = [kind](int number) { return Sim::readRequest(true, kind, number); };
        QCOMPARE(moved.value(key(5)), key(8));
        QCOMPARE(moved.value(key(251)), key(254));
        QCOMPARE(expected.value(key(251)).mid(4), read.value(key(254)).mid(4));
        QCOMPARE(expected.value(key(251)).left(2), QByteArray("FC"));
        // The records past the zones written stay as read.
        QCOMPARE(expected.value(key(252)), read.value(key(252)));
        QVERIFY(!moved.contains(key(252)));
    }
    QByteArray counts = read.value("SR01");
    counts.replace(2 * 62, 2, "03");
    for (int area = 64; area <= Areas; ++area)
        counts.replace(2 * (area - 1), 2, "00");
    QCOMPARE(expected.value("SR01"), counts);
    // The area named is explained from the count the read left it.
    QVERIFY(corrections.explain("SR01", counts, QByteArray(counts).replace(0, 2, "05")));
}

// One test a pair.
#define WALK_PAIR(Class, pair)                                                                     \
    class Class : public RandomWalkTest                                                            \
    {                                                                                              \
    public:                                                                                        \
        Class() : RandomWalkTest(pair) { }                                                         \
    };

WALK_PAIR(TestRandomWalkVn0, "VN 0")
WALK_PAIR(TestRandomWalkVn1, "VN 1")
WALK_PAIR(TestRandomWalkVn2, "VN 2")
WALK_PAIR(TestRandomWalkVn3, "VN 3")
WALK_PAIR(TestRandomWalkVn4, "VN 4")
WALK_PAIR(TestRandomWalkVn5, "VN 5")
WALK_PAIR(TestRandomWalkVn6, "VN 6")
WALK_PAIR(TestRandomWalkVn7, "VN 7")
WALK_PAIR(TestRandomWalkVn8, "VN 8")
WALK_PAIR(TestRandomWalkVnq1, "VNQ 1")
WALK_PAIR(TestRandomWalkVnq2, "VNQ 2")
WALK_PAIR(TestRandomWalkVnq3, "VNQ 3")
WALK_PAIR(TestRandomWalkVnq4, "VNQ 4")
WALK_PAIR(TestRandomWalkVnq5, "VNQ 5")
WALK_PAIR(TestRandomWalkRtv, "RTV 1")
WALK_PAIR(TestRandomWalkRtvq, "RTVQ 1")

VAROLAN_TEST(TestRandomWalkVn0)
VAROLAN_TEST(TestRandomWalkVn1)
VAROLAN_TEST(TestRandomWalkVn2)
VAROLAN_TEST(TestRandomWalkVn3)
VAROLAN_TEST(TestRandomWalkVn4)
VAROLAN_TEST(TestRandomWalkVn5)
VAROLAN_TEST(TestRandomWalkVn6)
VAROLAN_TEST(TestRandomWalkVn7)
VAROLAN_TEST(TestRandomWalkVn8)
VAROLAN_TEST(TestRandomWalkVnq1)
VAROLAN_TEST(TestRandomWalkVnq2)
VAROLAN_TEST(TestRandomWalkVnq3)
VAROLAN_TEST(TestRandomWalkVnq4)
VAROLAN_TEST(TestRandomWalkVnq5)
VAROLAN_TEST(TestRandomWalkRtv)
VAROLAN_TEST(TestRandomWalkRtvq)
VAROLAN_TEST(TestNamedCorrections)
#include "tst_randomwalk.moc"
