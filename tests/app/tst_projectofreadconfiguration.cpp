#include "drawnfieldtexts.h"
#include "randomwalk.h"
#include "sessionwindow.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A configuration read from the simulated sensor, saved as a project, the project opened with
// the sensor let go, then Confirm and Transmit with no edit: the file gives back what was read,
// so that nothing is written unlike its read but what the read's warning named.
class TestProjectOfReadConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void writtenAsRead_data();
    void writtenAsRead();

private:
    QTemporaryDir m_settings;
};

void TestProjectOfReadConfiguration::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ProjectOfReadConfiguration"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestProjectOfReadConfiguration::writtenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    // Fields the sensor holds in place of its stored configuration's ("record@at=text").
    QTest::addColumn<QStringList>("fields");
    // The RTV zones carry no detection width of their own: the areas take the sensing one,
    // and the open settles the sensing width to the one the areas share. An area without zones
    // shares none, and must not count as one of another width.
    const QStringList width3 = { QStringLiteral("base@0=7E"), QStringLiteral("SR00@0=03"),
                                 QStringLiteral("zonecount@120=00") };
    QTest::newRow("RTV, detection width 3, an area without zones") << QByteArray("RTV 1") << width3;
    // The last upper speed of a pattern's bands beyond the bounds (VN 0, pattern 2's second
    // band): the read gives it a value the open keeps, not one an old firmware's band rule on
    // opening moves again.
    QTest::newRow("VN 0, last band's upper speed out of range")
        << QByteArray("VN 0")
        << QStringList { QStringLiteral("bands@1=02:F8BF:F944 01:F944:CE40") };
}

void TestProjectOfReadConfiguration::writtenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QStringList, fields);
    RandomWalk walk(sensorPair(pair.constData()), 0, 0, {}, drawnFieldsFrom(fields));
    const bool passed = walk.runDirect(true);
    if (!passed)
        qWarning("%s", qPrintable(walk.failure()));
    QVERIFY2(passed, qPrintable(walk.failure().section(QLatin1Char('\n'), 0, 0)));
    QVERIFY2(walk.refusal().isEmpty(), qPrintable(walk.refusal()));
}

VAROLAN_TEST(TestProjectOfReadConfiguration)
#include "tst_projectofreadconfiguration.moc"
