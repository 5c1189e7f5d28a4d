/*
 * Checks, on real files in temporary folders, that a finished write takes over the target's name
 * with the right mode, and that an unfinished one leaves the old file as it was. Small helpers
 * make a file with a given mode and read back its contents, its mode and the folder's listing. The
 * listing is compared as well as the contents, because a leftover temporary file would show only
 * there. The writer is used in two ways: through static calls that do a whole write at once, and
 * as an object that is opened, filled and then committed, cancelled or dropped.
 */
#include "platform/replacingfilewriter.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// lstat looks at the name itself, so a symbolic link gives its own mode and not that of the file
// behind it. The mask 07777 keeps the setuid, setgid and sticky bits, which 0777 would hide from
// the comparisons; -1 means the name could not be examined.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

// The mode is set with chmod because the mode a file gets at creation is cut down by the umask.
bool writeFile(const QString &path, const QByteArray &bytes, int mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// A file that cannot be opened reads as empty, just like an empty one, so the tests compare with
// contents that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are included so that a leftover whose name starts with a dot is seen too; sorting
// by name gives the comparisons a fixed order.
QStringList entries(const QTemporaryDir &folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// QTest stores table cells by metatype, so the enum must be declared before addColumn and QFETCH
// can use it. The macro specialises a Qt template and has to stand outside any namespace.
Q_DECLARE_METATYPE(ReplacingFileWriter::Access)

class TestReplacingFileWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modeOfTheWrittenFile_data();
    void modeOfTheWrittenFile();
    void replacesTheNameNotTheFileBehindIt();
    void unfinishedWritesLeaveTheTarget();
    void fileLeftAtTheTemporaryPathIsCommittedOnAnotherThread();
};

void TestReplacingFileWriter::modeOfTheWrittenFile_data()
{
    // The umask can only be read by setting it, so the second call puts the old value back at
    // once. With a mask of 022, the first row expects 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    QTest::addColumn<ReplacingFileWriter::Access>("access");
    QTest::addColumn<int>("oldMode"); // -1: no file yet
    QTest::addColumn<int>("mode");
    QTest::newRow("shared, new") << ReplacingFileWriter::Shared << -1 << int(0666 & ~mask);
    QTest::newRow("shared, replacing") << ReplacingFileWriter::Shared << 0640 << 0640;
    // The permission bits of the old file carry over but the special bits do not: 06755 becomes
    // 0755, and 01664 in the next row becomes 0664.
    QTest::newRow("shared, replacing setuid and setgid")
        << ReplacingFileWriter::Shared << 06755 << 0755;
    QTest::newRow("shared, replacing sticky") << ReplacingFileWriter::Shared << 01664 << 0664;
    // Owner-only rows expect 0600 whatever the old file allowed, so a readable 0644 file must not
    // pass its mode on.
    QTest::newRow("owner only, new") << ReplacingFileWriter::OwnerOnly << -1 << 0600;
    QTest::newRow("owner only, replacing a readable file")
        << ReplacingFileWriter::OwnerOnly << 0644 << 0600;
    QTest::newRow("owner only, replacing setuid")
        << ReplacingFileWriter::OwnerOnly << 04700 << 0600;
}

void TestReplacingFileWriter::modeOfTheWrittenFile()
{
    QFETCH(ReplacingFileWriter::Access, access);
    QFETCH(int, oldMode);
    QFETCH(int, mode);
    QTemporaryDir folder;
    const QString target = folder.filePath("file.dat");
    if (oldMode >= 0)
        QVERIFY(writeFile(target, "old", oldMode));
    QVERIFY(ReplacingFileWriter::writeBytes(target, "new", access));
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(modeOf(target), mode);
    QCOMPARE(entries(folder), QStringList { "file.dat" });
}

// A symbolic link at the name is replaced by the new file; the file it pointed to keeps its
// contents, as a second (hard) name of the old file does.
void TestReplacingFileWriter::replacesTheNameNotTheFileBehindIt()
{
    QTemporaryDir folder;
    const QString elsewhere = folder.filePath("elsewhere");
    QVERIFY(writeFile(elsewhere, "kept", 0644));
    const QString linked = folder.filePath("linked.pdf");
    QVERIFY(QFile::link(elsewhere, linked));
    const QString second = folder.filePath("second.pdf");
    const QString hard = folder.filePath("hard.pdf");
    QVERIFY(writeFile(hard, "old", 0644));
    // Both names now lead to one file. Writing into it in place would change what "second.pdf"
    // reads, while putting a new file at "hard.pdf" leaves it "old".
    QCOMPARE(::link(QFile::encodeName(hard).constData(), QFile::encodeName(second).constData()), 0);

    QString seen;
    for (const QString &target : { linked, hard }) {
        QVERIFY(ReplacingFileWriter::write(target, [&seen](const QString &path) {
            seen = path;
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("new") == 3;
        }));
        // Reading alone would not tell the cases apart: a link that was followed and written
        // through would also give "new".
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readFile(target), QByteArray("new"));
    }
    // Printers and image writers choose their format by the suffix of the path they are given.
    QVERIFY(seen.endsWith(QLatin1String(".pdf")));
    QCOMPARE(readFile(elsewhere), QByteArray("kept"));
    QCOMPARE(readFile(second), QByteArray("old"));
}

void TestReplacingFileWriter::unfinishedWritesLeaveTheTarget()
{
    QTemporaryDir folder;
    const QString target = folder.filePath("file.dat");
    QVERIFY(writeFile(target, "old", 0644));
    {
        // Leaving the scope without a commit destroys the writer, which must drop the half-written
        // file.
        ReplacingFileWriter dropped(target);
        QVERIFY(dropped.open());
        dropped.device()->write("half");
    }
    // Owner only would give 0600, so the check for 0644 below also shows that a cancelled write
    // did not touch the target's mode. This writer is still alive when the folder is listed, so
    // cancel itself has to remove the temporary file.
    ReplacingFileWriter cancelled(target, ReplacingFileWriter::OwnerOnly);
    QVERIFY(cancelled.open());
    cancelled.device()->write("half");
    cancelled.cancel();
    QVERIFY(!cancelled.commit());
    // The callback does write bytes; its false result alone must keep them from reaching the
    // target.
    QVERIFY(!ReplacingFileWriter::write(target, [](const QString &path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("half");
        return false;
    }));
    // A name it cannot take: a folder of that name stays, with what it holds.
    const QString folderName = folder.filePath("taken");
    QVERIFY(QDir(folder.path()).mkpath("taken/inside"));
    QVERIFY(!ReplacingFileWriter::writeBytes(folderName, "new"));
    // The parent folder does not exist, and the listing below shows that it is not created either.
    QVERIFY(!ReplacingFileWriter::writeBytes(folder.filePath("missing/file.dat"), "new"));

    QCOMPARE(readFile(target), QByteArray("old"));
    QCOMPARE(modeOf(target), 0644);
    QCOMPARE(entries(folder), (QStringList { "file.dat", "taken" }));
    QVERIFY(QFileInfo(folderName + "/inside").isDir());
}

// Another writer may put its whole file at the temporary path (a report written beside it);
// commit, on a thread of its own, gives that file the target's name and mode, and a name it
// cannot take leaves no file behind.
void TestReplacingFileWriter::fileLeftAtTheTemporaryPathIsCommittedOnAnotherThread()
{
    QTemporaryDir folder;
    const QString target = folder.filePath("report.pdf");
    QVERIFY(writeFile(target, "old", 0640));
    const QByteArray bytes(1 << 20, 'x');
    // join makes the thread's write to committed visible here before it is returned.
    const auto commitOnAThread = [](ReplacingFileWriter *writer) {
        bool committed = false;
        std::thread step([&] { committed = writer->commit(); });
        step.join();
        return committed;
    };
    {
        ReplacingFileWriter writer(target);
        QVERIFY(writer.open());
        QVERIFY(writer.temporaryPath().endsWith(".pdf"));
        // Being in the target's own folder keeps both names on one file system, which a rename
        // needs.
        QCOMPARE(QFileInfo(writer.temporaryPath()).absolutePath(), folder.path());
        // The other writer replaces the file at that path, as a writer beside it does.
        const QString beside = folder.filePath("beside.pdf");
        // Mode 0600 differs from the target's 0640, so the mode check after the commit shows that
        // the old mode was applied to the foreign file.
        QVERIFY(writeFile(beside, bytes, 0600));
        // QFile::rename does not overwrite an existing file, so the temporary one is removed
        // first. The writer's open file is then no longer the one at that path, and commit has to
        // go by the path.
        QVERIFY(QFile::remove(writer.temporaryPath())
                && QFile::rename(beside, writer.temporaryPath()));
        QVERIFY(commitOnAThread(&writer));
    }
    QCOMPARE(readFile(target), bytes);
    QCOMPARE(modeOf(target), 0640);
    QCOMPARE(entries(folder), QStringList { "report.pdf" });

    QVERIFY(QDir(folder.path()).mkpath("taken/inside"));
    {
        ReplacingFileWriter writer(folder.filePath("taken"));
        QVERIFY(writer.open());
        QVERIFY(writeFile(writer.temporaryPath(), bytes, 0600));
        QVERIFY(!commitOnAThread(&writer));
    }
    QCOMPARE(entries(folder), (QStringList { "report.pdf", "taken" }));
    QVERIFY(QFileInfo(folder.filePath("taken/inside")).isDir());
}

VAROLAN_TEST(TestReplacingFileWriter)
#include "tst_replacingfilewriter.moc"
