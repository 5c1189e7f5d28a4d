/*
 * Checks scan log files from both ends: logs written by MeasurementManager are read back and
 * compared, and logs put together line by line, damaged or made up on the fly are given to the
 * readers. Tests that read records through a layout class follow one order: open(), header(),
 * startCount(), waitForCount(), seek(), nextRecord(). Those on MeasurementManager need open() and
 * readNext(). Errors arrive as signals, so spies are attached before the file is opened. The last
 * tests go below the file classes, to the block reader and to the pass that counts records on its
 * own thread.
 */
#include "hostilefiles.h"
#include "logs/blocklinereader.h"
#include "logs/measurelines.h"
#include "logs/measurelogscan.h"
#include "logs/measurementmanager.h"
#include "logs/safetymeasurefile05.h"
#include "logs/safetymeasurefile_rtv.h"
#include "logs/safetymeasurefile_rtvq.h"
#include "logtesting.h"
#include "platform/inputfile.h"
#include "protocol/measurementresponse.h"
#include "testregistry.h"
#include "waituntil.h"

#include <atomic>
#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace LogTesting;
// Lets a Variant be a column of the data tables and be fetched from a row.
Q_DECLARE_METATYPE(LogTesting::Variant)

class TestMeasurementFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTripsEveryVariant_data();
    void roundTripsEveryVariant();
    void writesTheFixedHeader();
    void readsRecordLines_data();
    void readsRecordLines();
    void endsPlainRecordsAfterTheLastResetTag();
    void detectsOldApplications_data();
    void detectsOldApplications();
    void reportsBadHeaders();
    void derivesMonitorValuesPerVariant();
    void readsFixedCountsOfModelTagLines();
    void boundsOverlongLines();
    void overlongLineFailsItsRecordAlone_data();
    void overlongLineFailsItsRecordAlone();
    void refusesWhatIsNoLog();
    void readsLinesAcrossBlocks();
    void boundsTheRecordCount();
    void countsOnAWorkerWhileTheCallerGoesOn();
    void abortEndsThePassWithinALongLine();

private:
    // Kept for the whole run and not emptied between tests, so each test uses a file name of its
    // own and writes the file before reading it.
    QTemporaryDir m_dir;
};

namespace {

// Model tag values of the two variants that carry them, each list of the length read back.
void addModelTags(const Variant &variant, Status *s, int n)
{
    // Versions 4 and 5 of model 2 get these tags; its other versions get none. The encoder values
    // n, 2n and -n differ from one another in all records but the first, where n is 0, so swapped
    // fields show up.
    if (variant.model == 2 && (variant.version == 4 || variant.version == 5)) {
        s->setInputSignalStateAsSeenFromUser(alternating(12, n));
        s->setInputSignalStability(alternating(12, n + 1));
        s->setOutputSignalStateAsSeenFromUser(alternating(6, n));
        s->setContaminationLevelStatus({ n, 1, 2, 3, 4, 5, 6, 7 });
        s->setEncoder3DirectionHardwareInput(n);
        s->setEncoder2PulseCountHardwareInput(n * 2);
        s->setEncoder4VelocityHardwareInput(-n);
    } else if (variant.model == 3) {
        // The muting list has 15 entries, the number the reader takes for that tag; a shorter one
        // would come back padded and not compare equal.
        s->setInputSignalStateAsSeenFromUser(alternating(8, n));
        s->setOutputSignalStateAsSeenFromUser(alternating(2, n));
        s->setAreaEncoderPatternInput(n % 7);
        s->setResetInput(alternating(5, n));
        s->setMutingInput(alternating(15, n));
        s->setOtherInput(alternating(2, n + 1));
        s->setEncoderFSoEAngularVelocity(n * 3);
        s->setReferenceErrorStatus(n % 2);
        s->setContaminationErrorStatus(n % 3 == 0);
        s->setEncoderHWAngularVelocity(-n);
        s->setEncoderFSoEChannelAngularVelocity(n + 9);
        s->setContaminationLevelStatus({ 7, 6, 5, 4, 3, 2, 1, n });
        s->setEncoder1PulseCountHardwareInput(n);
    }
}

// Gives back what was read of the header even if reading failed; the error text tells the two
// apart. It is the last error as message, '#' and code, for example a text that starts with
// "[serialNumber]:" and ends with "#2", or an empty string if there was none. The spy is set up
// before open(), so errors of the opening count as well.
MeasurementFileHeader readHeaderOf(const QString &path, bool scrambled, QString *error)
{
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    QSignalSpy errors(&file, &ISafetyProjectFile::onErrorDetected);
    file.open(path, scrambled);
    const MeasurementFileHeader header = file.header();
    *error = errors.isEmpty()
        ? QString()
        : errors.last().at(0).value<FileErrorResponse>().message() + QLatin1Char('#')
            + QString::number(errors.last().at(0).value<FileErrorResponse>().code());
    return header;
}

} // namespace

// The first two numbers of a Variant are the model and the version. addModelTags() adds its tags
// for VNQ index 4, VNQ index 5 and RTVQ; the other rows go without them.
void TestMeasurementFiles::roundTripsEveryVariant_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::newRow("VN") << Variant { 0, 3, 2, 2, false };
    QTest::newRow("RTV") << Variant { 1, 1, 8, 7, false };
    QTest::newRow("VNQ 1.0") << Variant { 2, 0, 2, 2, true };
    QTest::newRow("VNQ index 4") << Variant { 2, 4, 2, 2, true };
    QTest::newRow("VNQ index 5") << Variant { 2, 5, 2, 2, true };
    QTest::newRow("RTVQ") << Variant { 3, 0, 5, 4, true };
}

void TestMeasurementFiles::roundTripsEveryVariant()
{
    QFETCH(Variant, variant);
    const QString path
        = m_dir.filePath(QStringLiteral("round%1_%2.dsx").arg(variant.model).arg(variant.version));
    QVector<SafetyLogData> scans;
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        // setFileVariant() takes the model first, setVersion() below takes the version first. The
        // reader is given the same variant before it opens the file.
        writer.setFileVariant(variant.model, variant.version);
        writer.setVersion(variant.version, variant.model);
        writer.setModelName(QStringLiteral("Model%1").arg(variant.model));
        // The accented letter is outside ASCII and has to survive writing, scrambling and reading.
        writer.setSerialNumber(QStringLiteral("SN-\u00e9-42"));
        writer.setVersionTypeName(QStringLiteral("1.%1.0").arg(variant.version));
        // The second argument asks for a scrambled log; the reader has to pass the same value to
        // open().
        QVERIFY(writer.save(path, true));
        for (int n = 0; n < 50; ++n) {
            SafetyLogData scan = fullScan(variant, n);
            addModelTags(variant, &scan.status, n);
            scans.append(scan);
            // writeScan() returns the number of records written so far, from 1; readNext() below
            // returns the index of the record read, from 0.
            QCOMPARE(writer.writeScan(scan), n + 1);
        }
        writer.close(MeasurementManager::WriteFile);
    }

    MeasurementManager reader(nullptr, FirmwareProfile());
    reader.setFileVariant(variant.model, variant.version);
    // Attached before open(), which sends the header values out as signals.
    QSignalSpy serials(&reader, &MeasurementManager::serialNumberChanged);
    QSignalSpy settings(&reader, &MeasurementManager::sensorSettingsChanged);
    QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
    QVERIFY(reader.open(path, true));
    QCOMPARE(reader.totalRecords(), 50);
    QCOMPARE(serials.value(0).value(0).toString(), QStringLiteral("SN-\u00e9-42"));
    QCOMPARE(settings.size(), 1);
    QCOMPARE(reader.converter().totalSteps(), 1440);
    for (int n = 0; n < 50; ++n) {
        MeasurementResponse response;
        Status status;
        QCOMPARE(reader.readNext(&response, &status), n);
        const SafetyLogData &scan = scans.at(n);
        QCOMPARE(response.distances(), scan.response.distances());
        QCOMPARE(response.intensities(), scan.response.intensities());
        // The time stamp is written from the status and read back into the response.
        QCOMPARE(response.timestamp(), scan.status.timestamp());
        QCOMPARE(response.logTime(), scan.response.logTime());
        // Goes by the keys that were written, so a value the reader adds on its own is not
        // noticed.
        for (const QString &key : scan.status.keys())
            QVERIFY2(status.valueText(key) == scan.status.valueText(key), qPrintable(key));
    }
    QVERIFY(errors.isEmpty());
}

void TestMeasurementFiles::writesTheFixedHeader()
{
    const QString path = m_dir.filePath(QStringLiteral("header.dsx"));
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        writer.setVersion(3, 0);
        writer.setModelName(QStringLiteral("VN"));
        QVERIFY(writer.save(path, false));
    }
    // The writer has gone out of scope by now, without a close(), and its file must be complete.
    // What stands before the first header tag is left aside.
    const QByteArray text = readAll(path);
    const int start = text.indexOf("[appVersion]");
    QVERIFY(start >= 0);
    const QList<QByteArray> lines = text.mid(start).split('\n');
    // 34 lines, each ended with CR LF, and nothing after them.
    QCOMPARE(lines.size(), 35);
    QVERIFY(lines.last().isEmpty());
    // Tags stand on the even lines and values on the odd ones: 1, 3 and so on up to 33 gives 17
    // values. An empty value still takes its line, and chopped(1) removes the CR that split()
    // left.
    QStringList values;
    for (int i = 1; i < 34; i += 2)
        values.append(QString::fromLatin1(lines.at(i).chopped(1)));
    QCOMPARE(values,
             QStringList({ "Ver_4.2.0:Rev_3787", "0", "VN", "", "0", "1080", "540", "20", "6000",
                           "1440", "30", "GD_Capture_mode", "0", "1", "3", "", "1" }));
}

void TestMeasurementFiles::readsRecordLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVector<int>>("distances");
    QTest::addColumn<QVector<int>>("seconds");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QList<bool>>("ossd");
    // 10|5 gives distance 10 and second value 5; 20| has a bar with nothing after it and is
    // dropped as a whole; 30 has no bar and is a distance alone. The two lists may therefore
    // differ in length.
    QTest::newRow("items without a second value are dropped")
        << QStringList { "[timestamp]", "1", "[logtime]", "t", "[scan]", "10|5;20|;30" }
        << QVector<int> { 10, 30 } << QVector<int> { 5 } << qint64(1)
        << QList<bool> { false, false };
    // 0 OR 1 gives true for the first OSSD; the second has no line and stays false.
    QTest::newRow("two lines of one OSSD are ORed")
        << QStringList { "[timestamp]",     "2", "[logtime]",       "t", "[scan]", "7",
                         "[ossd1_1Status]", "0", "[ossd1_2Status]", "1" }
        << QVector<int> { 7 } << QVector<int>() << qint64(2) << QList<bool> { true, false };
    // The number is above 2^32, or 4294967296, so a 32-bit value on the way would lose its upper
    // part.
    QTest::newRow("timestamps beyond 32 bits")
        << QStringList { "[timestamp]", "2147483648000", "[logtime]", "t", "[scan]", "1" }
        << QVector<int> { 1 } << QVector<int>() << qint64(2147483648000LL)
        << QList<bool> { false, false };
    // Tags are compared with their case. The record is still read, with its time stamp left at 0.
    QTest::newRow("a capital T is no timestamp")
        << QStringList { "[Timestamp]", "9", "[logtime]", "t", "[scan]", "1" } << QVector<int> { 1 }
        << QVector<int>() << qint64(0) << QList<bool> { false, false };
}

// The steps after open() depend on their order: header() is called for its effect, not for its
// result, and seek() comes after waitForCount() because the record index is built by the count.
void TestMeasurementFiles::readsRecordLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<int>, distances);
    QFETCH(QVector<int>, seconds);
    QFETCH(qint64, timestamp);
    QFETCH(QList<bool>, ossd);
    const QString path = m_dir.filePath(QStringLiteral("record.dsx"));
    QVERIFY(writeAll(path, plainLog(standardHeader(), lines + QStringList { "[endScanTag]" })));
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    QVERIFY(file.open(path, false));
    file.header();
    file.startCount();
    file.waitForCount();
    file.seek(0);
    const MeasurementRecord record = file.nextRecord();
    // value(0) gives an empty list if nothing was read, so a missing scan fails the comparison and
    // not the access.
    QCOMPARE(record.distances.value(0), distances);
    QCOMPARE(record.secondValues.value(0), seconds);
    QCOMPARE(record.timestamp, timestamp);
    QCOMPARE(record.status.ossdStatus(), ossd);
}

void TestMeasurementFiles::endsPlainRecordsAfterTheLastResetTag()
{
    // Logs of the earliest applications have no end tag: the last reset tag of the layout
    // ends each record, after its value.
    const QStringList record
        = { "[timestamp]",     "5", "[logtime]",       "t", "[scan]",          "1;2",
            "[resetRequest1]", "1", "[resetRequest2]", "1", "[resetRequest3]", "0",
            "[resetRequest4]", "0", "[resetRequest5]", "1" };
    const QString path = m_dir.filePath(QStringLiteral("noend.dsx"));
    // The record is put in twice. For the layout with two reset tags, tags 3 to 5 of the first
    // record then lie in front of the second one and must not spoil it.
    QVERIFY(writeAll(path, plainLog(standardHeader(), record + record)));
    SafetyMeasureFile05 vn(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    SafetyMeasureFile_RTV rtv(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    // From the values 1, 1, 0, 0, 1 the first layout takes the first two; the second takes all
    // five and has false in the other three of its eight places.
    const QList<bool> expected[]
        = { { true, true }, { true, true, false, false, true, false, false, false } };
    SafetyMeasureFile05 *files[] = { &vn, &rtv };
    for (int i = 0; i < 2; ++i) {
        SafetyMeasureFile05 *file = files[i];
        QVERIFY(file->open(path, false));
        file->header();
        file->startCount();
        file->waitForCount();
        for (int n = 0; n < 2; ++n) {
            file->seek(n);
            const MeasurementRecord record = file->nextRecord();
            QCOMPARE(record.status.resetRequest(), expected[i]);
            QCOMPARE(record.distances.value(0), (QVector<int> { 1, 2 }));
        }
        file->close();
    }
    // Both files read the same log, so the end tag depends on the layout too. It can still be
    // asked for after close().
    QCOMPARE(vn.recordEndTag(), QStringLiteral("[resetRequest2]"));
    QCOMPARE(rtv.recordEndTag(), QStringLiteral("[resetRequest5]"));
}

void TestMeasurementFiles::detectsOldApplications_data()
{
    QTest::addColumn<QString>("appVersion");
    QTest::addColumn<bool>("old");
    QTest::newRow("3.9.1") << "Ver_3.9.1:Rev_100" << true;
    QTest::newRow("4.2.0") << "Ver_4.2.0:Rev_3787" << false;
    // Without the underscore the 3.9.1 is not recognised, and the log counts as one of a current
    // application.
    QTest::newRow("no underscore") << "Ver3.9.1" << false;
}

void TestMeasurementFiles::detectsOldApplications()
{
    QFETCH(QString, appVersion);
    QFETCH(bool, old);
    // The version is judged twice: here as bare text, and below through a log whose header carries
    // it.
    QCOMPARE(SafetyMeasureFile05::isOldApplicationVersion(appVersion), old);
    const QString path = m_dir.filePath(QStringLiteral("old.dsx"));
    QVERIFY(writeAll(path,
                     plainLog(standardHeader(0, appVersion),
                              { "[timestamp]", "1", "[logtime]", "t", "[scan]", "1",
                                "[lastErrorNumber]", "5", "[endScanTag]" })));
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    QVERIFY(file.open(path, false));
    file.header();
    QCOMPARE(file.writtenByOldApplication(), old);
    file.startCount();
    file.waitForCount();
    file.seek(0);
    // The same stored 5 is read as 5 from an old application's log and as 69 otherwise, so reading
    // a record depends on the header read before it.
    QCOMPARE(file.nextRecord().status.monitorErrorNumber(), old ? 5 : 69);
}

void TestMeasurementFiles::reportsBadHeaders()
{
    QStringList header = standardHeader();
    // The value goes first, while its tag is still there to find it by.
    header.removeAt(header.indexOf("[serialNumber]") + 1);
    header.removeAll("[serialNumber]");
    const QString path = m_dir.filePath(QStringLiteral("noserial.dsx"));
    QVERIFY(writeAll(path, plainLog(header, {})));
    QString error;
    readHeaderOf(path, false, &error);
    QVERIFY2(error.startsWith("[serialNumber]:") && error.endsWith("#2"), qPrintable(error));

    // A plain log opened as scrambled has no tag to find.
    QVERIFY(writeAll(path, plainLog(standardHeader(), {})));
    readHeaderOf(path, true, &error);
    QVERIFY2(error.endsWith("#2"), qPrintable(error));
    // The same file opened as plain reads without an error, so it was the flag alone that made it
    // fail above.
    const MeasurementFileHeader plain = readHeaderOf(path, false, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(plain.versionName, QStringLiteral("Version_Unknown"));
    QCOMPARE(plain.serialNumber, QStringLiteral("S1"));
}

void TestMeasurementFiles::derivesMonitorValuesPerVariant()
{
    const QString path = m_dir.filePath(QStringLiteral("monitor.dsx"));
    QVERIFY(
        writeAll(path,
                 plainLog(standardHeader(3),
                          { "[timestamp]", "1", "[logtime]", "t", "[scan]", "1", "[areaNumber]",
                            "3", "[patternNumber]", "0", "[ossd1Status]", "1", "[endScanTag]" })));
    SafetyMeasureFile05 base(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    SafetyMeasureFile_RTVQ rtvq(ISafetyProjectFile::ReadMode, nullptr, FirmwareProfile());
    // Both classes read one file and differ in what they make of it. Area 3 becomes 4 in the base
    // class and stays 3 for RTVQ; pattern 0 stays 0 in the one and becomes -1 in the other; with
    // the first OSSD on, the lamp is 1 in the one and 0 in the other.
    const struct
    {
        SafetyMeasureFile05 *file;
        int area;
        int pattern;
        int lamp;
    } cases[] = { { &base, 4, 0, 1 }, { &rtvq, 3, -1, 0 } };
    for (const auto &c : cases) {
        QVERIFY(c.file->open(path, false));
        c.file->header();
        c.file->startCount();
        c.file->waitForCount();
        c.file->seek(0);
        const Status status = c.file->nextRecord().status;
        QCOMPARE(status.monitorAreaNumber(), c.area);
        QCOMPARE(status.monitorEncoderPatternNumber(), c.pattern);
        // value(0) is 0 for an empty list as well, so the RTVQ case does not tell a lamp that is
        // off from no lamp at all.
        QCOMPARE(status.monitorProtectionLamp().value(0), c.lamp);
    }
}

void TestMeasurementFiles::readsFixedCountsOfModelTagLines()
{
    // A list of 10 muting states is written as the 15 the reader takes: the tag after it stays
    // a tag of its own.
    const QString path = m_dir.filePath(QStringLiteral("muting.dsx"));
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        writer.setFileVariant(3, 0);
        QVERIFY(writer.save(path, true));
        SafetyLogData scan = fullScan(Variant { 3, 0, 5, 4, true }, 1);
        // Without padding the reader would take these ten values and then five lines more, among
        // them the next tag and its values. Both other inputs are set to true, so that their loss
        // would show.
        scan.status.setMutingInput(alternating(10, 0));
        scan.status.setOtherInput({ true, true });
        QCOMPARE(writer.writeScan(scan), 1);
    }
    MeasurementManager reader(nullptr, FirmwareProfile());
    reader.setFileVariant(3, 0);
    QVERIFY(reader.open(path, true));
    MeasurementResponse response;
    Status status;
    QCOMPARE(reader.readNext(&response, &status), 0);
    // The ten values as written, then the five the writer added as false.
    QList<bool> muting = alternating(10, 0);
    muting << false << false << false << false << false;
    QCOMPARE(status.mutingInput(), muting);
    QCOMPARE(status.otherInput(), (QList<bool> { true, true }));
}

void TestMeasurementFiles::boundsOverlongLines()
{
    // A line over the bound fails the record it is in; reading goes on at the next record, and
    // the header tags around such a line are found.
    const QString path = m_dir.filePath(QStringLiteral("long.dsx"));
    // Three bounds long, so that what is left still exceeds the bound after a first piece of that
    // length has been dropped.
    const QString overlong(3 * SafetyMeasureFile05::MaxLineLength + 10, QLatin1Char('7'));
    QStringList header = standardHeader();
    header.insert(header.indexOf("[serialNumber]"), overlong);
    // More tags follow the overlong value within the same record; reading has to pass over them up
    // to the end tag.
    QStringList records = { "[timestamp]",     "1", "[logtime]",   "t", "[scan]", overlong,
                            "[operationMode]", "2", "[endScanTag]" };
    // Records 2 and 3 hold the distances 5 and 6, so each can be told by its content.
    for (const int n : { 2, 3 })
        records += { "[timestamp]", QString::number(n),     "[logtime]",   "t",
                     "[scan]",      QString::number(n + 3), "[endScanTag]" };
    QVERIFY(writeAll(path, plainLog(header, records)));
    QString error;
    QCOMPARE(readHeaderOf(path, false, &error).serialNumber, QStringLiteral("S1"));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
    QVERIFY(reader.open(path, false));
    // The damaged record still counts, which keeps the indices of the records after it.
    QCOMPARE(reader.totalRecords(), 3);
    MeasurementResponse response;
    Status status;
    // The index comes back even for the record that fails; the failure is told by the error
    // signal.
    QCOMPARE(reader.readNext(&response, &status), 0);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, HangGuardMs);
    QCOMPARE(errors.at(0).at(0).value<FileErrorResponse>().message(),
             QStringLiteral("MeasurementData"));
    for (const int n : { 2, 3 }) {
        QCOMPARE(reader.readNext(&response, &status), n - 1);
        QCOMPARE(response.timestamp(), qint64(n));
        QCOMPARE(response.distances(), QVector<int> { n + 3 });
    }
    QCOMPARE(errors.size(), 1);
    // Going back to index 1 has to find the second record again, with distance 2 + 3 = 5, although
    // a damaged record lies in front of it.
    QCOMPARE(reader.setPosition(1), 1);
    QCOMPARE(reader.readNext(&response, &status), 1);
    QCOMPARE(response.distances(), QVector<int> { 5 });
}

void TestMeasurementFiles::overlongLineFailsItsRecordAlone_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("tag");
    // 1: the tag's first value line is over the bound; 0: the tag's own line is.
    QTest::addColumn<int>("offset");
    const struct
    {
        const char *name;
        Variant variant;
        // Has to agree with the condition in addModelTags(). For a variant without those tags the
        // row's tag would not be found in the file, and the test would fail before it reads a
        // record.
        bool modelTags;
    } variants[] = {
        { "VN", Variant { 0, 3, 2, 2, false }, false },
        { "RTV", Variant { 1, 1, 8, 7, false }, false },
        { "VNQ index 3", Variant { 2, 3, 2, 2, true }, false },
        { "VNQ index 4", Variant { 2, 4, 2, 2, true }, true },
        { "VNQ index 5", Variant { 2, 5, 2, 2, true }, true },
        { "RTVQ", Variant { 3, 0, 5, 4, true }, true },
    };
    for (const auto &v : variants) {
        // Names a row after variant and kind, as in "VN, scan".
        const auto row = [&](const char *kind, const QString &tag, int offset) {
            QTest::addRow("%s, %s", v.name, kind) << v.variant << tag << offset;
        };
        row("scan", QStringLiteral("[scan]"), 1);
        row("time stamp", QStringLiteral("[timestamp]"), 1);
        row("status", QStringLiteral("[lockoutStatus]"), 1);
        row("outputs", QStringLiteral("[ossd2Status]"), 1);
        if (v.variant.detectionSteps)
            row("detection steps", QStringLiteral("[detectionStep]"), 1);
        if (v.modelTags)
            row("model tags", QStringLiteral("[InputSignalStateAsSeenFromUser]"), 1);
        // Logs of this program end every record with the end tag.
        row("end tag", QStringLiteral("[endScanTag]"), 0);
    }
}

void TestMeasurementFiles::overlongLineFailsItsRecordAlone()
{
    // Three records; in the second, one line of the kind is over the bound. That record fails,
    // with one error, and the third reads as written.
    QFETCH(Variant, variant);
    QFETCH(QString, tag);
    QFETCH(int, offset);
    const QString path = m_dir.filePath(QStringLiteral("damaged.dsx"));
    QVector<SafetyLogData> scans;
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        writer.setFileVariant(variant.model, variant.version);
        // Written unscrambled, so that single lines can be found and changed.
        QVERIFY(writer.save(path, false));
        for (int n = 0; n < 3; ++n) {
            SafetyLogData scan = fullScan(variant, n);
            addModelTags(variant, &scan.status, n);
            scans.append(scan);
            QCOMPARE(writer.writeScan(scan), n + 1);
        }
        writer.close(MeasurementManager::WriteFile);
    }
    QList<QByteArray> lines = readAll(path).split('\n');
    // Counts the [timestamp] tags seen so far, from -1, so it is 1 within the second record. The
    // loop counts a tag before it looks for the line to damage; the time stamp row therefore finds
    // the second [timestamp] itself.
    int record = -1;
    int damaged = -1;
    for (int i = 0; i < lines.size() && damaged < 0; ++i) {
        if (lines.at(i).startsWith("[timestamp]"))
            ++record;
        // Offset 1 leads to the value line after the tag, offset 0 to the tag's own line.
        if (record == 1 && lines.at(i).startsWith(tag.toLatin1()))
            damaged = i + offset;
    }
    // Still -1 if the second record has no such tag, as when a layout does not write it.
    QVERIFY(damaged > 0);
    // The line keeps its start: only its length makes it damaged.
    lines[damaged] = lines.at(damaged).chopped(1)
        + QByteArray(int(SafetyMeasureFile05::MaxLineLength) + 10, '7') + '\r';
    QVERIFY(writeAll(path, lines.join('\n')));

    MeasurementManager reader(nullptr, FirmwareProfile());
    reader.setFileVariant(variant.model, variant.version);
    QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
    QVERIFY(reader.open(path, false));
    QCOMPARE(reader.totalRecords(), 3);
    MeasurementResponse response;
    Status status;
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(reader.readNext(&response, &status), n);
        // No error for the first record, one for the second and none added by the third, while
        // readNext() returns the index each time.
        QCOMPARE(errors.size(), n == 0 ? 0 : 1);
        if (n == 1)
            continue;
        // The same response and status objects serve all three reads, so values left over from an
        // earlier record would show here.
        const SafetyLogData &scan = scans.at(n);
        QCOMPARE(response.timestamp(), scan.status.timestamp());
        QCOMPARE(response.distances(), scan.response.distances());
        for (const QString &key : scan.status.keys())
            QVERIFY2(status.valueText(key) == scan.status.valueText(key), qPrintable(key));
    }
    QCOMPARE(errors.at(0).at(0).value<FileErrorResponse>().message(),
             QStringLiteral("MeasurementData"));
}

void TestMeasurementFiles::refusesWhatIsNoLog()
{
    // A pipe or an endless device is refused at once, without waiting for a writer, and a log
    // larger than its bound of records takes before anything of it is read.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.dsx"));
    const QString zero = dir.filePath(QStringLiteral("zero.dslx"));
    const QString large = dir.filePath(QStringLiteral("large.dslx"));
    // The LL keeps the product out of int, which 4294967296 exceeds.
    constexpr qint64 FourGiB = 4LL * 1024 * 1024 * 1024;
    QVERIFY(HostileFiles::makePipe(pipe));
    QVERIFY(HostileFiles::makeLinkToZero(zero));
    QVERIFY(HostileFiles::makeSparse(large, FourGiB));
    // Stands in the order of the paths below, as the loop pairs the two by index. The number of
    // scans is formatted with the default locale, so the grouping of its digits can differ between
    // machines.
    const QString problems[] = {
        InputFile::notRegularText(pipe),
        InputFile::notRegularText(zero),
        QStringLiteral("%1 was not opened: it takes 4.0 GiB, and scan logs of at most %2 scans "
                       "take at most 3.7 GiB.")
            .arg(QDir::toNativeSeparators(large), QLocale().toString(120000)),
    };
    const QString paths[] = { pipe, zero, large };
    for (int i = 0; i < 3; ++i) {
        MeasurementManager reader(nullptr, FirmwareProfile());
        QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
        // A refusal is complete when startOpen() returns: nothing is pending, nothing is open and
        // the error has been sent.
        QVERIFY(!reader.startOpen(paths[i], false));
        QVERIFY(!reader.isOpening());
        QVERIFY(!reader.isOpen(MeasurementManager::ReadFile));
        QVERIFY(!errors.isEmpty());
        QCOMPARE(reader.problem(), problems[i]);
    }
}

namespace {
// Short plain records on a buffer, as the pass over a log reads them.
struct ShortRecords
{
    // Each record takes three lines ended with CR LF: the tag, the record's number from 0 and the
    // end tag.
    explicit ShortRecords(int count)
    {
        for (int n = 0; n < count; ++n)
            text += "[timestamp]\r\n" + QByteArray::number(n) + "\r\n[endScanTag]\r\n";
        // The buffer works on text itself and not on a copy, so text is finished before this and
        // must not change while the device is open.
        device.setBuffer(&text);
        device.open(QIODevice::ReadOnly);
        lines.setDevice(&device, false);
    }
    // The order of the members matters: lines reads device and device reads text, so destruction
    // in reverse order drops each user before what it uses.
    QByteArray text;
    QBuffer device;
    MeasureLines lines { QByteArray(), QStringLiteral("[timestamp]") };
};

// A damaged log of gigabytes made up as it is read: one record, then a line that runs to the
// end of the file. It counts what it served, from the reading thread.
class EndlessLineDevice : public QIODevice
{
public:
    // One GiB leaves an abort plenty of room before the end. No memory is taken for it, since
    // readData() makes up just what is asked for.
    static constexpr qint64 Size = 1024LL * 1024 * 1024;
    qint64 size() const override { return Size; }
    bool isSequential() const override { return false; }
    // Atomic because the test reads it while the pass adds to it on another thread.
    std::atomic<qint64> served { 0 };

protected:
    // What a byte holds depends on its position alone: bytes 0 to 15 are the record, and from 16
    // on there is nothing but x, with no line end. A request near the end is cut to what is left,
    // and at the end it gives 0 bytes.
    qint64 readData(char *data, qint64 maxSize) override
    {
        static const QByteArray record("[timestamp]\r\n0\r\n");
        const qint64 at = pos();
        const qint64 count = qMin(maxSize, Size - at);
        for (qint64 i = 0; i < count; ++i)
            data[i] = at + i < record.size() ? record.at(int(at + i)) : 'x';
        served += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

void TestMeasurementFiles::readsLinesAcrossBlocks()
{
    // The CR of the first line is the last byte of the first block read, its LF the first of
    // the next; the third line spans a whole block.
    constexpr int Block = 1024 * 1024;
    // The CR stands at Block - 1 and its LF at Block, so the second line starts at Block + 1. With
    // its LF it takes three bytes, which puts the third at Block + 4; that one takes Block + 11
    // with its LF and puts the last at 2 * Block + 15. The last line has no line end and still
    // counts.
    QByteArray text = QByteArray(Block - 1, 'a') + "\r\nxy\n" + QByteArray(Block + 10, 'b') + "\nz";
    QBuffer device(&text);
    QVERIFY(device.open(QIODevice::ReadOnly));
    BlockLineReader reader(&device);
    QByteArray line;
    // The keep field is how many bytes of a line the caller wants. The length is that of the whole
    // line without its line end, and is returned even if less is kept: Block + 10 for the third
    // line, of which four bytes stay.
    const struct
    {
        qint64 keep;
        qint64 length;
        QByteArray kept;
        qint64 start;
    } expected[] = {
        { Block - 1, Block - 1, QByteArray(Block - 1, 'a'), 0 },
        { 4, 2, "xy", Block + 1 },
        { 4, Block + 10, "bbbb", Block + 4 },
        { 4, 1, "z", 2 * Block + 15 },
    };
    for (const auto &want : expected) {
        QCOMPARE(reader.next(&line, want.keep), want.length);
        QCOMPARE(line, want.kept);
        QCOMPARE(reader.lineStart(), want.start);
    }
    // The end of the data gives -1, which no line can have as its length.
    QCOMPARE(reader.next(&line, 4), -1LL);
}

void TestMeasurementFiles::boundsTheRecordCount()
{
    // A file of more records than any log holds: its record index is dropped.
    ShortRecords records(4);
    MeasureLogScan scan(&records.lines);
    QSignalSpy counts(&scan, &MeasureLogScan::countReady);
    // The bound is inclusive: four records pass at 4 and fail at 3. One scan object makes both
    // runs, so the second also shows that a pass can be started again.
    for (const int bound : { 4, 3 }) {
        scan.setMaxRecords(bound);
        scan.start();
        scan.wait();
        // takeFirst() empties the spy for the next round. With too many records the signal carries
        // -1 while count() is 0, and outcome() gives the reason.
        QCOMPARE(counts.takeFirst().at(0).toLongLong(), bound == 4 ? 4LL : -1LL);
        QCOMPARE(scan.count(), bound == 4 ? 4 : 0);
        QCOMPARE(scan.outcome(),
                 bound == 4 ? MeasureLogScan::Scanned : MeasureLogScan::TooManyRecords);
    }
}

void TestMeasurementFiles::countsOnAWorkerWhileTheCallerGoesOn()
{
    ShortRecords records(1000);
    MeasureLogScan scan(&records.lines);
    // The count stops at its first report until this thread lets it go on.
    QSemaphore held;
    // Both flags are set on the worker and read on the test's thread, hence atomic.
    std::atomic<bool> waiting { false };
    std::atomic<bool> onThisThread { false };
    connect(
        &scan, &MeasureLogScan::progressChanged, this,
        [&](int progress) {
            // exchange() returns the former value, so just the first report below 100 is held. The
            // direct connection runs this on the thread that emits; if that were the test's own
            // thread, acquire() would block it for good.
            if (progress >= 100 || waiting.exchange(true))
                return;
            onThisThread = QThread::currentThread() == thread();
            held.acquire();
        },
        Qt::DirectConnection);
    QSignalSpy counts(&scan, &MeasureLogScan::countReady);
    int turns = 0;
    // A timer with interval 0 fires as often as the event loop turns, so the number of turns grows
    // only while this thread stays free.
    QTimer ticking;
    connect(&ticking, &QTimer::timeout, this, [&turns] { ++turns; });
    ticking.start(0);
    scan.start();
    // This thread's event loop turns while the count stands in the middle of the file.
    QVERIFY(waitUntil([&] { return waiting && turns >= 3; }, 60000));
    QVERIFY(!onThisThread);
    QVERIFY(counts.isEmpty());
    // The abort comes before the release, so that the pass finds it when it goes on; released
    // first, it could finish the count. Waiting before the release would not end, as the worker
    // would still be held.
    scan.abort();
    held.release();
    scan.wait();
    // An aborted pass still reports once, with -1 for the count.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toLongLong(), -1LL);
    QCOMPARE(scan.outcome(), MeasureLogScan::Aborted);
}

// An abort reaches a pass that is in the middle of a line of gigabytes: it reads no further
// block, rather than the whole line first (which kept a termination waiting on the pass).
void TestMeasurementFiles::abortEndsThePassWithinALongLine()
{
    // Declared before the lines and the scan that read from it, so it is destroyed after them.
    EndlessLineDevice device;
    QVERIFY(device.open(QIODevice::ReadOnly));
    MeasureLines lines(QByteArray(), QStringLiteral("[timestamp]"));
    lines.setDevice(&device, false);
    MeasureLogScan scan(&lines);
    constexpr qint64 Block = 1024 * 1024;
    scan.start();
    // The record takes 16 bytes, so after four blocks the pass is deep inside the endless line.
    QVERIFY(waitUntil([&] { return device.served > 4 * Block; }, 60000));
    scan.abort();
    // Taken after the abort, so that bytes served before it do not count against the pass.
    const qint64 atAbort = device.served;
    scan.wait();
    // The block being read, and the one the reader had asked for.
    QVERIFY2(
        device.served - atAbort <= 2 * Block,
        qPrintable(QStringLiteral("%1 bytes read after the abort").arg(device.served - atAbort)));
    QCOMPARE(scan.outcome(), MeasureLogScan::Aborted);
}

VAROLAN_TEST(TestMeasurementFiles)
#include "tst_measurementfiles.moc"
