/*
 * Checks how RegionParams turns a JSON model into named parameters with allowed values, and how it
 * stores, converts, copies and writes them. A model has to be set first, since it decides which
 * names exist and which values they accept; a value that is not allowed is rounded down to one
 * that is. Models here are short JSON texts parsed by modelFrom, and spies show that a call sends
 * a signal only when something really changed. The static helpers for generated values and text
 * conversion are tested without an object where possible.
 */
#include "areas/regionparams.h"
#include "catalogue/jsonvariant.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Text that fails to parse gives an empty array, so a typing error in a test model shows up as a
// model without parameters and not as a parse error.
QJsonArray modelFrom(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

const char *const DelayModel = R"([
    {"name": "OnDelay", "default_value": 0,
     "values": [{"value": 0}, {"value": 100}, {"value": 200}]}
])";

// OnDelay sits inside an "items" group to show that nested parameters are found too. Each
// HysteresisType value names in "field" the parameter that holds the matching amount, so the
// chosen type decides which of the two is meant.
const char *const HysteresisTypeModel = R"([
    {"items": [{"name": "OnDelay", "default_value": 0, "values": [{"value": 0}, {"value": 100}]}]},
    {"name": "HysteresisType", "default_value": "mm",
     "values": [{"value": "%", "field": "HysteresisPercent"}, {"value": "mm", "field": "HysteresisMm"}]},
    {"name": "HysteresisPercent", "default_value": 64, "values": [{"value": 64}, {"value": 128}]},
    {"name": "HysteresisMm", "default_value": 10, "values": [{"value": 10}, {"value": 30}]}
])";
} // namespace

// Slots ending in _data supply the rows for the slot of the same name. Each test builds its own
// RegionParams, so no state passes from one to the next.
class TestRegionParams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogueValuesConvert_data();
    void catalogueValuesConvert();
    void valuesRoundDownToAllowedOnes_data();
    void valuesRoundDownToAllowedOnes();
    void contentWritesWholeNumbers();
    void parameterBehindGroupKeepsFieldText();
    void generatorsExpandToAllowedValues();
    void generatorsStayInBounds_data();
    void generatorsStayInBounds();
    void legacyHysteresisMigrates();
    void modelChangeKeepsAcceptedValues();
    void resetAndDefaults();
    void copyKeepsOwnAllowedLists();
    void copiedModelChoosesFields();
    void textsConvertLikeCurrentValue();
};

void TestRegionParams::catalogueValuesConvert_data()
{
    QTest::addColumn<QJsonValue>("json");
    QTest::addColumn<QVariant>("expected");
    // Only a lower-case 0x prefix followed by valid hex digits becomes a number, 0x10 being 16.
    // Other text passes through unchanged.
    QTest::newRow("hex text") << QJsonValue("0x10") << QVariant(16);
    QTest::newRow("bad hex stays text") << QJsonValue("0xZZ") << QVariant("0xZZ");
    QTest::newRow("upper prefix stays text") << QJsonValue("0X10") << QVariant("0X10");
    // JSON has a single number type, so even 5 arrives as a double.
    QTest::newRow("number is double") << QJsonValue(5) << QVariant(5.0);
    QTest::newRow("bool") << QJsonValue(true) << QVariant(true);
    QTest::newRow("text") << QJsonValue("%") << QVariant("%");
}

void TestRegionParams::catalogueValuesConvert()
{
    QFETCH(QJsonValue, json);
    QFETCH(QVariant, expected);
    const QVariant value = jsonValueToVariant(json);
    QCOMPARE(value, expected);
    // The type is compared as well because QVariant treats 5 and 5.0 as equal; the value check
    // alone would miss a wrong type.
    QCOMPARE(value.type(), expected.type());
}

void TestRegionParams::valuesRoundDownToAllowedOnes_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("stored");
    QTest::newRow("listed") << QVariant(100) << true << 100;
    // 150 lies between 100 and 200 and becomes 100. The result is false whenever the stored value
    // differs from the one asked for.
    QTest::newRow("between") << QVariant(150) << false << 100;
    QTest::newRow("above all") << QVariant(900.0) << false << 200;
    QTest::newRow("below one") << QVariant(50) << false << 0;
    // Nothing allowed lies below -5, so the lowest value, 0, is used instead.
    QTest::newRow("below all") << QVariant(-5) << false << 0;
    // Text that holds a number is rounded like a number; text that does not, such as "abc", ends
    // at 0.
    QTest::newRow("number text") << QVariant("150") << false << 100;
    QTest::newRow("text") << QVariant("abc") << false << 0;
}

void TestRegionParams::valuesRoundDownToAllowedOnes()
{
    QFETCH(QVariant, input);
    QFETCH(bool, result);
    QFETCH(int, stored);
    RegionParams params;
    params.setModel(modelFrom(DelayModel));
    QCOMPARE(params.keys(), QStringList { "OnDelay" });
    QCOMPARE(params.setValue(QStringLiteral("OnDelay"), input), result);
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), stored);
    // A name outside the model is accepted without effect.
    QVERIFY(params.setValue(QStringLiteral("Nope"), 1));
    // The second argument is returned for a name the model does not have, which proves that the
    // call above did not create it.
    QCOMPARE(params.value(QStringLiteral("Nope"), 7), QVariant(7));
}

void TestRegionParams::contentWritesWholeNumbers()
{
    RegionParams params;
    params.setModel(modelFrom(DelayModel));
    QSignalSpy changed(&params, &RegionParams::parametersChanged);
    QVERIFY(params.setValue(QStringLiteral("OnDelay"), 200.0));
    QCOMPARE(changed.count(), 1);
    // The value is stored from the double 200.0, yet the text must read 200 without a decimal
    // part.
    QCOMPARE(params.parametersContent(), QStringList { "OnDelay=200" });
    // The int 200 equals the stored 200.0, so the call succeeds but sends no second signal.
    QVERIFY(params.setValue(QStringLiteral("OnDelay"), 200));
    QCOMPARE(changed.count(), 1);
}

void TestRegionParams::parameterBehindGroupKeepsFieldText()
{
    RegionParams params;
    params.setModel(modelFrom(HysteresisTypeModel));
    // Keys follow the order of the model, and the member of the group appears at the group's
    // place.
    QCOMPARE(params.keys(),
             QStringList({ "OnDelay", "HysteresisType", "HysteresisPercent", "HysteresisMm" }));
    // The default type "mm" selects HysteresisMm; choosing "%" moves the field to
    // HysteresisPercent.
    QCOMPARE(params.field(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisMm"));
    QVERIFY(params.setValue(QStringLiteral("HysteresisType"), QStringLiteral("%")));
    QCOMPARE(params.field(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisPercent"));

    // The amount goes to the parameter that the current type points at. The type is "%" here, so
    // 128 lands in HysteresisPercent.
    params.setValueForField(QStringLiteral("HysteresisType"), 128);
    QCOMPARE(params.value(QStringLiteral("HysteresisPercent")).toInt(), 128);
    // This call switches the type first and then stores the amount behind the new type. The
    // percentage entered earlier stays, so switching back would find 128 again.
    params.setValueWithField(QStringLiteral("HysteresisType"), QStringLiteral("mm"), 30);
    QCOMPARE(params.value(QStringLiteral("HysteresisMm")).toInt(), 30);
    QCOMPARE(params.value(QStringLiteral("HysteresisPercent")).toInt(), 128);
}

void TestRegionParams::generatorsExpandToAllowedValues()
{
    const QJsonObject byValue = QJsonDocument::fromJson(R"({"values": {"items_count": 4,
        "index_offset": 1, "multiple": 30, "offset": 20, "use": " Value "}})")
                                    .object();
    // Indexes start at index_offset and run 1 to 4; each value is index * 30 + 20, so the first is
    // 50 and the last 140. The "use" text is matched without regard to case or surrounding blanks.
    QCOMPARE(RegionParams::allowedValuesOf(byValue), QVariantList({ 50, 80, 110, 140 }));
    QJsonObject byIndex = byValue;
    QJsonObject generator = byValue.value(QStringLiteral("values")).toObject();
    // Without "use" the indexes themselves are the values, and multiple and offset play no part.
    generator.remove(QStringLiteral("use"));
    byIndex.insert(QStringLiteral("values"), generator);
    QCOMPARE(RegionParams::allowedValuesOf(byIndex), QVariantList({ 1, 2, 3, 4 }));
    generator.insert(QStringLiteral("use"), QStringLiteral("value"));
    // value_offset takes the place of offset and is not added to it: 1 * 30 + 5 = 35, not 55.
    generator.insert(QStringLiteral("value_offset"), 5);
    QCOMPARE(RegionParams::generatedValues(generator), QVariantList({ 35, 65, 95, 125 }));

    // Generated entries of a "values" array are allowed values like the listed ones.
    RegionParams params;
    params.setModel(modelFrom(R"([{"name": "OffDelay", "default_value": 0, "values": [
        {"value": 0},
        {"items_count": 4, "index_offset": 1, "multiple": 30, "offset": 20, "use": "value"}]}])"));
    // The listed 0 is a double from JSON while the generated values are ints; both kinds share one
    // list.
    QCOMPARE(params.allowedValues(QStringLiteral("OffDelay")),
             QVariantList({ 0.0, 50, 80, 110, 140 }));
    QVERIFY(params.setValue(QStringLiteral("OffDelay"), 80));
    QVERIFY(!params.setValue(QStringLiteral("OffDelay"), 100));
    QCOMPARE(params.value(QStringLiteral("OffDelay")), QVariant(80));

    // A hostile count does not run away, for one generator, for many in one parameter, or
    // for many parameters of one model.
    generator.insert(QStringLiteral("items_count"), 2000000000);
    QVERIFY(RegionParams::generatedValues(generator).size() <= 100000);
    // Unlimited, the 30 parameters with 300 generators of 100000 values each would ask for 900
    // million entries.
    const QJsonObject wide { { "items_count", 100000 } };
    QJsonArray manyGenerators;
    for (int i = 0; i < 300; ++i)
        manyGenerators.append(wide);
    QJsonArray manyParameters;
    for (int i = 0; i < 30; ++i) {
        manyParameters.append(
            QJsonObject { { "name", QStringLiteral("P%1").arg(i) }, { "values", manyGenerators } });
    }
    RegionParams hostile;
    hostile.setModel(manyParameters);
    int allowed = 0;
    for (const QString &name : hostile.keys())
        allowed += hostile.allowedValues(name).size();
    // The limit is shared by the whole model: all parameters together hold 100000 values, not
    // 100000 each.
    QCOMPARE(allowed, 100000);
}

void TestRegionParams::generatorsStayInBounds_data()
{
    QTest::addColumn<QByteArray>("generator");
    QTest::addColumn<QVariantList>("expected");
    // The indexes would be 0, 2000000000 and 4000000000. The last does not fit an int, and the
    // whole list is dropped, not just that entry.
    QTest::newRow("index step past the int range")
        << QByteArray(R"({"items_count": 3, "index_multiple": 2000000000})") << QVariantList();
    // Index 1 gives 2000000000, which still fits, but index 2 gives 4000000000, so the result is
    // empty again.
    QTest::newRow("value past the int range")
        << QByteArray(R"({"items_count": 3, "index_offset": 1, "multiple": 2000000000,
                          "use": "value"})")
        << QVariantList();
    // The lower bound counts as well: 1 * -2000000000 - 200000000 is below -2147483648.
    QTest::newRow("value below the int range")
        << QByteArray(R"({"items_count": 2, "index_offset": 1, "multiple": -2000000000,
                          "offset": -200000000, "use": "value"})")
        << QVariantList();
    // The largest int is itself still valid, so a check that stopped one short would fail here.
    QTest::newRow("values up to the int limit")
        << QByteArray(R"({"items_count": 2, "index_offset": 2147483646})")
        << QVariantList({ 2147483646, 2147483647 });
}

void TestRegionParams::generatorsStayInBounds()
{
    QFETCH(QByteArray, generator);
    QFETCH(QVariantList, expected);
    QCOMPARE(RegionParams::generatedValues(QJsonDocument::fromJson(generator).object()), expected);
}

void TestRegionParams::legacyHysteresisMigrates()
{
    RegionParams single;
    single.setModel(modelFrom(R"([{"name": "Hysteresis", "default_value": 64,
                                   "values": [{"value": 64}, {"value": 128}]}])"));
    // The older text gives a percentage, which is turned into the model's own scale: 6.25 becomes
    // 128 and 3.17 becomes 64. Blanks around the equals sign are ignored.
    single.setParametersContent({ QStringLiteral("Hysteresis = 6.25") });
    QCOMPARE(single.value(QStringLiteral("Hysteresis")).toInt(), 128);
    single.setParametersContent({ QStringLiteral("Hysteresis=3.17") });
    QCOMPARE(single.value(QStringLiteral("Hysteresis")).toInt(), 64);

    // This model has no plain Hysteresis parameter, so the old entry has to set two: the type
    // becomes "%" and the amount goes to HysteresisPercent.
    RegionParams split;
    split.setModel(modelFrom(HysteresisTypeModel));
    QSignalSpy changed(&split, &RegionParams::parametersChanged);
    // Lines without exactly one equals sign are skipped and do not stop the rest. The whole list
    // sends one signal although two parameters change.
    split.setParametersContent(
        { QStringLiteral("Hysteresis=6.25"), QStringLiteral("broken"), QStringLiteral("a=b=c") });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(split.value(QStringLiteral("HysteresisType")), QVariant("%"));
    QCOMPARE(split.value(QStringLiteral("HysteresisPercent")).toInt(), 128);
}

void TestRegionParams::modelChangeKeepsAcceptedValues()
{
    RegionParams params;
    params.setModel(modelFrom(DelayModel));
    params.setValue(QStringLiteral("OnDelay"), 200);
    QSignalSpy models(&params, &RegionParams::modelChanged);
    // The new list for OnDelay still holds 200, so the value stays; OffDelay is new and starts at
    // its default of 30.
    const QJsonArray wider = modelFrom(R"([
        {"name": "OnDelay", "default_value": 0, "values": [{"value": 0}, {"value": 200}, {"value": 400}]},
        {"name": "OffDelay", "default_value": 30, "values": [{"value": 30}, {"value": 60}]}])");
    params.setModel(wider);
    QCOMPARE(models.count(), 1);
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 200);
    QCOMPARE(params.value(QStringLiteral("OffDelay")).toInt(), 30);
    // Setting an equal model again is no change and must not send modelChanged.
    params.setModel(wider);
    QCOMPARE(models.count(), 1);

    // The default moves to 60, but the stored 30 is still allowed and is kept: a default only
    // fills in where no accepted value exists.
    params.setModel(modelFrom(R"([{"name": "OffDelay", "default_value": 60,
                                   "values": [{"value": 30}, {"value": 60}]}])"));
    QCOMPARE(params.keys(), QStringList { "OffDelay" });
    QCOMPARE(params.value(QStringLiteral("OffDelay")).toInt(), 30);
    // A parameter missing from the new model is removed with its value, so reading it gives an
    // invalid QVariant.
    QVERIFY(!params.value(QStringLiteral("OnDelay")).isValid());
}

void TestRegionParams::resetAndDefaults()
{
    RegionParams params;
    // An object without a model has nothing that could differ from a default.
    QVERIFY(params.isDefault());
    params.setModel(modelFrom(HysteresisTypeModel));
    QVERIFY(params.isDefault());
    params.setValue(QStringLiteral("OnDelay"), 100);
    params.setValue(QStringLiteral("HysteresisMm"), 30);
    QVERIFY(!params.isDefault());

    // Changing a default leaves the stored value alone. It is 100 already, so OnDelay now counts
    // as default.
    params.setDefaultValue(QStringLiteral("OnDelay"), 100);
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 100);
    // An unknown name is ignored and no entry is created for it.
    params.setDefaultValue(QStringLiteral("Unknown"), 5);
    QVERIFY(!params.defaultValue(QStringLiteral("Unknown")).isValid());

    QSignalSpy changed(&params, &RegionParams::parametersChanged);
    // OnDelay already has its new default of 100, so only HysteresisMm moves, from 30 back to 10.
    params.reset();
    QCOMPARE(changed.count(), 1);
    QVERIFY(params.isDefault());
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 100);
    QCOMPARE(params.value(QStringLiteral("HysteresisMm")).toInt(), 10);
}

void TestRegionParams::copyKeepsOwnAllowedLists()
{
    RegionParams source;
    source.setModel(modelFrom(R"([{"name": "OnDelay", "default_value": 0,
                                   "values": [{"value": 0}, {"value": 300}]}])"));
    source.setValue(QStringLiteral("OnDelay"), 300);
    RegionParams target;
    target.setModel(modelFrom(DelayModel));
    QSignalSpy changed(&target, &RegionParams::parametersChanged);
    target.copyFrom(&source);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(target.model(), source.model());
    // 300 is not in the target's own list and would round down to 200 if it went through setValue;
    // the copy stores it as it is.
    QCOMPARE(target.value(QStringLiteral("OnDelay")).toInt(), 300);
    // After a copy the model and the allowed values can disagree. Code that needs the allowed
    // values must ask for them by name and not read them out of the model.
    QCOMPARE(target.allowedValues(QStringLiteral("OnDelay")), QVariantList({ 0.0, 100.0, 200.0 }));
}

void TestRegionParams::copiedModelChoosesFields()
{
    // A value set after a copy names the field of the copied model's description.
    const auto typeModel = [](const char *field) {
        // The field name is joined in between two raw strings, each of which brings one of the
        // quotes around it. Only "%" names a field; "mm" has none.
        const QByteArray json = QByteArray(R"([{"name": "HysteresisType", "default_value": "mm",
            "values": [{"value": "%", "field": ")")
                                    .append(field)
                                    .append(R"("}, {"value": "mm"}]}])");
        return modelFrom(json.constData());
    };
    RegionParams source;
    source.setModel(typeModel("HysteresisPercent"));
    RegionParams target;
    target.setModel(typeModel("HysteresisShare"));
    target.copyFrom(&source);
    // The target's first model would give HysteresisShare here. Unlike the allowed lists, the
    // field lookup follows the copied model.
    QVERIFY(target.setValue(QStringLiteral("HysteresisType"), QStringLiteral("%")));
    QCOMPARE(target.field(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisPercent"));
}

void TestRegionParams::textsConvertLikeCurrentValue()
{
    // The second argument is the current value, and its type decides how the text is read: as a
    // double, an int or plain text.
    QCOMPARE(RegionParams::parseValue(QStringLiteral("2.5"), 1.0), QVariant(2.5));
    QCOMPARE(RegionParams::parseValue(QStringLiteral("12"), 0), QVariant(12));
    // Text that is no number gives 0 for an int and not an invalid value.
    QCOMPARE(RegionParams::parseValue(QStringLiteral("x"), 0), QVariant(0));
    QCOMPARE(RegionParams::parseValue(QStringLiteral("on"), QStringLiteral("off")), QVariant("on"));
    const QVariantList pair { 1.0, 2 };
    // Empty parts are skipped, and each remaining part takes the type of the element at its place:
    // 3 becomes a double, 4 an int.
    QCOMPARE(RegionParams::parseValue(QStringLiteral("3,,4"), pair),
             QVariant(QVariantList({ 3.0, 4 })));
    // Three parts do not fit a pair, so the result is invalid and not cut to two.
    QVERIFY(!RegionParams::parseValue(QStringLiteral("3,4,5"), pair).isValid());
    // Whole doubles are written without decimals, so 3.0 reads "3" and the text can be parsed
    // again.
    QCOMPARE(RegionParams::valueText(QVariantList({ 3.0, 4 })), QStringLiteral("3,4"));
}

VAROLAN_TEST(TestRegionParams)
#include "tst_regionparams.moc"
