/*
 * Drives the project file managers through saves and loads in temporary folders and checks what
 * comes back. Source builds a filled table and settings and hands them to a manager to save; a
 * manager then loads the file into a smaller table, while Announcements records which signals it
 * sends, in which order and with what. Announcements has to be connected before the load it is to
 * observe. Further tests cover damaged and unreadable files, permissions of saved files, older
 * text files and the texts per sensor model. The model set on the shared PluginsManager outlives a
 * single test, so it is put back at the end.
 */
#include "../areas/areatabletesting.h"
#include "files/ksxprojectmanager.h"
#include "files/kzcsxprojectmanager.h"
#include "files/kzcxprojectmanager.h"
#include "files/kzxprojectmanager.h"
#include "files/tplprojectmanager.h"
#include "projectfiletesting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <functional>
#include <memory>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ProjectFileTesting;
using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;

// Loads and saves of the project file kinds through their managers.
class TestProjectManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    // QtTest pairs a test with its rows by name, so the _data slot must be renamed together with
    // its test. Without its columns the QFETCH calls fail.
    void savedAreasLoadBackIntoTheSensorCopies_data();
    void savedAreasLoadBackIntoTheSensorCopies();
    void scrambledKindsAreOwnerOnly_data();
    void scrambledKindsAreOwnerOnly();
    void failedLoadsAnnounceNothing();
    void announcementOrderFollowsTheCatalogueModel_data();
    void announcementOrderFollowsTheCatalogueModel();
    void kzcsxFirstLineChoosesTheReader_data();
    void kzcsxFirstLineChoosesTheReader();
    void legacyFilesCountTheirAreasAsActive_data();
    void legacyFilesCountTheirAreasAsActive();
    void textsFollowTheModel_data();
    void textsFollowTheModel();
    void damagedFileIsRefused();
};

using Factory = std::function<ProjectManager *()>;
// Lets a factory travel through a QVariant, which addColumn and QFETCH rely on. It has to stand at
// global scope, ahead of the first use as a column.
Q_DECLARE_METATYPE(Factory)

namespace {

// Rows carry a factory instead of a manager, so a test can make separate instances for saving and
// loading. The caller owns each result; the tests put it straight into a unique_ptr.
template<class M> Factory factory()
{
    return [] { return new M; };
}

// What a load announced, in order.
class Announcements
{
public:
    explicit Announcements(ProjectManager *manager)
    {
        // The lambdas capture this and the connection has no context object, so it lasts as long
        // as the manager. The recorder must therefore stay alive, at the same address, for as long
        // as the manager may emit.
        QObject::connect(manager, &ProjectManager::sensorSettingsChanged,
                         [this](SafetySensorSettings *s) {
                             order.append(QStringLiteral("settings"));
                             settings = s;
                             // The count is copied while the signal runs, so later changes to the
                             // settings do not alter what was seen. A null pointer is still
                             // recorded in the order but leaves the count as it was.
                             if (s)
                                 activeAreas = s->sensingSetting()->activeAreas();
                         });
        QObject::connect(manager, &ProjectManager::allAreasChanged,
                         [this](const ProjectManager::Areas &a) {
                             order.append(QStringLiteral("areas"));
                             areas = a;
                             if (onAreas)
                                 onAreas();
                         });
    }
    QStringList order;
    // Borrowed from the signal, not owned; a later announcement overwrites it.
    SafetySensorSettings *settings = nullptr;
    // Stays at -1 until settings are announced, which no real count can be mistaken for.
    int activeAreas = -1;
    ProjectManager::Areas areas;
    // Called inside the areas signal, after the order and areas are recorded, so a test can act
    // between the two announcements of one load.
    std::function<void()> onAreas;
};

// A kzx loader into a table of one row, and what its loads announce.
struct KzxLoad
{
    KzxLoad()
    {
        setUpTable(target, 1, 0);
        loader.setAreaModel(&target);
    }
    // Member order matters: the table is built before the loader that points to it, and the loader
    // before the recorder that connects to it. Destruction runs the other way round.
    AreaTableModel target;
    KzxProjectManager loader;
    Announcements seen { &loader };
};

// A configuration of the model with drawn zones in its project copies.
struct Source
{
    explicit Source(int model)
    {
        setUpTable(table, 4, model);
        // Row 0 stays as set up. The others each get their own comment and edge, for example "Bay
        // 1" with 1000 and "Bay 2" with 1100, so rows that get swapped on the way through a file
        // do not compare equal.
        for (int row = 1; row < table.rowCount(); ++row) {
            table.setEnabled(row, true);
            table.localArea(row)->setComment(QStringLiteral("Bay %1").arg(row));
            drawEdge(table.localArea(row), 0, 900 + 100 * row);
        }
        // Built without a parent, so the unique_ptr is the sole owner. The profile comes from the
        // table, which must be set up first.
        settings = std::make_unique<SafetySensorSettings>(nullptr, table.profile());
        settings->generalSetting()->setUserName(QStringLiteral("Saved"));
        // Fewer active areas than the table holds: a file keeps its own count.
        settings->sensingSetting()->setActiveAreas(2);
    }
    int save(ProjectManager &manager, const QString &path)
    {
        // The manager gets plain pointers to the settings and the table, which this Source keeps
        // owning. The result is the manager's own error code.
        manager.setSensorSettings(settings.get());
        manager.setAreaModel(&table);
        return manager.save(path, false);
    }
    AreaTableModel table;
    std::unique_ptr<SafetySensorSettings> settings;
};

// The source saved as project.kzx in `dir`: its path, empty when the save failed.
QString savedKzx(const QTemporaryDir &dir, Source &source)
{
    const QString path = dir.filePath(QStringLiteral("project.kzx"));
    KzxProjectManager saver;
    return source.save(saver, path) == ProjectManager::NoError ? path : QString();
}

} // namespace

void TestProjectManagers::cleanupTestCase()
{
    // Runs once, after the last test function, so the model that the announcement order test sets
    // does not carry over to whatever uses the shared instance next.
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestProjectManagers::savedAreasLoadBackIntoTheSensorCopies_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("suffix");
    // The first flag is given to the saver, the second to the loader. They differ only in the last
    // row.
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<bool>("loadScrambled");
    QTest::newRow("kzx") << factory<KzxProjectManager>() << "kzx" << true << true;
    QTest::newRow("kzx plain") << factory<KzxProjectManager>() << "kzx" << false << false;
    QTest::newRow("ksx") << factory<KsxProjectManager>() << "ksx" << true << true;
    QTest::newRow("tpl") << factory<TplProjectManager>() << "tpl" << true << true;
    QTest::newRow("kzcsx") << factory<KzcsxProjectManager>() << "kzcsx" << true << true;
    // A plain kzcsx file shows its marker as it stands and is read plain, whatever the flag.
    QTest::newRow("kzcsx plain") << factory<KzcsxProjectManager>() << "kzcsx" << false << true;
}

void TestProjectManagers::savedAreasLoadBackIntoTheSensorCopies()
{
    QFETCH(Factory, make);
    QFETCH(QString, suffix);
    QFETCH(bool, scrambled);
    QFETCH(bool, loadScrambled);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.") + suffix);
    Source source(0);
    std::unique_ptr<ProjectManager> saver(make());
    // The path above was built from the row's suffix, so this makes sure it is the one the manager
    // itself uses.
    QCOMPARE(saver->extension(), suffix);
    saver->setScrambled(scrambled);
    QCOMPARE(source.save(*saver, path), int(ProjectManager::NoError));

    AreaTableModel target;
    // Set up smaller than the source, so the row count check further down shows that the load
    // resized the table.
    setUpTable(target, 1, 0);
    std::unique_ptr<ProjectManager> loader(make());
    loader->setAreaModel(&target);
    loader->setScrambled(loadScrambled);
    Announcements seen(loader.get());
    // A load only adds bits to the caller's word.
    int flags = 0x40000000;
    QCOMPARE(loader->load(path, &flags), int(ProjectManager::NoError));
    QVERIFY(flags & 0x40000000);
    QCOMPARE(seen.order, (QStringList { "settings", "areas" }));
    QCOMPARE(seen.settings->generalSetting()->userName(), QStringLiteral("Saved"));
    // The 2 that Source put in the settings, not a number derived from the rows of the table.
    QCOMPARE(seen.activeAreas, 2);
    QCOMPARE(seen.areas.size(), source.table.rowCount());
    QCOMPARE(target.rowCount(), source.table.rowCount());
    for (int row = 0; row < source.table.rowCount(); ++row) {
        // Saving takes the project copies and loading fills the sensor copies, hence local on one
        // side and remote on the other.
        QCOMPARE(target.remoteContent(row), source.table.localContent(row));
        QCOMPARE(seen.areas.at(row), target.remoteArea(row));
    }
}

void TestProjectManagers::scrambledKindsAreOwnerOnly_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("kzx") << factory<KzxProjectManager>() << true;
    QTest::newRow("ksx") << factory<KsxProjectManager>() << true;
    QTest::newRow("tpl") << factory<TplProjectManager>() << true;
    QTest::newRow("kzcx") << factory<KzcxProjectManager>() << true;
    QTest::newRow("kzcsx") << factory<KzcsxProjectManager>() << true;
    QTest::newRow("kzx plain") << factory<KzxProjectManager>() << false;
}

// A scrambled file holds the sensor password: it is its owner's alone, also where it replaces
// a file others could read. A plain file gets the user's usual mode, or keeps the old one's.
void TestProjectManagers::scrambledKindsAreOwnerOnly()
{
    QFETCH(Factory, make);
    QFETCH(bool, scrambled);
    // The mask can only be read by setting it, so it is changed and put back at once. It applies
    // to the whole process.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    QTemporaryDir dir;
    Source source(0);
    std::unique_ptr<ProjectManager> saver(make());
    saver->setScrambled(scrambled);
    source.settings->generalSetting()->setPassword(QStringLiteral("12345678"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.") + saver->extension());
    const QString replaced = dir.filePath(QStringLiteral("replaced.") + saver->extension());
    QFile old(replaced);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // The mode a new file gets depends on the mask, while chmod sets exactly 0644. The expected
    // mode of the replaced file is thus the same on every machine.
    QVERIFY(::chmod(QFile::encodeName(replaced).constData(), 0644) == 0);

    for (const QString &path : { fresh, replaced }) {
        QCOMPARE(source.save(*saver, path), int(ProjectManager::NoError));
        // The struct keyword is needed because a function of the same name hides the type.
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // With a mask of 022 both cases give 0644. With 077 a fresh plain file is expected to have
        // 0600, while the replaced one keeps 0644.
        const int usual = path == replaced ? 0644 : int(0666 & ~mask);
        // The 07777 drops the file type bits that st_mode also holds and keeps the permission and
        // special bits.
        QCOMPARE(int(info.st_mode & 07777), scrambled ? 0600 : usual);
    }
}

void TestProjectManagers::failedLoadsAnnounceNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.kzx"));
    Source source(0);
    KzxProjectManager manager;
    QCOMPARE(source.save(manager, path), int(ProjectManager::NoError));
    // Connected after the save and kept through the three failing loads below, so the single check
    // of the order covers them all. The flags word is shared in the same way.
    Announcements seen(&manager);
    int flags = 0;

    QCOMPARE(manager.load(dir.filePath(QStringLiteral("missing.kzx")), &flags),
             int(ProjectManager::FileNotFoundError));

    // One changed byte fails the trailer: damaged content, not an unreadable file.
    QByteArray text = readAll(path);
    // Picks a letter that differs from the one present: an 'a' becomes 'b', anything else becomes
    // 'a'. The text is thus changed whatever the middle byte is.
    text[text.size() / 2] = text.at(text.size() / 2) == 'a' ? 'b' : 'a';
    QVERIFY(writeAll(path, text));
    // Created after the load of the missing file, so it counts only errors reported for the
    // damaged one.
    QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::CorruptedContentError));
    QVERIFY(!errors.isEmpty());

    // A name the file object cannot open (a folder) is an access failure.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kzx")));
    QCOMPARE(manager.load(dir.filePath(QStringLiteral("folder.kzx")), &flags),
             int(ProjectManager::FileAccessError));
    QCOMPARE(flags, 0);
    QVERIFY(seen.order.isEmpty());

    // A kzcsx file whose first line cannot be read says so before it fails.
    KzcsxProjectManager card;
    QSignalSpy cardErrors(&card, &ProjectManager::projectFileErrorDetected);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kzcsx")));
    QCOMPARE(card.load(dir.filePath(QStringLiteral("folder.kzcsx")), &flags),
             int(ProjectManager::FileAccessError));
    QCOMPARE(cardErrors.size(), 1);
    // The outer list holds the emissions, the inner one the arguments of an emission, so this is
    // the first argument of the only error reported.
    QCOMPARE(cardErrors.first().first().value<FileErrorResponse>().code(),
             int(FileErrorResponse::FileNotReadable));
}

void TestProjectManagers::announcementOrderFollowsTheCatalogueModel_data()
{
    QTest::addColumn<int>("catalogueModel");
    QTest::addColumn<QStringList>("order");
    // The catalogue model decides the order here, not the saved file, which comes from a model 0
    // source in each row.
    for (int model : { 0, 2 })
        QTest::addRow("model %d", model) << model << QStringList { "settings", "areas" };
    for (int model : { 1, 3 })
        QTest::addRow("model %d", model) << model << QStringList { "areas", "settings" };
}

void TestProjectManagers::announcementOrderFollowsTheCatalogueModel()
{
    QFETCH(int, catalogueModel);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.kzx"));
    Source source(0);
    KzxProjectManager saver;
    QCOMPARE(source.save(saver, path), int(ProjectManager::NoError));

    AreaTableModel target;
    setUpTable(target, 1, 0);
    KzxProjectManager loader;
    loader.setAreaModel(&target);
    Announcements first(&loader);
    int flags = 0;
    QCOMPARE(loader.load(path, &flags), int(ProjectManager::NoError));

    // The second load reuses the file object's settings; a change made to them while the
    // areas are announced survives only where the settings are not read again.
    PluginsManager::instance()->setModelAndVersion(catalogueModel, 0);
    // The first recorder stays connected and hears the second load too. A new one starts with an
    // empty order and so holds the second load alone.
    Announcements second(&loader);
    // With the areas first, the settings are read afterwards and the name returns to "Saved". With
    // the settings first, nothing reads them again and "Changed" remains. The capture is by
    // reference, so the first recorder must outlive the load.
    second.onAreas
        = [&first] { first.settings->generalSetting()->setUserName(QStringLiteral("Changed")); };
    QCOMPARE(loader.load(path, &flags), int(ProjectManager::NoError));
    QCOMPARE(second.order, order);
    // Compares addresses: both loads must announce the same settings object, or the name check
    // below would prove nothing.
    QCOMPARE(second.settings, first.settings);
    QCOMPARE(second.settings->generalSetting()->userName(),
             order.first() == "areas" ? QStringLiteral("Saved") : QStringLiteral("Changed"));
}

void TestProjectManagers::kzcsxFirstLineChoosesTheReader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("current");
    // The 7 tells the readers apart: it is announced when the marker is found, while the same
    // lines without a marker end up at 1.
    const QStringList body = { QStringLiteral("[Sensing]"), QStringLiteral("ActiveAreas=7") };
    QTest::newRow("scrambled marker")
        << projectText(QStringList("[MadeByNewApp]") + body, true) << true;
    QTest::newRow("scrambled, any case")
        << projectText(QStringList("[mADEbYnEWaPP]") + body, true) << true;
    QTest::newRow("plain, blanks around")
        << projectText(QStringList("  [MADEBYNEWAPP] ") + body, false) << true;
    QTest::newRow("no marker") << projectText(body, true, false) << false;
    // An empty file is no error: it has no marker, goes to the legacy reader and still loads.
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestProjectManagers::kzcsxFirstLineChoosesTheReader()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, current);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.kzcsx"));
    QVERIFY(writeAll(path, text));
    AreaTableModel target;
    setUpTable(target, 1, 0);
    KzcsxProjectManager manager;
    manager.setAreaModel(&target);
    Announcements seen(&manager);
    int flags = 0;
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::NoError));
    // The current reader keeps the file's active areas and announces settings first; the
    // legacy one counts the areas read (none here, brought to the fewest a configuration
    // holds) and announces them first.
    QCOMPARE(seen.activeAreas, current ? 7 : 1);
    QCOMPARE(seen.order,
             current ? QStringList({ "settings", "areas" }) : QStringList({ "areas", "settings" }));
}

void TestProjectManagers::legacyFilesCountTheirAreasAsActive_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("kzcx") << factory<KzcxProjectManager>() << "kzcx"
                          << QStringList { "settings", "areas" };
    QTest::newRow("kzcsx") << factory<KzcsxProjectManager>() << "kzcsx"
                           << QStringList { "areas", "settings" };
}

void TestProjectManagers::legacyFilesCountTheirAreasAsActive()
{
    QFETCH(Factory, make);
    QFETCH(QString, suffix);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legacy.") + suffix);
    // Both rows write the same legacy text and only the suffix differs, so a different order of
    // announcements comes from the manager and not from the content.
    QVERIFY(writeAll(path, legacyText(QStringLiteral("legacy_small.kzcx"))));
    AreaTableModel target;
    setUpTable(target, 1, 0);
    std::unique_ptr<ProjectManager> manager(make());
    manager->setAreaModel(&target);
    Announcements seen(manager.get());
    int flags = 0;
    QCOMPARE(manager->load(path, &flags), int(ProjectManager::NoError));
    QCOMPARE(seen.order, order);
    // Five areas (the reference area and areas 1 to 4) make four active areas.
    QCOMPARE(seen.areas.size(), 5);
    QCOMPARE(seen.activeAreas, 4);
    QCOMPARE(seen.settings->generalSetting()->userName(), QStringLiteral("Legacy"));
}

void TestProjectManagers::textsFollowTheModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("rtvFirst");
    QTest::addColumn<QString>("ksx");
    QTest::newRow("VN") << 0 << "0 [ms]"
                        << "2970 [ms]"
                        << "0 [ms]"
                        << "SD card File";
    QTest::newRow("RTV") << 1 << "20 [ms]"
                         << "2990 [ms]"
                         << "20 [ms]"
                         << "FoE File";
    QTest::newRow("VNQ") << 2 << "0 [ms]"
                         << "2970 [ms]"
                         << "0 [ms]"
                         << "SD card File";
    // The one row where the two delay lists start differently: 20 in the general list, 0 in the
    // RTV-only one.
    QTest::newRow("RTVQ") << 3 << "20 [ms]"
                          << "2990 [ms]"
                          << "0 [ms]"
                          << "SD card File";
}

void TestProjectManagers::textsFollowTheModel()
{
    QFETCH(int, model);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, rtvFirst);
    QFETCH(QString, ksx);
    KsxProjectManager manager;
    manager.setVersionType(1, SensorTypeInformation::SensorModel(model));
    const QHash<int, QString> delays = manager.delayTexts();
    QCOMPARE(delays.size(), 100);
    QCOMPARE(delays.value(0), first);
    // Entries are 30 ms apart. The number before the blank is taken from the first text, so "20
    // [ms]" gives "50 [ms]". Over 99 steps that adds 2970, which leads to the last texts of 2970
    // and 2990.
    QCOMPARE(delays.value(1), QStringLiteral("%1 [ms]").arg(first.split(' ').first().toInt() + 30));
    QCOMPARE(delays.value(99), last);
    QCOMPARE(manager.rtvOnlyDelayTexts().value(0), rtvFirst);
    QCOMPARE(manager.description(), ksx);
}

void TestProjectManagers::damagedFileIsRefused()
{
    QTemporaryDir dir;
    Source source(0);
    // An empty path means the save itself failed, so it is checked before the file is touched.
    const QString path = savedKzx(dir, source);
    QVERIFY(!path.isEmpty());
    // One digit of an area changed: the trailer no longer sums the text.
    QByteArray bytes = readAll(path);
    const int middle = bytes.size() / 2;
    // A '0' becomes '1' and any other byte becomes '0', so the content is different in either
    // case.
    bytes[middle] = bytes.at(middle) == '0' ? '1' : '0';
    QVERIFY(writeAll(path, bytes));

    KzxLoad load;
    int flags = 0;
    // Any error will do here; the exact code for damaged content is checked in
    // failedLoadsAnnounceNothing. What counts is that the load is refused and nothing is
    // announced.
    QVERIFY(load.loader.load(path, &flags) != int(ProjectManager::NoError));
    QVERIFY(load.seen.order.isEmpty());
}

VAROLAN_TEST(TestProjectManagers)
#include "tst_projectmanagers.moc"
