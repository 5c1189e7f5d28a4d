/*
 * Times writing and reading a whole project file, with the same two sensor and area sizes for both
 * directions. save() builds its table and settings first and times only the writing, over one file
 * name. open() gets its input from savedProject(), which writes a project the first time it is
 * asked for, and then times reading it into a table without areas. The files lie in a temporary
 * folder that goes away with the test object.
 */
#include "files/safetyprojectfile05.h"
#include "filledareatable.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

// Saving and opening whole scrambled projects whose every zone covers every scan step, on the
// shipped catalogue: 128 areas of a VN 2.4.x sensor and 176 areas of an RTVQ.
class BenchProjectFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void save_data();
    void save();
    void open_data();
    void open();

private:
    static void addRows();
    QString savedProject(int model, int version, int areas);
    QTemporaryDir m_dir;
};

// fillAreaTable() switches the shared plugin manager to the row's pair; this takes it back to (0,
// 0) once all rows are done.
void BenchProjectFile::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void BenchProjectFile::addRows()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("VN 2.4.x, 128 areas") << int(SensorTypeInformation::VN) << 7 << 128;
    QTest::newRow("RTVQ, 176 areas") << int(SensorTypeInformation::RTVQ) << 1 << 176;
}

QString BenchProjectFile::savedProject(int model, int version, int areas)
{
    // The name is also the key for reuse, and it holds model and areas only: data rows must differ
    // in one of these to get a file each.
    const QString name = m_dir.filePath(QStringLiteral("project_%1_%2.kzx").arg(model).arg(areas));
    if (QFile::exists(name))
        return name;
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    file.open(name, true);
    file.writeSettings(&settings);
    file.writeAreas(&table, false);
    file.close();
    return name;
}

void BenchProjectFile::save_data()
{
    addRows();
}

void BenchProjectFile::save()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    const QString name = m_dir.filePath(QStringLiteral("save.kzx"));
    bool saved = false;
    QBENCHMARK
    {
        SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
        file.open(name, true);
        file.writeSettings(&settings);
        file.writeAreas(&table, false);
        saved = file.close();
    }
    QVERIFY(saved);
    // A lower bound on the size, to catch a file saved without its zone data: 1,660,416 bytes for
    // 128 areas.
    QVERIFY(QFileInfo(name).size() > areas * 2 * 1081 * 6);
}

void BenchProjectFile::open_data()
{
    addRows();
}

void BenchProjectFile::open()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    const QString name = savedProject(model, version, areas);
    AreaTableModel table;
    // Zero areas leaves row 0 alone in the table, so the other rows counted below come from the
    // file.
    fillAreaTable(table, model, version, 0);
    int rows = 0;
    QBENCHMARK
    {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode, nullptr, table.profile());
        file.open(name, true);
        file.readSettings();
        file.setAreaTableModel(&table);
        rows = file.readAreas().size();
        file.close();
    }
    QCOMPARE(rows, areas + 1);
    // The count would also match if the zones came back blank, so the last area's first zone is
    // looked at too.
    QVERIFY(!qobject_cast<RegionObject *>(table.remoteArea(areas)->regionAt(0))->isEmpty());
}

VAROLAN_TEST(BenchProjectFile)
#include "bench_projectfile.moc"
