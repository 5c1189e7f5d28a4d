/*
 * Checks the manager that turns a JSON setting description into a combo box, along with the
 * helpers that pick a title by language, decide a dependency and compare two setting values. A
 * test with a _data twin runs once per row of that twin and fetches its columns by name. Manager
 * tests share one path: the factory makes a manager under a widget on the stack, a description
 * fills it, and setters are then judged by the default, local and remote values and by signal
 * spies. The default locale, which is process-wide, is put back by the test that changes it.
 */
#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "settingfields/comboboxmanager.h"
#include "settingfields/parameterprovider.h"
#include "settingfields/settingvalueequal.h"
#include "settingfields/widgetmanagerfactory.h"
#include "testregistry.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Text that fails to parse, or whose root is no object, comes back as an empty object, so a typo
// in a literal shows up as missing members and not as an error.
QJsonObject objectFromJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Decides a condition by its "ok" member.
class OkFlagProvider : public ParameterProvider
{
public:
    bool isDependencyMet(const QJsonObject &dependency) override
    {
        // Counted before the decision, so failing conditions count too and the total tells how far
        // checkDependency went. A missing or non-boolean "ok" reads as false.
        ++calls;
        return dependency.value(QStringLiteral("ok")).toBool();
    }
    bool hasParameter(const QByteArray &) override { return true; }
    QVariant parameterValue(const QByteArray &) override { return QVariant(); }
    int calls = 0;
};

// The default is the middle item, so a test can move to 0 or to 2 and differ from it either way.
const char *const ThreeItems = R"({"widget_type": "combobox", "values": [
    {"value": 0, "title": "Off"}, {"value": 1, "title": "On"}, {"value": 2, "title": "Auto"}],
    "default_value": 1})";
} // namespace

class TestWidgetManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factoryMatchesTypesExactly();
    void defaultValueConversion_data();
    void defaultValueConversion();
    void localizedTexts_data();
    void localizedTexts();
    void languageCodeOfTheLocale();
    void dependencyChecks_data();
    void dependencyChecks();
    void valueEquality();
    void valueSignalsFireOnChangesOnly();
    void reInitializeTakesTheRemoteValueAsDefault();
    void perIdModels();
};

void TestWidgetManager::factoryMatchesTypesExactly()
{
    QWidget parent;
    // The cast gives null both for a missing manager and for one of another class, so creation and
    // type are checked together.
    QVERIFY(qobject_cast<ComboBoxManager *>(createWidgetManager("combobox", &parent, nullptr)));
    // The match is case-sensitive and has no fallback: an unknown name yields null, not some
    // default manager.
    for (const char *type : { "ComboBox", "", "lineedit" })
        QVERIFY2(!createWidgetManager(type, &parent, nullptr), type);
    // The manager dies with its parent widget.
    QPointer<WidgetManager> manager = createWidgetManager("combobox", &parent, nullptr);
    // The other tests rely on this ownership: they keep raw pointers and never delete them.
    QCOMPARE(manager->parent(), &parent);
}

void TestWidgetManager::defaultValueConversion_data()
{
    // Each member carries its own trailing comma because the test pastes it in front of "values";
    // an empty one still leaves valid JSON.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QVariant>("expected");
    // Strings are read with the base their prefix gives, as in C: 0x1F is 16 + 15 = 31, and the
    // leading zero makes 010 octal, so 8 and not 10.
    QTest::newRow("hexadecimal") << QByteArray(R"("default_value": "0x1F",)") << QVariant(31);
    QTest::newRow("octal") << QByteArray(R"("default_value": "010",)") << QVariant(8);
    // A string that is a number only in part stays a string; it is not cut to 12.
    QTest::newRow("not a number") << QByteArray(R"("default_value": "12abc",)")
                                  << QVariant(QStringLiteral("12abc"));
    // Qt hands out JSON numbers as doubles, so 5 is expected as 5.0 and an int would fail the type
    // check.
    QTest::newRow("number") << QByteArray(R"("default_value": 5,)") << QVariant(5.0);
    QTest::newRow("boolean") << QByteArray(R"("default_value": true,)") << QVariant(true);
    // The fallback is the int 0, even though the only item has the value 1.
    QTest::newRow("absent") << QByteArray() << QVariant(0);
}

void TestWidgetManager::defaultValueConversion()
{
    QFETCH(QByteArray, member);
    QFETCH(QVariant, expected);
    QWidget parent;
    WidgetManager *manager = createWidgetManager("combobox", &parent, nullptr);
    manager->initializeFromDescription(
        QJsonDocument::fromJson("{" + member + R"("values": [{"value": 1, "title": "x"}]})")
            .object());
    // QVariant treats an int and a double of equal value as equal, so the type needs a check of
    // its own.
    QCOMPARE(manager->defaultValue().userType(), expected.userType());
    QCOMPARE(manager->defaultValue(), expected);
    QCOMPARE(manager->remoteValue(), expected);
}

void TestWidgetManager::localizedTexts_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    const QByteArray complete = R"({"en": "Speed", "ja": "速度", "zh": "速度", "de": "Tempo"})";
    QTest::newRow("own language") << complete << "de"
                                  << "Tempo";
    QTest::newRow("English") << complete << "en"
                             << "Speed";
    // A language the catalogue lacks, or leaves empty or mistyped, shows English, then the
    // first interface language present, then any text, rather than an empty label.
    QTest::newRow("missing: English") << QByteArray(R"({"en": "Speed", "de": "Tempo"})") << "ja"
                                      << "Speed";
    QTest::newRow("empty: English") << QByteArray(R"({"en": "Speed", "zh": ""})") << "zh"
                                    << "Speed";
    QTest::newRow("mistyped: English") << QByteArray(R"({"en": "Speed", "ja": 3})") << "ja"
                                       << "Speed";
    // The zh text wins although "de" is written first and also sorts first in a QJsonObject, so
    // the choice follows a language order and not the order of members.
    QTest::newRow("no English: first language")
        << QByteArray(R"({"de": "Tempo", "zh": "速度"})") << "ja"
        << "速度";
    QTest::newRow("no interface language") << QByteArray(R"({"fr": "Vitesse"})") << "de"
                                           << "Vitesse";
    // An empty code is what languageCodeOfLocaleName gives for the "C" locale, as the next test
    // shows.
    QTest::newRow("unknown locale") << complete << ""
                                    << "Speed";
    // A plain string in place of the object serves every language.
    QTest::newRow("one text for all") << QByteArray(R"("mm/s")") << "zh"
                                      << "mm/s";
    QTest::newRow("no text at all") << QByteArray(R"({"en": "", "de": 4})") << "de"
                                    << "";
    QTest::newRow("number") << QByteArray("4") << "en"
                            << "";
    QTest::newRow("missing member") << QByteArray() << "en"
                                    << "";
}

void TestWidgetManager::localizedTexts()
{
    QFETCH(QByteArray, member);
    QFETCH(QString, language);
    QFETCH(QString, text);
    // With an empty member the pasted text would be malformed, so the row for a missing title gets
    // its empty object directly.
    const QJsonObject description = member.isEmpty()
        ? QJsonObject()
        : objectFromJson(QByteArray("{\"title\": " + member + "}").constData());
    QCOMPARE(localizedJsonString(description, "title", language), text);
}

void TestWidgetManager::languageCodeOfTheLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
    const QString code = currentLanguageCode();
    // Restored before the first QCOMPARE: a failing one returns at once and would leave later
    // tests running under the Japanese locale.
    QLocale::setDefault(saved);
    QCOMPARE(code, QStringLiteral("ja"));
    // Only the territory is cut off. The script stays, since it separates the two ways of writing
    // Chinese.
    QCOMPARE(languageCodeOfLocaleName("zh_Hant_TW"), QStringLiteral("zh_Hant"));
    QCOMPARE(languageCodeOfLocaleName("C"), QString());
}

void TestWidgetManager::dependencyChecks_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("calls");
    QTest::newRow("none") << QByteArray("{}") << true << 0;
    QTest::newRow("true") << QByteArray(R"({"dependency": true})") << true << 0;
    QTest::newRow("null") << QByteArray(R"({"dependency": null})") << true << 0;
    // Among the plain values only a real false drops the setting; 0 and null do not stand in for
    // it, and the provider is not asked.
    QTest::newRow("number") << QByteArray(R"({"dependency": 0})") << true << 0;
    QTest::newRow("false") << QByteArray(R"({"dependency": false})") << false << 0;
    QTest::newRow("object met") << QByteArray(R"({"dependency": {"ok": true}})") << true << 1;
    QTest::newRow("object failing") << QByteArray(R"({"dependency": {"ok": false}})") << false << 1;
    // The first object passes (call 1), 7 is skipped without a call, the third entry fails (call
    // 2) and the last is not asked.
    QTest::newRow("array stops at the first failure")
        << QByteArray(R"({"dependency": [{"ok": true}, 7, {"ok": false}, {"ok": true}]})") << false
        << 2;
    QTest::newRow("array of passing objects")
        << QByteArray(R"({"dependency": [{"ok": true}, "x", {"ok": true}]})") << true << 2;
}

void TestWidgetManager::dependencyChecks()
{
    QFETCH(QByteArray, description);
    QFETCH(bool, kept);
    QFETCH(int, calls);
    OkFlagProvider provider;
    QCOMPARE(provider.checkDependency(QJsonDocument::fromJson(description).object()), kept);
    QCOMPARE(provider.calls, calls);
}

void TestWidgetManager::valueEquality()
{
    QVERIFY(sameSettingValue(1, 1.0));
    QVERIFY(sameSettingValue(true, 1));
    QVERIFY(sameSettingValue(QVariant(), QVariant()));
    // A missing value equals only another missing one. Converting it to a number would give 0 and
    // hide the difference.
    QVERIFY(!sameSettingValue(QVariant(), 0));
    QVERIFY(!sameSettingValue(0, QVariant()));
    // Lists are compared entry by entry under the same numeric rule, and a different length makes
    // them unequal.
    QVERIFY(sameSettingValue(QVariantList { 10, 50.0 }, QVariantList { 10.0, 50 }));
    QVERIFY(!sameSettingValue(QVariantList { 10, 50 }, QVariantList { 10 }));
    QVERIFY(!sameSettingValue(QStringLiteral("a"), QStringLiteral("b")));
}

void TestWidgetManager::valueSignalsFireOnChangesOnly()
{
    QWidget parent;
    WidgetManager *manager = createWidgetManager("combobox", &parent, nullptr);
    QSignalSpy defaults(manager, &WidgetManager::defaultValueChanged);
    QSignalSpy remotes(manager, &WidgetManager::remoteValueChanged);
    QSignalSpy languages(manager, &WidgetManager::languageChanged);
    const QJsonObject description = objectFromJson(ThreeItems);
    manager->initializeFromDescription(description);
    manager->initializeFromDescription(description);
    // The first call moves both values to 1; the second brings the same description and stays
    // silent.
    QCOMPARE(defaults.count(), 1);
    QCOMPARE(remotes.count(), 1);
    manager->setDefaultValue(1.0);
    QCOMPARE(defaults.count(), 1);
    manager->setLanguage("en");
    manager->setLanguage("en");
    // Unlike the value signals, languageChanged is sent on each call, even when the language stays
    // the same.
    QCOMPARE(languages.count(), 2);

    QVERIFY(!manager->isDirty());
    manager->setLocalValue(2);
    QVERIFY(manager->isDirty());
    // clean() keeps the edit: the remote value takes over the local 2, and not the other way
    // round.
    manager->clean();
    QVERIFY(!manager->isDirty());
    QCOMPARE(manager->remoteValue(), QVariant(2));
    QSignalSpy locals(manager, &WidgetManager::localValueChanged);
    // Local and remote are both 2 by now, so going back to the remote value changes nothing and
    // sends no signal.
    manager->reset();
    QCOMPARE(locals.count(), 0);
    manager->setDefault();
    QCOMPARE(manager->localValue(), QVariant(1));
    QCOMPARE(locals.count(), 1);
}

void TestWidgetManager::reInitializeTakesTheRemoteValueAsDefault()
{
    QWidget parent;
    WidgetManager *manager = createWidgetManager("combobox", &parent, nullptr);
    manager->initializeFromDescription(objectFromJson(ThreeItems));
    manager->setLocalValue(0);
    // Default 1, local 0 and remote 2 all differ here, so the checks show which value was copied
    // and that the local edit survives.
    manager->setRemoteValue(2);
    manager->reInitialize();
    QCOMPARE(manager->defaultValue(), QVariant(2));
    QCOMPARE(manager->localValue(), QVariant(0));
    QCOMPARE(manager->remoteValue(), QVariant(2));
}

void TestWidgetManager::perIdModels()
{
    QWidget parent;
    WidgetManager *manager = createWidgetManager("combobox", &parent, nullptr);
    const QJsonObject description = objectFromJson(R"({"default_value": "0x2", "values": [
        {"id": 0, "model": [{"value": 1, "title": "A"}]},
        {"id": 1, "model": [{"value": 1, "title": "A"}, {"value": 2, "title": "B"}]}]})");
    manager->initializeFromModelById(description, 1);
    QCOMPARE(manager->itemCount(), 2);
    QCOMPARE(manager->localValue(), QVariant(2));
    // Model 0 has no item for the default 2, so the selection lands on its only item, "A".
    manager->initializeFromModelById(description, 0);
    QCOMPARE(manager->itemCount(), 1);
    QCOMPARE(manager->localValueText(), QStringLiteral("A"));
    // An unknown id empties the list, but the default is still read from the description, where
    // "0x2" gives 2.
    manager->initializeFromModelById(description, 7);
    QCOMPARE(manager->itemCount(), 0);
    QCOMPARE(manager->defaultValue(), QVariant(2));
}

VAROLAN_TEST(TestWidgetManager)
#include "tst_widgetmanager.moc"
