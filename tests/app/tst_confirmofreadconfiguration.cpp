#include "drawnfieldtexts.h"
#include "randomwalk.h"
#include "sessionwindow.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

// A configuration read from the simulated sensor over its own link, then Confirm and Transmit
// with no edit: the Confirm step takes what the read brought into range, or, where the sensor
// holds something a user must correct, says what and where; either way nothing is written
// unlike its read.
class TestConfirmOfReadConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void confirmsOrSaysWhere_data();
    void confirmsOrSaysWhere();

private:
    QTemporaryDir m_settings;
};

void TestConfirmOfReadConfiguration::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ConfirmOfReadConfiguration"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestConfirmOfReadConfiguration::confirmsOrSaysWhere_data()
{
    QTest::addColumn<QByteArray>("pair");
    // "SR00@2=02": the request, the offset and the text of a field the sensor holds.
    QTest::addColumn<QStringList>("fields");
    // Empty: the Confirm step must pass and the write give back every record as read.
    QTest::addColumn<QString>("refusal");
    // The stored configuration's encoder bands switch to areas 1 to 4; with two active areas
    // the read brings those beyond into range, and pattern 2 then switches to area 2 twice.
    QTest::newRow("VN 2.0, two active areas")
        << QByteArray("VN 4") << QStringList { QStringLiteral("SR00@2=02") }
        << QStringLiteral("Encoder pattern 2 selects area 2 more than once.");
    QTest::newRow("VN 1.0, two active areas")
        << QByteArray("VN 0") << QStringList { QStringLiteral("SR00@2=02") }
        << QStringLiteral("Encoder pattern 2 selects area 2 more than once.");
    // The area sequence check on, and area 1 followed by itself alone: the row holds a
    // destination, which the Area step once refused on the page's view of it.
    QTest::newRow("VN 1.0, area followed by itself alone")
        << QByteArray("VN 0")
        << QStringList { QStringLiteral("SR02@0=01"), QStringLiteral("SR02@4=00"),
                         QStringLiteral("SR02@6=00"), QStringLiteral("SR02@8=00") }
        << QString();
    // The check on and area 1's row "all assigned": it may be followed by every area.
    QTest::newRow("RTVQ, a row all assigned")
        << QByteArray("RTVQ 1")
        << QStringList { QStringLiteral("base@0=06"), QStringLiteral("SR10@0=01"),
                         QStringLiteral("SR10@2=FEFEFEFEFEFEFEFEFEFE") }
        << QString();
}

void TestConfirmOfReadConfiguration::confirmsOrSaysWhere()
{
    QFETCH(QByteArray, pair);
    QFETCH(QStringList, fields);
    QFETCH(QString, refusal);
    RandomWalk walk(sensorPair(pair.constData()), 0, 0, {}, drawnFieldsFrom(fields));
    const bool passed = walk.runDirect(false);
    if (!passed)
        qWarning("%s", qPrintable(walk.failure()));
    QVERIFY2(passed, qPrintable(walk.failure().section(QLatin1Char('\n'), 0, 0)));
    if (refusal.isEmpty())
        QVERIFY2(walk.refusal().isEmpty(), qPrintable(walk.refusal()));
    else
        QVERIFY2(walk.refusal().contains(refusal), qPrintable(walk.refusal()));
}

VAROLAN_TEST(TestConfirmOfReadConfiguration)
#include "tst_confirmofreadconfiguration.moc"
