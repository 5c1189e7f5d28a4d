/*
 * Tests how areas of the area table are copied, cut, pasted, replaced as text and dragged. Copying
 * puts a row's text in the table's buffer, setRestRegions() says how many zones are still free,
 * pasteContent() gives the text trimmed to that room, and pasteArea() writes it into a row. Each
 * row holds a project version (local) and a sensor version (remote); these edits aim at the
 * project version, and a drag must leave the sensor versions in their order. The refusal tests
 * take the table's text beforehand and compare it afterwards.
 */
#include "areatabletesting.h"
#include "regiontesting.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace AreaTableTesting;

namespace {
// A table whose row 1 reads as a given text, for the text-level trimming of a paste.
class TextTable : public AreaTableModel
{
public:
    QString text;
    // Only row 1 is replaced, so the other rows still read as real areas. The using line below
    // keeps the overload without a row visible, which this override would otherwise hide.
    QString localContent(int row) const override
    {
        return row == 1 ? text : AreaTableModel::localContent(row);
    }
    using AreaTableModel::localContent;
};

const QString Header = QStringLiteral("Area=1|Type=2|Enabled=1|Comment=|ProtectionCount=%1|"
                                      "WarningCount=%2|DualProtection=0|");

// Joins the header and zone lines without a newline at the end. Trimmed text does end in one,
// hence the added '\n' in the expected values, while text that fits comes back exactly as copied.
QString area(int protections, int warnings, const QStringList &zones)
{
    return Header.arg(protections).arg(warnings) + QLatin1Char('\n') + zones.join('\n');
}

// In these tests type 3 is a protection zone, 4 a warning zone and 19 the muting partner of the
// protection zone with the same id.
QString zoneLine(int type, int id)
{
    return QStringLiteral("Type=%1:Id=%2:Enabled=1:Points=|0,0").arg(type).arg(id);
}

// Reads one version of every row from top to bottom, so a single comparison shows both the order
// and the number of areas.
QStringList comments(const AreaTableModel &table, AreaTableItem::AreaType type)
{
    QStringList list;
    for (int row = 0; row < table.rowCount(); ++row)
        list << table.item(row)->area(type)->comment();
    return list;
}
} // namespace

class TestAreaClipboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The catalogue sits in a singleton that setUpTable() reads, so it is switched before the
    // first test and put back after the last.
    void initTestCase() { RegionTesting::useFixtureCatalogue(); }
    void cleanupTestCase() { RegionTesting::restoreCatalogue(); }
    void pasteTrimsToFreeZones_data();
    void pasteTrimsToFreeZones();
    void pasteIntoArea();
    void refusedCopyAndPaste();
    void wholeTableContent();
    void dragMovesOnlyProjectVersion();
    void dropRefusesForeignPayload();
    void dropRefusesEntriesBeforeInserting_data();
    void dropRefusesEntriesBeforeInserting();
    void payloadHoldsEachRowOnce();
};

// Zones are dropped from the end until the rest fits, and the header counts are rewritten to
// match. In the last row the header says 12 and 10 over four zone lines; with room for three, the
// result says 2 and 1, the lines kept.
void TestAreaClipboard::pasteTrimsToFreeZones_data()
{
    const QString p0 = zoneLine(3, 0), p1 = zoneLine(3, 1);
    const QString m0 = zoneLine(19, 0), m1 = zoneLine(19, 1);
    const QString w0 = zoneLine(4, 0), w1 = zoneLine(4, 1);
    QTest::addColumn<QString>("copied");
    QTest::addColumn<int>("rest");
    QTest::addColumn<QString>("pasted");
    const QString pww = area(1, 2, { p0, w0, w1 });
    // p0 and w0 fill the two places, w1 is dropped, and WarningCount goes from 2 to 1.
    QTest::newRow("two free zones") << pww << 2 << area(1, 1, { p0, w0 }) + '\n';
    QTest::newRow("one free zone") << pww << 1 << area(1, 0, { p0 }) + '\n';
    QTest::newRow("room for all, unchanged") << pww << 3 << pww;
    QTest::newRow("more room, unchanged") << pww << 9 << pww;
    QTest::newRow("no room") << pww << 0 << QString();
    QTest::newRow("negative room") << pww << -1 << QString();
    // There is room for five zones but none to paste, so the result is empty, not a bare header.
    QTest::newRow("header only") << Header.arg(0).arg(0) << 5 << QString();
    // Muting partners take half the room: one protection, its partner and one warning.
    QTest::newRow("muting") << area(1, 2, { p0, m0, w0, w1 }) << 3
                            << area(1, 1, { p0, m0, w0 }) + '\n';
    // Two protections with their partners need four places. Three hold only one whole pair, so p1
    // and m1 go together and one place stays unused.
    QTest::newRow("dual protection with muting")
        << area(2, 0, { p0, p1, m0, m1 }) << 3 << area(1, 0, { p0, m0 }) + '\n';
    // Counts of two digits are rewritten whole.
    QTest::newRow("two-digit counts")
        << area(12, 10, { p0, p1, w0, w1 }) << 3 << area(2, 1, { p0, p1, w0 }) + '\n';
}

void TestAreaClipboard::pasteTrimsToFreeZones()
{
    QFETCH(QString, copied);
    QFETCH(int, rest);
    TextTable table;
    setUpTable(table, 3);
    table.text = copied;
    // copyArea() reads the row through the overridden localContent(), so the buffer holds the test
    // text untouched; trimming waits until pasteContent().
    table.copyArea(1);
    QCOMPARE(table.copyBuffer(), copied);
    table.setRestRegions(rest);
    // QTEST compares with the "pasted" column of the current data row, which is why that column is
    // not fetched above.
    QTEST(table.pasteContent(), "pasted");
}

void TestAreaClipboard::pasteIntoArea()
{
    AreaTableModel table;
    setUpTable(table, 5);
    // Model 0 gives each area three zones. Their edges lie at different distances, so a zone
    // pasted into the wrong place would show in the steps.
    drawEdge(table.localArea(2), 0, 1000);
    drawEdge(table.localArea(2), 1, 2000);
    drawEdge(table.localArea(2), 2, 3000);
    table.localArea(2)->setComment(QStringLiteral("source"));
    QSignalSpy actions(&table, &AbstractAreaTableModel::actionStateChanged);
    table.copyArea(2);
    QCOMPARE(actions.count(), 1);
    QVERIFY(!table.isCopyBufferEmpty());

    // Two places for three zones: the protection and the first warning fit, and the third zone is
    // left out.
    table.setRestRegions(2);
    const QString pasted = table.pasteContent();
    QVERIFY(pasted.contains(QStringLiteral("|ProtectionCount=1|WarningCount=1|")));
    table.pasteArea(3);
    const auto target = table.localArea(3);
    // The target keeps the id of its own row; only the content comes from area 2.
    QCOMPARE(target->id(), 3);
    QCOMPARE(target->comment(), QStringLiteral("source"));
    QCOMPARE(target->regionCount(RegionType::ProtectionRegionType), 1);
    QCOMPARE(target->regionCount(RegionType::WarningRegionType), 1);
    QCOMPARE(zone(target, 0)->steps(), zone(table.localArea(2), 0)->steps());
    QCOMPARE(zone(target, 1)->steps(), zone(table.localArea(2), 1)->steps());
    QVERIFY(table.isChanged(3));

    // Cut copies and empties the project's version.
    table.cutArea(3);
    QVERIFY(table.isEmptyArea(3));
    // The comment reached row 3 through the paste, so finding it in the buffer shows that the cut
    // took its text before emptying the row.
    QVERIFY(table.copyBuffer().contains(QStringLiteral("Comment=source|")));
}

void TestAreaClipboard::refusedCopyAndPaste()
{
    AreaTableModel table;
    setUpTable(table, 4);
    QSignalSpy actions(&table, &AbstractAreaTableModel::actionStateChanged);
    // Clearing a buffer that is already empty sends no signal.
    table.resetCopyBuffer();
    QCOMPARE(actions.count(), 0);

    // Three sources are refused: the reference area in row 0, a disabled project version, and row
    // 4, which lies past the last row, 3.
    table.copyArea(0);
    table.item(2)->setEnabled(false, AreaTableItem::LocalAreaType);
    table.copyArea(2);
    table.cutArea(4);
    QVERIFY(table.isCopyBufferEmpty());
    QCOMPARE(actions.count(), 0);

    // A filled buffer and ample room make sure that the pastes below are refused because of their
    // target and nothing else.
    drawEdge(table.localArea(1), 0, 1000);
    table.copyArea(1);
    table.setRestRegions(10);
    const QString reference = table.localContent(0);
    const QString disabled = table.localContent(2);
    table.pasteArea(0);
    table.pasteArea(2);
    table.pasteArea(4);
    QCOMPARE(table.localContent(0), reference);
    QCOMPARE(table.localContent(2), disabled);

    table.resetCopyBuffer();
    QVERIFY(table.isCopyBufferEmpty());
    // The signal's second argument is an index in row 3, the last of the four, because an emptied
    // buffer affects the actions of rows down to the end.
    QCOMPARE(actions.last().at(1).toModelIndex().row(), 3);
}

void TestAreaClipboard::wholeTableContent()
{
    AreaTableModel source;
    setUpTable(source, 5);
    // Starts at 1 to leave out the reference area. The edges lie at 600, 700, 800 and 900 mm, so
    // no two rows read alike.
    for (int row = 1; row < 5; ++row) {
        drawEdge(source.localArea(row), 0, 500 + 100 * row);
        source.localArea(row)->setComment(QStringLiteral("area %1").arg(row));
    }
    AreaTableModel copy;
    setUpTable(copy, 5);
    // Fills the buffer first, so that finding it empty below shows that setting the whole content
    // cleared it.
    copy.copyArea(1);
    copy.setLocalContent(source.localContent());
    QCOMPARE(copy.localContent(), source.localContent());
    QVERIFY(copy.isCopyBufferEmpty());
    copy.setRemoteContent(source.localContent());
    QCOMPARE(copy.remoteContent(), source.localContent());

    // Three parts on five rows: rows 3 and 4 are left alone.
    AreaTableModel three;
    setUpTable(three, 3);
    for (int row = 0; row < 3; ++row)
        three.localArea(row)->setComment(QStringLiteral("three %1").arg(row));
    copy.setLocalContent(three.localContent());
    QCOMPARE(comments(copy, AreaTableItem::LocalAreaType),
             QStringList({ "three 0", "three 1", "three 2", "area 3", "area 4" }));
    // Compares the full text, so the zones of a row beyond the given parts are checked as well as
    // its comment.
    QCOMPARE(copy.localContent(4), source.localContent(4));
}

void TestAreaClipboard::dragMovesOnlyProjectVersion()
{
    AreaTableModel table;
    setUpTable(table, 5);
    for (int row = 0; row < 5; ++row) {
        // L and R comments tell the two versions apart, so it can be seen which of them moved.
        table.localArea(row)->setComment(QStringLiteral("L%1").arg(row));
        table.remoteArea(row)->setComment(QStringLiteral("R%1").arg(row));
    }
    const QString sensorAreas = table.remoteContent();
    // Two cells of the same row stand for one area, so the drop adds a single row.
    QScopedPointer<QMimeData> payload(table.mimeData({ table.index(2, 0), table.index(2, 2) }));
    QVERIFY(payload->hasFormat(QStringLiteral("application/areas.list")));
    QVERIFY(table.canDropMimeData(payload.data(), Qt::MoveAction, 5, 0, QModelIndex()));
    QVERIFY(table.dropMimeData(payload.data(), Qt::MoveAction, 5, 0, QModelIndex()));
    // The drop inserts a copy and leaves the source in place, so there are six rows until the
    // removal below.
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(table.localArea(5)->id(), 5);
    QVERIFY(table.removeRows(2, 1)); // what the view does after a move
    // Polled and not compared at once, so the sensor versions have time to settle while events are
    // processed.
    QTRY_COMPARE_WITH_TIMEOUT(comments(table, AreaTableItem::RemoteAreaType),
                              QStringList({ "R0", "R1", "R2", "R3", "R4" }), HangGuardMs);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.remoteContent(), sensorAreas);
    // L2 has gone from row 2 to row 4 and L3 and L4 have moved up, while R0 to R4 stayed put. Row
    // 4 now pairs L2 with R4.
    QCOMPARE(comments(table, AreaTableItem::LocalAreaType),
             QStringList({ "L0", "L1", "L3", "L4", "L2" }));
    QCOMPARE(table.localArea(4)->id(), 4);
    QVERIFY(table.isChanged(4));

    // An ignored drop is accepted and changes nothing.
    QScopedPointer<QMimeData> again(table.mimeData({ table.index(1, 0) }));
    QVERIFY(table.dropMimeData(again.data(), Qt::IgnoreAction, 1, 0, QModelIndex()));
    QCOMPARE(table.rowCount(), 5);
}

void TestAreaClipboard::dropRefusesForeignPayload()
{
    AreaTableModel table;
    setUpTable(table, 5);
    // Laid out just like the first table, so its payload can differ only by whose it is, not by
    // its areas.
    AreaTableModel other;
    setUpTable(other, 5);
    const QString before = table.localContent();

    QScopedPointer<QMimeData> foreign(other.mimeData({ other.index(2, 0) }));
    QVERIFY(!table.canDropMimeData(foreign.data(), Qt::MoveAction, 1, 0, QModelIndex()));
    QVERIFY(!table.dropMimeData(foreign.data(), Qt::MoveAction, 1, 0, QModelIndex()));

    // Bare area lists without this table's mark, and a cut-off payload of its own.
    QMimeData bare;
    bare.setData(QStringLiteral("application/areas.list"),
                 foreign->data(QStringLiteral("application/areas.list")));
    QVERIFY(!table.dropMimeData(&bare, Qt::MoveAction, 1, 0, QModelIndex()));
    QScopedPointer<QMimeData> own(table.mimeData({ table.index(2, 0) }));
    // QDataStream stores a string as its length and then two bytes per character. Cutting seven
    // bytes leaves the last string shorter than its stated length, while the table's mark stays
    // intact.
    QByteArray truncated = own->data(QStringLiteral("application/areas.list"));
    truncated.chop(7);
    own->setData(QStringLiteral("application/areas.list"), truncated);
    QVERIFY(!table.dropMimeData(own.data(), Qt::MoveAction, 1, 0, QModelIndex()));

    // Not onto the laser-off area.
    table.setNoLaserAreaNumber(3);
    QScopedPointer<QMimeData> valid(table.mimeData({ table.index(2, 0) }));
    QVERIFY(!table.canDropMimeData(valid.data(), Qt::MoveAction, 3, 0, QModelIndex()));
    QVERIFY(!table.canDropMimeData(valid.data(), Qt::MoveAction, -1, 0, QModelIndex()));

    QCOMPARE(table.rowCount(), 5);
    // Takes the laser-off setting back, so that the text can be compared with the one read before
    // it was set.
    table.setNoLaserAreaNumber(-1);
    QCOMPARE(table.localContent(), before);
}

namespace {
// How each entry of a drop payload is made from the rows of the table.
enum EntryKind { BothVersions, ProjectVersionOnly, ThreeParts, EmptyEntry };
} // namespace

void TestAreaClipboard::dropRefusesEntriesBeforeInserting_data()
{
    QTest::addColumn<QVector<int>>("entries");
    // Six entries against a table of five rows; each entry is well formed, so only their number is
    // at fault.
    QTest::newRow("more rows than the table has") << QVector<int>(6, BothVersions);
    QTest::newRow("thousands of empty entries") << QVector<int>(3000, EmptyEntry);
    QTest::newRow("entry without its sensor version")
        << QVector<int>({ BothVersions, ProjectVersionOnly });
    QTest::newRow("entry of three parts") << QVector<int>({ ThreeParts });
}

void TestAreaClipboard::dropRefusesEntriesBeforeInserting()
{
    QFETCH(QVector<int>, entries);
    AreaTableModel table;
    setUpTable(table, 5);
    const QString local = table.localContent();
    const QString remote = table.remoteContent();
    // A valid entry is the sensor version, the separator and then the project version.
    const QString both = table.remoteContent(2) + table.areaSeparator() + table.localContent(2);
    // The order must match EntryKind, as each kind is used as an index into this list.
    const QStringList texts = { both, table.localContent(2),
                                both + table.areaSeparator() + table.localContent(3), "" };

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (int entry : qAsConst(entries))
        stream << texts.at(entry);
    // Starts from the table's own payload to keep its mark and swaps only the list, so a refusal
    // must come from the entries.
    QScopedPointer<QMimeData> data(table.mimeData({ table.index(2, 0) }));
    data->setData(QStringLiteral("application/areas.list"), payload);

    // The row count alone could not tell a refusal from rows inserted and taken out again; no
    // rowsInserted signal means that nothing was inserted at all.
    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
    QVERIFY(!table.dropMimeData(data.data(), Qt::MoveAction, 5, 0, QModelIndex()));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.localContent(), local);
    QCOMPARE(table.remoteContent(), remote);
}

void TestAreaClipboard::payloadHoldsEachRowOnce()
{
    AreaTableModel table;
    setUpTable(table, 4);
    // Rows 3, 1 and 3 are asked for. The second 3 adds nothing, and the entries keep the order of
    // first mention, 3 before 1, without sorting.
    QScopedPointer<QMimeData> data(
        table.mimeData({ table.index(3, 0), table.index(1, 2), table.index(3, 1) }));
    QDataStream stream(data->data(QStringLiteral("application/areas.list")));
    QStringList strings;
    // The payload carries no count of its entries, so strings are read until the data ends.
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        strings << text;
    }
    QCOMPARE(strings,
             QStringList({ table.remoteContent(3) + "\n\n" + table.localContent(3),
                           table.remoteContent(1) + "\n\n" + table.localContent(1) }));
}

VAROLAN_TEST(TestAreaClipboard)
#include "tst_areaclipboard.moc"
