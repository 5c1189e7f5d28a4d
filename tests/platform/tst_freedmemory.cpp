#include "platform/freedmemory.h"
#include "testregistry.h"

#include <QFile>
#include <QtTest>

namespace {
// One line of /proc/self/maps: "start-end perms offset device inode path".
struct MapsLine
{
    quintptr start = 0;
    quintptr end = 0;
    QByteArray perms;
    QByteArray path;
};

QList<MapsLine> mapsLines()
{
    QList<MapsLine> lines;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &text : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = text.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        MapsLine line;
        line.start = quintptr(range.value(0).toULongLong(nullptr, 16));
        line.end = quintptr(range.value(1).toULongLong(nullptr, 16));
        line.perms = fields.at(1);
        line.path = fields.value(5);
        lines.append(line);
    }
    return lines;
}

MapsLine mappingHolding(quintptr address)
{
    for (const MapsLine &line : mapsLines()) {
        if (line.start <= address && address < line.end)
            return line;
    }
    return MapsLine();
}
} // namespace

class TestFreedMemory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void residentFilesAreTheReadOnlyFileMappings();
    void grownLibraryCodeIsDropped();
};

// The library code the process runs is listed by its start with its resident pages; what the
// process writes (data, heap, stack) never is.
void TestFreedMemory::residentFilesAreTheReadOnlyFileMappings()
{
    const MapsLine code = mappingHolding(quintptr(&qVersion));
    QVERIFY(code.perms.startsWith("r-x"));
    const FreedMemory::ResidentFiles resident = FreedMemory::residentFiles();
    QVERIFY(resident.contains(code.start));
    QVERIFY(resident.value(code.start) > 0);
    int written = 0;
    for (const MapsLine &line : mapsLines()) {
        if (line.perms.size() < 2 || line.perms.at(1) != 'w')
            continue;
        ++written;
        QVERIFY2(!resident.contains(line.start), line.path.constData());
    }
    QVERIFY(written > 0);
}

// Dropped with nothing known from before, the code of the libraries goes back to the file and
// comes in again as it runs: the process keeps working with fewer pages resident.
void TestFreedMemory::grownLibraryCodeIsDropped()
{
    const MapsLine code = mappingHolding(quintptr(&qVersion));
    const qint64 before = FreedMemory::residentFiles().value(code.start);
    QVERIFY(before >= FreedMemory::GrownKb);
    FreedMemory::dropGrownLibraryPages(FreedMemory::ResidentFiles());
    const qint64 after = FreedMemory::residentFiles().value(code.start);
    QVERIFY2(after < before,
             qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
    QCOMPARE(QString::fromLatin1(qVersion()).isEmpty(), false);
}

VAROLAN_TEST(TestFreedMemory)
#include "tst_freedmemory.moc"
