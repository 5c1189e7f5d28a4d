/*
 * Tests how the manual menu is built from a JSON catalogue of sensor models and which PDF a chosen
 * entry opens. The tests create empty files in a temporary folder, load a catalogue, then trigger
 * a menu action or call the manager directly. A handler for file URLs records what would be
 * opened, so no PDF viewer starts, and a scripted prompter records the messages. The default
 * locale selects the manual's language, so a test that needs German sets it before loading the
 * catalogue.
 */
#include "manualmenumanager.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QAction>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// QDesktopServices calls the handler's slot by name through the meta-object, hence the Q_OBJECT
// and the public slot.
class ManualUrls : public QObject
{
    Q_OBJECT
public:
    QStringList files;
public Q_SLOTS:
    // Keeps the bare file name, so expectations don't depend on the temporary folder's path.
    void open(const QUrl &url) { files.append(QFileInfo(url.toLocalFile()).fileName()); }
};

// Text that fails to parse gives an empty object, so a typo in a fixture shows up as missing
// entries, not as a parse error.
QJsonObject manualCatalogue(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Two models, listed in the array against their key order, and entries the menu leaves out.
const char *const manualModels = R"({ "sensor_models": [
    { "value": 2, "title": { "en": "Second", "de": "Zweites" },
      "manual": { "en": "M2_en_*.pdf", "de": "M2_de_*.pdf" }, "manual_separator": "_" },
    { "value": 1, "title": { "en": "First" },
      "manual": { "en": "M1_en_*.pdf" }, "manual_separator": "_" },
    { "value": -1, "title": { "en": "Hidden" }, "manual": {}, "manual_separator": "_" },
    { "value": 3, "title": { "ja": "Only Japanese" }, "manual": {}, "manual_separator": "_" },
    { "value": 4, "title": "not an object", "manual": {}, "manual_separator": "_" }
] })";
} // namespace

class TestManualMenuManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuListsTheModelsByKey();
    void opensTheHighestRevision();
    void fallsBackToEnglishSilently();
    void missingManualIsReportedOnce();

private:
    void touch(const QString &name);

    QTemporaryDir m_folder;
    ManualUrls m_urls;
    QMenu m_menu;
    std::unique_ptr<ManualMenuManager> m_manager;
};

void TestManualMenuManager::init()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    m_urls.files.clear();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_manager = std::make_unique<ManualMenuManager>();
    m_manager->setMenu(&m_menu, nullptr);
    m_manager->setManualFolder(m_folder.path());
}

// The URL handler and the default locale are process-wide, so both are put back for whatever runs
// next.
void TestManualMenuManager::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QLocale::setDefault(QLocale::c());
    m_manager.reset();
    // The folder object outlives the single test, and removing recursively deletes the folder
    // itself, so it is created again for the next one.
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
}

// A failed open marks the test as failed but returns only from this helper; the caller runs on.
void TestManualMenuManager::touch(const QString &name)
{
    QFile file(m_folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestManualMenuManager::menuListsTheModelsByKey()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    m_manager->setSensorModels(manualCatalogue(manualModels));
    QStringList texts;
    for (QAction *action : m_menu.actions())
        texts << action->text();
    // A title in another language only is shown rather than the model left out.
    QCOMPARE(texts, QStringList({ "First", "Zweites", "Only Japanese" }));

    // A rebuild (a new catalogue, a new language) deletes the entries it replaces.
    const QPointer<QAction> replaced = m_menu.actions().first();
    // An object in place of the array yields no models, which empties the menu.
    m_manager->setSensorModels(manualCatalogue(R"({ "sensor_models": {} })"));
    QVERIFY(m_menu.actions().isEmpty());
    QVERIFY(replaced.isNull());
}

void TestManualMenuManager::opensTheHighestRevision()
{
    touch(QStringLiteral("M1_en_9.pdf"));
    touch(QStringLiteral("M1_en_10.pdf"));
    // Matches the pattern M1_en_*.pdf, but its revision is no number. Between the others 10 must
    // win over 9, although as text "9" sorts last.
    touch(QStringLiteral("M1_en_x.pdf"));
    m_manager->setSensorModels(manualCatalogue(manualModels));
    ScriptedPrompter prompter;
    // The first entry is model 1, since the menu is ordered by key.
    m_menu.actions().first()->trigger();
    QCOMPARE(m_urls.files, QStringList(QStringLiteral("M1_en_10.pdf")));
    QVERIFY(prompter.asked().isEmpty());
}

void TestManualMenuManager::fallsBackToEnglishSilently()
{
    touch(QStringLiteral("M1_en_3.pdf"));
    touch(QStringLiteral("M2_en_1.pdf"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    m_manager->setSensorModels(manualCatalogue(manualModels));
    ScriptedPrompter prompter;
    // No German pattern for the first model, no German file for the second.
    m_manager->openManual(1);
    m_manager->openManual(2);
    QCOMPARE(m_urls.files, QStringList({ "M1_en_3.pdf", "M2_en_1.pdf" }));
    QVERIFY(prompter.asked().isEmpty());
}

void TestManualMenuManager::missingManualIsReportedOnce()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    m_manager->setSensorModels(manualCatalogue(manualModels));
    ScriptedPrompter prompter;
    // Neither M2_de_*.pdf nor the English M2_en_*.pdf matches in the empty folder, and the two
    // failed searches must give a single message.
    m_manager->openManual(2);
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().kind, IPrompter::Critical);
    QCOMPARE(prompter.asked().first().text,
             QStringLiteral("Manual for the selected language is missing."));
    QVERIFY(m_urls.files.isEmpty());
    QCOMPARE(m_manager->openManualFile(QString(), QStringLiteral("_")),
             QStringLiteral("config file error"));
}

VAROLAN_TEST(TestManualMenuManager)
#include "tst_manualmenumanager.moc"
