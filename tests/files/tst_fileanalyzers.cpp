/*
 * Checks the look that FileAnalyzerManager takes at a file before it is opened: sensor model,
 * version type and file type on success, a problem text on refusal. The tests put a file into a
 * temporary folder, pass its name to analyze() and compare the getters. A failed look is expected
 * to leave the model at -1 and the file type at 0, and the next look to start afresh, which is why
 * several tests reuse one manager. The line length test also opens the same file with
 * SafetyProjectFile05, so that the quick look and the reader agree on what they take.
 */
#include "files/fileanalyzermanager.h"
#include "files/projectfilelines.h"
#include "files/projectfilesuffixes.h"
#include "files/safetyprojectfile05.h"
#include "hostilefiles.h"
#include "platform/inputfile.h"
#include "projectfiletesting.h"
#include "testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;

// The quick look at a file's model and version before it is opened.
class TestFileAnalyzers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row, so the two names must change together.
    void projectFilesGiveModelAndVersion_data();
    void projectFilesGiveModelAndVersion();
    void legacyFilesAreNotRead();
    void failuresLeaveNoFinding();
    void refusesHostileFilesAtOnce_data();
    void refusesHostileFilesAtOnce();
    void takesLinesUpToTheBoundWhateverTheirEnd_data();
    void takesLinesUpToTheBoundWhateverTheirEnd();
};

void TestFileAnalyzers::projectFilesGiveModelAndVersion_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("fileType");
    // The model stands under two sections with different values. The rows below expect 2, so the
    // key of [General] counts and the 3 under [Sensing] does not.
    const QStringList both = { "[General]",        "User Name=x", "Sensor Model=2",
                               "Sensor Version=4", "[Sensing]",   "Sensor Model=3" };
    QTest::newRow("kzx") << both << true << "a.kzx" << 2 << 4 << 1;
    QTest::newRow("dsx") << both << true << "a.dsx" << 2 << 4 << 2;
    QTest::newRow("upper-case suffix") << both << true << "x.KZX" << 2 << 4 << 1;
    // A plain file is read as it stands.
    QTest::newRow("plain") << both << false << "a.kzx" << 2 << 4 << 1;
    // One key found: no fallback for the other.
    QTest::newRow("model only") << QStringList { "[General]", "Sensor Model=0" } << true << "a.kzx"
                                << 0 << -1 << 1;
    // Keys whose values are no numbers count as missing: "two" and "x4" are passed over and the
    // UDP section decides, giving model 1, version 1.
    QTest::newRow("not numbers") << QStringList { "[General]", "Sensor Model=two",
                                                  "Sensor Version=x4", "[UdpCommunication]" }
                                 << true << "a.kzx" << 1 << 1 << 1;
    // Key names are matched by their case: the 3 is not taken and the model falls back to 2.
    // Section names are not, as the lower-case UDP section of the next row still gives model 1.
    QTest::newRow("keys in another case")
        << QStringList { "[General]", "sensor model=3" } << true << "a.kzx" << 2 << 1 << 1;
    // Files older than the keys: the UDP section marks the EtherCAT model.
    QTest::newRow("old, UDP") << QStringList { "[General]", "[udpcommunication]" } << true
                              << "a.kzx" << 1 << 1 << 1;
    QTest::newRow("old, no UDP") << QStringList { "[Sensing]" } << true << "a.kzx" << 2 << 1 << 1;
    QTest::newRow("plain, no UDP")
        << QStringList { "[General]" } << false << "a.kzx" << 2 << 1 << 1;
    // A scan log whose project names no pair: its own header names the sensor it was
    // recorded from (a VN 2.4 here, not the EtherCAT model the UDP section would guess).
    const QStringList noPair = { "[General]",   "Sensor Model=-1", "Sensor Version=-1",
                                 "[UdpCommunication]", "Activate=0", "[Areas]",
                                 "[appVersion]", "Ver_4.2.0", "[model]", "0",
                                 "[modelName]", "ZEB-05VN", "[versionType]", "7" };
    QTest::newRow("scan log, pair of its header") << noPair << true << "a.dsx" << 0 << 7 << 2;
    // The same lines under the project suffix: the header's 0 and 7 are not used, so the UDP
    // section decides and gives 1 and 1.
    QTest::newRow("project, no pair") << noPair << true << "a.kzx" << 1 << 1 << 1;
    // The project's pair comes first; a header without both numbers is no pair.
    QStringList named = noPair;
    // Positions 1 and 2 are the model and version lines of noPair, so its order matters here and
    // for the cut below.
    named.replace(1, "Sensor Model=3");
    named.replace(2, "Sensor Version=2");
    QTest::newRow("scan log, pair of its project") << named << true << "a.dsx" << 3 << 2 << 2;
    // The first 12 lines end with the model name, which drops [versionType] and its 7. The
    // header's model 0 alone is not taken, and the UDP section gives 1 and 1.
    QTest::newRow("scan log, header without a version")
        << QStringList(noPair.mid(0, 12)) << true << "a.dsx" << 1 << 1 << 2;
}

void TestFileAnalyzers::projectFilesGiveModelAndVersion()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, scrambled);
    QFETCH(QString, name);
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, fileType);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Each row is written with CR LF line ends, so a value such as "4" must be read without the CR
    // behind it.
    QVERIFY(writeAll(path, withCrLf(projectText(lines, scrambled))));
    FileAnalyzerManager manager;
    QVERIFY(manager.analyze(path));
    QCOMPARE(manager.sensorModel(), model);
    QCOMPARE(manager.versionType(), version);
    QCOMPARE(manager.fileType(), fileType);
}

void TestFileAnalyzers::legacyFilesAreNotRead()
{
    // What they hold says nothing of their sensor: every one is of the same pair.
    QTemporaryDir dir;
    // One manager serves both suffixes, so the missing file is looked at right after a good one
    // and its file type 0 shows that the earlier finding is gone.
    FileAnalyzerManager manager;
    for (const QString &suffix : { QStringLiteral("kzcx"), QStringLiteral("dslx") }) {
        const QString name = dir.filePath(QStringLiteral("legacy.") + suffix);
        // The text names model 3 and version 2 on purpose: the expected 0 and 7 can't come from
        // reading it.
        QVERIFY(writeAll(name, "[General]\nSensor Model=3\nSensor Version=2\n"));
        QVERIFY(manager.analyze(name));
        QCOMPARE(manager.sensorModel(), 0);
        QCOMPARE(manager.versionType(), 7);
        QCOMPARE(manager.fileType(), suffix == QLatin1String("kzcx") ? 1 : 2);
        // One that is not there is named as missing, not taken for a file of that pair.
        const QString missing = dir.filePath(QStringLiteral("missing.") + suffix);
        QVERIFY(!manager.analyze(missing));
        QCOMPARE(manager.fileType(), 0);
        QCOMPARE(manager.problem(), InputFile::missingText(missing));
    }
}

void TestFileAnalyzers::failuresLeaveNoFinding()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("a.kzx"));
    QVERIFY(writeAll(good, projectText({ QStringLiteral("[General]") }, true)));
    FileAnalyzerManager manager;
    // Three ways to fail: a missing file of a known suffix, a suffix that is not served, and an
    // empty name.
    for (const QString &name : { dir.filePath(QStringLiteral("missing.kzx")),
                                 dir.filePath(QStringLiteral("a.txt")), QString() }) {
        // The good file is looked at again in each round, so there is a finding for the failure to
        // remove; without it the values could simply be those of a new manager.
        QVERIFY(manager.analyze(good));
        QVERIFY(!manager.analyze(name));
        QCOMPARE(manager.sensorModel(), -1);
        QCOMPARE(manager.versionType(), -1);
        QCOMPARE(manager.fileType(), 0);
    }
    QVERIFY(manager.analyze(good));
    manager.clear();
    QCOMPARE(manager.fileType(), 0);
}

void TestFileAnalyzers::refusesHostileFilesAtOnce_data()
{
    // The name tells what the file is: a pipe, a link to an endless device, a folder, a
    // sparse file of 600 MiB or an empty file.
    QTest::addColumn<QString>("name");
    // 0: not a regular file; 1: too large; 2: a line too long; 3: empty.
    QTest::addColumn<int>("reason");
    // The reason is the index into the array of expected texts in the test below, so a new reason
    // needs its text at the same position there.
    const struct
    {
        const char *row;
        const char *name;
        int reason;
    } rows[] = {
        { "pipe, project", "pipe.kzx", 0 },
        { "pipe, scan log", "pipe.dsx", 0 },
        { "pipe, settings dump", "pipe.foe", 0 },
        { "pipe, legacy scan log", "pipe.dslx", 0 },
        { "endless device, project", "zero.kzx", 0 },
        { "endless device, settings dump", "zero.zeb", 0 },
        { "folder", "folder.kzx", 0 },
        { "600 MiB project", "big.kzx", 1 },
        { "600 MiB legacy project", "big.kzcx", 1 },
        { "600 MiB settings dump", "big.zeb", 1 },
        // A scan log may be that large: its first line is not.
        { "600 MiB scan log of one line", "big.dsx", 2 },
        { "empty project", "empty.kzx", 3 },
        { "empty legacy project", "empty.kzcx", 3 },
        { "empty scan log", "empty.dsx", 3 },
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << QString::fromLatin1(row.name) << row.reason;
}

void TestFileAnalyzers::refusesHostileFilesAtOnce()
{
    QFETCH(QString, name);
    QFETCH(int, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The start of the name chooses how the file is made, and a name with no other match becomes
    // the sparse file. QVERIFY is one statement that returns from the function on failure, so it
    // can stand in this chain without braces.
    if (name.startsWith(QLatin1String("pipe")))
        QVERIFY(HostileFiles::makePipe(path));
    else if (name.startsWith(QLatin1String("zero")))
        QVERIFY(HostileFiles::makeLinkToZero(path));
    else if (name.startsWith(QLatin1String("folder")))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (name.startsWith(QLatin1String("empty")))
        QVERIFY(writeAll(path, QByteArray()));
    else
        QVERIFY(HostileFiles::makeSparse(path, HostileFiles::SixHundredMiB));
    FileAnalyzerManager manager;
    // The look must refuse these files without waiting on them: a plain open of a pipe blocks
    // until a writer comes, and the endless device has no last byte to reach.
    QVERIFY(!manager.analyze(path));
    QCOMPARE(manager.sensorModel(), -1);
    QCOMPARE(manager.fileType(), 0);
    const QString suffix = QFileInfo(path).suffix();
    // The four texts are built for every row and the reason picks one. The size limit and the
    // kinds it names depend on the suffix, so "big.kzx" and "big.zeb" each get the text of their
    // own kind.
    const QString expected[]
        = { InputFile::notRegularText(path),
            InputFile::tooLargeText(path, HostileFiles::SixHundredMiB, largestFileOfSuffix(suffix),
                                    fileKindsOfSuffix(suffix)),
            InputFile::overlongLineText(path, ProjectFileLines::LargestLine),
            QStringLiteral("%1 was not opened: it is empty.").arg(QDir::toNativeSeparators(path)) };
    QCOMPARE(manager.problem(), expected[reason]);
    // The next file starts without it.
    const QString good = dir.filePath(QStringLiteral("a.kzx"));
    QVERIFY(writeAll(good, projectText({ QStringLiteral("[General]") }, true)));
    QVERIFY(manager.analyze(good));
    QVERIFY(manager.problem().isEmpty());
}

void TestFileAnalyzers::takesLinesUpToTheBoundWhateverTheirEnd_data()
{
    QTest::addColumn<bool>("crLf");
    QTest::addColumn<int>("over");
    QTest::newRow("LF line of the bound") << false << 0;
    QTest::newRow("CR LF line of the bound") << true << 0;
    QTest::newRow("LF line one over") << false << 1;
    QTest::newRow("CR LF line one over") << true << 1;
}

void TestFileAnalyzers::takesLinesUpToTheBoundWhateverTheirEnd()
{
    QFETCH(bool, crLf);
    QFETCH(int, over);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.kzx"));
    // The length counts the characters without the line end. With nothing over, the CR LF file
    // must still be taken although its line occupies two more bytes, so the line end must not
    // count towards the bound.
    const QString line(int(ProjectFileLines::LargestLine) + over, QLatin1Char('x'));
    // The text stays plain, so the long line reaches the file with exactly the length made above.
    const QByteArray text = projectText({ "[General]", line, "Sensor Model=2" }, false);
    QVERIFY(writeAll(path, crLf ? withCrLf(text) : text));
    // Looked at before the open, then opened: both take the file or both refuse it.
    FileAnalyzerManager manager;
    QCOMPARE(manager.analyze(path), over == 0);
    // The reader is a separate object that gets nothing from the manager, so its answer rests on
    // its own check of the line length.
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    QCOMPARE(reader.open(path, false), over == 0);
    if (over == 0) {
        QCOMPARE(manager.sensorModel(), 2);
        QVERIFY(manager.problem().isEmpty());
    } else {
        // The text is spelled out here rather than taken from InputFile, so a change of its
        // wording or of the bound it shows is noticed.
        QCOMPARE(manager.problem(),
                 QDir::toNativeSeparators(path)
                     + QStringLiteral(" was not opened: one of its lines takes more than 1.0 MiB, "
                                      "more than any line of a file this program reads, so the "
                                      "file is damaged."));
    }
}

// The test class is declared in this source file, so the moc file has to be included after it.
VAROLAN_TEST(TestFileAnalyzers)
#include "tst_fileanalyzers.moc"
