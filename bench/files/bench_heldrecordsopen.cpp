#include "catalogue/abstractcheckunsupportsettings.h"
#include "files/projectfileparsing.h"
#include "files/projectlinecodec.h"
#include "files/safetyprojectfile05.h"
#include "filledareatable.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Opening a project whose kept-record section holds a megabyte of lines the section cannot
// take (each one passed by and named): the file read, the settings, the range rule and the
// warning, as the project managers open it. The check of the records kept must take time in
// proportion to the lines, not to their square.
//
// VAROLAN_BENCH_PROJECT_DIR=DIR keeps the projects (DIR/held_<section>_<model>.kzx), for a run
// of the real program with bench/app/open_cpu.sh.
class BenchHeldRecordsOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void open_data();
    void open();

private:
    QString writeProject(const QString &section, int model, int version, int areas, int bytes);
    QTemporaryDir m_dir;
};

void BenchHeldRecordsOpen::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// A project of that many areas, scrambled as the program saves it, with the section appended: lines
// the section cannot take (a key the format does not have), up to that many bytes of the whole
// file.
QString BenchHeldRecordsOpen::writeProject(const QString &section, int model, int version,
                                           int areas, int bytes)
{
    const QString kept = qEnvironmentVariable("VAROLAN_BENCH_PROJECT_DIR");
    const QDir folder(kept.isEmpty() ? m_dir.path() : kept);
    const QString name = folder.filePath(
        QStringLiteral("held_%1_%2.kzx").arg(section.mid(1, section.size() - 2)).arg(model));
    if (QFile::exists(name))
        return name;
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    settings.sensingSetting()->setActiveAreas(qMin(areas, 4));
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    file.open(name, true);
    file.writeSettings(&settings);
    file.writeAreas(&table, false);
    file.close();

    QFile saved(name);
    if (!saved.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = saved.readAll();
    saved.close();
    // The lines end as the saved file ends them; the trailer is its last line.
    const ProjectLineCodec codec(true);
    const QByteArray end = text.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray trailer = codec.encode(QStringLiteral("[CRC]")) + end;
    const int at = text.lastIndexOf(trailer);
    if (at < 0)
        return QString();
    text.truncate(at);
    text += codec.encode(section) + end;
    for (int line = 0; text.size() < bytes; ++line)
        text += codec.encode(QStringLiteral("K%1").arg(line)) + end;
    text += trailer;
    // The sum is over the lines as they read, each ended by a line feed.
    text += ProjectFileParsing::projectFileCrc(QByteArray(text).replace("\r\n", "\n"));
    if (!saved.open(QIODevice::WriteOnly) || saved.write(text) != text.size())
        return QString();
    return name;
}

void BenchHeldRecordsOpen::open_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bytes");
    QTest::newRow("VN 2.4.x, 2 MiB, kept area records")
        << QStringLiteral("[HeldAreaRecords]") << int(SensorTypeInformation::VN) << 7 << (2 << 20);
}

void BenchHeldRecordsOpen::open()
{
    QFETCH(QString, section);
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, bytes);
    const QString name = writeProject(section, model, version, 1, bytes);
    QVERIFY(!name.isEmpty());
    AreaTableModel table;
    fillAreaTable(table, model, version, 0);
    QStringList warning;
    QBENCHMARK
    {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode, nullptr, table.profile());
        QVERIFY(file.open(name, true));
        SafetyData::SafetySensorSettings *settings = file.readSettings();
        file.setAreaTableModel(&table);
        UnSupportAreaList areas = file.readAreas();
        file.close();
        AbstractCheckUnSupportSettings *checker = table.profile().unSupportChecker();
        QVERIFY(settings && checker);
        const int told = checker->tellCorrections(file.passedByLines());
        warning = checker->messages(told | checker->check(settings, areas));
    }
    // Every line passed by is named, the run of them in a line of its own.
    QVERIFY(!warning.isEmpty());
    QVERIFY2(warning.size() < 100, qPrintable(QString::number(warning.size())));
}

VAROLAN_TEST(BenchHeldRecordsOpen)
#include "bench_heldrecordsopen.moc"
