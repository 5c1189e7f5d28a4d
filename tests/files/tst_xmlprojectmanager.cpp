/*
 * Exercises XML export and import through XmlProjectManager, with real files, its result codes and
 * its signals. A test connects a table with setAreaModel, calls save or load and compares the
 * table with a snapshot of localContent taken beforehand. Loading can stop at a file that cannot
 * be read or holds no area, at an import error, or at a declined question about missing steps, and
 * in the cases tested here the table then stays as it was. Signal spies and the scripted prompter
 * have to exist before load, since they record what happens during that call.
 */
#include "../areas/areatabletesting.h"
#include "files/xmlprojectmanager.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "xmltesting.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace XmlTesting;
using namespace AreaTableTesting;

// XML export and import as file operations: results, the missing-steps question, and what is
// announced.
class TestXmlProjectManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void exportWritesTheLocalAreasWithTheModelsWriter();
    void exportIntoMissingFolderFails();
    void declinedQuestionLeavesTheTable();
    void acceptedQuestionImports();
    void errorAfterWarningStopsWithoutAsking();
    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void correctionsAreAnnounced();
    void fileWithoutAreaIsRefusedWithItsReason_data();
    void fileWithoutAreaIsRefusedWithItsReason();
    void deepNestingIsRefusedWithItsReason_data();
    void deepNestingIsRefusedWithItsReason();

private:
    // A VN table of two rows, area 1 enabled with a drawn protection zone.
    void setUpVn(AreaTableModel &table);
    // The file `name` in the test's folder holding `text`; empty when it could not be written.
    QString writeFile(const QString &name, const QByteArray &text);

    // Owns the folder that writeFile puts its files in. QTemporaryDir deletes the folder and its
    // content when it is destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestXmlProjectManager::init()
{
    // Qt Test calls init before each test function and each data row, so a file written by one of
    // them cannot be found by the next.
    m_dir.reset(new QTemporaryDir);
}

void TestXmlProjectManager::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestXmlProjectManager::setUpVn(AreaTableModel &table)
{
    setUpTable(table, 2, 0, versionOf(0));
    // Row 0 is switched off and row 1 gets an edge at 1200 mm, so there is content that a wrongly
    // applied import would change.
    table.setEnabled(0, false);
    table.setEnabled(1, true);
    drawEdge(table.localArea(1), 0, 1200);
}

QString TestXmlProjectManager::writeFile(const QString &name, const QByteArray &text)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The file is closed when it goes out of scope, so the
    // text is on disk by the time the caller loads the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestXmlProjectManager::exportWritesTheLocalAreasWithTheModelsWriter()
{
    AreaTableModel table;
    setUpTable(table, 2, 3, versionOf(3));
    table.setEnabled(1, true);
    // The two comments differ so that the text shows which side was exported: "local" has to be in
    // it, and the comparison with exportXml at the end covers the rest.
    table.localArea(1)->setComment(QStringLiteral("local"));
    table.remoteArea(1)->setComment(QStringLiteral("sensor"));
    XmlProjectManager manager;
    QCOMPARE(manager.extension(), QStringLiteral("xml"));
    manager.setAreaModel(&table);
    // Has to come before save, because the type given here selects the writer. The table itself
    // was set up for the same model, number 3.
    manager.setVersionType(versionOf(3), SensorTypeInformation::RTVQ);
    const QString path = m_dir->filePath(QStringLiteral("areas.xml"));
    QCOMPARE(manager.save(path, true), int(ProjectManager::NoError));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<AreaComment>local</AreaComment>"));
    // The model set last chose the writer: RTVQ zones carry their detection width.
    QVERIFY(text.contains("<MinDetectionWidth>"));
    // The file must match the text that exportXml makes from the same table byte for byte, so
    // saving adds nothing of its own.
    QCOMPARE(text, exportXml(table, 3));
}

void TestXmlProjectManager::exportIntoMissingFolderFails()
{
    AreaTableModel table;
    setUpVn(table);
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    // The folder "missing" is not created by the test, and save must not create it either but
    // report an access error and leave no file behind.
    const QString path = m_dir->filePath(QStringLiteral("missing/areas.xml"));
    QCOMPARE(manager.save(path, false), int(ProjectManager::FileAccessError));
    QVERIFY(!QFile::exists(path));
}

void TestXmlProjectManager::declinedQuestionLeavesTheTable()
{
    AreaTableModel table;
    setUpVn(table);
    const QString before = table.localContent();
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    QSignalSpy areas(&manager, &ProjectManager::allAreasChanged);
    ScriptedPrompter prompter;
    // The answer is queued before load because the question comes up in the middle of that call.
    // The prompter is not handed to the manager, so it has to be alive by then.
    prompter.answerMessage(QMessageBox::No);
    int flags = 0;
    // Declining is reported with a result of its own, so a caller can tell it from a damaged file.
    QCOMPARE(manager.load(fixture(QStringLiteral("short_zone.xml")), &flags),
             int(ProjectManager::MinssingStepError));
    QCOMPARE(prompter.askedTexts(),
             QStringList({ QStringLiteral("Insufficient steps found in some zone data. Missing "
                                          "steps will be filled with 0mm. Do you want to "
                                          "proceed?") }));
    QCOMPARE(prompter.asked().first().kind, IPrompter::Warning);
    QCOMPARE(table.localContent(), before);
    // The signal is not sent when nothing was imported, so receivers do not refresh for a declined
    // file.
    QCOMPARE(areas.count(), 0);
}

void TestXmlProjectManager::acceptedQuestionImports()
{
    AreaTableModel table;
    setUpVn(table);
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    QSignalSpy areas(&manager, &ProjectManager::allAreasChanged);
    QSignalSpy corrections(&manager, &ProjectManager::currentAreasUnsupported);
    ScriptedPrompter prompter;
    prompter.answerMessage(QMessageBox::Yes);
    int flags = 0;
    QCOMPARE(manager.load(fixture(QStringLiteral("short_zone.xml")), &flags),
             int(ProjectManager::NoError));
    QCOMPARE(prompter.asked().size(), 1);
    // The accepted question leaves no trace in the result: the flags stay 0 and no correction is
    // announced, although missing steps were filled in.
    QCOMPARE(flags, 0);
    QCOMPARE(areas.count(), 1);
    const auto announced = areas.first().first().value<QVector<QSharedPointer<AreaObject>>>();
    // One entry for each row of the table, including the disabled row 0, so the position in the
    // vector is the row number.
    QCOMPARE(announced.size(), 2);
    // Shared pointers compare by address, so the receiver gets the area object that the table
    // holds and not a copy of it.
    QCOMPARE(announced.at(1), table.localArea(1));
    // The file's zone had no vertex, so the zone it replaced is empty now.
    QVERIFY(zone(table.localArea(1), 0)->isEmpty());
    QCOMPARE(corrections.count(), 0);
}

void TestXmlProjectManager::errorAfterWarningStopsWithoutAsking()
{
    AreaTableModel table;
    setUpVn(table);
    const QString before = table.localContent();
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    QSignalSpy errors(&manager, &ProjectManager::xmlFileImportErrors);
    ScriptedPrompter prompter;
    // No answer is queued, since the error found after the warning must end the load before the
    // question is put.
    int flags = 0;
    QCOMPARE(manager.load(fixture(QStringLiteral("short_zone_then_two_protections.xml")), &flags),
             int(ProjectManager::ImportFailError));
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(errors.count(), 1);
    // The signal carries the error value, here 2, while load itself returns the general import
    // failure.
    QCOMPARE(errors.first().first().toInt(), 2);
    QCOMPARE(table.localContent(), before);
}

void TestXmlProjectManager::unreadableFilesFail_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    // A file that exists but cannot be parsed is corrupted content, and so is a folder, whose path
    // exists. Just the path with nothing behind it counts as not found.
    QTest::newRow("not XML") << fixture(QStringLiteral("not_xml.xml"))
                             << int(ProjectManager::CorruptedContentError);
    QTest::newRow("missing") << fixture(QStringLiteral("none.xml"))
                             << int(ProjectManager::FileNotFoundError);
    QTest::newRow("folder") << fixture(QString()) << int(ProjectManager::CorruptedContentError);
}

void TestXmlProjectManager::unreadableFilesFail()
{
    QFETCH(QString, path);
    QFETCH(int, result);
    AreaTableModel table;
    setUpVn(table);
    const QString before = table.localContent();
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    int flags = 0;
    QCOMPARE(manager.load(path, &flags), result);
    QCOMPARE(table.localContent(), before);
}

void TestXmlProjectManager::correctionsAreAnnounced()
{
    AreaTableModel table;
    setUpVn(table);
    const QString path
        = writeFile(QStringLiteral("comment.xml"),
                    document(normalArea(1, {}, QStringLiteral("<AreaComment>a b</AreaComment>"))));
    QVERIFY(!path.isEmpty());
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    QSignalSpy corrections(&manager, &ProjectManager::currentAreasUnsupported);
    int flags = 0;
    // A correction is no failure: load returns NoError with flags 0, and the signal is the one
    // place where the 4 for a changed comment shows up.
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::NoError));
    QCOMPARE(corrections.count(), 1);
    QCOMPARE(corrections.first().first().toInt(), 4);
    QCOMPARE(flags, 0);
}

void TestXmlProjectManager::fileWithoutAreaIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("text");
    // These documents are well-formed XML, so the refusal comes from having no area to import and
    // not from the parser.
    QTest::newRow("empty document element") << QByteArray("<?xml version=\"1.0\"?><Varolan/>");
    QTest::newRow("no area in Areas") << document(QString());
    // Left out by the reader: a normal area needs a numeric id.
    QTest::newRow("only an area the reader leaves out")
        << document(QStringLiteral("<Area Type=\"NormalArea\" Id=\"one\"/>"));
}

void TestXmlProjectManager::fileWithoutAreaIsRefusedWithItsReason()
{
    QFETCH(QByteArray, text);
    AreaTableModel table;
    setUpVn(table);
    const QString before = table.localContent();
    const QString path = writeFile(QStringLiteral("empty.xml"), text);
    QVERIFY(!path.isEmpty());
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    QSignalSpy areas(&manager, &ProjectManager::allAreasChanged);
    int flags = 0;
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::CorruptedContentError));
    // loadProblem holds the path with the separators of the platform, so the expected text has to
    // be converted in the same way or the test would fail on Windows.
    QCOMPARE(manager.loadProblem(),
             QStringLiteral("%1 holds no area.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(areas.count(), 0);
    QCOMPARE(table.localContent(), before);
}

namespace {
// Elements the reader passes by, nested inside an area down to the depth given (the document,
// Areas and Area are the first three levels).
QByteArray nestedDocument(int depth)
{
    QString nested;
    // Opens one element for each level from 4 up to the depth and closes them in reverse order, as
    // XML demands. A depth of 5 gives <n4><n5></n5></n4>, and a depth of 3 or less adds nothing.
    for (int level = 4; level <= depth; ++level)
        nested += QStringLiteral("<n%1>").arg(level);
    for (int level = depth; level >= 4; --level)
        nested += QStringLiteral("</n%1>").arg(level);
    return document(normalArea(1, {}, nested));
}
} // namespace

void TestXmlProjectManager::deepNestingIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    // The rows take the bound from the reader, but the message below has 64 written out, so
    // changing the bound means changing this text too.
    const int bound = XmlHandler_CreateXmlDetails::MaximumDepth;
    const QString tooDeep = QStringLiteral("%1 nests its elements more than 64 levels deep.");
    // An empty problem marks the row that must load. Together with the next one it pins the limit
    // exactly: the bound itself is accepted, one level more is not.
    QTest::newRow("at the bound") << nestedDocument(bound) << QString();
    QTest::newRow("one level beyond") << nestedDocument(bound + 1) << tooDeep;
    // Each ran the parser out of stack.
    QTest::newRow("forty thousand levels") << nestedDocument(40000) << tooDeep;
    // The nesting here sits in the document type and not in elements, as the root is a single
    // empty element. Counting element depth would not catch it, so a document type is refused as
    // such and with another message.
    const QByteArray brackets(100000, '(');
    QTest::newRow("document type of nested brackets")
        << "<?xml version=\"1.0\"?><!DOCTYPE Varolan [<!ELEMENT Varolan " + brackets + "a"
            + QByteArray(brackets.size(), ')') + ">]><Varolan/>"
        << QStringLiteral("%1 declares a document type, which no area file does.");
}

void TestXmlProjectManager::deepNestingIsRefusedWithItsReason()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    AreaTableModel table;
    setUpVn(table);
    const QString before = table.localContent();
    const QString path = writeFile(QStringLiteral("deep.xml"), text);
    QVERIFY(!path.isEmpty());
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    int flags = 0;
    const int result = manager.load(path, &flags);
    // An accepted file is really imported and may change the table, so the comparison with the
    // snapshot below applies to refused files alone.
    if (problem.isEmpty()) {
        QCOMPARE(result, int(ProjectManager::NoError));
        return;
    }
    QCOMPARE(result, int(ProjectManager::CorruptedContentError));
    // The expected problem still contains %1, which is filled in here because the folder is new
    // for each row and its path is not known when the rows are made.
    QCOMPARE(manager.loadProblem(), problem.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(table.localContent(), before);
}

VAROLAN_TEST(TestXmlProjectManager)
#include "tst_xmlprojectmanager.moc"
