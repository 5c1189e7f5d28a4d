/*
 * Checks how ComboBoxModel turns JSON items into rows, with the title as display text and the
 * value under Qt::UserRole. Items come as an array or as a single object, and an entry is either
 * one explicit item or a generated run of several rows. Switching the language changes the titles
 * and leaves rows and values alone. Views are told by a model reset when the number of rows
 * changes and by dataChanged otherwise, which the last test checks with Qt's model tester
 * attached.
 */
#include "settingfields/comboboxmodel.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
QJsonArray arrayFromJson(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Reads through index() and data() as a view does. data() without a role gives the display text.
QStringList comboTitles(const ComboBoxModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row).data().toString();
    return titles;
}

QVariantList comboValues(const ComboBoxModel &model)
{
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row).data(Qt::UserRole);
    return values;
}
} // namespace

class TestComboBoxModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generatedRuns_data();
    void generatedRuns();
    void explicitItems();
    void titlesFollowTheLanguage();
    void viewsSeeConsistentChanges();
};

void TestComboBoxModel::generatedRuns_data()
{
    QTest::addColumn<QByteArray>("generator");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("titles");
    // The running index starts at index_offset and grows by index_multiple: 1, 3, 5. A title shows
    // it plus one, as 2, 4, 6. The value is the index times multiple plus value_offset: 1 * 3 + 4
    // = 7, then 13 and 19. The offset of 100 has no effect beside value_offset, and " Value " is
    // recognised despite its spaces and capital.
    QTest::newRow("values used") << QByteArray(
        R"j({"items_count": 3, "index_offset": 1, "index_multiple": 2, "multiple": 3,
                          "value_offset": 4, "offset": 100, "use": " Value ",
                          "title": "Zone ${index} (${value})"})j")
                                 << QVariantList { 7, 13, 19 }
                                 << QStringList { "Zone 2 (7)", "Zone 4 (13)", "Zone 6 (19)" };
    // Without "use" the rows carry the index, so multiple does not show in their values.
    QTest::newRow("indices used by default")
        << QByteArray(R"({"items_count": 3, "multiple": 5, "title": "Area ${index}"})")
        << QVariantList { 0, 1, 2 } << QStringList { "Area 1", "Area 2", "Area 3" };
    // With no value_offset, offset is added instead: 0 * 1 + 10 = 10, then 11. These appear only
    // in the titles, where each occurrence of a placeholder is replaced, while the rows carry 0
    // and 1.
    QTest::newRow("use index, offset without value_offset")
        << QByteArray(R"({"items_count": 2, "offset": 10, "multiple": 1, "use": "INDEX",
                         "title": "${value}/${index}/${value}"})")
        << QVariantList { 0, 1 } << QStringList { "10/1/10", "11/2/11" };
    // No language has been set, so the English template is used.
    QTest::newRow("per-language templates")
        << QByteArray(R"({"items_count": 2, "title": {"en": "Bank ${index}", "de": "Satz"}})")
        << QVariantList { 0, 1 } << QStringList { "Bank 1", "Bank 2" };
    // An object with neither a count nor a value gives no row.
    QTest::newRow("no count") << QByteArray(R"({"title": "x"})") << QVariantList() << QStringList();
}

void TestComboBoxModel::generatedRuns()
{
    QFETCH(QByteArray, generator);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, titles);
    ComboBoxModel model;
    model.setItems(QJsonDocument::fromJson(generator).object());
    QCOMPARE(comboTitles(model), titles);
    QCOMPARE(comboValues(model), values);
    // Generated rows carry no field, and a model without rows answers with an empty string as
    // well.
    QCOMPARE(model.fieldAt(0), QString());
}

void TestComboBoxModel::explicitItems()
{
    ComboBoxModel model;
    // Seven entries make five rows. Text is read as a number with its prefix respected, so "0x20"
    // is 32 and "010" is octal 8, while "12abc" stays text. The empty object gives no row, and the
    // two entries of 7.5 share one.
    model.setItems(arrayFromJson(R"([
        {"value": "0x20", "title": "Hex", "field": "a"},
        {"value": "010", "title": "Octal"},
        {"value": "12abc", "title": "Text", "field": "c"},
        {},
        {"value": 7.5, "title": "Seven"},
        {"value": 7.5, "title": "Again", "field": "e"},
        {"value": 3, "title": 3}])"));
    // The repeated value keeps its row and gives it its title and field.
    QCOMPARE(comboValues(model), (QVariantList { 32, 8, QStringLiteral("12abc"), 7.5, 3 }));
    // An item without a usable title keeps its row, so the rows after it keep their values.
    QCOMPARE(model.valueAt(4), QVariant(3));
    QCOMPARE(comboTitles(model), (QStringList { "Hex", "Octal", "Text", "Again", "" }));
    QCOMPARE(model.fieldAt(0), QStringLiteral("a"));
    QCOMPARE(model.fieldAt(1), QString());
    QCOMPARE(model.fieldAt(3), QStringLiteral("e"));
    QCOMPARE(model.fieldAt(9), QString());
    // The lookup compares numbers, not types: 8.0 finds the row read from "010".
    QCOMPARE(model.indexOfValue(8.0), 1);
    QCOMPARE(model.indexOfValue(99), -1);
    // A row past the end gives an invalid variant, so it cannot be mistaken for a value of 0.
    QCOMPARE(model.valueAt(5), QVariant());
    // The text value "12abc" does not count towards the maximum.
    QCOMPARE(model.maxValue(), 32);
    QCOMPARE(model.index(0).data(Qt::EditRole), QVariant());
    // An empty model also answers 0, so 0 does not tell whether there are rows.
    QCOMPARE(ComboBoxModel().maxValue(), 0);
}

void TestComboBoxModel::titlesFollowTheLanguage()
{
    ComboBoxModel model;
    model.setItems(arrayFromJson(R"([
        {"value": 0, "title": {"en": "Off", "de": "Aus"}},
        {"value": 1, "title": {"en": "On", "de": "Ein"}}])"));
    QCOMPARE(comboTitles(model), (QStringList { "Off", "On" }));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setLanguage("de");
    QCOMPARE(comboTitles(model), (QStringList { "Aus", "Ein" }));
    QCOMPARE(changed.count(), 1);
    // Setting the current language again changes no title and has to stay silent.
    model.setLanguage("de");
    QCOMPARE(changed.count(), 1);
    // A language the titles lack shows the English titles: no item loses its row.
    model.setLanguage("ja");
    QCOMPARE(comboTitles(model), (QStringList { "Off", "On" }));
    QCOMPARE(changed.count(), 2);
}

// Rebuilds that change the number of rows reset the model; other rebuilds and language switches
// announce changed data. The tester checks every step against the model contract.
void TestComboBoxModel::viewsSeeConsistentChanges()
{
    ComboBoxModel model;
    // In this mode a breach of the model contract is reported as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Plain titles, per-language titles and a language missing from some: one row per item,
    // whatever the language, each keeping its value.
    const QJsonArray mixed = arrayFromJson(R"([
        {"value": 0, "title": "Plain"},
        {"value": 1, "title": {"en": "One", "de": "Eins"}},
        {"items_count": 2, "index_offset": 2, "title": {"en": "En ${index}"}}])");
    // Going from no rows to four changes the number of rows, so this first fill is a reset.
    model.setItems(mixed);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(comboTitles(model), (QStringList { "Plain", "One", "En 3", "En 4" }));
    QCOMPARE(comboValues(model), (QVariantList { 0, 1, 2, 3 }));
    model.setLanguage("de");
    QCOMPARE(comboTitles(model), (QStringList { "Plain", "Eins", "En 3", "En 4" }));
    QCOMPARE(comboValues(model), (QVariantList { 0, 1, 2, 3 }));
    QCOMPARE(resets.count(), 1);
    // One signal covers the language switch, however many rows got a new title.
    QCOMPARE(changed.count(), 1);
    // Four rows become three, which is again a reset.
    model.setItems(arrayFromJson(R"([{"items_count": 3, "title": "G ${index}"}])"));
    QCOMPARE(resets.count(), 2);
    changed.clear();

    // Same number of rows although the number of entries differs: a data change.
    model.setItems(arrayFromJson(
        R"([{"value": 9, "title": "Nine"}, {"items_count": 2, "title": "G ${index}"}])"));
    QCOMPARE(resets.count(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(comboTitles(model), (QStringList { "Nine", "G 1", "G 2" }));
    // A single object with a value and no count is one explicit item. Three rows become one, hence
    // the reset.
    model.setItems(QJsonObject { { "value", 4 }, { "title", "Four" } });
    QCOMPARE(resets.count(), 3);
    // An empty array clears the list, which is a reset from one row to none.
    model.setItems(QJsonArray());
    QCOMPARE(resets.count(), 4);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

VAROLAN_TEST(TestComboBoxModel)
#include "tst_comboboxmodel.moc"
