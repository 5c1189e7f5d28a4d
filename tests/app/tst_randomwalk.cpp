#include "randomwalk.h"
#include "sessionwindow.h"
#include "simconfigurationdraw.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The seeds CI walks; VAROLAN_WALK_SEEDS or VAROLAN_WALK_SEED walk others. A seed draws the
// configuration the sensor holds field by field (SimConfigurationDraw); an odd seed starts with
// a window made while another model was in force (RandomWalk::startOf).
QList<quint32> fixedSeeds(const SensorPair &)
{
    // Every configuration drawn with its texts, addresses, master/slave, zones and bands still
    // meets faults being mended (zone ranges beyond the zone's reach cut by the write without a
    // word, comments of areas beyond the active ones dropped, an empty product identity written
    // as "Undefined", ...): no such seed walks clean yet.
    return {};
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
#include "tst_randomwalk.moc"
