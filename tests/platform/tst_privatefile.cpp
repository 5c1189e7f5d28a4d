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
    QFile wide(existing);
    QVERIFY(wide.open(QIODevice::WriteOnly));
    wide.write("old contents");
    wide.close();
    QVERIFY(wide.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                | QFileDevice::WriteOther));

    for (const QString &path : { folder.filePath("new.txt"), existing }) {
        QFile file;
        QVERIFY(PrivateFile::openForWriting(file, path));
        QCOMPARE(modeOf(path), 0600);
        file.write("new");
        file.close();
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("new"));
    }
}

void TestPrivateFile::refusesASymbolicLink()
{
    QTemporaryDir folder;
    const QString target = folder.filePath("target.txt");
    QFile original(target);
    QVERIFY(original.open(QIODevice::WriteOnly));
    original.write("kept");
    original.close();
    QVERIFY(QFile::link(target, folder.filePath("link.txt")));
    QFile file;
    QVERIFY(!PrivateFile::openForWriting(file, folder.filePath("link.txt")));
    QFile back(target);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), QByteArray("kept"));
}

VAROLAN_TEST(TestPrivateFile)
#include "tst_privatefile.moc"
