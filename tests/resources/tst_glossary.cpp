/*
 * Checks that the interface catalogues and the shipped product texts use the glossary's words and
 * translate each English text one way per language. initTestCase() loads the glossary and collects
 * the shipped texts into members, which the later tests only read. A table of sample sentences
 * first tries the glossary check itself, then the same check runs over the real texts. The tests
 * on real texts gather their findings in a list and fail once at the end, so a single run names
 * them all.
 */
#include "glossarycheck.h"
#include "testregistry.h"
#include "tscatalogue.h"

#include "catalogue/pluginloader.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QtTest>

namespace {
// English has no row, as it is the side the others are compared with.
const QStringList GlossaryLanguages { "ja", "zh", "de" };

// One text of the shipped catalogue: where it is, and its texts by language.
struct CatalogueText
{
    // File path below the plugins folder, then the way through the JSON: the key "title" in the
    // second element of "pages" in a/b.set gives "a/b.set/pages[1]/title".
    QString place;
    QJsonObject texts;
};

// Tells a set of translations from an ordinary object by its keys and values. An object with "en"
// alone still counts, so that its absent languages can be reported later; one unknown key or one
// value that is not a string makes it an ordinary object to descend into.
bool isCatalogueLanguageText(const QJsonObject &object)
{
    static const QSet<QString> languages { "en", "ja", "zh", "de" };
    // The loop below would accept an empty object.
    if (object.isEmpty())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!languages.contains(it.key()) || !it.value().isString())
            return false;
    }
    return true;
}

// Walks the JSON depth first and extends place at each step, by "[i]" for an array element and
// "/key" for a member. An object of translations ends its branch.
void collectCatalogueTexts(const QJsonValue &value, const QString &place,
                           QVector<CatalogueText> &texts)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            collectCatalogueTexts(array.at(i), place + QStringLiteral("[%1]").arg(i), texts);
        return;
    }
    // Numbers, strings and other plain values turn into an empty object here, which is no text and
    // has no members, so the recursion ends with them.
    const QJsonObject object = value.toObject();
    if (isCatalogueLanguageText(object)) {
        texts.append({ place, object });
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        // User manuals are file names by language, and exist in English only.
        if (it.key() != QLatin1String("manual"))
            collectCatalogueTexts(it.value(), place + QLatin1Char('/') + it.key(), texts);
    }
}

// Every text by language of the catalogue the program ships (enciphered, includes expanded).
QVector<CatalogueText> shippedCatalogueTexts(QString *folder)
{
    *folder
        = qEnvironmentVariable("VAROLAN_PLUGINS_DIR", QStringLiteral(VAROLAN_BIN_DIR "/plugins"));
    // The folder is handed back whatever the search finds, so that a failure can name where it
    // looked.
    QVector<CatalogueText> texts;
    PluginLoader loader;
    QDirIterator files(*folder, { QStringLiteral("*.set") }, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        collectCatalogueTexts(loader.loadJson(path), QDir(*folder).relativeFilePath(path), texts);
    }
    return texts;
}

QString glossaryPath()
{
    return QStringLiteral(VAROLAN_TS_DIR "/glossary.json");
}
} // namespace

// One word for one thing: the interface catalogues and the product catalogue translate every
// term of the glossary with the glossary's word, and each text one way only.
class TestGlossary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot before the others, and calls each _data slot just before the test of
    // the same name to fill its rows.
    void initTestCase();
    void checkFindsWordsTheGlossaryDoesNotGive_data();
    void checkFindsWordsTheGlossaryDoesNotGive();
    void cataloguesUseTheGlossary_data();
    void cataloguesUseTheGlossary();
    void eachTextHasOneTranslation_data();
    void eachTextHasOneTranslation();
    void shippedTextsExistInEveryLanguage();

private:
    GlossaryCheck m_glossary;
    // Filled once in initTestCase(). The tests iterate over it through qAsConst, which keeps the
    // range loop from detaching the container.
    QVector<CatalogueText> m_catalogue;
    QString m_catalogueFolder;
};

// When a check fails here Qt Test runs none of the test functions, so they can rely on a loaded
// glossary and a filled catalogue.
void TestGlossary::initTestCase()
{
    QString error;
    QVERIFY2(m_glossary.load(glossaryPath(), &error), qPrintable(glossaryPath() + ": " + error));
    m_catalogue = shippedCatalogueTexts(&m_catalogueFolder);
    // With a wrong or empty folder the tests over the shipped texts would have nothing to look at
    // and pass. At least 101 texts must be found.
    QVERIFY2(m_catalogue.size() > 100, qPrintable(m_catalogueFolder));
}

// Each row gives the exact complaints expected, in order. "lacks" is for a word absent from a
// longer text, "is not" for a text that consists of the term alone, "uses" for a spelling to
// avoid.
void TestGlossary::checkFindsWordsTheGlossaryDoesNotGive_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("problems");
    const QStringList none;

    QTest::newRow("term as written") << "Area %1"
                                     << "de"
                                     << "Bereich %1" << none;
    // Both sides vary here: the English has the plural, and the German word stands inside a
    // compound.
    QTest::newRow("plural, compound") << "Verify areas carefully"
                                      << "de"
                                      << "Die Bereichsgrenzen prüfen" << none;
    // "Feld" is a glossary word too, but for zone, so it does not serve for area.
    QTest::newRow("another word for the term")
        << "Area configuration is incomplete."
        << "de"
        << "Die Feldkonfiguration ist unvollständig." << QStringList { "lacks \"Bereich\" (area)" };
    // 区域 (area) holds 区 (zone) but does not say zone.
    QTest::newRow("area for zone")
        << "Total zones exceeds the maximum."
        << "zh"
        << "区域总数超过最大值。" << QStringList { "lacks \"区\" (zone)" };
    // Here a 区 remains after 区域 is set aside, so both terms are covered.
    QTest::newRow("zone beside area") << "Zone of the area"
                                      << "zh"
                                      << "区域中的区" << none;
    QTest::newRow("longer term first") << "Same as Protection Zone1"
                                       << "de"
                                       << "Wie Schutzfeld 1" << none;
    // Naming the two devices one by one is not enough: the pair is a term with a word of its own.
    QTest::newRow("words joined by a slash")
        << "Check the master/slave connection."
        << "zh"
        << "请检查主机/从机的连接。" << QStringList { "lacks \"主从\" (master-slave)" };
    QTest::newRow("the term alone") << "Zone"
                                    << "de"
                                    << "Zone" << QStringList { "is not \"Feld\" (zone)" };
    // The avoided spelling begins with the right one, so a search for センサ alone would find nothing
    // wrong.
    QTest::newRow("avoided spelling")
        << "Read from sensor"
        << "ja"
        << "センサーから読み込み" << QStringList { "uses \"センサー\" (sensor: \"センサ\")" };
    // The English does not mention a master, so the complaint has to come from the translation
    // alone.
    QTest::newRow("avoided spelling anywhere")
        << "Controller"
        << "ja"
        << "マスター" << QStringList { "uses \"マスター\" (master: \"マスタ\")" };
    QTest::newRow("signal names in capitals") << "IN_C / ENC1_A / OVERRIDE1"
                                              << "ja"
                                              << "IN_C / ENC1_A / 入力" << none;
    // Signal names may stay in English, whereas the bare word "Muting" in the next row may not.
    QTest::newRow("signal name") << "Reset Request1 / Muting Output1"
                                 << "zh"
                                 << "Reset Request1 / Muting Output1" << none;
    QTest::newRow("left in English") << "Muting"
                                     << "zh"
                                     << "Muting" << QStringList { "is not \"屏蔽\" (muting)" };
    QTest::newRow("everyday sense") << "Plot Area"
                                    << "ja"
                                    << "プロット領域" << none;
    QTest::newRow("several terms") << "Encoder pattern of the slave"
                                   << "de"
                                   << "Encodermuster des Slave" << none;
    // Only the missing term is reported; encoder and slave are present and add nothing.
    QTest::newRow("several terms, one missing")
        << "Encoder pattern of the slave"
        << "de"
        << "Encodertabelle des Slave" << QStringList { "lacks \"Muster\" (pattern)" };
}

// The lists are compared whole, so an extra, absent or reordered complaint fails the row.
void TestGlossary::checkFindsWordsTheGlossaryDoesNotGive()
{
    QFETCH(QString, english);
    QFETCH(QString, language);
    QFETCH(QString, translation);
    QFETCH(QStringList, problems);
    QCOMPARE(m_glossary.problems(english, translation, language), problems);
}

void TestGlossary::cataloguesUseTheGlossary_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : GlossaryLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestGlossary::cataloguesUseTheGlossary()
{
    QFETCH(QString, language);
    const QString path = QStringLiteral(VAROLAN_TS_DIR "/varolan_%1.ts").arg(language);
    TsCatalogue catalogue;
    QString error;
    QVERIFY2(catalogue.load(path, &error), qPrintable(path + ": " + error));
    QStringList found;
    for (const TsCatalogue::Message &message : catalogue.messages()) {
        // Each plural form is checked by itself. Unfinished entries are checked like finished
        // ones.
        for (const QString &translation : message.translations) {
            for (const QString &problem :
                 m_glossary.problems(message.source, translation, language))
                found << QStringLiteral("%1 -> \"%2\": %3")
                             .arg(TsCatalogue::describe(message), translation, problem);
        }
    }
    for (const CatalogueText &text : qAsConst(m_catalogue)) {
        // An absent language reads as an empty string here; shippedTextsExistInEveryLanguage() is
        // the test that reports it.
        const QString english = text.texts.value(QStringLiteral("en")).toString();
        const QString translation = text.texts.value(language).toString();
        for (const QString &problem : m_glossary.problems(english, translation, language))
            found << QStringLiteral("%1: \"%2\" -> \"%3\": %4")
                         .arg(text.place, english, translation, problem);
    }
    // The path and the findings go in through one arg() call, which replaces both in a single
    // pass. The findings quote texts with markers such as %1, which a further call would fill.
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) do not follow %2:\n  %3")
                            .arg(found.size())
                            .arg(glossaryPath(), found.join(QStringLiteral("\n  ")))));
}

void TestGlossary::eachTextHasOneTranslation_data()
{
    cataloguesUseTheGlossary_data();
}

// The same English (with the same disambiguation) says the same in every window, page and
// catalogue file; a text that means two things gets a disambiguation in the code.
void TestGlossary::eachTextHasOneTranslation()
{
    QFETCH(QString, language);
    const QString path = QStringLiteral(VAROLAN_TS_DIR "/varolan_%1.ts").arg(language);
    TsCatalogue catalogue;
    QString error;
    QVERIFY2(catalogue.load(path, &error), qPrintable(path + ": " + error));
    // source and disambiguation -> translation -> where
    QMap<QPair<QString, QString>, QMap<QString, QStringList>> translations;
    // Plural forms are joined, so an entry counts as one translation. An entry without a
    // translation is filed under an empty one, so a text translated in one context and left empty
    // in another shows up as two ways.
    for (const TsCatalogue::Message &message : catalogue.messages())
        translations[{ message.source, message.comment }]
                    [message.translations.join(QStringLiteral(" | "))]
            << message.context;
    for (const CatalogueText &text : qAsConst(m_catalogue)) {
        // A text without this language is passed over, or its empty string would count as a second
        // translation. Shipped texts have no disambiguation, so they are compared with the .ts
        // messages that have none: "Zone" as "Feld" in a window and "Bereich" in a product file
        // makes two ways.
        if (text.texts.contains(language))
            translations[{ text.texts.value(QStringLiteral("en")).toString(), QString() }]
                        [text.texts.value(language).toString()]
                << text.place;
    }
    QStringList found;
    for (auto it = translations.cbegin(); it != translations.cend(); ++it) {
        // A single inner entry means agreement, however many places share it.
        if (it.value().size() < 2)
            continue;
        QStringList ways;
        for (auto way = it.value().cbegin(); way != it.value().cend(); ++way)
            ways << QStringLiteral("\"%1\" (%2)").arg(way.key(), way.value().join(", "));
        found << QStringLiteral("\"%1\"%2: %3")
                     .arg(it.key().first,
                          it.key().second.isEmpty() ? QString()
                                                    : QStringLiteral(" (%1)").arg(it.key().second),
                          ways.join(QStringLiteral(" / ")));
    }
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1: %2 text(s) translated more than one way:\n  %3")
                            .arg(path)
                            .arg(found.size())
                            .arg(found.join(QStringLiteral("\n  ")))));
}

// No text of the catalogue falls back to English in a language it should speak: model names
// too are given in every language.
void TestGlossary::shippedTextsExistInEveryLanguage()
{
    // An absent language and an empty string are treated alike. A text short of two languages
    // gives two lines.
    QStringList missing;
    for (const CatalogueText &text : qAsConst(m_catalogue)) {
        for (const char *language : { "en", "ja", "zh", "de" }) {
            if (text.texts.value(language).toString().isEmpty())
                missing << QStringLiteral("%1 (%2)").arg(text.place, language);
        }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1: texts without a language:\n  %2")
                            .arg(m_catalogueFolder, missing.join(QStringLiteral("\n  ")))));
}

// The .moc include below is needed because the Q_OBJECT class is defined in a source file.
VAROLAN_TEST(TestGlossary)
#include "tst_glossary.moc"
