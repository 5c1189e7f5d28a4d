/*
 * Checks when a project file is let in and what saving leaves on the disk. For reading, the
 * suffix, the size, the line lengths and the CRC trailer decide, with a version rule for some
 * suffixes that lack the trailer; only an accepted file gives settings. For writing, open,
 * writeSettings and close belong together, since the target changes only at close. Many tests
 * attach an ErrorCodes collector to the file object before opening, so that each outcome is
 * checked together with the code it reports.
 */
#include "projectfiletesting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using SafetyData::SafetySensorSettings;

// Opening with the acceptance test, the CRC trailer, saving and closing.
class TestProjectFileContainer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void verifiesWithCrLfAndLfLineEnds_data();
    void verifiesWithCrLfAndLfLineEnds();
    void refusesADamagedTrailer_data();
    void refusesADamagedTrailer();
    void versionRuleWithoutTrailer_data();
    void versionRuleWithoutTrailer();
    void refusesOtherSuffixes_data();
    void refusesOtherSuffixes();
    void opensAGoodFileAfterARefusal();
    void reportsMissingAndBusyFiles();
    void savesWithCrLfAndTrailer();
    void savingOverALongerFileVerifies();
    void anUnfinishedSaveLeavesTheOldFile();
    void scanLogsCarryNoTrailer();
    void operationsOutsideTheirMode();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Replaced before each test function and data row; deleting the old directory removes the
    // files in it, so one row's damaged.kzx is gone before the next.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestProjectFileContainer::init()
{
    m_dir.reset(new QTemporaryDir);
    // A failed check in init makes Qt Test skip the test function, so no test runs with paths into
    // a directory that does not exist.
    QVERIFY(m_dir->isValid());
}

void TestProjectFileContainer::verifiesWithCrLfAndLfLineEnds_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("CR LF") << "small_crlf.kzx" << false;
    QTest::newRow("LF") << "small_lf.kzx" << false;
    QTest::newRow("scrambled") << "small_scrambled.kzx" << true;
}

// One object is used for both openings. The second comes after close and differs only in the
// scrambled flag, so the flag alone turns an accepted file into a refused one.
void TestProjectFileContainer::verifiesWithCrLfAndLfLineEnds()
{
    QFETCH(QString, fixtureName);
    QFETCH(bool, scrambled);
    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&file);
    QVERIFY(file.open(fixture(fixtureName), scrambled));
    QVERIFY(file.isVerified());
    SafetySensorSettings *settings = file.readSettings();
    QVERIFY(settings);
    QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Fixture"));
    QCOMPARE(settings->generalSetting()->password(), QStringLiteral("12345678"));
    QCOMPARE(settings->edmSetting(0)->onDelay(), 7);
    QVERIFY(file.close());
    QCOMPARE(errors.codes(), QList<int>());

    // The scrambled "[CRC]" line is no trailer to a plain reading, and the other way round.
    QVERIFY(!file.open(fixture(fixtureName), !scrambled));
    // The collector hands out the codes gathered since it was last asked: the empty list above and
    // this single code are separate answers, and later tests rely on the same.
    QCOMPARE(errors.codes(), QList<int> { FileErrorResponse::CrcError });
    QVERIFY(!file.isOpen());
}

void TestProjectFileContainer::refusesADamagedTrailer_data()
{
    const QByteArray good = readAll(fixture(QStringLiteral("small_crlf.kzx")));
    // Pins the digits of the fixture, so that the row with "9a93" differs from a valid file in
    // nothing but their case.
    QVERIFY(good.endsWith("9A93"));
    QTest::addColumn<QByteArray>("bytes");
    QByteArray changed = good;
    // Swaps one letter for its lower-case form: the length and the trailer stay the same, and only
    // the CRC can tell.
    changed[good.indexOf("Fixture")] = 'f';
    QTest::newRow("changed byte") << changed;
    QTest::newRow("lower-case digits") << good.left(good.size() - 4) + "9a93";
    // The digits must be the last four bytes, so even a line end after them makes the trailer
    // invalid.
    QTest::newRow("line end after the digits") << good + "\r\n";
    QTest::newRow("no trailer") << good.left(good.indexOf("[CRC]"));
    // A file without content is refused for its missing trailer, not as a read error.
    QTest::newRow("empty file") << QByteArray();
}

void TestProjectFileContainer::refusesADamagedTrailer()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeAll(path("damaged.kzx"), bytes));
    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&file);
    QSignalSpy notValid(&file, &ISafetyProjectFile::onNotValidMode);
    QVERIFY(!file.open(path("damaged.kzx"), false));
    QCOMPARE(errors.codes(), QList<int> { FileErrorResponse::CrcError });
    QVERIFY(!file.isOpen());
    QVERIFY(!file.isVerified());
    // Without an accepted file there are no settings: the call returns null and raises the signal
    // for a wrong mode. The refused opening does not raise it, so the count is one for both calls
    // together.
    QVERIFY(!file.readSettings());
    QCOMPARE(notValid.count(), 1);
}

// A file without a trailer can pass only with one of the three suffixes in the loop, and then only
// if its version is missing or old enough: 1.2.9 passes, 1.3.0 does not. The last two rows show
// that the same old version does not help kzx or tpl.
void TestProjectFileContainer::versionRuleWithoutTrailer_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");
    for (const char *suffix : { "ksx", "kzcsx", "kzcx" }) {
        const QString s = QLatin1String(suffix);
        QTest::addRow("%s 1.2.9", suffix) << s << "Ver_1.2.9:Rev_1" << true;
        QTest::addRow("%s no version", suffix) << s << "" << true;
        QTest::addRow("%s 1.3.0", suffix) << s << "Ver_1.3.0:Rev_1" << false;
        QTest::addRow("%s 4.2.0", suffix) << s << "Ver_4.2.0:Rev_3787" << false;
    }
    QTest::newRow("kzx 1.2.9") << "kzx"
                               << "Ver_1.2.9:Rev_1" << false;
    QTest::newRow("tpl 1.2.9") << "tpl"
                               << "Ver_1.2.9:Rev_1" << false;
}

void TestProjectFileContainer::versionRuleWithoutTrailer()
{
    QFETCH(QString, suffix);
    QFETCH(QString, version);
    QFETCH(bool, accepted);
    QStringList lines = { QStringLiteral("[General]"), QStringLiteral("User Name=Old") };
    // The version joins the lines of the [General] section. With an empty one the line is left out
    // altogether, which is a different case from a line without a value.
    if (!version.isEmpty())
        lines << QStringLiteral("Application Version=") + version;
    const QString name = path(QStringLiteral("old.") + suffix);
    // The text is scrambled and has no trailer, so the version can be judged only after its line
    // has been unscrambled.
    QVERIFY(writeAll(name, withCrLf(projectText(lines, true, false))));

    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&file);
    QCOMPARE(file.open(name, true), accepted);
    // The missing trailer is reported even where the version lets the file in.
    QCOMPARE(errors.codes(), QList<int> { FileErrorResponse::CrcError });
    QCOMPARE(file.isOpen(), accepted);
    if (accepted)
        QCOMPARE(file.readSettings()->generalSetting()->userName(), QStringLiteral("Old"));
}

void TestProjectFileContainer::refusesOtherSuffixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("xml") << "project.xml";
    QTest::newRow("none") << "project";
}

void TestProjectFileContainer::refusesOtherSuffixes()
{
    QFETCH(QString, name);
    // The content is a valid file with its trailer, so only the name can cause the refusal.
    // QFile::copy does not overwrite, which works here because each row starts with an empty
    // directory.
    QVERIFY(QFile::copy(fixture(QStringLiteral("small_crlf.kzx")), path(name)));
    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&file);
    QVERIFY(!file.open(path(name), false));
    // A wrong suffix is refused without any error code, unlike a bad trailer; a caller learns of
    // it from the return value alone.
    QCOMPARE(errors.codes(), QList<int>());
    QVERIFY(!file.isOpen());
}

// A refused opening leaves the object ready for the next one without a close between them, while
// an accepted file has to be closed first.
void TestProjectFileContainer::opensAGoodFileAfterARefusal()
{
    QVERIFY(writeAll(path("bad.kzx"), "[General]\r\n"));
    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&file);
    QVERIFY(!file.open(path("bad.kzx"), false));
    QVERIFY(file.open(fixture(QStringLiteral("small_lf.kzx")), false));
    // The one code belongs to the refused file; opening the good one added none.
    QCOMPARE(errors.codes(), QList<int> { FileErrorResponse::CrcError });
    QVERIFY(file.readSettings());
    QVERIFY(file.close());
    // Every open starts unverified: a refused file after a good one is not read.
    QVERIFY(!file.open(path("bad.kzx"), false));
    QVERIFY(!file.readSettings());
}

void TestProjectFileContainer::reportsMissingAndBusyFiles()
{
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    ErrorCodes readErrors(&reader);
    QVERIFY(!reader.open(path("missing.kzx"), true));
    QCOMPARE(readErrors.codes(), QList<int> { FileErrorResponse::FileNotFound });
    QVERIFY(reader.open(fixture(QStringLiteral("small_lf.kzx")), false));
    // The object already holds an open file, so a second opening fails even for the same path. The
    // first file stays open, as the successful close further down shows.
    QVERIFY(!reader.open(fixture(QStringLiteral("small_lf.kzx")), false));
    QCOMPARE(readErrors.codes(), QList<int> { FileErrorResponse::FileNotAccessible });

    // A file far larger than any project is refused before it is read.
    QFile huge(path("huge.kzx"));
    // resize gives the file its 65 MiB without the test having to write them. It has no trailer
    // either, yet the code expected is the read error, so the size is judged before the CRC.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(65 * 1024 * 1024));
    huge.close();
    // Closed only now: with the earlier file still open, the next opening would fail as not
    // accessible and not reach the size check.
    QVERIFY(reader.close());
    QVERIFY(!reader.open(path("huge.kzx"), false));
    QCOMPARE(readErrors.codes(), QList<int> { FileErrorResponse::ReadError });
    QVERIFY(!reader.isOpen());
    // So is one whose trailer holds but one of whose lines is longer than any project's.
    const QString longLine(int(ProjectFileLines::LargestLine) + 1, QLatin1Char('x'));
    // One character over the limit, in plain text, so a character takes one byte. projectText adds
    // a matching trailer, which leaves the line length as the only ground for refusal.
    QVERIFY(writeAll(path("long.kzx"), projectText({ "[General]", longLine }, false)));
    QVERIFY(!reader.open(path("long.kzx"), false));
    QCOMPARE(readErrors.codes(), QList<int> { FileErrorResponse::ReadError });
    QVERIFY(!reader.isOpen());

    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    ErrorCodes writeErrors(&writer);
    // The folder is missing, and opening for writing does not create it, so the failure shows at
    // once and not only at close.
    QVERIFY(!writer.open(path("no/such/folder/x.kzx"), true));
    QCOMPARE(writeErrors.codes(), QList<int> { FileErrorResponse::FileNotAccessible });
    QVERIFY(!writer.isOpen());
}

void TestProjectFileContainer::savesWithCrLfAndTrailer()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.generalSetting()->setUserName(QStringLiteral("Saved"));
    // Both forms go to the same path, so the second pass also replaces a finished project file.
    for (const bool scrambled : { false, true }) {
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        ErrorCodes errors(&writer);
        QVERIFY(writer.open(path("saved.kzx"), scrambled));
        writer.writeSettings(&settings);
        QVERIFY(writer.close());
        QCOMPARE(errors.codes(), QList<int>());

        const QByteArray bytes = readAll(path("saved.kzx"));
        // Every line ends in CR LF; the four upper-case digits have none after them.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        const QByteArray header = ProjectLineCodec(scrambled).encode(QStringLiteral("[CRC]"));
        // Without the four digits the file ends in the trailer's header on a line of its own. In a
        // scrambled file that header is scrambled too, hence the codec.
        QVERIFY(bytes.left(bytes.size() - 4).endsWith("\r\n" + header + "\r\n"));
        QVERIFY(QByteArray("0123456789ABCDEF").contains(bytes.right(1)));
        // The CRC covers everything before the digits, the header line included, with CR LF
        // counted as a line feed. A file whose line ends were converted therefore keeps a valid
        // trailer.
        QCOMPARE(bytes.right(4),
                 ProjectFileParsing::projectFileCrc(
                     ProjectFileParsing::toLineFeeds(bytes.left(bytes.size() - 4))));

        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path("saved.kzx"), scrambled));
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Saved"));
    }
}

// The old content is no project at all, which does not matter for writing. Bytes of it left behind
// the new text would push the digits away from the end and break the trailer, so the size and a
// second opening are both checked.
void TestProjectFileContainer::savingOverALongerFileVerifies()
{
    QVERIFY(writeAll(path("over.ksx"), QByteArray(100000, 'x')));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    QVERIFY(writer.open(path("over.ksx"), true));
    writer.writeSettings(&settings);
    QVERIFY(writer.close());
    QVERIFY(QFileInfo(path("over.ksx")).size() < 100000);
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&reader);
    QVERIFY(reader.open(path("over.ksx"), true));
    QVERIFY(reader.isVerified());
    QCOMPARE(errors.codes(), QList<int>());
}

void TestProjectFileContainer::anUnfinishedSaveLeavesTheOldFile()
{
    const QByteArray old = readAll(fixture(QStringLiteral("small_crlf.kzx")));
    QVERIFY(writeAll(path("keep.kzx"), old));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    {
        // The inner block ends the writer's life without a close. The target is compared once
        // while the settings are already written and again after the writer is gone.
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path("keep.kzx"), true));
        writer.writeSettings(&settings);
        QCOMPARE(readAll(path("keep.kzx")), old);
    }
    // Dropped without closing: no trailer was written, the old file stays whole.
    QCOMPARE(readAll(path("keep.kzx")), old);
    // The old project is the only file listed: what was written so far did not stay behind under
    // another name.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList { QStringLiteral("keep.kzx") });
}

void TestProjectFileContainer::scanLogsCarryNoTrailer()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.generalSetting()->setUserName(QStringLiteral("Log"));
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    // openDevice hands out the device that writeSettings also writes to, so the order of the calls
    // is the order in the file: settings first, then the records.
    QIODevice *device = writer.openDevice(path("scan.dsx"), true);
    QVERIFY(device);
    writer.writeSettings(&settings);
    // The log's own records follow through the same device.
    device->write("records\r\n");
    QVERIFY(writer.close());
    // Closing adds nothing after the records, where an ordinary save would end in the header and
    // four digits.
    QVERIFY(readAll(path("scan.dsx")).endsWith("records\r\n"));

    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    ErrorCodes errors(&reader);
    // Opened this way, the file needs no trailer and no error is reported for the lack of one; the
    // settings are read although unscrambled records follow them.
    QVERIFY(reader.openDevice(path("scan.dsx"), true));
    QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Log"));
    QCOMPARE(errors.codes(), QList<int>());
}

// A call that does not fit the mode has no return value to tell of it, so the signal is the only
// sign: three writing calls on a reader raise it three times.
void TestProjectFileContainer::operationsOutsideTheirMode()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    QSignalSpy notValid(&reader, &ISafetyProjectFile::onNotValidMode);
    reader.writeSettings(&settings);
    reader.writeAreas(ISafetyProjectFile::Areas());
    reader.writeNewAppMarker();
    QCOMPARE(notValid.count(), 3);

    // Writing to a file that is not open fails with code 1 and leaves nothing behind.
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    ErrorCodes errors(&writer);
    // The mode is right this time, but open was not called; the failure is reported as an error
    // code.
    writer.writeSettings(&settings);
    QCOMPARE(errors.codes(), QList<int> { FileErrorResponse::WriteError });
    QVERIFY(!writer.readSettings());
}

VAROLAN_TEST(TestProjectFileContainer)
#include "tst_projectfilecontainer.moc"
