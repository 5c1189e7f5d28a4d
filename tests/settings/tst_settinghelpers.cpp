/*
 * Pins down the small helpers behind the settings: reading default values and entries out of JSON
 * descriptions, formatting numbers and number ranges, the zone colours, and the filter for typed
 * comments. Three of the tests are table driven: a _data method fills the rows, and Qt Test runs
 * the method of the same name once per row. The numberTexts rows call the helpers while the table
 * is being built, which leaves a plain string comparison to the test method; the other two tables
 * hold inputs that the test method passes on.
 */
#include "settings/commentfilter.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/settingtexts.h"
#include "settings/zonecolors.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QtTest>

class TestSettingHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jsonDefaultValue_data();
    void jsonDefaultValue();
    void jsonLookups();
    void numberTexts_data();
    void numberTexts();
    void zoneColors();
    void commentFilter_data();
    void commentFilter();
};

// Malformed JSON raises no error here: fromJson() returns a null document and object() then yields
// an empty object, so a typo in a literal looks like a description without keys.
static QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

void TestSettingHelpers::jsonDefaultValue_data()
{
    QTest::addColumn<QJsonObject>("description");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("missing") << object("{}") << QVariant(0);
    // Numeric text follows C-style base prefixes, so "010" is 8 and not 10. Text that is not
    // wholly a number, such as "12a", stays a string.
    QTest::newRow("hex") << object(R"({"default_value": "0x10"})") << QVariant(16);
    QTest::newRow("octal") << object(R"({"default_value": "010"})") << QVariant(8);
    QTest::newRow("decimal") << object(R"({"default_value": "-12"})") << QVariant(-12);
    QTest::newRow("text") << object(R"({"default_value": "12a"})")
                          << QVariant(QStringLiteral("12a"));
    QTest::newRow("bool") << object(R"({"default_value": true})") << QVariant(true);
    QTest::newRow("number") << object(R"({"default_value": 2.5})") << QVariant(2.5);
    // A JSON number comes back as a double even when it is whole, while numeric text gives an int.
    QTest::newRow("whole number") << object(R"({"default_value": 5})") << QVariant(5.0);
    QTest::newRow("null") << object(R"({"default_value": null})") << QVariant();
}

void TestSettingHelpers::jsonDefaultValue()
{
    QFETCH(QJsonObject, description);
    QFETCH(QVariant, expected);
    // The leading :: reaches the free function, which the test method of the same name would
    // otherwise hide.
    const QVariant value = ::jsonDefaultValue(description);
    // QVariant comparison converts between numeric types, so 5 and 5.0 would pass as equal; the
    // type therefore has its own check.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestSettingHelpers::jsonLookups()
{
    const QJsonArray entries = QJsonDocument::fromJson(R"([
        "not an object",
        {"id": "1", "model": [9]},
        {"id": 1, "model": "not an array"},
        {"id": 1, "model": [1, 2]},
        {"id": 1, "model": [3]},
        {"id": 0, "model": []}
    ])")
                                   .array();
    // The text id "1" does not match the number 1, the entry whose model is no array is passed
    // over, and the first of the two remaining matches wins.
    QCOMPARE(jsonModelArrayById(entries, 1), QJsonArray({ 1, 2 }));
    QCOMPARE(jsonModelArrayById(entries, 0), QJsonArray());
    QCOMPARE(jsonModelArrayById(entries, 5), QJsonArray());

    const QJsonObject page = object(R"({"items": [7, {"name": "Interlock"},
        {"name": "interlock", "x": 1}, {"name": "interlock", "x": 2}]})");
    // The number 7 and the differently cased "Interlock" are skipped; of the two equal names the
    // first is returned.
    QCOMPARE(jsonItemByName(page, QStringLiteral("interlock")).value("x").toInt(), 1);
    QVERIFY(jsonItemByName(page, QStringLiteral("Muting")).isEmpty());
    QVERIFY(jsonItemByName(object(R"({"items": {"name": "a"}})"), QStringLiteral("a")).isEmpty());
}

void TestSettingHelpers::numberTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefix kept") << withHexPrefix("0x1F") << "0x1F";
    QTest::newRow("prefix inside") << withHexPrefix("AB0x12") << "AB0x12";
    // The prefix test is case sensitive: "0X" is not recognised, so a second prefix goes in front.
    QTest::newRow("upper prefix") << withHexPrefix("0X1F") << "0x0X1F";
    QTest::newRow("hex padded") << hexText(1, 4) << "0x0001";
    QTest::newRow("hex never cut") << hexText(255, 1) << "0xFF";
    QTest::newRow("hex fsoe") << hexText(65535, 4) << "0xFFFF";
    QTest::newRow("round half up") << numberText(2.5, 4, 0) << "   3";
    // Halves round towards positive infinity, as floor(value + 0.5) does: 2.5 gives 3 but -2.5
    // gives -2.
    QTest::newRow("negative half up") << numberText(-2.5, 4, 0) << "  -2";
    QTest::newRow("decimals") << numberText(3.14159, 6, 2) << "  3.14";
    QTest::newRow("never cut") << numberText(123456, 3, 0) << "123456";
    // The second argument is added to each number before display: 0, 1, 2 become 1-3, 4 becomes 5,
    // and 6, 7 become 7-8.
    QTest::newRow("ranges") << numberRangeText({ 0, 1, 2, 4, 6, 7 }, 1) << "1-3, 5, 7-8";
    QTest::newRow("singles") << numberRangeText({ 3, 5 }, 0) << "3, 5";
    QTest::newRow("pair") << numberRangeText({ 1, 2 }, 0) << "1-2";
    QTest::newRow("empty") << numberRangeText({}, 1) << "";
    QTest::newRow("range 3") << QString::number(protectionRangeMm(3)) << "5300";
    QTest::newRow("range 4") << QString::number(protectionRangeMm(4)) << "2800";
    QTest::newRow("range -5") << QString::number(protectionRangeMm(-5)) << "2100";
}

void TestSettingHelpers::numberTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestSettingHelpers::zoneColors()
{
    QCOMPARE(protectionZoneColor(), QColor(255, 0, 0, 150));
    QCOMPARE(warningZoneColor(), QColor(255, 255, 0, 150));
    QCOMPARE(warning1ZoneColor(), QColor(255, 170, 0, 150));
    QCOMPARE(mutingZoneColor(), QColor(255, 170, 255, 150));
    QCOMPARE(referenceZoneColor(), QColor(170, 255, 127, 150));
}

void TestSettingHelpers::commentFilter_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<bool>("changed");
    const QString clean64(64, QLatin1Char('a'));
    QTest::newRow("basic drops blanks") << 0 << "Zone A-1"
                                        << "ZoneA1" << true;
    QTest::newRow("basic clean") << 0 << "Zone1"
                                 << "Zone1" << false;
    QTest::newRow("basic non-ascii") << 0 << QString::fromUtf8("Zoné") << "Zon" << true;
    QTest::newRow("extended keeps blanks") << 1 << "Zone A-1"
                                           << "Zone A-1" << false;
    QTest::newRow("extended drops separators") << 1 << "a#b:c=d"
                                               << "abcd" << true;
    // A "|" would split the field on reload of area texts and project files.
    QTest::newRow("extended drops bar") << 1 << "dock|gate"
                                        << "dockgate" << true;
    QTest::newRow("extended drops controls") << 1 << "a\tb~"
                                             << "ab~" << true;
    QTest::newRow("64 kept") << 1 << clean64 << clean64 << false;
    QTest::newRow("65 cut") << 0 << clean64 + "b" << clean64 << true;
}

void TestSettingHelpers::commentFilter()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, filtered);
    QFETCH(bool, changed);
    // The 65-character row is left out because its "b" is an allowed character that is lost to the
    // length limit alone. For the other rows, membership in the filtered text stands for
    // "allowed", which needs rows where no character is both kept and dropped.
    if (text.size() <= 64) {
        for (const QChar c : qAsConst(text))
            QCOMPARE(isAllowedTextChar(mode, c), filtered.contains(c));
    }
    // filterText() edits its argument in place and returns whether it changed anything, so the
    // result is compared only afterwards.
    QCOMPARE(filterText(mode, text), changed);
    QCOMPARE(text, filtered);
}

VAROLAN_TEST(TestSettingHelpers)
#include "tst_settinghelpers.moc"
