/*
 * Checks FileAreaManager as the one entrance to the file managers: the suffix of a name and the
 * operation choose the manager, which gets the shared area table and settings and whose results
 * come back as signals of the registry. The helper setUp() gives a registry a VN table and
 * settings, then a test opens, saves, imports or exports in a folder made anew for each run. A
 * fake manager stands in for reports and SignalLog records what is emitted and in which order. The
 * factories are static, so they are set before the first test and reset after the last.
 */
#include "../areas/areatabletesting.h"
#include "areas/areaselectoractionmenu.h"
#include "files/fileareamanager.h"
#include "files/xmlprojectmanager.h"
#include "hostilefiles.h"
#include "platform/currentfolder.h"
#include "platform/inputfile.h"
#include "projectfiletesting.h"
#include "protocol/safetyprotocol_t05.h"
#include "protocol/sensorprotocoltable.h"
#include "protocol/settingsimage.h"
#include "scriptedprompter.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"
#include "xmltesting.h"

#include <memory>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;

namespace {
// Stands in for the report manager of the report layer and records what it was asked.
class FakeReportManager : public ProjectManager
{
public:
    // The registry finds this manager by the suffix given here, so the report rows below use names
    // ending in .pdf.
    QString extension() const override { return QStringLiteral("pdf"); }
    int save(const QString &fileName, bool) override
    {
        saved.append(fileName);
        return NoError;
    }
    int load(const QString &fileName, int *) override
    {
        loaded.append(fileName);
        return NoError;
    }
    // The registry creates the fake through the factory, so a test holds no pointer to it. Static
    // lists let it see the calls whichever registry made them, and init() must empty them between
    // runs.
    static QStringList saved;
    static QStringList loaded;
};
QStringList FakeReportManager::saved;
QStringList FakeReportManager::loaded;

// A plain enum, as the values go through an int column of the test data and come back from QFETCH
// as int.
enum Operation { Open, Save, Import, Export };
} // namespace

// The names of the signals an object emits, in order.
class SignalLog : public QObject
{
    Q_OBJECT
public:
    // Connects each signal of the source to hit() through the meta object, so a test sees
    // unexpected signals too and need not list what it watches.
    explicit SignalLog(QObject *source)
    {
        // The slot is looked up by its signature as text, so renaming hit() or giving it an
        // argument needs the string changed as well. Without arguments it fits signals of every
        // signature.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        const QMetaObject *meta = source->metaObject();
        // Starting behind QObject's own methods leaves out destroyed and objectNameChanged, but
        // keeps the signals of the classes between QObject and the source's own class.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(source, meta->method(i), this, slot);
        }
    }
    QStringList names;

public Q_SLOTS:
    // The sender and its signal index are known only while the slot runs, so the name is looked up
    // and stored at once.
    void hit()
    {
        names.append(
            QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
    }
};

// The file registry: which manager serves which suffix and operation, what it forwards to all
// managers, and the signals it gives for the XML operations.
class TestFileAreaManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void managersAreChosenBySuffixAndOperation_data();
    void managersAreChosenBySuffixAndOperation();
    void dumpsReachTheDumpManagers_data();
    void dumpsReachTheDumpManagers();
    void openedFlagWordStartsAtZero();
    void forwardedSettingsAreSharedByEveryManager();
    void xmlResultsBecomeSignals_data();
    void xmlResultsBecomeSignals();
    void relaysEveryManagersResults();
    void servesTheAreaMenus();
    void areaMenusExportAndImportThroughIt();
    void readersRefuseHostileFiles_data();
    void readersRefuseHostileFiles();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A registry over a VN table with a drawn area 1.
    void setUp(FileAreaManager &registry, int rows = 2);

    // Held by pointer so that init() can replace it: the old folder is removed with its files, and
    // no run finds those of the run before.
    QScopedPointer<QTemporaryDir> m_dir;
    // One table for the whole class: each setUp() fills it anew, and two registries set up in the
    // same test share it.
    AreaTableModel m_table;
    SafetySensorSettings *m_settings = nullptr;
};

// The factory has to be in place before a registry creates its managers, otherwise the fake would
// not be among them.
void TestFileAreaManager::initTestCase()
{
    FileAreaManager::setReportManagerFactory([] { return new FakeReportManager; });
}

// Qt Test calls this before each data row as well, so every row starts with an empty folder and
// empty lists.
void TestFileAreaManager::init()
{
    m_dir.reset(new QTemporaryDir);
    FakeReportManager::saved.clear();
    FakeReportManager::loaded.clear();
}

// The two factories and the plugin manager are shared by the whole program and outlive this class,
// so they are put back for whatever runs after it in the same process.
void TestFileAreaManager::cleanupTestCase()
{
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
    IAreaFileRegistry::setFactory(IAreaFileRegistry::Factory());
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// The table is filled first, as the settings are made from its profile. Area 0 is switched off and
// area 1 gets an edge at 1300, so there is a drawn area to save or export.
void TestFileAreaManager::setUp(FileAreaManager &registry, int rows)
{
    setUpTable(m_table, rows, 0, XmlTesting::versionOf(0));
    m_table.setEnabled(0, false);
    m_table.setEnabled(1, true);
    drawEdge(m_table.localArea(1), 0, 1300);
    delete m_settings;
    m_settings = new SafetySensorSettings(&registry, m_table.profile());
    registry.setVersionType(XmlTesting::versionOf(0), SensorTypeInformation::VN);
    registry.setAreaModel(&m_table);
    registry.setSensorSettings(m_settings);
    // The registry has the settings now. With the pointer cleared, the delete in the next call
    // does nothing instead of reaching into an object handed to an earlier registry.
    m_settings = nullptr;
}

void TestFileAreaManager::managersAreChosenBySuffixAndOperation_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("reportSaves");
    // XML files are served by import and export, project files by open and save. The crossed pairs
    // here have no manager, though the suffix is known.
    QTest::newRow("open x.xml") << int(Open) << "x.xml" << false << 0;
    QTest::newRow("import x.kzx") << int(Import) << "x.kzx" << false << 0;
    QTest::newRow("save report.pdf") << int(Save) << "report.pdf" << true << 1;
    QTest::newRow("open report.pdf") << int(Open) << "report.pdf" << false << 0;
    QTest::newRow("export report.pdf") << int(Export) << "report.pdf" << false << 0;
    // This suffix is known for opening only, so a save finds no manager and no file may appear.
    QTest::newRow("save x.kzcx") << int(Save) << "x.kzcx" << false << 0;
    QTest::newRow("save setup.KZX") << int(Save) << "setup.KZX" << true << 0;
    QTest::newRow("open setup.KZX") << int(Open) << "setup.KZX" << true << 0;
    QTest::newRow("save x.kzcsx") << int(Save) << "x.kzcsx" << true << 0;
    QTest::newRow("export Areas.XML") << int(Export) << "Areas.XML" << true << 0;
    QTest::newRow("import Areas.XML") << int(Import) << "Areas.XML" << true << 0;
    QTest::newRow("no suffix") << int(Save) << "project" << false << 0;
}

void TestFileAreaManager::managersAreChosenBySuffixAndOperation()
{
    QFETCH(int, operation);
    QFETCH(QString, name);
    QFETCH(bool, result);
    QFETCH(int, reportSaves);
    FileAreaManager registry;
    setUp(registry);
    // A file to open or import exists, written by the manager of its kind.
    const QString file = path(name);
    // The registry would not write all these names itself, such as report.pdf, so a file is
    // written under a plain name and copied. The name to import as x.kzx thus holds a real
    // project, and its refusal comes from the operation, not from the content.
    if (operation == Open || operation == Import) {
        FileAreaManager writer;
        setUp(writer);
        const bool xml = QFileInfo(name).suffix().toLower() == QLatin1String("xml");
        const QString source
            = path(xml ? QStringLiteral("source.xml") : QStringLiteral("source.kzx"));
        QVERIFY(xml ? writer.exportFile(source, false) : writer.saveFile(source, false));
        QVERIFY(QFile::copy(source, file));
    }
    const QByteArray before = ProjectFileTesting::readAll(file);

    // The spies start after setUp(), so what it may emit is not counted.
    QSignalSpy settings(&registry, &FileAreaManager::sensorSettingsChanged);
    QSignalSpy areas(&registry, &IAreaFileRegistry::allAreasChanged);
    int flags = 0;
    bool done = false;
    switch (operation) {
    case Open:
        done = registry.openFile(file, &flags);
        break;
    case Save:
        done = registry.saveFile(file, false);
        break;
    case Import:
        done = registry.importFile(file, &flags);
        break;
    default:
        done = registry.exportFile(file, false);
        break;
    }
    QCOMPARE(done, result);
    QCOMPARE(FakeReportManager::saved.size(), reportSaves);
    // Holds for every row: even "open report.pdf" must not reach the load of the report manager.
    QVERIFY(FakeReportManager::loaded.isEmpty());
    if (!result) {
        // No manager was called: nothing was announced or written.
        QCOMPARE(settings.count() + areas.count(), 0);
        QCOMPARE(ProjectFileTesting::readAll(file), before);
    }
}

void TestFileAreaManager::dumpsReachTheDumpManagers_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("SD card") << int(SensorTypeInformation::VN) << 7 << "x.zeb";
    QTest::newRow("EtherCAT file transfer") << int(SensorTypeInformation::RTV) << 1 << "x.foe";
}

// Builds a settings image with the protocol of one sensor and opens it through a registry that was
// not given those settings, so what it announces has to come from the file.
void TestFileAreaManager::dumpsReachTheDumpManagers()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, name);
    // The settings image of a configuration at its defaults, as the transmission page writes it.
    const auto pair = SensorTypeInformation::SensorModel(model);
    AreaTableModel source;
    setUpTable(source, 2, model, version);
    SafetySensorSettings settings(nullptr, source.profile());
    std::unique_ptr<SafetyProtocol> made(
        SensorProtocolTable::standard().create(version, pair, nullptr));
    // The table hands out the base type, while the steps below need the derived one. The check
    // ends the test before a null pointer is used; the unique_ptr keeps the ownership.
    auto *protocol = qobject_cast<SafetyProtocol_t05 *>(made.get());
    QVERIFY(protocol);
    protocol->createCommandGenerator();
    protocol->setSensorSettings(&settings);
    protocol->setAreaModel(&source);
    protocol->setSdCardInfo({ QByteArray("1234567") + "87654321" });
    QVERIFY(ProjectFileTesting::writeAll(
        path(name),
        protocol->buildSettingsImage(SettingsImage::recordCrcJoin(),
                                     SettingsImage::frameJoin(protocol), false)));

    // The setUp() helper is not used here, as it is bound to model 0, while the EtherCAT row needs
    // a table of its own model and version.
    FileAreaManager registry;
    AreaTableModel table;
    setUpTable(table, 1, model, version);
    registry.setAreaModel(&table);
    SignalLog log(&registry);
    int flags = 0;
    QVERIFY(registry.openFile(path(name), &flags));
    QVERIFY(log.names.contains(QLatin1String("readSdCardInfoChanged")));
    QVERIFY(log.names.contains(QLatin1String("sensorSettingsChanged")));
}

void TestFileAreaManager::openedFlagWordStartsAtZero()
{
    FileAreaManager registry;
    setUp(registry);
    QVERIFY(registry.saveFile(path(QStringLiteral("p.kzx")), false));
    // The bit is set beforehand, so it can only be gone if the open cleared the word. Only this
    // bit is compared, which leaves the open free to set others.
    int flags = 0x4000;
    QVERIFY(registry.openFile(path(QStringLiteral("p.kzx")), &flags));
    QCOMPARE(flags & 0x4000, 0);
    // Without a manager for the suffix the word is left as it was.
    flags = 0x4000;
    QVERIFY(!registry.openFile(path(QStringLiteral("p.doc")), &flags));
    QCOMPARE(flags, 0x4000);
}

void TestFileAreaManager::forwardedSettingsAreSharedByEveryManager()
{
    FileAreaManager registry;
    QCOMPARE(registry.filename(), QStringLiteral("*"));
    const QList<ProjectManager *> managers = registry.managers();
    QStringList extensions;
    for (ProjectManager *manager : managers)
        extensions.append(manager->extension());
    // The whole list in its order, with the fake as "pdf". A manager added to the registry has to
    // be added here, and its suffix to the hostile file rows if it reads files.
    QCOMPARE(extensions,
             QStringList({ "kzx", "ksx", "kzcsx", "tpl", "pdf", "xml", "kzcx", "zeb", "foe" }));

    setUp(registry);
    // The pointers are compared, not the contents: one object serves all managers, so a change
    // made through it needs no second call of setSensorSettings().
    SafetySensorSettings *shared = managers.first()->sensorSettings();
    for (ProjectManager *manager : managers) {
        QCOMPARE(manager->sensorSettings(), shared);
        QCOMPARE(manager->areaModel(), &m_table);
        QCOMPARE(manager->model(), SensorTypeInformation::VN);
    }
    // A later change of the shared object is what the next save writes.
    shared->generalSetting()->setUserName(QStringLiteral("Changed later"));
    QVERIFY(registry.saveFile(path(QStringLiteral("later.kzx")), false));
    SafetySensorSettings *read = nullptr;
    // The signal is the only way the opened settings reach the test. If it is not given, the
    // pointer stays null and the check after the open stops before it is used.
    connect(&registry, &FileAreaManager::sensorSettingsChanged,
            [&](SafetySensorSettings *settings) { read = settings; });
    // The flag word may be left out: a null pointer is passed and the open must still succeed.
    QVERIFY(registry.openFile(path(QStringLiteral("later.kzx")), nullptr));
    QVERIFY(read);
    QCOMPARE(read->generalSetting()->userName(), QStringLiteral("Changed later"));
}

void TestFileAreaManager::xmlResultsBecomeSignals_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("signalNames");
    const QString fixtures = QStringLiteral(VAROLAN_FIXTURES_DIR "/xml/");
    // The three failures of an import have signals of their own: a missing file, a file that is
    // not XML, and areas that were rejected.
    QTest::newRow("import missing")
        << true << fixtures + "none.xml" << QStringList({ "xmlFileNotFound" });
    QTest::newRow("import not XML")
        << true << fixtures + "not_xml.xml" << QStringList({ "xmlFileImportFailed" });
    QTest::newRow("import rejected")
        << true << fixtures + "muting1.xml" << QStringList({ "xmlFileImportErrors" });
    // The user's refusal is no error: no signal is given at all, and the import just returns
    // false.
    QTest::newRow("import declined") << true << fixtures + "short_zone.xml" << QStringList();
    QTest::newRow("import") << true << fixtures + "dual_then_warning.xml"
                            << QStringList({ "allAreasChanged", "xmlFileImported" });
    // The folder is not created beforehand, so the export can't write its file.
    QTest::newRow("export into missing folder")
        << false << QStringLiteral("missing/areas.xml") << QStringList({ "xmlFileExportFailed" });
    QTest::newRow("export") << false << QStringLiteral("areas.xml")
                            << QStringList({ "xmlFileExported" });
}

void TestFileAreaManager::xmlResultsBecomeSignals()
{
    QFETCH(bool, import);
    QFETCH(QString, file);
    QFETCH(QStringList, signalNames);
    FileAreaManager registry;
    setUp(registry, 4);
    SignalLog log(&registry);
    ScriptedPrompter prompter;
    // The answer has to be waiting before the import starts. It is prepared for every row, and the
    // declined import is the row that ends on it without a signal.
    prompter.answerMessage(QMessageBox::No);
    int flags = 0;
    const bool done
        = import ? registry.importFile(file, &flags) : registry.exportFile(path(file), false);
    // The whole list is compared, so an extra signal or another order fails too: the areas must be
    // announced before the import is reported as done.
    QCOMPARE(log.names, signalNames);
    QCOMPARE(done,
             signalNames.contains(QLatin1String("xmlFileImported"))
                 || signalNames.contains(QLatin1String("xmlFileExported")));
}

// Emits the signals straight from the managers, without files, to check that the registry passes
// on those of every manager, the fake included.
void TestFileAreaManager::relaysEveryManagersResults()
{
    FileAreaManager registry;
    SignalLog log(&registry);
    const QList<ProjectManager *> managers = registry.managers();
    for (ProjectManager *manager : managers) {
        emit manager->currentAreasUnsupported(4);
        emit manager->xmlFileImportErrors(2);
        emit manager->sensorSettingsChanged(nullptr);
        emit manager->allAreasChanged({});
        emit manager->readSdCardInfoChanged(SDCardSettings());
        // Not relayed: the users word the file errors from the results.
        emit manager->projectFileErrorDetected(FileErrorResponse());
    }
    QStringList expected;
    // Each manager emits its five relayed signals before the next one starts, so the group simply
    // repeats: nine managers give 45 names, none of them projectFileErrorDetected.
    for (int i = 0; i < managers.size(); ++i)
        expected << "currentAreasUnsupported"
                 << "xmlFileImportErrors"
                 << "sensorSettingsChanged"
                 << "allAreasChanged"
                 << "readSdCardInfoChanged";
    QCOMPARE(log.names, expected);
}

void TestFileAreaManager::servesTheAreaMenus()
{
    FileAreaManager::registerAsAreaFileRegistry();
    QObject owner;
    IAreaFileRegistry *registry = IAreaFileRegistry::create(&owner);
    QVERIFY(qobject_cast<FileAreaManager *>(registry));
    // The parent passed to create() must arrive at the registry, as it is the owner that deletes
    // it.
    QCOMPARE(registry->parent(), &owner);
}

void TestFileAreaManager::areaMenusExportAndImportThroughIt()
{
    // The current folder belongs to the whole program. It is kept here and set back after the two
    // file dialogs, so that later tests do not start in this test's folder.
    const QString folder = CurrentFolder::path();
    FileAreaManager::registerAsAreaFileRegistry();
    FileAreaManager owner;
    setUp(owner);
    m_table.localArea(1)->setComment(QStringLiteral("Dock"));
    // Taken once the comment is "Dock", so it is the content the file must give back after the
    // comment was changed.
    const QString exported = m_table.localContent(1);
    AreaSelectorActionMenu menu;
    menu.setEnabled(true);
    menu.setAllAreas(&m_table);
    menu.setVersionType(XmlTesting::versionOf(0), SensorTypeInformation::VN);
    SignalLog log(&menu);
    ScriptedPrompter prompter;
    const QString file = path(QStringLiteral("menu.xml"));
    // Triggering an action runs its handler before it returns, so the file name must be waiting
    // first. It is given again before the import.
    prompter.answerFile(file);
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    QVERIFY(QFile::exists(file));

    m_table.localArea(1)->setComment(QStringLiteral("Changed"));
    prompter.answerFile(file);
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    CurrentFolder::set(folder);
    // The menu's own signals besides, such as the actions' triggered.
    const QStringList relayed = log.names.filter(QRegularExpression(QStringLiteral("^xml|Areas")));
    // The filter keeps names that begin with "xml" or contain "Areas". As in the XML rows above,
    // the areas are announced before the import is.
    QCOMPARE(relayed, QStringList({ "xmlFileExported", "allAreasChanged", "xmlFileImported" }));
    QCOMPARE(m_table.localContent(1), exported);
}

void TestFileAreaManager::readersRefuseHostileFiles_data()
{
    // Behind the analysers, every reader of the registry refuses them as well, at once and
    // without taking their size in memory.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Three kinds of file with seven suffixes to open and one import each make 24 rows. The .pdf
    // suffix is left out, as the fake reads no file.
    const char *const kinds[] = { "pipe", "zero", "big" };
    for (const char *kind : kinds) {
        for (const char *name :
             { "p.kzx", "p.ksx", "p.kzcsx", "p.tpl", "p.kzcx", "p.zeb", "p.foe" })
            QTest::addRow("open %s, %s", name, kind) << int(Open) << name << kind;
        QTest::addRow("import p.xml, %s", kind) << int(Import) << "p.xml" << kind;
    }
}

void TestFileAreaManager::readersRefuseHostileFiles()
{
    QFETCH(int, operation);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    FileAreaManager registry;
    setUp(registry);
    const QString file = path(name);
    if (kind == QLatin1String("pipe"))
        QVERIFY(HostileFiles::makePipe(file));
    else if (kind == QLatin1String("zero"))
        QVERIFY(HostileFiles::makeLinkToZero(file));
    else
        QVERIFY(HostileFiles::makeSparse(file, HostileFiles::SixHundredMiB));
    // Connected after setUp(), so only the open or import is counted. A refused file must leave
    // the settings and areas unannounced.
    int announced = 0;
    connect(&registry, &FileAreaManager::sensorSettingsChanged, this, [&] { ++announced; });
    connect(&registry, &IAreaFileRegistry::allAreasChanged, this, [&] { ++announced; });
    QSignalSpy importFailed(&registry, &IAreaFileRegistry::xmlFileImportFailed);
    int flags = 0;
    QVERIFY(operation == Open ? !registry.openFile(file, &flags)
                              : !registry.importFile(file, &flags));
    QCOMPARE(announced, 0);
    // A refused import reports its failure exactly once; a refused open shows in its return value
    // and gives no import signal.
    QCOMPARE(importFailed.count(), operation == Import ? 1 : 0);
    if (operation != Import)
        return;
    // The import names the file and why: not a malformed file, but none or one too large.
    const QString native = QDir::toNativeSeparators(file);
    // The first argument of the first signal is the text. The sparse file is a regular one and
    // fails by its size, 600.0 MiB against 16.0 MiB; the pipe and the device are refused for not
    // being regular files.
    QCOMPARE(importFailed.at(0).at(0).toString(),
             kind == QLatin1String("big") ? native
                     + QStringLiteral(" was not opened: it takes 600.0 MiB, and XML area files "
                                      "take at most 16.0 MiB.")
                                          : InputFile::notRegularText(file));
}

VAROLAN_TEST(TestFileAreaManager)
#include "tst_fileareamanager.moc"
