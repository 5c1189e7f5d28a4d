/*
 * Follows a catalogue file from its bytes to a JSON object: outer Qt compression, the keyed cipher
 * block with its optional inner compression, then comments, includes and parsing. The cipher tests
 * use blocks built in memory, while the loader tests write files into temporary folders through
 * CatalogueFileWriter. A failure shows as an empty result, so where the cause matters the tests
 * also check a flag or the error text.
 */
#include "catalogue/cipherfilereader.h"
#include "catalogue/keyedbytecipher.h"
#include "catalogue/pluginfilekey.h"
#include "catalogue/pluginloader.h"
#include "cataloguefilewriter.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPluginLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a test once for each row of the _data function that shares its name. QFETCH
    // reads the columns by name and type, so both must match the addColumn calls.
    void cipherRoundTrip_data();
    void cipherRoundTrip();
    void badCipherBlocks_data();
    void badCipherBlocks();
    void oversizedBlocks_data();
    void oversizedBlocks();
    void fileReadingByName();
    void pipesAreRefusedAtOnce();
    void removeComments_data();
    void removeComments();
    void fixtureWithCommentsAndNestedInclude();
    void badIncludes_data();
    void badIncludes();
    void includeWorkIsBounded_data();
    void includeWorkIsBounded();
};

void TestPluginLoader::cipherRoundTrip_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("plain") << 0;
    QTest::newRow("compressed") << int(KeyedByteCipher::Compressed);
    QTest::newRow("checksum") << int(KeyedByteCipher::Checksum16);
    QTest::newRow("sha1 compressed")
        << int(KeyedByteCipher::Sha1Hash | KeyedByteCipher::Compressed);
    // With both integrity flags set, encrypt and decrypt must settle on the same layout, or the
    // data would not come back.
    QTest::newRow("checksum wins over hash")
        << int(KeyedByteCipher::Checksum16 | KeyedByteCipher::Sha1Hash);
}

void TestPluginLoader::cipherRoundTrip()
{
    QFETCH(int, flags);
    const KeyedByteCipher cipher(0x1122334455667788ull);
    QByteArray plain;
    // 31 is odd, so the first 256 bytes take each byte value once, zero included, and the last 44
    // repeat the start. Byte 9, for example, is 279 - 256 = 23.
    for (int i = 0; i < 300; ++i)
        plain.append(char(i * 31));
    const QByteArray block = cipher.encrypt(plain, flags, 0xA5);
    // The block starts with two readable bytes, the version 3 and then the flags. The damaged
    // blocks in the tests below are built on this layout.
    QCOMPARE(block.at(0), char(3));
    QCOMPARE(int(quint8(block.at(1))), flags);
    QVERIFY(!block.contains(plain.left(16)));
    QCOMPARE(cipher.decrypt(block), plain);
    // Another key does not give the data back.
    QVERIFY(KeyedByteCipher(0x99).decrypt(block) != plain);
}

void TestPluginLoader::badCipherBlocks_data()
{
    // The key must equal the one in badCipherBlocks. With different keys the damaged rows would
    // still come back empty, but for the wrong reason.
    const KeyedByteCipher cipher(0x5A3C96E1);
    const QByteArray data("{\"a\": 1}");
    QTest::addColumn<QByteArray>("block");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray(1, 3);
    // The length is passed because the literal holds a zero byte, at which the constructor would
    // otherwise stop. The header is valid, but nothing follows it.
    QTest::newRow("two bytes") << QByteArray("\x03\x00", 2);
    QByteArray wrongVersion = cipher.encrypt(data, 0);
    wrongVersion[0] = 2;
    QTest::newRow("wrong version") << wrongVersion;
    QByteArray badChecksum = cipher.encrypt(data, KeyedByteCipher::Checksum16);
    // One flipped bit in the last byte leaves version, flags and length valid, so the checksum
    // alone can notice it. The hash row does the same with one bit of the second last byte.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 0x01);
    QTest::newRow("checksum mismatch") << badChecksum;
    QByteArray badHash = cipher.encrypt(data, KeyedByteCipher::Sha1Hash);
    badHash[badHash.size() - 2] = char(badHash.at(badHash.size() - 2) ^ 0x40);
    QTest::newRow("hash mismatch") << badHash;
    QTest::newRow("checksum flag, too short") << QByteArray("\x03\x02\x10\x20", 4);
    // A SHA-1 digest takes 20 bytes and only three follow the header here, so decrypt has to check
    // the length before it looks for the digest.
    QTest::newRow("hash flag, too short") << QByteArray("\x03\x04\x10\x20\x30", 5);
}

void TestPluginLoader::badCipherBlocks()
{
    QFETCH(QByteArray, block);
    QVERIFY(KeyedByteCipher(0x5A3C96E1).decrypt(block).isEmpty());
}

namespace {
// A Qt compressed block whose size field claims `claimed` bytes.
QByteArray compressedClaiming(const QByteArray &data, quint32 claimed)
{
    // qCompress puts the uncompressed size in front of the zlib stream as four bytes, highest
    // first. The loop overwrites just these: a claim of 16 becomes 0, 0, 0, 16, and the stream
    // keeps its real length.
    QByteArray block = qCompress(data);
    for (int i = 0; i < 4; ++i)
        block[i] = char(claimed >> (24 - 8 * i));
    return block;
}

// A file whose cipher block carries `payload` as its compressed data, whatever that holds.
QByteArray fileWithCompressedPayload(const QByteArray &payload)
{
    // Encrypting with no flags keeps encrypt from compressing the payload itself. The flag byte is
    // not enciphered, so it can be set afterwards, and decrypt will then inflate whatever the
    // payload holds.
    QByteArray block = KeyedByteCipher(pluginFileKey()).encrypt(payload, 0);
    block[1] = char(KeyedByteCipher::Compressed);
    // The file has a compression layer of its own around the cipher block, so each of the two
    // layers can carry a false size.
    return qCompress(block);
}
} // namespace

void TestPluginLoader::oversizedBlocks_data()
{
    const int limit = KeyedByteCipher::MaximumInflatedSize;
    // One byte past the limit and exactly at it. Runs of one character compress to very little, so
    // the blocks stay small although they inflate to the full size.
    const QByteArray past(limit + 1, 'x');
    const QByteArray atLimit(limit, 'y');
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("plain");

    // The claim of 16 looks harmless, so checking the size field is not enough: inflating itself
    // has to stop at the limit.
    QTest::newRow("file inflates past its claim and the limit")
        << compressedClaiming(past, 16) << true << QByteArray();
    // The reverse case: the content is tiny, and the claim alone leads to the refusal.
    QTest::newRow("file claims past the limit")
        << compressedClaiming(CatalogueFileWriter::encipher("{}"), limit + 1) << true
        << QByteArray();
    QTest::newRow("payload inflates past its claim and the limit")
        << fileWithCompressedPayload(compressedClaiming(past, 16)) << true << QByteArray();
    // quint32(-1) is 4294967295, the largest size the field can state.
    QTest::newRow("payload claims past the limit")
        << fileWithCompressedPayload(compressedClaiming("{}", quint32(-1))) << true << QByteArray();
    // The limit is inclusive: a payload of exactly that size is returned whole.
    QTest::newRow("payload at the limit")
        << fileWithCompressedPayload(qCompress(atLimit)) << false << atLimit;
    QByteArray truncated = qCompress(QByteArray("{\"a\": [1, 2, 3]}"));
    truncated.chop(3);
    // Damaged data gives an empty result but does not count as too large, so refused stays false.
    QTest::newRow("truncated stream")
        << fileWithCompressedPayload(truncated) << false << QByteArray();
    // A wrong claim within the limit is no fault: the data decides, as for qUncompress.
    QTest::newRow("payload larger than its claim")
        << fileWithCompressedPayload(compressedClaiming("{\"a\": 1}", 1)) << false
        << QByteArray("{\"a\": 1}");
}

void TestPluginLoader::oversizedBlocks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, refused);
    QFETCH(QByteArray, plain);
    // Starts as the opposite of the expected value, so the test fails if decode leaves the flag
    // unwritten in either case.
    bool tooLarge = !refused;
    QCOMPARE(CipherFileReader(pluginFileKey()).decode(file, &tooLarge), plain);
    QCOMPARE(tooLarge, refused);

    // Read from a file, a refusal names the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.set"));
    QVERIFY(CatalogueFileWriter::writeRaw(path, file));
    QString error;
    QCOMPARE(CipherFileReader(pluginFileKey()).readFile(path, &error), plain);
    // The truncated row also reads as empty, yet its error must not name the path; in this table
    // that is kept for blocks over the limit.
    QCOMPARE(error.contains(path), refused);
}

void TestPluginLoader::fileReadingByName()
{
    QTemporaryDir dir;
    const QByteArray json("{\"x\": 5}");
    // Only a lower-case "txt" ending is read plain, with or without a dot before it.
    QVERIFY(CatalogueFileWriter::writeRaw(dir.filePath("plain.txt"), json));
    QVERIFY(CatalogueFileWriter::writeRaw(dir.filePath("plaintxt"), json));
    // Plain JSON under an upper-case ending goes down the cipher path, where it cannot be decoded,
    // so it loads as empty. The enciphered file with the same ending loads normally.
    QVERIFY(CatalogueFileWriter::writeRaw(dir.filePath("upper.TXT"), json));
    QVERIFY(CatalogueFileWriter::write(dir.filePath("ciphered.TXT"), json));
    QVERIFY(CatalogueFileWriter::writeRaw(dir.filePath("garbage.set"), "not a compressed block"));

    PluginLoader loader;
    QCOMPARE(loader.loadJson(dir.filePath("plain.txt")).value("x").toInt(), 5);
    QCOMPARE(loader.loadJson(dir.filePath("plaintxt")).value("x").toInt(), 5);
    QVERIFY(loader.loadJson(dir.filePath("upper.TXT")).isEmpty());
    QCOMPARE(loader.loadJson(dir.filePath("ciphered.TXT")).value("x").toInt(), 5);
    QVERIFY(loader.loadJson(dir.filePath("garbage.set")).isEmpty());
    QVERIFY(loader.loadJson(dir.filePath("missing.set")).isEmpty());
    QVERIFY(CipherFileReader(pluginFileKey()).readFile(dir.filePath("missing.set")).isEmpty());
}

// A pipe at a catalogue file's name, read directly or through an include, is refused at once
// (nothing waits for a writer) with a message naming it.
void TestPluginLoader::pipesAreRefusedAtOnce()
{
    QTemporaryDir dir;
    // The include directive in main.set names the pipe without an ending. The loader adds its own
    // suffix, so the pipe must carry that suffix to be found.
    const QString pipe = dir.filePath(QStringLiteral("pipe.") + PluginLoader().fileSuffix());
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString main = dir.filePath(QStringLiteral("main.set"));
    QVERIFY(CatalogueFileWriter::write(main, "{\"a\": include(pipe)}"));
    for (const QString &path : { pipe, main }) {
        // A new loader for each path, so the error text checked below cannot come from the
        // previous round.
        PluginLoader loader;
        QVERIFY(loader.loadJson(path).isEmpty());
        QVERIFY2(loader.errorString().contains(QStringLiteral("pipe.") + loader.fileSuffix()
                                               + QStringLiteral(" was not opened: it is not a "
                                                                "file")),
                 qPrintable(loader.errorString()));
    }
    QString error;
    // The reader below the loader has to refuse the pipe by itself too, since it can be called
    // without a loader.
    QVERIFY(CipherFileReader(pluginFileKey()).readFile(pipe, &error).isEmpty());
    QVERIFY2(error.contains(pipe), qPrintable(error));
}

void TestPluginLoader::removeComments_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("none") << QByteArray("{\"a\": 1}") << QByteArray("{\"a\": 1}");
    // Removal runs from the slashes up to the line break, which stays along with the blank before
    // the slashes. Lines therefore keep their numbers.
    QTest::newRow("line kept") << QByteArray("a // x\nb") << QByteArray("a \nb");
    QTest::newRow("to end") << QByteArray("a // x") << QByteArray("a ");
    QTest::newRow("several") << QByteArray("//1\n//2\nc") << QByteArray("\n\nc");
    // The rule does not know strings: an address loses the rest of its line.
    QTest::newRow("inside string")
        << QByteArray("{\"u\": \"http://h\"}\n") << QByteArray("{\"u\": \"http:\n");
}

void TestPluginLoader::removeComments()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(PluginLoader::removeComments(input), expected);
}

void TestPluginLoader::fixtureWithCommentsAndNestedInclude()
{
    PluginLoader loader;
    const QJsonObject version
        = loader.loadJson(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/ProdA/VerA0.set"));
    QVERIFY(!version.isEmpty());
    const QJsonObject monitor = version.value("MonitorModel").toObject();
    QCOMPARE(monitor.value("panels").toArray(), QJsonArray({ "scan", "io" }));
    // toObject gives an empty object for an absent key as well as for an empty one, so this shows
    // only that nothing was loaded there.
    QCOMPARE(monitor.value("missing").toObject(), QJsonObject());
    QCOMPARE(version.value("ExtendComment").toInt(), 1);

    const QJsonObject plain
        = loader.loadJson(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/ProdC/VerC1.txt"));
    QCOMPARE(plain.value("MonitorModel").toObject().value("plain").toBool(), true);
}

void TestPluginLoader::badIncludes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // False means that the whole load gives an empty object. True means that the outer file still
    // loads, and the test then follows includedKey inward.
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("includedKey");

    // An unterminated directive stops the expansion: the rest stays, which is not JSON.
    QTest::newRow("unterminated") << "unterminated" << QByteArray("{\"a\": include(inner") << false
                                  << "";
    // A file including itself ends at the depth limit with an empty object.
    QTest::newRow("self include") << "self" << QByteArray("{\"a\": include(self)}") << true << "a";
    // A refused include is replaced by an empty object, so the file around it stays valid JSON and
    // loads as {"a": {}}.
    QTest::newRow("climbing out") << "climb" << QByteArray("{\"a\": include(../outside)}") << true
                                  << "a";
    // The name starts with a folder below the catalogue but resolves to ../outside, so looking at
    // its beginning is not enough.
    QTest::newRow("nested climb") << "climb2" << QByteArray("{\"a\": include(sub/../../outside)}")
                                  << true << "a";
    QTest::newRow("absolute") << "absolute" << QByteArray("{\"a\": include(/tmp/outside)}") << true
                              << "a";
    // A name that stays below the folder, but is a symbolic link out of it.
    QTest::newRow("symbolic link")
        << "linked" << QByteArray("{\"a\": include(outlink)}") << true << "a";
}

void TestPluginLoader::badIncludes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, parses);
    QFETCH(QString, includedKey);

    QTemporaryDir root;
    const QString folder = root.filePath("catalogue");
    // Lies one level above the catalogue folder, where ../outside leads. Its key is the marker
    // that the last check searches for.
    QVERIFY(CatalogueFileWriter::write(root.filePath("outside.set"), "{\"secret\": 1}"));
    QVERIFY(CatalogueFileWriter::write(folder + "/" + fileName + ".set", content));
    // The link needs the catalogue folder, which is created by the write before it. It is made for
    // each row, though one row alone uses it.
    QVERIFY(QFile::link(root.filePath("outside.set"), folder + "/outlink.set"));

    const QJsonObject result = PluginLoader().loadJson(folder + "/" + fileName + ".set");
    QCOMPARE(!result.isEmpty(), parses);
    if (!parses)
        return;
    // Walk the nesting: it ends, and never reaches the outside file.
    QJsonObject level = result;
    int depth = 0;
    while (level.contains(includedKey)) {
        level = level.value(includedKey).toObject();
        // The bound is checked inside the loop, so endless nesting would fail here instead of
        // hanging the test.
        QVERIFY(++depth <= PluginLoader::MaximumIncludeDepth + 1);
    }
    QVERIFY(level.isEmpty());
    // Searches the complete result as text, so the marker is found even outside the chain of
    // includedKey.
    QVERIFY(!QJsonDocument(result).toJson().contains("secret"));
}

void TestPluginLoader::includeWorkIsBounded_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("refusal");

    // Depth does not bound fan-out: a file naming itself two or three times per level.
    QTest::newRow("two includes per level")
        << QByteArray("{\"a\": include(second)}")
        << QByteArray("[include(second), include(second)]") << "times";
    QTest::newRow("three includes per level")
        << QByteArray("{\"a\": include(second)}")
        << QByteArray("[include(second), include(second), include(second)]") << "times";
    // The text is 204803 bytes long, so 64 copies come to about 13 MB. The file does not include
    // itself, which lets the byte bound be reached before the one on the number of includes.
    const QByteArray large = "[" + QByteArray(200 * 1024, ' ') + "1]";
    QByteArray manyTimes = "[";
    for (int i = 0; i < 64; ++i)
        manyTimes += "include(second),";
    // This main file is an array, and loadJson returns an object, so an empty result proves little
    // here. The error text is what shows the refusal.
    QTest::newRow("large file included many times") << manyTimes + "0]" << large << "bytes";
    // A file used twice is read once and expanded in both places.
    QTest::newRow("file used twice")
        << QByteArray("{\"a\": include(second), \"b\": include(second)}") << QByteArray("[1]")
        << QString();
}

void TestPluginLoader::includeWorkIsBounded()
{
    QFETCH(QByteArray, main);
    QFETCH(QByteArray, second);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(CatalogueFileWriter::write(dir.filePath("main.set"), main));
    QVERIFY(CatalogueFileWriter::write(dir.filePath("second.set"), second));
    PluginLoader loader;
    const QJsonObject loaded = loader.loadJson(dir.filePath("main.set"));
    if (refusal.isEmpty()) {
        QVERIFY(loader.errorString().isEmpty());
        QCOMPARE(loaded.value("a").toArray(), QJsonArray({ 1 }));
        QCOMPARE(loaded.value("b").toArray(), QJsonArray({ 1 }));
        return;
    }
    QVERIFY(loaded.isEmpty());
    // The word tells which bound was hit, "times" for the number of includes or "bytes" for the
    // expanded size.
    QVERIFY2(loader.errorString().contains(refusal), qPrintable(loader.errorString()));
    // The same bounds hold for an expansion asked for directly; a new load starts afresh.
    QVERIFY(loader.expandIncludes(main, dir.path()).isEmpty());
    QVERIFY(!loader.errorString().isEmpty());
    // The same loader has just been refused, so this passes only if its counts and error text are
    // reset at the start of each call. Without a directive the text comes back unchanged.
    QVERIFY(loader.expandIncludes("{}", dir.path()) == "{}");
    QVERIFY(loader.errorString().isEmpty());
}

VAROLAN_TEST(TestPluginLoader)
#include "tst_pluginloader.moc"
