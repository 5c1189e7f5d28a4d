/*
 * Checks the areas section in both directions: tables are written in write mode and the file's
 * lines examined, and files, either saved here or put together from text lines, are read back into
 * a table. Writing starts from a table's local areas and reading fills its remote ones, so a round
 * trip compares localContent of one table with remoteContent of another. A reading keeps one
 * order: open, readSettings, setAreaTableModel, readAreas. The helpers writtenNumbers and readInto
 * carry these steps for the tests that need only the result.
 */
#include "../areas/areatabletesting.h"
#include "projectfiletesting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;

// The areas section: which areas are written, how an entry lies in the file, and how the
// reader turns the section into table rows.
class TestProjectFileAreas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void entriesHoldTheAreaText();
    void latin1CommentsReadBack();
    void filterKeepsUsedAreasAndTheReference_data();
    void filterKeepsUsedAreasAndTheReference();
    void rowsFollowTheLargestNumber_data();
    void rowsFollowTheLargestNumber();
    void damagedNumbersMakeNoRows();
    void detectionWidthFromSensingOnlyWhenZonesHaveNone();
    void sectionEndsAtAnEmptyLineOrHeader();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Writes the table's local areas to a file and returns the numbers of its area entries.
    QList<int> writtenNumbers(AreaTableModel &table, const QVector<int> &filter);
    // Reads the areas of a plain kzx file made of the lines into the table.
    ISafetyProjectFile::Areas readInto(AreaTableModel &table, const QStringList &lines,
                                       bool partial = false);

    // Owns the directory and, through it, the files in it; null until init has run, so path() must
    // not be called earlier.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row. The reset deletes the previous
// directory with its files, so names used by several tests, such as areas.kzx, do not carry over.
void TestProjectFileAreas::init()
{
    m_dir.reset(new QTemporaryDir);
}

void TestProjectFileAreas::cleanupTestCase()
{
    // The plugins manager is one shared instance, so the model and version are set to 0 after the
    // last test instead of staying in force for other test classes.
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// The filter is set before the file is opened. The numbers are taken from the unscrambled lines of
// the closed file, not from the reader, so a reading mistake cannot hide a writing one.
// filtered.kzx stays in the directory, where rowsFollowTheLargestNumber reads it again.
QList<int> TestProjectFileAreas::writtenNumbers(AreaTableModel &table, const QVector<int> &filter)
{
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    writer.setAreaFilter(filter);
    if (!writer.open(path("filtered.kzx"), true))
        return {};
    writer.writeAreas(&table, false);
    writer.close();
    QList<int> numbers;
    for (const QString &line : decodedLines(path("filtered.kzx"), true)) {
        // Lines of other kinds give a negative number. 0 has to pass, as it is the number of the
        // reference area.
        if (ProjectFileParsing::areaLineNumber(line) >= 0)
            numbers.append(ProjectFileParsing::areaLineNumber(line));
    }
    return numbers;
}

// An empty result can come from a step that failed as well as from a section without areas, so the
// row count of the table has to be looked at too. The line ends may become CR LF after the trailer
// was made, because the CRC is taken over the text with plain line feeds.
ISafetyProjectFile::Areas TestProjectFileAreas::readInto(AreaTableModel &table,
                                                         const QStringList &lines, bool partial)
{
    if (!writeAll(path("areas.kzx"), withCrLf(projectText(lines, false))))
        return {};
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    reader.setPartialAreas(partial);
    if (!reader.open(path("areas.kzx"), false) || !reader.readSettings())
        return {};
    reader.setAreaTableModel(&table);
    return reader.readAreas();
}

void TestProjectFileAreas::entriesHoldTheAreaText()
{
    AreaTableModel table;
    setUpTable(table, 3);
    table.setEnabled(1, true);
    drawEdge(table.localArea(2), 0, 1200);
    for (const bool scrambled : { true, false }) {
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path("areas.kzx"), scrambled));
        writer.writeAreas(&table, false);
        QVERIFY(writer.close());
        QStringList lines = decodedLines(path("areas.kzx"), scrambled);
        lines = lines.mid(lines.indexOf(QStringLiteral("[Areas]")) + 1);
        // What is left lies between the two headers, so the line counts below are those of the
        // area entries alone.
        lines = lines.mid(0, lines.indexOf(QStringLiteral("[CRC]")));
        if (scrambled) {
            // One line per area, the line feeds of its text inside it.
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(1) + QLatin1Char('\n'), table.localContent(1) + QLatin1Char('\n'));
        } else {
            // The area line, then one line per zone.
            QCOMPARE(lines.size(), 3 * 4);
            // Three areas of four lines each give 12; the second group of four, from index 4, is
            // area 1.
            QCOMPARE(lines.mid(4, 4).join(QLatin1Char('\n')), table.localContent(1));
        }
        const QString areaLine = lines.at(scrambled ? 1 : 4).section(QLatin1Char('\n'), 0, 0);
        QVERIFY(areaLine.startsWith(QStringLiteral("Area=1|Type=2|Enabled=1|Comment=|")));
        QVERIFY(
            areaLine.contains(QStringLiteral("|TotalSteps=1440|StepsCount=1081|StepsFactor=1|")));
    }
}

void TestProjectFileAreas::latin1CommentsReadBack()
{
    // The reader keeps the lines as bytes until their area is read: a comment's Latin-1
    // letters come back as they were, scrambled or not.
    AreaTableModel source;
    setUpTable(source, 3);
    // The literal is split after \xfc because a hexadecimal escape takes every hexadecimal digit
    // that follows: unsplit, the "d" would become part of the number.
    const QString comment = QString::fromLatin1("S\xfc" "d \xe9tage \xb5");
    source.localArea(2)->setComment(comment);
    drawEdge(source.localArea(2), 0, 1200);
    for (const bool scrambled : { true, false }) {
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path("latin1.kzx"), scrambled));
        writer.writeAreas(&source, false);
        QVERIFY(writer.close());
        AreaTableModel table;
        setUpTable(table, 3);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path("latin1.kzx"), scrambled));
        QVERIFY(reader.readSettings());
        reader.setAreaTableModel(&table);
        reader.readAreas();
        QCOMPARE(table.remoteArea(2)->comment(), comment);
        // Beyond the comment, the whole entry with its zones has to match the text it was written
        // from.
        QCOMPARE(table.remoteContent(2), source.localContent(2));
    }
}

void TestProjectFileAreas::filterKeepsUsedAreasAndTheReference_data()
{
    QTest::addColumn<bool>("referenceEnabled");
    QTest::addColumn<QVector<int>>("filter");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("all") << true << QVector<int>() << QList<int> { 0, 1, 2, 3, 4 };
    // An empty filter keeps every area. Otherwise a filter value is one less than the area number:
    // 0 and 2 keep areas 1 and 3, and -1 asks for the reference area 0. That area is also written
    // unasked while it is enabled, which the second and third rows tell apart.
    QTest::newRow("0 and 2") << true << QVector<int> { 0, 2 } << QList<int> { 0, 1, 3 };
    QTest::newRow("reference off") << false << QVector<int> { 0, 2 } << QList<int> { 1, 3 };
    QTest::newRow("reference asked") << false << QVector<int> { -1, 3 } << QList<int> { 0, 4 };
}

void TestProjectFileAreas::filterKeepsUsedAreasAndTheReference()
{
    QFETCH(bool, referenceEnabled);
    QFETCH(QVector<int>, filter);
    QFETCH(QList<int>, numbers);
    AreaTableModel table;
    setUpTable(table, 5);
    table.setEnabled(0, referenceEnabled);
    QCOMPARE(writtenNumbers(table, filter), numbers);
}

void TestProjectFileAreas::rowsFollowTheLargestNumber_data()
{
    QTest::addColumn<bool>("partial");
    QTest::newRow("whole") << false;
    QTest::newRow("partial") << true;
}

// Both data rows share one set of expectations: here the partial setting changes neither the row
// count nor the reset of the gap.
void TestProjectFileAreas::rowsFollowTheLargestNumber()
{
    QFETCH(bool, partial);
    AreaTableModel source;
    setUpTable(source, 5);
    // Each row gets its own comment and its own range, 1100 for row 1 up to 1400 for row 4, so an
    // entry that lands in the wrong row shows.
    for (int row = 1; row < 5; ++row) {
        source.localArea(row)->setComment(QStringLiteral("area %1").arg(row));
        drawEdge(source.localArea(row), 0, 1000 + 100 * row);
    }
    QCOMPARE(writtenNumbers(source, { 0, 2 }), (QList<int> { 0, 1, 3 }));

    // Row 2 of the sensor copy held an area the file does not have: it is reset.
    AreaTableModel table;
    setUpTable(table, 6);
    table.setRemoteContent(2, source.localContent(2));
    // Makes sure the row holds something first; otherwise the check for an empty area after the
    // reading would prove nothing.
    QVERIFY(!table.remoteArea(2)->isEmptyArea());
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    reader.setPartialAreas(partial);
    QVERIFY(reader.open(path("filtered.kzx"), true));
    QVERIFY(reader.readSettings());
    reader.setAreaTableModel(&table);
    const ISafetyProjectFile::Areas areas = reader.readAreas();

    // The largest number in the file is 3, so the six rows shrink to rows 0 to 3. The list
    // returned has the same length, with the gap at 2 counted.
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(areas.size(), 4);
    for (int row : { 0, 1, 3 })
        QCOMPARE(table.remoteContent(row), source.localContent(row));
    QVERIFY(table.remoteArea(2)->isEmptyArea());
    QCOMPARE(table.remoteArea(2)->comment(), QString());
    // Shared pointers are equal when they point to the same object: the list hands out the table's
    // own area, not a copy of it.
    QCOMPARE(areas.at(3), table.remoteArea(3));
}

void TestProjectFileAreas::damagedNumbersMakeNoRows()
{
    AreaTableModel table;
    setUpTable(table, 2);
    // 176 is the largest number taken, which makes 177 rows; 177, 99999, -1 and an empty number
    // are passed over. Area 1 after them is still read, so a bad line does not end the section,
    // and numbers need not ascend.
    const ISafetyProjectFile::Areas areas = readInto(
        table,
        { QStringLiteral("[Areas]"), QStringLiteral("Area=176|Type=2|Enabled=1|Comment=last|"),
          QStringLiteral("Area=99999|Type=2|Enabled=1|"),
          QStringLiteral("Type=3:Id=0:Enabled=1:Points=|1,500"),
          QStringLiteral("Area=177|Type=2|Enabled=1|"), QStringLiteral("Area=-1|Type=2|Enabled=1|"),
          QStringLiteral("Area=|Type=2|"),
          QStringLiteral("Area=1|Type=2|Enabled=1|Comment=first|") });
    QCOMPARE(table.rowCount(), 177);
    QCOMPARE(areas.size(), 177);
    QCOMPARE(table.remoteArea(176)->comment(), QStringLiteral("last"));
    QCOMPARE(table.remoteArea(1)->comment(), QStringLiteral("first"));
    // The zone line of a skipped area went with it.
    QVERIFY(zone(table.remoteArea(176), 0)->isEmpty());
}

void TestProjectFileAreas::detectionWidthFromSensingOnlyWhenZonesHaveNone()
{
    const QStringList sensing
        = { QStringLiteral("[Sensing]"), QStringLiteral("DetectionObjectMinWidth=3") };
    AreaTableModel table;
    setUpTable(table, 2);
    // Starts from a value other than the 3 in the file, so that the change can only come from the
    // reading.
    table.setMinDetectionWidth(1);
    readInto(table,
             sensing
                 + QStringList { QStringLiteral("[Areas]"),
                                 QStringLiteral("Area=1|Type=2|Enabled=1|") });
    QCOMPARE(table.minDetectionWidth(), 3);

    // The zone brings its own width of 2, so the 3 from the settings is not applied. The zone's 2
    // does not become the table's width either, which stays at 1.
    table.setMinDetectionWidth(1);
    readInto(table,
             sensing
                 + QStringList { QStringLiteral("[Areas]"),
                                 QStringLiteral("Area=1|Type=2|Enabled=1|"),
                                 QStringLiteral("Type=3:Id=0:MinDetectionWidth=2:Points=") });
    QCOMPARE(table.minDetectionWidth(), 1);
}

void TestProjectFileAreas::sectionEndsAtAnEmptyLineOrHeader()
{
    AreaTableModel table;
    setUpTable(table, 3);
    // A lower-case key is no area line; an empty line ends the section.
    readInto(table,
             { QStringLiteral("[Areas]"), QStringLiteral("Area=0|Type=1|Enabled=1|"),
               QStringLiteral("area=2|Type=2|Enabled=1|"), QString(),
               QStringLiteral("Area=1|Type=2|Enabled=1|") });
    // One row means that area 0 alone counted: the lower-case line would have made three rows, and
    // the area after the empty line two.
    QCOMPARE(table.rowCount(), 1);
    // A header alone empties the table; without the section the table stays as it is.
    setUpTable(table, 3);
    QVERIFY(readInto(table, { QStringLiteral("[Areas]") }).isEmpty());
    QCOMPARE(table.rowCount(), 0);
    // The reading before left no rows, so the table is filled again to show that this one does not
    // touch it.
    setUpTable(table, 3);
    QVERIFY(readInto(table, { QStringLiteral("[General]") }).isEmpty());
    QCOMPARE(table.rowCount(), 3);
}

VAROLAN_TEST(TestProjectFileAreas)
#include "tst_projectfileareas.moc"
