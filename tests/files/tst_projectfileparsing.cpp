/*
 * Checks the text rules underneath the settings and areas of a project file: how headers, key
 * lines, area lines and the closing checksum are recognised, and how lines are cut out of raw
 * bytes. The earlier slots compare a function with literal results, including inputs it has to
 * refuse. The last two compare two ways through the same bytes: a section body taken in one call
 * against line-by-line reading, and text arriving in pieces against text held whole. There the
 * expected side is computed by the code as well, so they prove agreement, while the literal rows
 * pin the rules.
 */
#include "files/linescrambler.h"
#include "files/projectfilelines.h"
#include "files/projectfileparsing.h"
#include "files/projectlinecodec.h"
#include "files/projecttextreader.h"
#include "testregistry.h"

#include <QtTest>

namespace Parsing = ProjectFileParsing;

// Qt Test runs the private slots in turn and fills the table for a test from the slot of the same
// name with _data added, so the two names have to change together.
class TestProjectFileParsing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headerMatchesWhateverCaseAndBlanks();
    void bodyLinesSplitAtTheFirstEquals_data();
    void bodyLinesSplitAtTheFirstEquals();
    void flagsAndNumbers();
    void indexedKeys_data();
    void indexedKeys();
    void areaSequenceLines();
    void versionRule_data();
    void versionRule();
    void trailerDigits_data();
    void trailerDigits();
    void crcIsKermit();
    void areaLineNumbers_data();
    void areaLineNumbers();
    void lineEnds();
    void sectionBodyReadsAsLineByLine_data();
    void sectionBodyReadsAsLineByLine();
    void piecesReadAsTheWholeText_data();
    void piecesReadAsTheWholeText();
};

void TestProjectFileParsing::headerMatchesWhateverCaseAndBlanks()
{
    // Blanks and tabs around the header are cut and its letter case is ignored, but any other
    // character behind the bracket makes it a different line.
    QVERIFY(
        Parsing::isSectionHeader(QStringLiteral("  [general] \t"), QStringLiteral("[General]")));
    QVERIFY(!Parsing::isSectionHeader(QStringLiteral("[General]x"), QStringLiteral("[General]")));
    QVERIFY(!Parsing::isSectionHeader(QStringLiteral("General"), QStringLiteral("[General]")));
    // The end of a body is judged on the untrimmed line: an empty line or a bracket in the first
    // column ends it. The blank in front of [x] makes that an ordinary body line, although
    // isSectionHeader would overlook the blank.
    QVERIFY(Parsing::endsSectionBody(QString()));
    QVERIFY(Parsing::endsSectionBody(QStringLiteral("[CRC]")));
    QVERIFY(!Parsing::endsSectionBody(QStringLiteral(" [x]")));
}

void TestProjectFileParsing::bodyLinesSplitAtTheFirstEquals_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "ActiveAreas=4" << true << "ActiveAreas"
                           << "4";
    // Blanks inside the key stay, which is how a sub-key such as On Delay reaches the code that
    // looks for the index.
    QTest::newRow("key not trimmed") << "EDM0 On Delay=7" << true << "EDM0 On Delay"
                                     << "7";
    QTest::newRow("value cut at =") << "A=b=c" << true << "A"
                                    << "b";
    // An empty value is a refused line, not an empty text. The settings tests still expect User
    // Name= to read back as an empty name, so a reader of texts can't rely on this result alone.
    QTest::newRow("empty value") << "User Name=" << false << ""
                                 << "";
    QTest::newRow("empty key") << "=5" << false << ""
                               << "";
    // All seven rows agree with a split at = that skips empty parts: A==5 leaves A and 5, A=b=c
    // gives b as the second part, and =5 has one part only and is refused.
    QTest::newRow("doubled =") << "A==5" << true << "A"
                               << "5";
    QTest::newRow("no =") << "text" << false << ""
                          << "";
}

void TestProjectFileParsing::bodyLinesSplitAtTheFirstEquals()
{
    QFETCH(QString, line);
    QFETCH(bool, split);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QString readKey;
    QString readValue;
    QCOMPARE(Parsing::splitKeyValue(line, &readKey, &readValue), split);
    // For a refused line nothing is promised about the two outputs, so they are compared only
    // after a successful split.
    if (split) {
        QCOMPARE(readKey, key);
        QCOMPARE(readValue, value);
    }
}

void TestProjectFileParsing::flagsAndNumbers()
{
    // A flag is set by 1 or by the word true in any letter case. A 2, a leading blank or a
    // trailing letter reads as off and raises no error.
    for (const char *text : { "1", "true", "TRUE", "True" })
        QVERIFY2(Parsing::toBool(QLatin1String(text)), text);
    for (const char *text : { "0", "2", "yes", "", " 1", "truex" })
        QVERIFY2(!Parsing::toBool(QLatin1String(text)), text);
    QCOMPARE(Parsing::toInt(QStringLiteral("-12")), -12);
    // Text that is not a decimal number gives 0. The row 0x10 fixes the base at ten, since
    // detecting the base from the prefix would give 16.
    QCOMPARE(Parsing::toInt(QStringLiteral("x")), 0);
    QCOMPARE(Parsing::toInt(QStringLiteral("0x10")), 0);
}

void TestProjectFileParsing::indexedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("subKey");
    QTest::newRow("enabled") << "INTERLOCK3" << 3 << "";
    QTest::newRow("sub-key") << "INTERLOCK0 Delay" << 0 << "Delay";
    QTest::newRow("blanks") << "INTERLOCK1   StartRestartMode" << 1 << "StartRestartMode";
    // The index is the last character before the sub-key, so 12 reads as 2. For the same reason
    // INTERLOCK12=1 switches interlock 2 on in the settings tests.
    QTest::newRow("last character counts") << "INTERLOCK12" << 2 << "";
    // 7 is refused because of the limit 4 passed in the test below. The settings reader accepts
    // INTERLOCK7, so the limit is the caller's choice and no part of the key's form.
    QTest::newRow("beyond 4") << "INTERLOCK7" << -1 << "";
    QTest::newRow("no digit") << "INTERLOCK" << -1 << "";
    QTest::newRow("other prefix") << "MUTING0" << -1 << "";
    QTest::newRow("case") << "interlock0" << -1 << "";
}

void TestProjectFileParsing::indexedKeys()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, subKey);
    const Parsing::IndexedKey parsed = Parsing::indexedKey(key, QStringLiteral("INTERLOCK"), 4);
    QCOMPARE(parsed.index, index);
    // An index of -1 means that the key is not of this kind, and the sub-key then has no meaning.
    if (index >= 0)
        QCOMPARE(parsed.subKey, subKey);
}

void TestProjectFileParsing::areaSequenceLines()
{
    // The x is dropped from the table instead of becoming 0 as toInt would have it, so 3|x|5
    // leaves two destinations.
    const AreaSequenceDestination read = Parsing::areaSequenceDestination(
        QStringLiteral("AreaSequenceId=2:AreaSequenceTable=3|x|5"));
    QCOMPARE(read.areaId(), 2);
    QCOMPARE(read.destination(), (QVector<int> { 3, 5 }));

    const AreaSequenceDestination written(nullptr, 3, { 4, 5, 1 });
    const QString line = Parsing::areaSequenceLine(written);
    QCOMPARE(line, QStringLiteral("AreaSequenceId=3:AreaSequenceTable=4|5|1"));
    QCOMPARE(Parsing::areaSequenceDestination(line), written);
    // An area without destinations is still written, with nothing behind the last =, and that line
    // has to give the same row back.
    const AreaSequenceDestination empty(nullptr, 7, {});
    QCOMPARE(Parsing::areaSequenceLine(empty),
             QStringLiteral("AreaSequenceId=7:AreaSequenceTable="));
    QCOMPARE(Parsing::areaSequenceDestination(Parsing::areaSequenceLine(empty)), empty);
}

void TestProjectFileParsing::versionRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("withCrc");
    // The limit lies at 1.3: this version and later ones carry a checksum, and the row above it is
    // the last minor number without one.
    QTest::newRow("1.2.9") << "Ver_1.2.9:Rev_1" << false;
    QTest::newRow("1.3.0") << "Ver_1.3.0:Rev_1" << true;
    QTest::newRow("4.2.0") << "Ver_4.2.0:Rev_3787" << true;
    // Major and minor can't be tested apart. 2.0 passes although its minor number is below 3, and
    // 0.9 fails although its minor number is above it.
    QTest::newRow("2.0") << "Ver_2.0:Rev_1" << true;
    QTest::newRow("0.9") << "Ver_0.9:Rev_1" << false;
    QTest::newRow("missing") << "" << false;
    // A text lacking its revision or its minor number is not taken as a version and counts as one
    // without a checksum, however high the major number is.
    QTest::newRow("no revision") << "Ver_4.2.0" << false;
    QTest::newRow("no minor") << "Ver_4:Rev_1" << false;
}

void TestProjectFileParsing::versionRule()
{
    QFETCH(QString, version);
    QFETCH(bool, withCrc);
    QCOMPARE(Parsing::isVersionWithCrc(version), withCrc);
}

void TestProjectFileParsing::trailerDigits_data()
{
    // The trailer's header is searched for in the form the codec gives it, so a scrambled header
    // is not found by a plain codec. The four digits after it stay unscrambled in both forms.
    const QByteArray header = scrambleLine(lineScramblerKey(), "[CRC]");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("plain") << QByteArray("x\n[CRC]\nAB12") << false << QByteArray("AB12");
    QTest::newRow("scrambled") << "x\n" + header + "\nAB12" << true << QByteArray("AB12");
    QTest::newRow("scrambled read plain") << "x\n" + header + "\nAB12" << false << QByteArray();
    // The digits have to be the very last bytes. With a single line feed behind AB12 no trailer is
    // found.
    QTest::newRow("line end after digits")
        << QByteArray("x\n[CRC]\nAB12\n") << false << QByteArray();
    QTest::newRow("no line end before digits")
        << QByteArray("x\n[CRC]AB12") << false << QByteArray();
    QTest::newRow("other header") << QByteArray("x\n[CRX]\nAB12") << false << QByteArray();
    // Four digits with no room for a header in front of them give an empty result, not the digits.
    QTest::newRow("short") << QByteArray("AB12") << false << QByteArray();
}

void TestProjectFileParsing::trailerDigits()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, scrambled);
    QFETCH(QByteArray, digits);
    QCOMPARE(Parsing::crcTrailerDigits(text, ProjectLineCodec(scrambled)), digits);
}

void TestProjectFileParsing::crcIsKermit()
{
    // The published check value of CRC-16/KERMIT.
    QCOMPARE(Parsing::projectFileCrc("123456789"), QByteArray("2189"));
    // The sum starts from 0 and no bytes leave it there. It is still written with four hex digits,
    // so the trailer keeps its length.
    QCOMPARE(Parsing::projectFileCrc(QByteArray()), QByteArray("0000"));
}

void TestProjectFileParsing::areaLineNumbers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::newRow("area line") << "Area=1|Type=2|" << 1;
    // Area 0 is a valid answer, so a caller has to test for -1 and not for zero.
    QTest::newRow("reference") << "Area=0|Type=1|" << 0;
    // Text that is not a number still makes an area line, for area 0. An empty or a negative
    // number gives -1, the same answer as a line of another kind.
    QTest::newRow("not a number") << "Area=x|" << 0;
    QTest::newRow("lower case key") << "area=1|Type=2|" << -1;
    QTest::newRow("key alone") << "Area=" << -1;
    QTest::newRow("no number") << "Area=|Type=2" << -1;
    QTest::newRow("negative") << "Area=-2|" << -1;
    QTest::newRow("zone line") << "Type=3:Id=0" << -1;
}

void TestProjectFileParsing::areaLineNumbers()
{
    QFETCH(QString, line);
    QFETCH(int, number);
    QCOMPARE(Parsing::areaLineNumber(line), number);
}

void TestProjectFileParsing::lineEnds()
{
    // Only a CR directly in front of an LF goes. Of the three CRs after x the first two stay and
    // the third leaves with its pair, and a CR that ends the text has no LF and stays.
    const struct
    {
        QByteArray raw;
        QByteArray text;
    } feeds[] = { { "a\r\nb\rc\r\n\r\n", "a\nb\rc\n\n" },
                  { "\r\r\n\r", "\r\n\r" },
                  { "no ends", "no ends" },
                  { "x\r\r\r\ny\r\nz\r", "x\r\r\ny\nz\r" },
                  { "", "" } };
    for (const auto &feed : feeds) {
        const QByteArray given = feed.raw;
        QCOMPARE(Parsing::toLineFeeds(given), feed.text);
        // The text shared with the caller stays as it was.
        QCOMPARE(given, feed.raw);
    }
    QCOMPARE(Parsing::withoutLineEnd("abc\r\n"), QByteArray("abc"));
    QCOMPARE(Parsing::withoutLineEnd("abc\n"), QByteArray("abc"));
    QCOMPARE(Parsing::withoutLineEnd("abc"), QByteArray("abc"));
}

void TestProjectFileParsing::sectionBodyReadsAsLineByLine_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("ending");
    // The last entry is a marker and not file text: the test recognises it and adds nothing behind
    // the body.
    const QString ends[] = { QStringLiteral("[Next]"), QString(),
                             QString(QChar(0)) + QStringLiteral("Area=9"),
                             QStringLiteral("(end of text)") };
    for (const bool scrambled : { true, false }) {
        // The row name passes through a C string, which a zero character would cut short, so the
        // name shows a 0 in its place.
        for (const QString &ending : ends)
            QTest::addRow("%s, %s", scrambled ? "scrambled" : "plain",
                          qPrintable(ending.isEmpty() ? QStringLiteral("(empty line)")
                                                      : QString(ending).replace(QChar(0), '0')))
                << scrambled << ending;
    }
}

void TestProjectFileParsing::sectionBodyReadsAsLineByLine()
{
    QFETCH(bool, scrambled);
    QFETCH(QString, ending);
    // A body of more than a megabyte, as the areas of a large project, then what ends it and
    // the lines after.
    const ProjectLineCodec codec(scrambled);
    QByteArray text;
    // 48 lines of 30000 letters make 1,440,000 characters, above the 1,048,576 bytes demanded
    // below even at one byte for each character.
    for (int line = 0; line < 48; ++line)
        text += codec.encode(QStringLiteral("Area=%1:").arg(line)
                             + QString(30000, QChar('a' + line % 26)))
            + '\n';
    // Key=after shows where reading stopped: a reader that halts too early or runs on returns
    // something else as its next line.
    if (ending != QLatin1String("(end of text)"))
        text += codec.encode(ending) + "\n" + codec.encode(QStringLiteral("Key=after")) + '\n';
    QVERIFY(text.size() > 1024 * 1024);

    ProjectFileLines whole;
    whole.setCodec(codec);
    whole.holdText(text);
    ProjectFileLines oneByOne;
    oneByOne.setCodec(codec);
    oneByOne.holdText(text);
    // The line that ends the body is kept as the last entry, because the call for the whole body
    // returns it too.
    QVector<QByteArray> expected;
    while (!oneByOne.atEnd()) {
        expected.append(oneByOne.nextLatin1Line());
        if (Parsing::endsSectionBody(QString::fromLatin1(expected.constLast())))
            break;
    }
    QCOMPARE(whole.nextLatin1LinesOfSectionBody(), expected);
    // Both stand after the line that ended the body.
    QCOMPARE(whole.atEnd(), oneByOne.atEnd());
    // When the text ends with the body, both are asked for a line past the end and have to answer
    // alike.
    QCOMPARE(whole.nextLatin1Line(), oneByOne.nextLatin1Line());
}

void TestProjectFileParsing::piecesReadAsTheWholeText_data()
{
    const ProjectLineCodec codec(true);
    const auto line = [&codec](const QString &text) { return codec.encode(text); };
    const QByteArray trailer = line(QStringLiteral("[CRC]"));
    // The last line has no line end, so that a row can add its own. The empty line closes [A], and
    // [B] has one line for the seek to land on.
    const QByteArray body = line(QStringLiteral("[A]")) + "\r\n" + line(QStringLiteral("Key=1"))
        + "\r\n\r\n" + line(QStringLiteral("[B]")) + "\r\n" + line(QStringLiteral("Area=1|x"));
    // A line of the bound's length in its line-feed form, of digit pairs.
    const QByteArray atBound(int(ProjectFileLines::LargestLine), '4');
    QTest::addColumn<QByteArray>("raw");
    QTest::newRow("CR LF, trailer") << body + "\r\n" + trailer + "\r\nAB12";
    // Encoded lines are digit pairs and hold no CR, so the replacement touches the line ends only.
    QTest::newRow("LF, trailer") << QByteArray(body + "\n" + trailer + "\nAB12").replace("\r", "");
    QTest::newRow("trailer and a line end") << body + "\r\n" + trailer + "\r\nAB12\r\n";
    QTest::newRow("no trailer") << body + "\r\n";
    QTest::newRow("lone CRs") << "\r" + body + "\r\r\n\r" + line(QStringLiteral("[C]")) + "\r\r";
    // The length 5 is needed because the byte array would otherwise stop at the zero byte after
    // ab. The lines behind it are a pair that is no number and an odd count of digits.
    QTest::newRow("zero byte, odd digit, no digits")
        << line(QStringLiteral("[A]")) + "\r\n" + scrambleLine(lineScramblerKey(), QByteArray("ab\0cd", 5))
            + "\r\n12zz34\r\n123\r\n" + trailer + "\r\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << QByteArray("ab");
    QTest::newRow("line ends only") << QByteArray("\r\n\n\r\n");
    // A reader of pieces meets the CR before it knows whether an LF follows. Here the CR belongs
    // to the line end and doesn't count. In the last of these rows a 4 follows it, so both are
    // part of the line, which is then two over the bound.
    QTest::newRow("CR LF line at the bound") << body + "\r\n" + atBound + "\r\n" + trailer + "\r\nAB12";
    QTest::newRow("line over the bound") << body + "\r\n" + atBound + "4\r\n" + trailer;
    QTest::newRow("last line over the bound") << body + "\r\n" + atBound + "\r4";
}

void TestProjectFileParsing::piecesReadAsTheWholeText()
{
    QFETCH(QByteArray, raw);
    const ProjectLineCodec codec(true);
    const QByteArray text = Parsing::toLineFeeds(raw);
    const bool overlong = ProjectFileLines::holdsOverlongLine(text);
    ProjectFileLines whole;
    whole.setCodec(codec);
    whole.holdText(text);
    QStringList lines;
    while (!whole.atEnd())
        lines.append(QString::fromLatin1(whole.nextLatin1Line()));
    // The result of the seek is recorded and not asserted, since some rows have no [B]. The reader
    // of pieces only has to agree.
    const bool seeks = whole.seekSection(QStringLiteral("[B]"));
    const QString afterSeek = whole.nextLine();

    // Pieces that split every pair: a CR from its LF, a line from its end, digits from digits.
    for (const int piece : { 1, 2, 3, 7, 64 * 1024 }) {
        // Large rows skip the pieces of one and two bytes, which would take a call for every byte
        // or two. Pieces of 3 still split digit pairs there.
        if (piece < 3 && raw.size() > 4096)
            continue;
        ProjectTextReader reader(codec);
        // The total size is announced before the first piece. finish has to follow the last one,
        // because a closing CR or a line without an end stays undecided until it is known that
        // nothing comes after it.
        reader.expect(raw.size());
        for (int at = 0; at < raw.size(); at += piece)
            reader.add(raw.constData() + at, qMin(piece, raw.size() - at));
        reader.finish();
        QCOMPARE(reader.holdsOverlongLine(), overlong);
        // Once a line is over the bound, that verdict is all that is compared, and no lines are
        // taken from the reader.
        if (overlong)
            continue;
        QCOMPARE(reader.trailerDigits(), Parsing::crcTrailerDigits(text, codec));
        QCOMPARE(reader.coveredCrc(), Parsing::coveredCrc(text));
        ProjectFileLines held;
        held.setCodec(codec);
        // These lines come decoded out of the reader, while the reference object decodes the text
        // as it reads. The two must match for damaged digits as well.
        held.holdDecodedLines(reader.takeDecodedLines());
        QStringList heldLines;
        while (!held.atEnd())
            heldLines.append(QString::fromLatin1(held.nextLatin1Line()));
        QCOMPARE(heldLines, lines);
        QCOMPARE(held.seekSection(QStringLiteral("[B]")), seeks);
        QCOMPARE(held.nextLine(), afterSeek);
    }
}

VAROLAN_TEST(TestProjectFileParsing)
#include "tst_projectfileparsing.moc"
