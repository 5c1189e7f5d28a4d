#include "randomwalk.h"
#include "sessionwindow.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The seeds CI walks; VAROLAN_WALK_SEEDS or VAROLAN_WALK_SEED walk others. A seed's remainder by
// the count of the pair's configurations chooses the one the sensor
// holds, an odd quotient a window made while another model was in force (RandomWalk::startOf):
// each pair's seeds take each of its configurations and both starts.
QList<quint32> fixedSeeds(const SensorPair &pair)
{
    switch (pair.model) {
    case SensorTypeInformation::VNQ:
        // Encoder off with 2 patterns; the largest and encoder off with 8, after another model.
        return { 2, 3, 4 };
    case SensorTypeInformation::RTV:
        // Encoder, interlock and muting; muting after another model. The interlock and muting
        // walk opens the function setting window after its last read, then goes back to the
        // Area step before it writes.
        return { 1, 2078, 3 };
    case SensorTypeInformation::RTVQ:
        // Encoder, interlock and muting (as the RTV's), a scan skip count out of range; muting
        // after another model.
        return { 1, 2050, 3, 4 };
    default:
        // After another model, and not.
        return { 1, 2 };
    }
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
    if (!RandomWalk::pairChosen(sensorPair(m_pair)))
        return;
    for (const quint32 seed : RandomWalk::seeds(fixedSeeds(sensorPair(m_pair))))
        QTest::addRow("%s seed %u: %s", m_pair, seed,
                      qPrintable(RandomWalk::startOf(sensorPair(m_pair), seed)))
            << QByteArray(m_pair) << seed;
}

void RandomWalkTest::walkWritesWhatItRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(quint32, seed);
    RandomWalk walk(sensorPair(pair.constData()), seed, RandomWalk::steps(), m_projectPaths);
    const bool walked = walk.run();
    // VAROLAN_WALK_VERBOSE shows the path of a walk that passed as well.
    if (!walked || qEnvironmentVariableIsSet("VAROLAN_WALK_VERBOSE"))
        qWarning("%s", qPrintable(walk.failure()));
    QVERIFY2(walked, qPrintable(walk.failure().section(QLatin1Char('\n'), 0, 0)));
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
