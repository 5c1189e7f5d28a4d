#include "platform/privatefile.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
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
    void refusesASymbolicLink();
};

void TestPrivateFile::newAndExistingFilesBecomeOwnerOnly()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("existing.txt");
    QVERIFY(writeFile(existing, "old contents"));
    QVERIFY(QFile::setPermissions(existing,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther));

    for (const QString &path : { folder.filePath("new.txt"), existing }) {
        QFile file;
        QVERIFY(PrivateFile::openForWriting(file, path));
        QCOMPARE(modeOf(path), 0600);
        file.write("new");
        file.close();
        QCOMPARE(readFile(path), QByteArray("new"));
    }
}

void TestPrivateFile::refusesASymbolicLink()
{
    QTemporaryDir folder;
    const QString target = folder.filePath("target.txt");
    QVERIFY(writeFile(target, "kept"));
    QVERIFY(QFile::link(target, folder.filePath("link.txt")));
    QFile file;
    QVERIFY(!PrivateFile::openForWriting(file, folder.filePath("link.txt")));
    QCOMPARE(readFile(target), QByteArray("kept"));
}

VAROLAN_TEST(TestPrivateFile)
#include "tst_privatefile.moc"
