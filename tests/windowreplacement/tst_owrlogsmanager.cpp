/*
 * Checks how a logs manager names, scrambles, writes and reads back its two files, and what it
 * refuses to touch. Nearly all cases start from a LogsFixture, which gives the manager a key, a
 * fixed clock and a temporary folder. createFileNames() has to come first because it sets both
 * paths. The detail log then needs openLog() before it takes lines, while the restoration file is
 * saved and read without it. Refusals show up as a false or empty result, in some cases with a
 * text in problem().
 */
#include "testregistry.h"

#include "windowreplacement/owr_logsmanager.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The scrambling test relies on the length of five bytes for its wrap-around.
const QByteArray LogKey = "Wulfo";

// A file that can't be opened gives the same empty result as an empty one, so callers should
// compare with content that isn't empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A manager on a fixed clock whose files go into a fresh folder.
struct LogsFixture
{
    LogsFixture()
    {
        logs.setKey(LogKey);
        // The 8 milliseconds show that log stamps don't pad them: the stamp ends in ".8", not
        // ".008".
        logs.setClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8)); });
        logs.setSaveFolder(dir.path());
    }
    // Decodes the whole file in one pass, whatever number of writes produced it.
    QByteArray readPlain(const QString &path) const
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return OWR_LogsManager::unscramble(file.readAll(), LogKey);
    }
    void writeScrambled(const QString &path, const QByteArray &plain) const
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Starting at key position 0 matches a read that decodes from the beginning of the file.
        int index = 0;
        file.write(OWR_LogsManager::scramble(plain, LogKey, &index));
    }

    // Declared before the manager, so it is destroyed after it: the folder is removed only once
    // the manager is gone.
    QTemporaryDir dir;
    OWR_LogsManager logs;
};
} // namespace

// The scrambled detail log and restoration file of a window replacement run.
class TestOwrLogsManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scramblingGivesBytePairsAndRunsOnOverTheKey();
    void detailLogReadsBackLineByLine();
    void restorationTableIsStoredQuotedAndReadsBack();
    void restorationFilesThatReadBack_data();
    void restorationFilesThatReadBack();
    void restorationFileOfAnEarlierRunIsKept();
    void hostileRestorationFilesAreRefusedAtOnce_data();
    void hostileRestorationFilesAreRefusedAtOnce();
    void linksAtTheFileNamesAreRefused_data();
    void linksAtTheFileNamesAreRefused();
    void serialsMakeSafeFileNames_data();
    void serialsMakeSafeFileNames();
    void folderTestLeavesTheUsersFilesAlone();
};

void TestOwrLogsManager::scramblingGivesBytePairsAndRunsOnOverTheKey()
{
    int index = 0;
    const QByteArray out = OWR_LogsManager::scramble("ab", LogKey, &index);
    // Each plain byte becomes a zero byte followed by the byte XORed with the next key byte, so
    // two bytes give four. The zero bytes need an explicit length because a plain C string would
    // end at them.
    QCOMPARE(out,
             QByteArray("\x00", 1) + char('a' ^ 'W') + QByteArray("\x00", 1) + char('b' ^ 'u'));
    QCOMPARE(index, 2);
    // From position 4, "x" takes the last key byte and "y" wraps to the first, which leaves the
    // position at 1.
    index = 4;
    OWR_LogsManager::scramble("xy", LogKey, &index);
    QCOMPARE(index, 1);
}

void TestOwrLogsManager::detailLogReadsBackLineByLine()
{
    LogsFixture f;
    // The refused line must not turn up later either: the expected text below starts with the line
    // written by openLog().
    QVERIFY(!f.logs.writeLog(QStringLiteral("dropped before the log is open")));
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    QCOMPARE(QFileInfo(f.logs.detailLogPath()).fileName(),
             QStringLiteral("SN01_20260304_050607_detail.log"));
    QVERIFY(f.logs.openLog());
    QVERIFY(f.logs.writeValue(QStringLiteral("table"), QVector<int> { 1, 22 }));
    QVERIFY(f.logs.writeValue(QStringLiteral("flag"), true));
    QVERIFY(f.logs.writeValue(QStringLiteral("empty"), QList<int>()));
    // Copied now because closeLog() clears the path.
    const QString path = f.logs.detailLogPath();
    QVERIFY(f.logs.closeLog());
    QVERIFY(!f.logs.closeLog());
    QVERIFY(f.logs.detailLogPath().isEmpty());

    const QString stamp = QStringLiteral("[2026/03/04 05:06:07.8] ");
    // The first three lines come from openLog() itself. Every list item is followed by a comma and
    // a space, the last one too, and an empty list leaves nothing after its tag.
    const QString expected = stamp + "[LogStart]\n" + stamp + "[AppVersion]"
        + QCoreApplication::applicationVersion() + '\n' + stamp + "[SerialNumber]SN01\n" + stamp
        + "[table]1, 22, \n" + stamp + "[flag]true\n" + stamp + "[empty]\n";
    QCOMPARE(QString::fromUtf8(f.readPlain(path)), expected);
}

void TestOwrLogsManager::restorationTableIsStoredQuotedAndReadsBack()
{
    LogsFixture f;
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    // An empty table is refused, so it can't create a file that reads back as no table.
    QVERIFY(!f.logs.recoveryFileSave({}));
    QVERIFY(f.logs.recoveryFileSave({ 12, 0, 345 }));
    // Each number is quoted and followed by a comma, so the text ends in a comma that the reader
    // has to accept.
    QCOMPARE(f.readPlain(f.logs.restorationPath()), QByteArray("\"12\",\"0\",\"345\","));
    QCOMPARE(f.logs.getContamiRecoveryTableValue(), (QVector<int> { 12, 0, 345 }));
    QVERIFY(f.logs.isRecoveryFileCreated());
}

void TestOwrLogsManager::restorationFilesThatReadBack_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QVector<int>>("table");
    // Empty items are skipped and don't become zeros.
    QTest::newRow("leading empty items") << QByteArray(",,\"7\",") << QVector<int> { 7 };
    // One item that isn't a number voids the whole table. Returning 1 and 3 would shift the later
    // values to wrong places.
    QTest::newRow("quoted letter") << QByteArray("\"1\",\"x\",\"3\",") << QVector<int>();
    QTest::newRow("negative") << QByteArray("\"-5\",\"4095\",") << QVector<int> { -5, 4095 };
    QTest::newRow("empty file") << QByteArray() << QVector<int>();
}

void TestOwrLogsManager::restorationFilesThatReadBack()
{
    QFETCH(QByteArray, plain);
    QFETCH(QVector<int>, table);
    LogsFixture f;
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    // Writing the file directly tests the reader on text that recoveryFileSave() wouldn't produce.
    f.writeScrambled(f.logs.restorationPath(), plain);
    QCOMPARE(f.logs.getContamiRecoveryTableValue(), table);
}

void TestOwrLogsManager::restorationFileOfAnEarlierRunIsKept()
{
    LogsFixture f;
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    // Having names isn't enough: a file is listed only after this manager has created it.
    QVERIFY(f.logs.createdFilesText().isEmpty());
    f.writeScrambled(f.logs.restorationPath(), "\"1\",");
    QVERIFY(f.logs.openLog());
    // Saving reports success although the existing file stays as it is, so a caller must ask
    // isRecoveryFileCreated() to learn whether this run wrote it.
    QVERIFY(f.logs.recoveryFileSave({ 9, 9 }));
    QVERIFY(!f.logs.isRecoveryFileCreated());
    QCOMPARE(f.readPlain(f.logs.restorationPath()), QByteArray("\"1\","));
    QCOMPARE(f.logs.createdFilesText(),
             QStringLiteral("Created files\n - SN01_20260304_050607_detail.log"));

    // A run that writes the file lists it before the log.
    QFile::remove(f.logs.restorationPath());
    QVERIFY(f.logs.recoveryFileSave({ 9, 9 }));
    QCOMPARE(f.logs.createdFilesText(),
             QStringLiteral("Created files\n - SN01.csv\n - SN01_20260304_050607_detail.log"));
}

void TestOwrLogsManager::hostileRestorationFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe without a writer") << "fifo"
                                           << "not a file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "not a file";
    QTest::newRow("600 MiB file") << "large"
                                  << "files of its kind take at most";
}

// Another program put something at the restoration file's name: it is refused at once (a pipe
// would block the read for ever, /dev/zero or a large file would be read whole), with a
// message that names it.
void TestOwrLogsManager::hostileRestorationFilesAreRefusedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    LogsFixture f;
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    const QString path = f.logs.restorationPath();
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(600) * 1024 * 1024)); // sparse
    }
    // The existence check accepts all three kinds, so the refusal has to come from the read
    // itself.
    QVERIFY(f.logs.restorationFileExists());
    QVERIFY(f.logs.getContamiRecoveryTableValue().isEmpty());
    QVERIFY2(f.logs.problem().contains(QDir::toNativeSeparators(path))
                 && f.logs.problem().contains(reason),
             qPrintable(f.logs.problem()));
}

void TestOwrLogsManager::linksAtTheFileNamesAreRefused_data()
{
    QTest::addColumn<bool>("detailLog");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("detail log, link to a file") << true << false;
    QTest::newRow("detail log, dangling link") << true << true;
    QTest::newRow("restoration file, link to a file") << false << false;
    QTest::newRow("restoration file, dangling link") << false << true;
}

void TestOwrLogsManager::linksAtTheFileNamesAreRefused()
{
    QFETCH(bool, detailLog);
    QFETCH(bool, dangling);
    LogsFixture f;
    QVERIFY(f.logs.createFileNames(QStringLiteral("SN01")));
    // In the restoration rows the log is opened normally first. In the detail log rows openLog()
    // is the call under test and must meet the link.
    if (!detailLog)
        QVERIFY(f.logs.openLog());
    const QString name = detailLog ? f.logs.detailLogPath() : f.logs.restorationPath();
    // The target stays inside the temporary folder, so even a write through the link would be
    // removed with it.
    const QString target = f.dir.filePath(QStringLiteral("elsewhere"));
    if (!dangling) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    QVERIFY(QFile::link(target, name));

    const bool written = detailLog ? f.logs.openLog() : f.logs.recoveryFileSave({ 1, 2 });
    QVERIFY(!written);
    QVERIFY2(f.logs.problem().contains(name) && f.logs.problem().contains("symbolic link"),
             qPrintable(f.logs.problem()));
    // The link itself must survive, neither replaced nor deleted. Its target must not change
    // either: opening a dangling link for writing would create the target, and opening a link to a
    // file could overwrite "keep".
    QCOMPARE(QFileInfo(name).isSymLink(), true);
    if (dangling)
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(fileBytes(target), QByteArray("keep"));
    QVERIFY(!f.logs.isRecoveryFileCreated());
}

void TestOwrLogsManager::serialsMakeSafeFileNames_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("restorationName"); // empty: refused
    QTest::newRow("plain") << "AB-12.3_x"
                           << "AB-12.3_x.csv";
    // Separators become underscores while dots stay, so the climb out of the folder turns into one
    // plain file name.
    QTest::newRow("path") << "../../etc/x"
                          << ".._.._etc_x.csv";
    QTest::newRow("separators and spaces") << "a\\b c:d"
                                           << "a_b_c_d.csv";
    QTest::newRow("empty") << ""
                           << "";
    // The names "." and ".." are refused as a whole, since replacing separators wouldn't alter
    // them.
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
}

void TestOwrLogsManager::serialsMakeSafeFileNames()
{
    QFETCH(QString, serial);
    QFETCH(QString, restorationName);
    LogsFixture f;
    QCOMPARE(f.logs.createFileNames(serial), !restorationName.isEmpty());
    if (restorationName.isEmpty()) {
        // A refused serial leaves no path behind that a later save could use.
        QVERIFY(f.logs.restorationPath().isEmpty());
        return;
    }
    const QFileInfo restoration(f.logs.restorationPath());
    QCOMPARE(restoration.fileName(), restorationName);
    // Comparing the parent folder proves that no part of the serial was taken as a directory.
    QCOMPARE(restoration.absolutePath(), QDir(f.dir.path()).absolutePath());
    QCOMPARE(QFileInfo(f.logs.detailLogPath()).absolutePath(), QDir(f.dir.path()).absolutePath());
}

void TestOwrLogsManager::folderTestLeavesTheUsersFilesAlone()
{
    QTemporaryDir dir;
    // A file of the user's own with a likely name for a write probe: the folder test must not
    // overwrite or delete it.
    QFile own(dir.filePath(QStringLiteral("Test.txt")));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("keep");
    own.close();
    QVERIFY(OWR_LogsManager::isFolderWritable(dir.path()));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("keep"));
    // The listing also shows that the folder test left no file of its own behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "Test.txt" });
    // A folder that doesn't exist counts as not writable.
    QVERIFY(!OWR_LogsManager::isFolderWritable(dir.filePath(QStringLiteral("missing"))));
}

VAROLAN_TEST(TestOwrLogsManager)
#include "tst_owrlogsmanager.moc"
