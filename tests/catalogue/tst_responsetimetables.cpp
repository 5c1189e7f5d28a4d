/*
 * Checks two lookups that are filled from JSON: which response time table applies to a
 * master/slave set-up, and which step value belongs to a detection width and size. The
 * table-driven choice test pins the type number, 0 to 3, that a set of flags leads to. The file
 * test builds on those numbers, since the type selects the table in which a skip count is then
 * looked up. Each test function creates its own object, so data rows don't affect one another.
 * Inside the file test the setters accumulate on one plugin, so its checks depend on their order.
 */
#include "catalogue/detectionstepsplugins.h"
#include "catalogue/responsetimeplugin.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QtTest>

class TestResponseTimeTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs the private slots and pairs a test with its rows by the "_data" suffix, so
    // renaming one of the two means renaming both.
    void responseTypeChoice_data();
    void responseTypeChoice();
    void dataFilesAreReadAndCached();
    void detectedSteps_data();
    void detectedSteps();
};

void TestResponseTimeTables::responseTypeChoice_data()
{
    // QFETCH finds a column by this name and type, while the rows below fill the columns by
    // position.
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<bool>("ms60");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("outputsUsed");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("vnCompatible");
    QTest::addColumn<int>("type");

    // Legacy and VN mode are both on, yet the type is 0: with master/slave off they don't count.
    QTest::newRow("no master/slave") << false << true << 2 << false << true << true << 0;
    QTest::newRow("no 60 ms check") << true << false << 2 << false << false << false << 1;
    QTest::newRow("master") << true << true << 0 << false << false << false << 0;
    QTest::newRow("slave with outputs") << true << true << 1 << true << false << false << 0;
    QTest::newRow("slave without outputs") << true << true << 1 << false << false << false << 1;
    // A negative device is neither master nor slave with outputs: -1 gives 1 although the outputs
    // are used, where device 1 gives 0.
    QTest::newRow("negative device") << true << true << -1 << true << false << false << 1;
    QTest::newRow("legacy only") << true << true << 1 << false << true << false << 1;
    // Legacy and VN mode together raise the type by 2: the master goes from 0 to 2, the slave
    // without outputs from 1 to 3. Legacy alone, in the row above, leaves it at 1.
    QTest::newRow("legacy master") << true << true << 0 << false << true << true << 2;
    QTest::newRow("legacy slave with outputs") << true << true << 2 << true << true << true << 2;
    QTest::newRow("legacy slave without outputs") << true << true << 1 << false << true << true << 3;
}

void TestResponseTimeTables::responseTypeChoice()
{
    QFETCH(bool, masterSlave);
    QFETCH(bool, ms60);
    QFETCH(int, device);
    QFETCH(bool, outputsUsed);
    QFETCH(bool, legacy);
    QFETCH(bool, vnCompatible);
    QFETCH(int, type);

    ResponseTimePlugin plugin;
    plugin.load(QString(), QJsonObject{{"MS60msCheck", ms60},
                                       {"RequiresLegacyResponseTimeCheck", legacy}});
    plugin.setMasterSlaveEnabled(masterSlave);
    plugin.setCurrentDevice(device);
    plugin.setSlaveOutputsUsed(outputsUsed);
    plugin.setVNCompatibleModeEnabled(vnCompatible);
    QCOMPARE(plugin.responseType(), type);
}

void TestResponseTimeTables::dataFilesAreReadAndCached()
{
    // The literals are joined at compile time, so the macro must expand to a string literal.
    const QString folder = QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/ProdA");
    const QJsonArray times{
        QJsonObject{{"ResponseType", 0},
                    {"Files", QJsonArray{QJsonObject{{"skipCount", 0}, {"skipCountFile", "rt_first"}},
                                         QJsonObject{{"skipCount", 0}, {"skipCountFile", "rt_second"}},
                                         QJsonObject{{"skipCountFile", "rt_first"}},
                                         QJsonObject{{"skipCount", 2}, {"skipCountFile", "nothere"}}}}},
        // No type of its own: takes the one before it, replacing that table.
        QJsonObject{{"Files", QJsonArray{QJsonObject{{"skipCount", 1}, {"skipCountFile", "rt_type1"}}}}},
        QJsonObject{{"ResponseType", 3},
                    {"Files", QJsonArray{QJsonObject{{"skipCount", 0}, {"skipCountFile", "rt_type3"}}}}}};
    ResponseTimePlugin plugin;
    // Both flags are on so that types 2 and 3 can be reached by the setters further down.
    plugin.load(folder, QJsonObject{{"Times", times}, {"MS60msCheck", true},
                                    {"RequiresLegacyResponseTimeCheck", true}});

    // Master/slave is still off, so the type is 0. Skip count 0 stood only in the first type 0
    // entry, so an empty result shows that the second entry replaced it and wasn't merged.
    QCOMPARE(plugin.responseTimeData(0), QJsonArray());
    // If the file weren't found, at(0) on an empty array would give an undefined value and the
    // name would compare as empty, a plain failure.
    QCOMPARE(plugin.responseTimeData(1).at(0).toObject().value("name").toString(), QStringLiteral("type1"));
    QCOMPARE(plugin.responseTimeData(2), QJsonArray());

    plugin.setMasterSlaveEnabled(true);
    plugin.setVNCompatibleModeEnabled(true);
    // Device 1 without outputs in legacy VN mode is type 3, as in the last row of the choice test.
    plugin.setCurrentDevice(1);
    QCOMPARE(plugin.responseTimeData(0).at(0).toObject().value("name").toString(), QStringLiteral("type3"));
    plugin.setCurrentDevice(0);
    QCOMPARE(plugin.responseTimeData(0), QJsonArray()); // type 2 has no table

    // Two files for one skip count: the later one.
    plugin.setResponseTimeFiles(folder, QJsonArray{times.at(0)});
    // Back to type 0, whatever the device and VN mode still hold from above.
    plugin.setMasterSlaveEnabled(false);
    QCOMPARE(plugin.responseTimeData(0).at(0).toObject().value("name").toString(), QStringLiteral("second"));
}

void TestResponseTimeTables::detectedSteps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("steps");
    QTest::newRow("below first") << 2 << 999 << 6;
    // A bound is exclusive: 999 is below 1000 and gives 6, while 1000 itself moves on to the next
    // usable entry, 9.
    QTest::newRow("at first bound") << 2 << 1000 << 9;
    // 18 is the result when no entry fits, here because 2000 isn't below the last bound.
    QTest::newRow("at last bound") << 2 << 2000 << 18;
    QTest::newRow("negative size") << 2 << -5 << 6;
    // Size 10 lies below the bound of 1000 listed for width 3, but that entry has no step, so the
    // result is 18 again.
    QTest::newRow("width without steps") << 3 << 10 << 18;
    QTest::newRow("unknown width") << 4 << 10 << 18;
}

void TestResponseTimeTables::detectedSteps()
{
    QFETCH(int, width);
    QFETCH(int, size);
    QFETCH(int, steps);
    DetectionStepsPlugins table;
    // The entry with "x" as its size must be passed over: its step 7 is expected in no row. The
    // last object has no width and must not disturb the others.
    table.load(QJsonObject{
        {"DetectedSteps",
         QJsonArray{QJsonObject{{"MinDetection", 2},
                                {"steps", QJsonArray{QJsonObject{{"area_size", 1000}, {"step", 6}},
                                                     QJsonObject{{"area_size", "x"}, {"step", 7}},
                                                     QJsonObject{{"area_size", 2000}, {"step", 9}}}}},
                    QJsonObject{{"MinDetection", 3},
                                {"steps", QJsonArray{QJsonObject{{"area_size", 1000}}}}},
                    QJsonObject{{"steps", QJsonArray{QJsonObject{{"area_size", 1}, {"step", 1}}}}}}}});
    QCOMPARE(table.detectedSteps(width, size), steps);
}

VAROLAN_TEST(TestResponseTimeTables)
#include "tst_responsetimetables.moc"
