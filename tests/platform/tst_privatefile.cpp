/*
 * Tests PrivateFile::openForWriting, which opens a file that only its owner can read and write,
 * and refuses names that are links, pipes or folders. One test covers a new file and one with
 * wider permissions. The other puts something else at the name and checks that the refusal gives
 * the reason and that a neighbouring target file keeps its contents and mode.
 */
#include "platform/privatefile.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Uses lstat, so a symbolic link would give its own mode and not its target's. A failure gives -1,
// which equals no mode.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestPrivateFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newAndExistingFilesBecomeOwnerOnly();
    void refusesANameThatWritesElsewhere_data();
    void refusesANameThatWritesElsewhere();
};

void TestPrivateFile::newAndExistingFilesBecomeOwnerOnly()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("existing.txt");
    QVERIFY(writeFile(existing, "old contents"));
    // This is mode 0646, so the opening has to take rights away from both group and others.
    QVERIFY(QFile::setPermissions(existing,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther));

    for (const QString &path : { folder.filePath("new.txt"), existing }) {
        QFile file;
        QVERIFY(PrivateFile::openForWriting(file, path));
        // Checked before anything is written, so the contents are never in the file under the
        // wider mode.
        QCOMPARE(modeOf(path), 0600);
        file.write("new");
        file.close();
        // The three bytes replace the twelve of "old contents", which shows that the existing file
        // was emptied.
        QCOMPARE(readFile(path), QByteArray("new"));
    }
}

void TestPrivateFile::refusesANameThatWritesElsewhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("symbolic link") << "symlink"
                                   << "is a symbolic link";
    QTest::newRow("hard link") << "hardlink"
                               << "has further names";
    QTest::newRow("pipe") << "fifo"
                          << "is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "is not a regular file";
}

// A name whose writing would reach another file of the user's is refused, saying which, and
// the other file keeps its contents and mode.
void TestPrivateFile::refusesANameThatWritesElsewhere()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString target = folder.filePath("target.txt");
    const QString name = folder.filePath("capture.txt");
    QVERIFY(writeFile(target, "kept"));
    // Mode 0644 differs from the 0600 of a private file, so a change of mode made through a link
    // would show at the end.
    QVERIFY(QFile::setPermissions(target,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray nameBytes = QFile::encodeName(name);
    if (kind == QLatin1String("symlink"))
        QVERIFY(QFile::link(target, name));
    else if (kind == QLatin1String("hardlink"))
        QCOMPARE(::link(QFile::encodeName(target).constData(), nameBytes.constData()), 0);
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(nameBytes.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(name));

    QFile file;
    QString problem;
    // For the pipe this also has to return at once: a plain opening for writing would wait for a
    // reader.
    QVERIFY(!PrivateFile::openForWriting(file, name, &problem));
    QVERIFY(!file.isOpen());
    // The text names the path asked for, not the file that a link leads to.
    QVERIFY2(problem.contains(name) && problem.contains(reason), qPrintable(problem));
    QCOMPARE(readFile(target), QByteArray("kept"));
    QCOMPARE(modeOf(target), 0644);
}

VAROLAN_TEST(TestPrivateFile)
#include "tst_privatefile.moc"
