/*
 * Fills a KltInformation with key and value texts and checks what its typed getters make of them.
 * One case reads an empty list, one is driven by a table, and the last covers lookup, replacement
 * and clearing. A table row names its getter as text; kltGetter turns that name into a function,
 * and the result travels as a QVariant, so a single test body serves numbers and strings alike.
 */
#include "testregistry.h"

#include "protocol/kltinformation.h"

#include <QtTest>

#include <functional>

namespace {
using KltGetter = std::function<QVariant(const KltInformation &)>;

// The typed getters the conversion cases read, by name.
KltGetter kltGetter(const QString &name)
{
    // Built on the first call and then kept. The getters that return long go through
    // QVariant::fromValue, because QVariant has no constructor of its own for long.
    static const QMap<QString, KltGetter> getters = {
        { "maxRange", [](const KltInformation &i) { return QVariant::fromValue(i.maxRange()); } },
        { "areaMaxRange + minRange",
          [](const KltInformation &i) {
              return QVariant::fromValue(i.areaMaxRange() + i.minRange());
          } },
        { "errDistLimit",
          [](const KltInformation &i) { return QVariant::fromValue(i.errDistLimit()); } },
        { "frontStep", [](const KltInformation &i) { return QVariant(i.frontStep()); } },
        { "errDistThreshold",
          [](const KltInformation &i) { return QVariant(i.errDistThreshold()); } },
        { "serialNumber", [](const KltInformation &i) { return QVariant(i.serialNumber()); } },
    };
    // A name missing from the map gives an empty function, and calling that throws, so the caller
    // has to test the result first.
    return getters.value(name);
}
} // namespace

// The sensor information list: its typed getters over (key, value) texts.
class TestKltInformation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyListGivesDefaults();
    void gettersConvertStoredTexts_data();
    void gettersConvertStoredTexts();
    void keysMatchByPrefixAndSetValueReplaces();
};

void TestKltInformation::emptyListGivesDefaults()
{
    const KltInformation information;
    QCOMPARE(information.frontStep(), 0);
    QCOMPARE(information.totalSteps(), 0);
    // One is the neutral factor: a max_range of 200 stored without a resolution stays 200, as the
    // last case relies on.
    QCOMPARE(information.rangeResolution(), 1);
    QCOMPARE(information.productName(), QStringLiteral("Not set"));
    QCOMPARE(information.serialNumber(), QStringLiteral("Not set"));
    QCOMPARE(information.firmwareVersion(), QStringLiteral("Not set"));
    QCOMPARE(information.errDistThreshold(), 10000);
    // This is 0xFFFFF, the same value the getter falls back to when the stored text is not
    // hexadecimal.
    QCOMPARE(information.errDistLimit(), 1048575L);
    QCOMPARE(information.maxRange(), 0L);
    QCOMPARE(information.getValue(QStringLiteral("max_range"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestKltInformation::gettersConvertStoredTexts_data()
{
    QTest::addColumn<QStringList>("pairs"); // key, value, key, value ...
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("expected");
    // 200 * 10 = 2000.
    QTest::newRow("range times its resolution")
        << QStringList { "max_range", "200", "range_resolution", "10" } << "maxRange"
        << QVariant::fromValue(2000L);
    // Both terms are scaled: 300 * 10 + 5 * 10 = 3050. Scaling only the first would give 3005.
    QTest::newRow("area and minimum range too")
        << QStringList { "range_resolution", "10", "area_max_range", "300", "min_range", "5" }
        << "areaMaxRange + minRange" << QVariant::fromValue(3050L);
    QTest::newRow("limit with prefix") << QStringList { "error_dist_limit", "0x100" }
                                       << "errDistLimit" << QVariant::fromValue(256L);
    // The digits are read as hexadecimal even without 0x, so "100" means 256 here too.
    QTest::newRow("limit without prefix")
        << QStringList { "error_dist_limit", "100" } << "errDistLimit" << QVariant::fromValue(256L);
    QTest::newRow("limit that is not hexadecimal")
        << QStringList { "error_dist_limit", "limit" } << "errDistLimit"
        << QVariant::fromValue(1048575L);
    QTest::newRow("decimal that does not convert")
        << QStringList { "front_step", "front" } << "frontStep" << QVariant(0);
    QTest::newRow("threshold") << QStringList { "error_dist_threshold", "500" }
                               << "errDistThreshold" << QVariant(500);
    QTest::newRow("serial number without its blanks")
        << QStringList { "serial_number", "  SN0042 " } << "serialNumber"
        << QVariant(QStringLiteral("SN0042"));
}

void TestKltInformation::gettersConvertStoredTexts()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, getter);
    KltInformation information;
    // Steps by pairs; the bound i + 1 keeps a key without a value from being read past the end.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        information.setValue(pairs.at(i), pairs.at(i + 1));
    const KltGetter read = kltGetter(getter);
    // Stops at a row whose getter name is unknown, before the empty function would be called.
    QVERIFY(read);
    QTEST(read(information), "expected");
}

void TestKltInformation::keysMatchByPrefixAndSetValueReplaces()
{
    KltInformation information;
    information.setValue(QStringLiteral("max_areas"), QStringLiteral("128"));
    information.setValue(QStringLiteral("max_range"), QStringLiteral("200"));
    // Both stored keys begin with "max"; the expected text belongs to max_areas, which was set
    // first. The full key max_range still finds its own value.
    QCOMPARE(information.getValue(QStringLiteral("max")), QStringLiteral("128"));
    QCOMPARE(information.maxRange(), 200L);

    information.setProductName(QStringLiteral("ZEB-05VN"));
    information.setProductName(QStringLiteral("ZEB-05VNQ"));
    // Two max_ keys and one product name: the second setProductName replaced the first instead of
    // adding an entry.
    QCOMPARE(information.count(), 3);
    QCOMPARE(information.productName(), QStringLiteral("ZEB-05VNQ"));
    information.clear();
    QCOMPARE(information.count(), 0);
}

VAROLAN_TEST(TestKltInformation)
#include "tst_kltinformation.moc"
