#include "testregistry.h"

#include "protocol/kltinformation.h"

#include <QtTest>

#include <functional>

// The sensor information list: its typed getters over (key, value) texts.
class TestKltInformation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyListGivesDefaults();
    void gettersConvertStoredTexts();
    void keysMatchByPrefixAndSetValueReplaces();
};

void TestKltInformation::emptyListGivesDefaults()
{
    const KltInformation information;
    QCOMPARE(information.frontStep(), 0);
    QCOMPARE(information.totalSteps(), 0);
    QCOMPARE(information.rangeResolution(), 1);
    QCOMPARE(information.productName(), QStringLiteral("Not set"));
    QCOMPARE(information.serialNumber(), QStringLiteral("Not set"));
    QCOMPARE(information.firmwareVersion(), QStringLiteral("Not set"));
    QCOMPARE(information.errDistThreshold(), 10000);
    QCOMPARE(information.errDistLimit(), 1048575L);
    QCOMPARE(information.maxRange(), 0L);
    QCOMPARE(information.getValue(QStringLiteral("max_range"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestKltInformation::gettersConvertStoredTexts()
{
    using Getter = std::function<QVariant(const KltInformation &)>;
    struct Case
    {
        const char *name;
        QList<QPair<QString, QString>> pairs;
        Getter getter;
        QVariant expected;
    };
    const auto maxRange = [](const KltInformation &i) { return QVariant::fromValue(i.maxRange()); };
    const auto limit
        = [](const KltInformation &i) { return QVariant::fromValue(i.errDistLimit()); };
    const QList<Case> cases = {
        { "range times its resolution",
          { { "max_range", "200" }, { "range_resolution", "10" } },
          maxRange,
          QVariant::fromValue(2000L) },
        { "area and minimum range too",
          { { "range_resolution", "10" }, { "area_max_range", "300" }, { "min_range", "5" } },
          [](const KltInformation &i) {
              return QVariant::fromValue(i.areaMaxRange() + i.minRange());
          },
          QVariant::fromValue(3050L) },
        { "limit with prefix",
          { { "error_dist_limit", "0x100" } },
          limit,
          QVariant::fromValue(256L) },
        { "limit without prefix",
          { { "error_dist_limit", "100" } },
          limit,
          QVariant::fromValue(256L) },
        { "limit that is not hexadecimal",
          { { "error_dist_limit", "limit" } },
          limit,
          QVariant::fromValue(1048575L) },
        { "decimal that does not convert",
          { { "front_step", "front" } },
          [](const KltInformation &i) { return QVariant(i.frontStep()); },
          QVariant(0) },
        { "threshold",
          { { "error_dist_threshold", "500" } },
          [](const KltInformation &i) { return QVariant(i.errDistThreshold()); },
          QVariant(500) },
        { "serial number without its blanks",
          { { "serial_number", "  SN0042 " } },
          [](const KltInformation &i) { return QVariant(i.serialNumber()); },
          QVariant(QStringLiteral("SN0042")) },
    };
    for (const Case &c : cases) {
        KltInformation information;
        for (const auto &pair : c.pairs)
            information.setValue(pair.first, pair.second);
        QVERIFY2(c.getter(information) == c.expected, c.name);
    }
}

void TestKltInformation::keysMatchByPrefixAndSetValueReplaces()
{
    KltInformation information;
    information.setValue(QStringLiteral("max_areas"), QStringLiteral("128"));
    information.setValue(QStringLiteral("max_range"), QStringLiteral("200"));
    QCOMPARE(information.getValue(QStringLiteral("max")), QStringLiteral("128"));
    QCOMPARE(information.maxRange(), 200L);

    information.setProductName(QStringLiteral("ZEB-05VN"));
    information.setProductName(QStringLiteral("ZEB-05VNQ"));
    QCOMPARE(information.count(), 3);
    QCOMPARE(information.productName(), QStringLiteral("ZEB-05VNQ"));
    information.clear();
    QCOMPARE(information.count(), 0);
}

VAROLAN_TEST(TestKltInformation)
#include "tst_kltinformation.moc"
