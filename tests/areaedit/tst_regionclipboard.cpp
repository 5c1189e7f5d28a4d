/*
 * Checks copy, cut, paste and delete of regions through RegionActionMenu, and the undo history
 * kept by RegionObjectUndoRedo. The menu acts on the region chosen by area, zone type and id, so
 * these are set before an action and changed between copy and paste. Outlines are drawn with
 * drawRun and compared as lists of step ranges.
 */
#include "areaedit/regionactionmenu.h"
#include "areaedit/regionobjectundoredo.h"
#include "areas/areaobject.h"
#include "regionediting.h"
#include "testregistry.h"

#include <QtTest>

using namespace RegionEditing;

namespace {

// Ranges of every step, for comparing two regions' outlines.
QVector<int> rangesOf(const AbstractRegionObject *region)
{
    QVector<int> ranges;
    // The cast is unchecked, so the region passed in must really be a RegionObject.
    for (const RegionPoint &step : static_cast<const RegionObject *>(region)->steps())
        ranges.append(step.range);
    return ranges;
}

// Adds a triangle from the origin to two corners at the given range. The corner angles come from
// the region's own steps, so both indices must exist. The far edge is a straight chord, not an
// arc.
void drawRun(AbstractRegionObject *region, int first, int last, int range)
{
    auto *zone = static_cast<RegionObject *>(region);
    zone->addPolygon(
        QPolygonF({ QPointF(), RegionPoint::polarPoint(range, zone->pointAt(first).angle),
                    RegionPoint::polarPoint(range, zone->pointAt(last).angle) }));
}

} // namespace

class TestRegionClipboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test and cleanupTestCase once after the last, so
    // the catalogue is shared by all tests here.
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void pasteOnlyIntoTheSameZoneType();
    void cutThenPasteRestores();
    void deleteKeepsNothingToPaste();
    void undoHistoryOfARegion();
    void historyIsBounded();
};

void TestRegionClipboard::pasteOnlyIntoTheSameZoneType()
{
    EditedArea edited(2, 1);
    const QSharedPointer<AreaObject> &area = edited.area;
    AbstractRegionObject *source = area->region(RegionType::ProtectionRegionType, 0);
    AbstractRegionObject *target = area->region(RegionType::ProtectionRegionType, 1);
    AbstractRegionObject *warning = area->region(RegionType::WarningRegionType, 0);
    QVERIFY(source && target && warning);
    drawRun(source, 300, 700, 2000);
    // If both outlines were equal from the start, the final comparison would prove nothing.
    QVERIFY(rangesOf(source) != rangesOf(target));

    RegionActionMenu menu;
    menu.setArea(area);
    menu.setZoneType(RegionType::ProtectionRegionType);
    menu.setRegionId(0);
    menu.copyRegion();

    menu.setZoneType(RegionType::WarningRegionType);
    menu.setRegionId(0);
    // The whole content is kept, not just the ranges, so that a refused paste is shown to change
    // nothing else either.
    const QString warningBefore = static_cast<RegionObject *>(warning)->content();
    menu.pasteRegion();
    QCOMPARE(static_cast<RegionObject *>(warning)->content(), warningBefore);

    menu.setZoneType(RegionType::ProtectionRegionType);
    menu.setRegionId(1);
    // A disabled area refuses the paste but keeps the copy, which the second attempt then uses.
    area->setEnabled(false);
    menu.pasteRegion();
    QVERIFY(rangesOf(source) != rangesOf(target));
    area->setEnabled(true);
    menu.pasteRegion();
    QCOMPARE(rangesOf(target), rangesOf(source));
    // Paste carries over the outline only; the target keeps its own id and zone type.
    QCOMPARE(target->id(), 1);
    QCOMPARE(target->zoneType(), RegionType::ProtectionRegionType);
}

void TestRegionClipboard::cutThenPasteRestores()
{
    EditedArea edited(2, 1);
    const QSharedPointer<AreaObject> &area = edited.area;
    AbstractRegionObject *region = area->region(RegionType::WarningRegionType, 0);
    drawRun(region, 200, 900, 3000);
    // Taken before the cut, because the cut empties the region.
    const QVector<int> drawn = rangesOf(region);
    RegionActionMenu menu;
    menu.setArea(area);
    menu.setZoneType(RegionType::WarningRegionType);
    menu.setRegionId(0);
    menu.cutRegion();
    QVERIFY(static_cast<RegionObject *>(region)->isEmpty());
    menu.pasteRegion();
    QCOMPARE(rangesOf(region), drawn);
}

void TestRegionClipboard::deleteKeepsNothingToPaste()
{
    EditedArea edited(2, 1);
    const QSharedPointer<AreaObject> &area = edited.area;
    AbstractRegionObject *region = area->region(RegionType::ProtectionRegionType, 0);
    drawRun(region, 200, 900, 3000);
    RegionActionMenu menu;
    menu.setArea(area);
    menu.setZoneType(RegionType::ProtectionRegionType);
    menu.setRegionId(0);
    menu.deleteRegion();
    QVERIFY(static_cast<RegionObject *>(region)->isEmpty());
    // Unlike a cut, a delete stores no copy, so the paste that follows has nothing to bring back.
    QVERIFY(!menu.hasCopy());
    menu.pasteRegion();
    QVERIFY(static_cast<RegionObject *>(region)->isEmpty());
}

void TestRegionClipboard::undoHistoryOfARegion()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    RegionObjectUndoRedo history;
    history.setRegion(region.data());
    // Makes the present outline the starting point. The edits below reach the history through the
    // region, with no call to record them.
    history.resetUndoState();
    QVector<QVector<int>> states;
    for (int edit = 1; edit <= 3; ++edit) {
        drawRun(region.data(), 100 * edit, 100 * edit + 50, 1000 * edit);
        states.append(rangesOf(region.data()));
    }
    history.undo();
    history.undo();
    // Two undos from the third edit lead back to the first, which is index 0 in states.
    QCOMPARE(rangesOf(region.data()), states.at(0));
    history.redo();
    QCOMPARE(rangesOf(region.data()), states.at(1));

    // An edit made after an undo discards the states ahead of it, so the third outline can no
    // longer be redone and redo() must do nothing.
    drawRun(region.data(), 800, 850, 500);
    const QVector<int> afterNewEdit = rangesOf(region.data());
    QVERIFY(!history.canRedo());
    history.redo();
    QCOMPARE(rangesOf(region.data()), afterNewEdit);

    // A destroyed region leaves nothing to undo.
    region.reset();
    // The history does not own the region and must notice its end; the undo after it has to return
    // without touching it.
    QVERIFY(!history.region());
    history.undo();
}

void TestRegionClipboard::historyIsBounded()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    RegionObjectUndoRedo history;
    history.setMaxUndoSize(50);
    history.setRegion(region.data());
    history.resetUndoState();
    const QString first = region->content();
    // The tolerances 101 to 150 all differ, so these edits make 50 new snapshots.
    for (int edit = 1; edit <= 50; ++edit)
        region->setTolerance(100 + edit);
    // The start and 50 edits make 51 snapshots for 50 places. The oldest is dropped and the index
    // stands on the newest, 49.
    QCOMPARE(history.undoSnapshots().size(), 50);
    QVERIFY(!history.undoSnapshots().contains(first));
    QCOMPARE(history.undoIndex(), 49);
}

VAROLAN_TEST(TestRegionClipboard)
#include "tst_regionclipboard.moc"
