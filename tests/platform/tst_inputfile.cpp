/*
 * Tests InputFile, which opens a path only if it leads to a regular file within a byte bound, and
 * reads files whole, in pieces or by line under such a bound. The opening test builds one kind of
 * file per row and compares the result and the text of the refusal. The reading functions take the
 * bound again, because a file can grow after it was opened. Output variables are filled with old
 * values first, to show that a call replaces them even when it fails.
 */
#include "hostilefiles.h"
#include "platform/inputfile.h"
#include "testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace HostileFiles;
// QTest can hold a type in a table column, and QFETCH can read it back, only if it is known as a
// metatype.
Q_DECLARE_METATYPE(InputFile::Result)
Q_DECLARE_METATYPE(InputFile::LineRest)

namespace {
// Exactly 1000 bytes are opened and 1001 are refused.
constexpr qint64 Bound = 1000;

// The QFile closes on return, so the bytes are written out before the caller uses the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestInputFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnlyRegularFilesWithinTheBound_data();
    void opensOnlyRegularFilesWithinTheBound();
    void readsWholeFilesWithinTheBound();
    void tooLargeShowsTheDifference_data();
    void tooLargeShowsTheDifference();
    void readsLinesWithinTheBound_data();
    void readsLinesWithinTheBound();
};

void TestInputFile::opensOnlyRegularFilesWithinTheBound_data()
{
    // The kind selects what is built and is also the base name of the path; an empty kind gives an
    // empty path.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<InputFile::Result>("result");
    QTest::newRow("file") << "file" << InputFile::Opened;
    QTest::newRow("file of the bound") << "bound" << InputFile::Opened;
    // Links are judged by what they lead to: this one opens, one to a device is not regular, and a
    // dangling one counts as missing.
    QTest::newRow("link to a file") << "link" << InputFile::Opened;
    // Opening a pipe without a writer would wait for one for ever.
    QTest::newRow("pipe") << "pipe" << InputFile::NotRegular;
    QTest::newRow("link to an endless device") << "zero" << InputFile::NotRegular;
    QTest::newRow("folder") << "folder" << InputFile::NotRegular;
    QTest::newRow("socket") << "socket" << InputFile::NotRegular;
    QTest::newRow("one byte over the bound") << "over" << InputFile::TooLarge;
    QTest::newRow("600 MiB") << "huge" << InputFile::TooLarge;
    QTest::newRow("missing") << "missing" << InputFile::Missing;
    QTest::newRow("dangling link") << "dangling" << InputFile::Missing;
    // The path goes through "target", which is a regular file and not a folder; that too counts as
    // missing.
    QTest::newRow("below a file") << "below" << InputFile::Missing;
    QTest::newRow("no name") << "" << InputFile::Missing;
    // Unreadable whoever runs the test, unlike a file without read permission.
    QTest::newRow("link to itself") << "loop" << InputFile::Unreadable;
}

void TestInputFile::opensOnlyRegularFilesWithinTheBound()
{
    QFETCH(QString, kind);
    QFETCH(InputFile::Result, result);
    QTemporaryDir folder;
    const QString path = kind.isEmpty() ? QString()
        : kind == QLatin1String("below") ? folder.filePath(QStringLiteral("target/below.kzx"))
                                         : folder.filePath(kind + QStringLiteral(".kzx"));
    const QString target = folder.filePath(QStringLiteral("target"));
    // The "link" and "below" rows need this file; the other rows leave it unused.
    QVERIFY(writeFile(target, "[General]\n"));
    // Stays true for the rows that build nothing: "missing", "below" and the empty name.
    bool made = true;
    if (kind == QLatin1String("file"))
        made = writeFile(path, "[General]\n");
    else if (kind == QLatin1String("bound"))
        made = makeSparse(path, Bound);
    else if (kind == QLatin1String("link"))
        made = QFile::link(target, path);
    else if (kind == QLatin1String("pipe"))
        made = makePipe(path);
    else if (kind == QLatin1String("zero"))
        made = makeLinkToZero(path);
    else if (kind == QLatin1String("folder"))
        made = QDir(folder.path()).mkdir(kind + QStringLiteral(".kzx"));
    else if (kind == QLatin1String("socket"))
        made = makeSocket(path);
    else if (kind == QLatin1String("over"))
        made = makeSparse(path, Bound + 1);
    else if (kind == QLatin1String("huge"))
        made = makeSparse(path, SixHundredMiB);
    else if (kind == QLatin1String("dangling"))
        made = QFile::link(folder.filePath(QStringLiteral("nothing")), path);
    else if (kind == QLatin1String("loop"))
        made = QFile::link(path, path);
    QVERIFY(made);

    QFile file;
    // A successful opening has to clear this text, as the expected text for Opened is empty.
    QString problem = QStringLiteral("stale");
    QCOMPARE(InputFile::open(file, path, Bound, QIODevice::Text, &problem), result);
    QCOMPARE(file.isOpen(), result == InputFile::Opened);
    // Every refusal says why; a file that is not there is not called one of the wrong kind.
    const QString expected[] = { QString(), InputFile::missingText(path),
                                 InputFile::notRegularText(path),
                                 InputFile::tooLargeText(path, QFileInfo(path).size(), Bound),
                                 InputFile::unreadableText(path, ELOOP) };
    // The result serves as the index, so the array has to keep the order of the enumerators:
    // Opened, Missing, NotRegular, TooLarge, Unreadable. ELOOP is the error of the link to itself.
    QCOMPARE(problem, expected[result]);
    QVERIFY(result == InputFile::Opened || problem.contains(QDir::toNativeSeparators(path)));
    if (result == InputFile::Opened) {
        QVERIFY(file.openMode().testFlag(QIODevice::Text));
        QByteArray bytes;
        QVERIFY(InputFile::readAll(&file, Bound, &bytes));
        // The 10 is the length of "[General]" with its line feed, reached directly or through the
        // link.
        QCOMPARE(bytes.size(), kind == QLatin1String("bound") ? int(Bound) : 10);
    }
}

void TestInputFile::tooLargeShowsTheDifference_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<QString>("sizeShown");
    QTest::addColumn<QString>("boundShown");
    // Uses the default locale, so the expected digit grouping follows the machine the test runs
    // on.
    const auto bytes = [](qint64 count) { return QLocale().toString(count) + " bytes"; };
    constexpr qint64 projectBound = 32LL * 1024 * 1024;
    // In MiB both figures would read 32.0, so the text gives exact byte counts instead.
    QTest::newRow("one byte over")
        << projectBound + 1 << projectBound << bytes(projectBound + 1) << bytes(projectBound);
    // The excess of 112640 bytes is about 0.107 MiB, just enough for one decimal to tell 32.1 from
    // 32.0.
    QTest::newRow("a tenth of a MB over") << projectBound + 110 * 1024 << projectBound << "32.1 MiB"
                                          << "32.0 MiB";
    // 4000000000 bytes divided by 1024 three times is about 3.73, hence 3.7 beside 4.0.
    QTest::newRow("gigabytes") << 4LL * 1024 * 1024 * 1024 << 4000LL * 1000 * 1000 << "4.0 GiB"
                               << "3.7 GiB";
}

// The figures of a refusal differ where the file and the bound do.
void TestInputFile::tooLargeShowsTheDifference()
{
    QFETCH(qint64, size);
    QFETCH(qint64, bound);
    QFETCH(QString, sizeShown);
    QFETCH(QString, boundShown);
    const QString path = QStringLiteral("/data/big.kzx");
    // The last argument names the kind of files in the sentence; without it the text says "files
    // of its kind".
    QCOMPARE(InputFile::tooLargeText(path, size, bound, QStringLiteral("project files")),
             QStringLiteral("%1 was not opened: it takes %2, and project files take at most %3.")
                 .arg(path, sizeShown, boundShown));
    QCOMPARE(
        InputFile::tooLargeText(path, size, bound),
        QStringLiteral("%1 was not opened: it takes %2, and files of its kind take at most %3.")
            .arg(path, sizeShown, boundShown));
}

void TestInputFile::readsWholeFilesWithinTheBound()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grows.zeb"));
    QVERIFY(writeFile(path, QByteArray(100, 'a')));
    QFile file;
    QCOMPARE(InputFile::open(file, path, 100), InputFile::Opened);
    // The file grows beyond the bound after it was opened.
    {
        // A second handle appends the byte, and its closing at the end of the block writes it out
        // before the first handle reads.
        QFile writer(path);
        QVERIFY(writer.open(QIODevice::Append));
        writer.write("b");
    }
    QByteArray bytes("old");
    // The file now holds 101 bytes. A read over the bound fails and leaves no partial contents
    // behind.
    QVERIFY(!InputFile::readAll(&file, 100, &bytes));
    QVERIFY(bytes.isEmpty());
    // The failed read may have moved the position, so the next one has to start over.
    QVERIFY(file.seek(0));
    QVERIFY(InputFile::readAll(&file, 101, &bytes));
    QCOMPARE(bytes, QByteArray(100, 'a') + 'b');

    // In pieces: the same bytes and the same bound, a file larger than one piece.
    const QString large = folder.filePath(QStringLiteral("large.zeb"));
    QByteArray content;
    // A cycle of 26 letters, unlike one repeated byte, lets the comparison notice pieces that are
    // lost or out of order.
    for (int i = 0; i < 200 * 1024; ++i)
        content += char('a' + i % 26);
    QVERIFY(writeFile(large, content));
    QFile pieces;
    QCOMPARE(InputFile::open(pieces, large, content.size()), InputFile::Opened);
    QByteArray taken;
    int count = 0;
    // The bytes are copied out during the call, and the count shows how many pieces the 204800
    // bytes came in.
    const auto take = [&](const char *data, qint64 size) {
        taken.append(data, int(size));
        ++count;
    };
    QVERIFY(InputFile::readPieces(&pieces, content.size(), take));
    QCOMPARE(taken, content);
    QVERIFY(count > 1);
    QVERIFY(pieces.seek(0));
    taken.clear();
    // With a bound one byte short the read fails, but pieces may have been handed over by then. A
    // caller has to discard what it took when readPieces returns false.
    QVERIFY(!InputFile::readPieces(&pieces, content.size() - 1, take));
    QVERIFY(taken.size() < content.size());
}

void TestInputFile::readsLinesWithinTheBound_data()
{
    QTest::addColumn<QByteArray>("text");
    // This is the bound of a line as well as the number of bytes kept of it; line ends do not
    // count towards it.
    QTest::addColumn<qint64>("keep");
    QTest::addColumn<InputFile::LineRest>("rest");
    // Each line's length and what is kept of it, then the device's position.
    QTest::addColumn<QList<qint64>>("lengths");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<qint64>("position");
    // The last line counts without a line end. The call after it returns -1 and empties the line,
    // with the position at 4 + 3 + 4 = 11.
    QTest::newRow("LF and CR LF") << QByteArray("ab\r\ncd\nlast") << qint64(4)
                                  << InputFile::SkipRest << QList<qint64> { 2, 2, 4, -1 }
                                  << QList<QByteArray> { "ab", "cd", "last", "" } << qint64(11);
    // The length is that of the whole line, 8, although only 4 bytes are kept; the rest is
    // consumed, so the next call starts at "xy".
    QTest::newRow("long line skipped to its end")
        << QByteArray("abcdefgh\r\nxy\r\n") << qint64(4) << InputFile::SkipRest
        << QList<qint64> { 8, 2 } << QList<QByteArray> { "abcd", "xy" } << qint64(14);
    // The first piece of 16383 bytes has no line end and is already over the bound of 4, so
    // reading stops there. The returned length is what was read, not the 40000 of the line.
    QTest::newRow("long line left where the bound is passed")
        << QByteArray(40000, 'z') + "\nxy" << qint64(4) << InputFile::StopAtBound
        << QList<qint64> { 16383 } << QList<QByteArray> { "zzzz" } << qint64(16383);
    // A line of exactly the bound is within it whatever its line end; one byte more is over it.
    for (const InputFile::LineRest rest : { InputFile::SkipRest, InputFile::StopAtBound }) {
        const char *const how = rest == InputFile::SkipRest ? "skipping" : "stopping";
        QTest::addRow("LF line of the bound, %s", how)
            << QByteArray("abcd\nxy\n") << qint64(4) << rest << QList<qint64> { 4, 2 }
            << QList<QByteArray> { "abcd", "xy" } << qint64(8);
        QTest::addRow("CR LF line of the bound, %s", how)
            << QByteArray("abcd\r\nxy\r\n") << qint64(4) << rest << QList<qint64> { 4, 2 }
            << QList<QByteArray> { "abcd", "xy" } << qint64(10);
        // Stopping makes no difference here: the line end lies in the piece already read, so the
        // next call still starts at "xy".
        QTest::addRow("CR LF line one over the bound, %s", how)
            << QByteArray("abcde\r\nxy\r\n") << qint64(4) << rest << QList<qint64> { 5, 2 }
            << QList<QByteArray> { "abcd", "xy" } << qint64(11);
        // A CR without an LF right after it belongs to the line, which makes 4 + 1 + 1 = 6 bytes.
        QTest::addRow("CR inside a line at the bound, %s", how)
            << QByteArray("abcd\rx\nxy") << qint64(4) << rest << QList<qint64> { 6, 2 }
            << QList<QByteArray> { "abcd", "xy" } << qint64(9);
        // The CR is the last byte of one piece read, the LF the first of the next.
        const QByteArray full(16382, 'a');
        // After the first piece 16383 bytes are read, one over the bound, but the last is a CR.
        // Only the next byte tells whether it belongs to the line end, so reading may not stop
        // yet.
        QTest::addRow("CR LF line of the bound across pieces, %s", how)
            << full + "\r\nxy" << qint64(16382) << rest << QList<qint64> { 16382, 2 }
            << QList<QByteArray> { full, "xy" } << qint64(16386);
    }
    // Here the byte after the CR is no LF, so the CR counts: 16382 + 1 + 2 = 16385. The line end
    // is in the second piece, and the position ends at 16385 + 1 + 2 = 16388.
    QTest::newRow("CR across pieces with more after it")
        << QByteArray(16382, 'a') + "\rbc\nxy" << qint64(16382) << InputFile::StopAtBound
        << QList<qint64> { 16385, 2 } << QList<QByteArray> { QByteArray(16382, 'a'), "xy" }
        << qint64(16388);
}

void TestInputFile::readsLinesWithinTheBound()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, keep);
    QFETCH(InputFile::LineRest, rest);
    QFETCH(QList<qint64>, lengths);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(qint64, position);
    // The buffer works on the fetched array itself, which therefore has to outlive it.
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    for (int i = 0; i < lengths.size(); ++i) {
        QByteArray line("old");
        // Each call goes on where the one before left the device, so a wrong stop in one line also
        // spoils the lines after it.
        QCOMPARE(InputFile::readLine(&buffer, &line, keep, rest), lengths.at(i));
        QCOMPARE(line, lines.at(i));
    }
    // Shows that bytes read ahead in a piece but not used are given back to the device.
    QCOMPARE(buffer.pos(), position);
}

VAROLAN_TEST(TestInputFile)
#include "tst_inputfile.moc"
