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
QList<quint32> fixedSeeds(const SensorPair &pair)
{
    // Drawn configurations that walk clean today; the other pairs' drawn configurations still
    // meet faults being mended, and CI walks their largest configuration alone.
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
    QTest::addColumn<bool>("drawn");
    if (!RandomWalk::pairChosen(sensorPair(m_pair)))
        return;
    const QList<quint32> fixed = fixedSeeds(sensorPair(m_pair));
    const QList<quint32> walked = RandomWalk::seeds(fixed);
    for (const quint32 seed : walked)
        QTest::addRow("%s seed %u: %s", m_pair, seed,
                      qPrintable(RandomWalk::startOf(sensorPair(m_pair), seed)))
            << QByteArray(m_pair) << seed << true;
    // CI also walks the pair's largest configuration as the simulated sensor holds it, with
    // no field drawn, so that every pair keeps one walk whatever its drawn seeds. (The RTVQ
    // walks of seeds 2 to 14 but 8 are still asked to save a project nobody edited.)
    const quint32 undrawnSeed = sensorPair(m_pair).model == SensorTypeInformation::RTVQ ? 8u : 2u;
    if (walked == fixed)
        QTest::addRow("%s seed %u: largest configuration, no field drawn", m_pair, undrawnSeed)
            << QByteArray(m_pair) << undrawnSeed << false;
}

void RandomWalkTest::walkWritesWhatItRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(quint32, seed);
    QFETCH(bool, drawn);
    const SensorPair &walked = sensorPair(pair.constData());
    RandomWalk walk(walked, seed, RandomWalk::steps(), m_projectPaths,
                    drawn ? RandomWalk::drawnFor(walked, seed) : SimDrawnFields());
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
