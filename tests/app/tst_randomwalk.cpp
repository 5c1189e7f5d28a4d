#include "randomwalk.h"
#include "sessionwindow.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The seeds every run walks; VAROLAN_WALK_SEEDS or VAROLAN_WALK_SEED walk others.
const QList<quint32> FixedSeeds = { 1, 2 };
} // namespace

// Random walks of a user who changes nothing, over the pairs of one model (one test each, so
// that each stays short): the configuration page's transmission gives the sensor every record
// as read, and one edit on each kind of page changes exactly its record.
class RandomWalkTest : public QObject
{
    Q_OBJECT
public:
    explicit RandomWalkTest(SensorTypeInformation::SensorModel model) : m_model(model) { }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void walkWritesWhatItRead_data();
    void walkWritesWhatItRead();

private:
    SensorTypeInformation::SensorModel m_model;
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
    for (const SensorPair &pair : allSensorPairs()) {
        if (pair.model != m_model || !RandomWalk::pairChosen(pair))
            continue;
        for (const quint32 seed : RandomWalk::seeds(FixedSeeds))
            QTest::addRow("%s seed %u", pair.name, seed) << QByteArray(pair.name) << seed;
    }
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

class TestRandomWalkVn : public RandomWalkTest
{
public:
    TestRandomWalkVn() : RandomWalkTest(SensorTypeInformation::VN) { }
};

class TestRandomWalkVnq : public RandomWalkTest
{
public:
    TestRandomWalkVnq() : RandomWalkTest(SensorTypeInformation::VNQ) { }
};

class TestRandomWalkRtv : public RandomWalkTest
{
public:
    TestRandomWalkRtv() : RandomWalkTest(SensorTypeInformation::RTV) { }
};

class TestRandomWalkRtvq : public RandomWalkTest
{
public:
    TestRandomWalkRtvq() : RandomWalkTest(SensorTypeInformation::RTVQ) { }
};

VAROLAN_TEST(TestRandomWalkVn)
VAROLAN_TEST(TestRandomWalkVnq)
VAROLAN_TEST(TestRandomWalkRtv)
VAROLAN_TEST(TestRandomWalkRtvq)
#include "tst_randomwalk.moc"
