/*
 * Drives AreaTableModel through its public calls and checks rows, stored settings, cell data and
 * undo history. A row pairs a local version, the one being edited, with a remote version that
 * stands for what the sensor holds; cleaning carries local to remote, and resetting brings remote
 * back to local. Each test builds its own tables, so no rows carry over from one to the next,
 * while the catalogue's current model and version are shared and do. Signal spies are created
 * after the preparing steps where only later changes should count.
 */
#include "areas/zeb_rtv_regionfactory.h"
#include "areas/zeb_vn_regionfactory.h"
#include "areatabletesting.h"
#include "catalogue/pluginloader.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace AreaTableTesting;

namespace {
// The index in the result is the row and the value is the id found there, so a correctly numbered
// table of three rows gives 0, 1, 2. The loop stays below rowCount() because localArea() returns
// null outside the table.
QList<int> localIds(const AreaTableModel &table)
{
    QList<int> ids;
    for (int row = 0; row < table.rowCount(); ++row)
        ids << table.localArea(row)->id();
    return ids;
}

// The remote versions are separate objects with ids of their own, so inserting or removing a row
// has to renumber them as well; comparing only localIds would miss a mismatch between the two.
QList<int> remoteIds(const AreaTableModel &table)
{
    QList<int> ids;
    for (int row = 0; row < table.rowCount(); ++row)
        ids << table.remoteArea(row)->id();
    return ids;
}

// Rows of the first top-left index of every recorded dataChanged of `column`.
QList<int> changedRows(const QSignalSpy &spy, int column)
{
    QList<int> rows;
    for (const QList<QVariant> &call : spy) {
        // Only the left edge of the announced range is looked at. A signal that spans columns 0 to
        // 2 counts for column 0 alone, so finding a row under all three columns takes a signal
        // that starts at each of them.
        const QModelIndex topLeft = call.at(0).toModelIndex();
        if (topLeft.column() == column)
            rows << topLeft.row();
    }
    return rows;
}
} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase before the
// first and cleanupTestCase after the last. The fixture catalogue is therefore set once for the
// whole class.
class TestAreaTableModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegionTesting::useFixtureCatalogue(); }
    void cleanupTestCase() { RegionTesting::restoreCatalogue(); }
    void newTable();
    void factoryFollowsVersionType();
    void catalogueModelOutsideTheRangeIsUnknown();
    void rowsAreNumberedByPosition();
    void refusedRowOperations();
    void localEditClearsErrorAndMarksRowChanged();
    void cleaningAndResetting();
    void cleaningCarriesCommentAndSkipCount();
    void stateColoursAndToolTips();
    void verificationMarksClearedAtOnce();
    void areaWideSettingsReachEveryVersion();
    void referenceLabelAndEnabledAreas();
    void cellData();
    void emptyAreaHoldsNoStepsOfItsOwn();
    void loadStartsUndoHistory();
};

// A table without a version already has its columns and default settings, but no rows and no
// factory. The value -1 means "no such area", both for the laser-off number and for the first
// enabled area.
void TestAreaTableModel::newTable()
{
    AreaTableModel table;
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.maxUndoSize(), 50);
    QCOMPARE(table.onDelay(), 9);
    QCOMPARE(table.offDelay(), 2);
    QCOMPARE(table.noLaserAreaNumber(), -1);
    QVERIFY(!table.regionFactory());
    // Properties of the whole table are asked for with an invalid index. Vertical says that areas
    // run downwards, one per row; the transposing proxy answers the same role with Horizontal.
    QCOMPARE(table.data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt(),
             int(Qt::Vertical));
    QCOMPARE(table.firstEnabledArea(), -1);
}

void TestAreaTableModel::factoryFollowsVersionType()
{
    AreaTableModel table;
    setUpTable(table, 5, SensorTypeInformation::VN);
    // The cast gives null for any factory of another class, so this checks which kind was made and
    // not just that one exists.
    QVERIFY(dynamic_cast<ZEB_VN_RegionFactory *>(table.regionFactory()));
    QCOMPARE(table.localArea(3)->regionCount(), 3);

    // Another firmware of the same model keeps the rows and only passes the version on.
    table.setVersionType(2, SensorTypeInformation::VN);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.localArea(4)->versionType(), 2);
    QCOMPARE(table.remoteArea(4)->versionType(), 2);

    // Another model keeps only the reference row, now with the new model's factory.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTV, 0);
    table.setVersionType(0, SensorTypeInformation::RTV);
    // Five rows shrink to one because the zones of the old model can't be kept. Both versions of
    // the remaining row must give the table's new factory, otherwise zones added to them later
    // would still be made for the VN.
    QCOMPARE(table.rowCount(), 1);
    QVERIFY(dynamic_cast<ZEB_RTV_RegionFactory *>(table.regionFactory()));
    QCOMPARE(table.localArea(0)->regionFactory(), table.regionFactory());
    QCOMPARE(table.remoteArea(0)->regionFactory(), table.regionFactory());
    QCOMPARE(table.localArea(0)->model(), SensorTypeInformation::RTV);
    table.setRegionCount(1);
    // Rows 1 and 2 are created here, after the switch, so row 2 shows that new rows take both the
    // new factory and the zone count set just before.
    table.setItemCount(3);
    QCOMPARE(table.localArea(2)->regionFactory(), table.regionFactory());
    QCOMPARE(table.localArea(2)->regionCount(RegionType::ProtectionRegionType), 1);

    // A table created before any version has no zones until the factory exists.
    AreaTableModel fresh;
    // With no rows and no factory the count can only be stored. It takes effect when
    // setVersionType creates the reference row, which then starts with three zones.
    fresh.setRegionCount(3);
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 0);
    fresh.setVersionType(0, SensorTypeInformation::VN);
    QCOMPARE(fresh.rowCount(), 1);
    QCOMPARE(fresh.localArea(0)->regionCount(), 3);
}

void TestAreaTableModel::catalogueModelOutsideTheRangeIsUnknown()
{
    using S = SensorTypeInformation;
    // Negative, slightly too large and very large codes (1 << 20 is 1048576) must all end as
    // UnknownModel instead of being carried on as a model value that no enumerator names.
    for (const int code : { -7, -1, 4, 9, 1 << 20 }) {
        FirmwareProfile::Sources sources;
        sources.model = code;
        sources.version = 0;
        const AreaTableModel table(
            FirmwareProfile::build(sources, PluginLoader(), FirmwareProfile()));
        QCOMPARE(table.model(), S::UnknownModel);
    }
    // The counterpart with a known model: RTVQ passes through unchanged, so the check above
    // doesn't hold merely because every code is turned down.
    FirmwareProfile::Sources sources;
    sources.model = S::RTVQ;
    QCOMPARE(
        AreaTableModel(FirmwareProfile::build(sources, PluginLoader(), FirmwareProfile())).model(),
        S::RTVQ);
}

// An id belongs to the position and a comment to the area. Giving each area its own comment first
// makes it possible to tell where an area went after the ids have been rewritten.
void TestAreaTableModel::rowsAreNumberedByPosition()
{
    AreaTableModel table;
    setUpTable(table, 5);
    for (int row = 0; row < 5; ++row)
        table.localArea(row)->setComment(QStringLiteral("area %1").arg(row));
    QCOMPARE(localIds(table), QList<int>({ 0, 1, 2, 3, 4 }));

    // Row 3 is disabled so that the effect of renumbering shows: removing row 1 moves this area to
    // row 2, where it still has its comment "area 3" but is enabled again.
    table.setEnabled(3, false);
    QVERIFY(table.removeRows(1, 1));
    QCOMPARE(localIds(table), QList<int>({ 0, 1, 2, 3 }));
    QCOMPARE(remoteIds(table), QList<int>({ 0, 1, 2, 3 }));
    QCOMPARE(table.localArea(2)->comment(), QStringLiteral("area 3"));
    QVERIFY(table.isEnabled(2)); // renumbering enables every area but the reference area

    // Rows after an insertion are renumbered too, so they still match their positions.
    QVERIFY(table.insertRows(1, 2));
    QCOMPARE(localIds(table), QList<int>({ 0, 1, 2, 3, 4, 5 }));
    QCOMPARE(remoteIds(table), QList<int>({ 0, 1, 2, 3, 4, 5 }));
    QCOMPARE(table.localArea(3)->comment(), QStringLiteral("area 2"));
    QCOMPARE(table.localArea(1)->regionCount(), 3);

    // The last argument is the row the area ends up in, not the row it is placed before as in Qt's
    // usual convention. Moving row 3 to 5 turns 0, new, new, 2, 3, 4 into 0, new, new, 3, 4, 2.
    QVERIFY(table.moveRows(QModelIndex(), 3, 1, QModelIndex(), 5));
    QCOMPARE(table.localArea(5)->comment(), QStringLiteral("area 2"));
    QCOMPARE(table.localArea(3)->comment(), QStringLiteral("area 3"));
    // The upward move follows the same rule: row 5 goes to row 1 and the areas between shift down
    // by one, giving 0, 2, new, new, 3, 4.
    QVERIFY(table.moveRows(QModelIndex(), 5, 1, QModelIndex(), 1));
    QCOMPARE(table.localArea(1)->comment(), QStringLiteral("area 2"));
    QCOMPARE(localIds(table), QList<int>({ 0, 1, 2, 3, 4, 5 }));

    table.setItemCount(2);
    QCOMPARE(localIds(table), QList<int>({ 0, 1 }));
    // The spy starts after the table has shrunk from six rows to two, so it sees only the repeated
    // call. Asking for the count the table already has must not send any removal to the views.
    QSignalSpy removed(&table, &QAbstractItemModel::rowsRemoved);
    table.setItemCount(2);
    QCOMPARE(removed.count(), 0);
}

// A refused call must leave the table exactly as it was. The text of the whole table is taken
// first and compared at the end, which catches a partial change that the row count alone wouldn't
// show.
void TestAreaTableModel::refusedRowOperations()
{
    AreaTableModel table;
    setUpTable(table, 5);
    const QString before = table.localContent();
    QVERIFY(!table.insertRows(6, 1));
    QVERIFY(!table.insertRows(-1, 1));
    // Rows 4 and 5 are asked for but only row 4 exists. The call is refused as a whole instead of
    // removing the part that fits.
    QVERIFY(!table.removeRows(4, 2));
    QVERIFY(!table.removeRows(-1, 1));
    QVERIFY(!table.moveRows(QModelIndex(), 1, 2, QModelIndex(), 4)); // one row at a time
    QVERIFY(!table.moveRows(QModelIndex(), 1, 1, QModelIndex(), -1));
    // As the destination is the final row, five rows allow 0 to 4, and 5 is already outside.
    QVERIFY(!table.moveRows(QModelIndex(), 1, 1, QModelIndex(), 5));
    // A count of zero is accepted, unlike a bad position: the call returns true and changes
    // nothing.
    QVERIFY(table.insertRows(2, 0));
    QVERIFY(table.removeRows(2, 0));
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.localContent(), before);

    // Commands and questions outside the table do nothing.
    table.deleteLocalArea(7);
    table.setError(-1, true);
    table.cleanArea(5);
    // A row outside the table gives a null pointer, so a caller that can't be sure of its row has
    // to test the result before using it.
    QVERIFY(!table.localArea(5));
    QVERIFY(!table.hasError(-1));
    QVERIFY(table.localContent(9).isEmpty());
}

void TestAreaTableModel::localEditClearsErrorAndMarksRowChanged()
{
    AreaTableModel table;
    setUpTable(table, 5);
    table.setError(2, true);
    QVERIFY(table.hasError(2));
    QCOMPARE(table.stateColor(2), QColor(QStringLiteral("#F44336")));

    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QSignalSpy areaChanged(&table, &AbstractAreaTableModel::areaChanged);
    // Drawing in the remote version makes the row changed, since its two versions now differ. The
    // error flag, however, is tied to edits of the local version and stays.
    drawEdge(table.remoteArea(2), 0, 1000);
    QVERIFY(table.hasError(2)); // the sensor's version leaves the flag alone
    QVERIFY(table.isChanged(2));

    // The value differs from the 1000 drawn on the remote side on purpose of the check: with equal
    // edges the two versions would match and the row would no longer read as changed.
    drawEdge(table.localArea(2), 0, 1200);
    QVERIFY(!table.hasError(2));
    QVERIFY(table.isChanged(2));
    QVERIFY(table.isValid(2));
    // An error takes precedence over validity in the state colour. The row was red while the flag
    // was set and turns green once the edit has cleared it and the area is valid.
    QCOMPARE(table.stateColor(2), QColor(QStringLiteral("#8BC34A")));
    QVERIFY(changedRows(changed, AbstractAreaTableModel::LabelColumn).contains(2));
    QVERIFY(changedRows(changed, AbstractAreaTableModel::StateColumn).contains(2));
    QVERIFY(changedRows(changed, AbstractAreaTableModel::PreviewColumn).contains(2));
    QVERIFY(!areaChanged.isEmpty());
    QVERIFY(table.isAnyChanged());
}

void TestAreaTableModel::cleaningAndResetting()
{
    AreaTableModel table;
    setUpTable(table, 5);
    // The table's call disables both versions, then the item's call enables the local one alone.
    // The versions now disagree on the flag, which is what the check after cleaning relies on.
    table.setEnabled(3, false);
    table.item(3)->setEnabled(true, AreaTableItem::LocalAreaType);
    drawEdge(table.localArea(3), 0, 1000);
    QSignalSpy actions(&table, &AbstractAreaTableModel::actionStateChanged);

    table.cleanArea(3);
    QVERIFY(!actions.isEmpty());
    QCOMPARE(actions.last().at(0).toModelIndex().row(), 3);
    QVERIFY(!table.remoteArea(3)->isEnabled()); // the sensor's enabled flag stays its own
    // The enabled flag is part of an area's text, and cleaning leaves it alone. It has to be set
    // by hand here before the two versions can be equal.
    table.remoteArea(3)->setEnabled(true);
    QVERIFY(!table.isChanged(3));
    QCOMPARE(table.remoteContent(3), table.localContent(3));

    const QString sensorVersion = table.remoteContent(3);
    // Two edits give the row a history to lose. Resetting restores the sensor's text and also
    // drops both steps, so undo can't bring back the discarded drawing; each version is left with
    // one snapshot, the restored state.
    drawEdge(table.localArea(3), 0, 1500);
    drawEdge(table.localArea(3), 1, 2500);
    QVERIFY(table.canUndo(3));
    table.resetArea(3);
    QCOMPARE(table.localContent(3), sensorVersion);
    QVERIFY(!table.canUndo(3));
    QCOMPARE(table.localArea(3)->undoSnapshots(), QStringList(sensorVersion));
    QCOMPARE(table.remoteArea(3)->undoSnapshots(), QStringList(sensorVersion));

    // Every row at once.
    drawEdge(table.localArea(1), 0, 900);
    drawEdge(table.localArea(4), 0, 800);
    table.cleanAreas();
    QVERIFY(!table.isAnyChanged());
    // After cleanAreas the sensor side of row 1 holds the 900 edge, so this edit makes the row
    // differ again and gives resetAreas something to take back.
    drawEdge(table.localArea(1), 0, 1900);
    table.resetAreas();
    QVERIFY(!table.isAnyChanged());
    QVERIFY(!table.canUndo(1));
}

void TestAreaTableModel::cleaningCarriesCommentAndSkipCount()
{
    AreaTableModel table;
    setUpTable(table, 3);
    // A row whose only change is its comment reads clean after cleaning, and resetting gives
    // back the sensor's comment and scan skip count.
    table.localArea(2)->setComment(QStringLiteral("dock 4"));
    QVERIFY(table.isChanged(2));
    table.cleanArea(2);
    QVERIFY(!table.isChanged(2));
    QCOMPARE(table.remoteArea(2)->comment(), QStringLiteral("dock 4"));

    table.localArea(2)->setComment(QStringLiteral("dock 5"));
    table.localArea(2)->setScanSkipCount(2);
    QVERIFY(table.isChanged(2));
    table.resetArea(2);
    QVERIFY(!table.isChanged(2));
    QCOMPARE(table.localArea(2)->comment(), QStringLiteral("dock 4"));
    // Zero is the sensor's value: the earlier cleaning ran before any skip count was set, so the 2
    // set above never reached the remote version and is lost on reset.
    QCOMPARE(table.localArea(2)->scanSkipCount(), 0);

    table.localArea(1)->setScanSkipCount(2);
    table.cleanAreas();
    QVERIFY(!table.isAnyChanged());
    QCOMPARE(table.remoteArea(1)->scanSkipCount(), 2);
    // The skip count brings its own parameter model with it.
    QCOMPARE(zone(table.remoteArea(1), 0)->parametersModel(),
             zone(table.localArea(1), 0)->parametersModel());
}

// The area sheet marks each area the user looked at and clears the marks for a new walk: a
// mark that changes nothing tells nothing, and clearing them all is one change (every change
// recounts the area page's zone budget over all areas).
void TestAreaTableModel::verificationMarksClearedAtOnce()
{
    AreaTableModel table;
    setUpTable(table, 5);
    QSignalSpy changed(&table, &AbstractAreaTableModel::areaChanged);
    // The lambda reads the flags from the table on each call, so every comparison sees the present
    // marks and not a list kept from before.
    const auto marked = [&table] {
        QVector<int> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.isForceValid(row))
                rows << row;
        }
        return rows;
    };
    // Rows start marked.
    QCOMPARE(marked(), QVector<int>({ 0, 1, 2, 3, 4 }));
    table.clearForceValid();
    // Five marks are dropped with one signal. The two single marks below bring the count to 3,
    // repeats add nothing, the next clearing makes it 4, and clearing an unmarked table leaves it
    // at 4.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(marked(), QVector<int>());

    table.setForceValid(1, true);
    table.setForceValid(3, true);
    QCOMPARE(changed.count(), 3);
    table.setForceValid(3, true);
    table.setForceValid(2, false);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(marked(), QVector<int>({ 1, 3 }));

    table.clearForceValid();
    QCOMPARE(changed.count(), 4);
    QCOMPARE(marked(), QVector<int>());
    table.clearForceValid();
    QCOMPARE(changed.count(), 4);
}

void TestAreaTableModel::stateColoursAndToolTips()
{
    // Row 1 stays empty, row 2 is drawn and valid, and row 3 is drawn but has an error, so each
    // possible state has a row of its own. The tips are asked in different columns because they
    // apply to the whole row.
    AreaTableModel table;
    setUpTable(table, 4);
    drawEdge(table.localArea(2), 0, 1000);
    drawEdge(table.localArea(3), 0, 1000);
    table.setError(3, true);
    const auto state = [&](int row, int role) {
        return table.data(table.index(row, AbstractAreaTableModel::StateColumn), role);
    };
    const auto tip = [&](int row, int column) {
        return table.data(table.index(row, column), Qt::ToolTipRole).toString();
    };

    QVERIFY(!table.isValid(1));
    QCOMPARE(state(1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(tip(1, 0), QString());
    QCOMPARE(state(2, Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#8BC34A")));
    QCOMPARE(tip(2, 2), QStringLiteral("Area is valid"));
    QCOMPARE(state(3, Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#F44336")));
    QCOMPARE(tip(3, 0), QStringLiteral("Area has error"));
    table.setError(1, true);
    QCOMPARE(tip(1, 1), QStringLiteral("Area has error")); // whether valid or not

    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    // The dirty colour is the one valid rows show, so row 2 turns from green to blue. The table
    // announces this with a single signal, and setting the same colour again sends none.
    table.setDirtyColor(QColor(Qt::blue));
    QCOMPARE(state(2, Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(changed.count(), 1);
    table.setDirtyColor(QColor(Qt::blue));
    QCOMPARE(changed.count(), 1);

    // The force-valid flag takes no part in the state, yet its cell is announced.
    table.setForceValid(2, false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changedRows(changed, AbstractAreaTableModel::StateColumn).last(), 2);
    QCOMPARE(state(2, Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    table.clearErrors();
    QVERIFY(!table.hasError(1) && !table.hasError(3));
}

void TestAreaTableModel::areaWideSettingsReachEveryVersion()
{
    AreaTableModel table;
    setUpTable(table, 3);
    table.setMutingEnabled(true);
    table.setResolution(1);
    table.setMinDetectionWidth(2);
    table.setNoLaserAreaNumber(2);
    // Row 3 doesn't exist while the settings are made. It can only get them if the table keeps
    // them and applies them to each row it creates.
    table.setItemCount(4); // a row added later gets the stored settings too

    for (int row = 1; row < 4; ++row) {
        for (const auto &area : { table.localArea(row), table.remoteArea(row) }) {
            QVERIFY(area->isMutingEnabled());
            QCOMPARE(area->regionCount(RegionType::MutingRegionType), 1);
            // Resolution 1 joins two steps into one, so 1440 total steps become 720 and the steps
            // factor is 2. The loop starts at row 1 because the reference area is exempt.
            QCOMPARE(area->totalSteps(), 720.0);
            QCOMPARE(area->stepsFactor(), 2);
            QCOMPARE(area->minDetectionWidth(), 2);
        }
    }
    // The reference area keeps the full resolution; the laser-off number reached the old rows.
    QCOMPARE(table.localArea(0)->totalSteps(), 1440.0);
    QVERIFY(table.remoteArea(2)->isNoLaserArea());
    QVERIFY(!table.isDraggable(2));

    QSignalSpy mirrored(&table, &AreaTableModel::isMirroredChanged);
    table.setMirrored(true);
    table.setMirrored(true);
    QCOMPARE(mirrored.count(), 1);
    QVERIFY(table.item(1)->preview(AreaTableItem::RemoteAreaType)->isMirrored());

    table.setOnDelay(5);
    table.setOffDelay(4);
    // The overload with a row changes that area only. Row 1 goes from 5 to 7 and resetting takes
    // it back to the table's value of 5; the detection width below follows the same pattern with
    // 2, 3 and 2.
    table.setOnDelay(1, 7);
    table.resetDefaultOnOffDelay(1);
    QCOMPARE(table.localArea(1)->onDelay(), 5);
    QCOMPARE(table.remoteArea(1)->offDelay(), 4);
    table.setMinDetectionWidth(1, 3);
    QCOMPARE(table.remoteArea(1)->minDetectionWidth(), 3);
    table.resetDefaultMinDetection(1);
    QCOMPARE(table.localArea(1)->minDetectionWidth(), 2);
}

void TestAreaTableModel::referenceLabelAndEnabledAreas()
{
    AreaTableModel table;
    setUpTable(table, 4);
    // The flag selects the upright form of the reference label, with one letter per line. Only row
    // 0 has a text label; the other areas show their number in either form.
    table.updateAreaTypes(true);
    QCOMPARE(table.data(table.index(0, 0)).toString(), QStringLiteral("R\nE\nF"));
    QCOMPARE(table.remoteArea(0)->label(), QStringLiteral("R\nE\nF"));
    QCOMPARE(table.data(table.index(2, 0)).toString(), QStringLiteral("2"));
    QVERIFY(table.localArea(0)->isReferenceArea());
    QVERIFY(!table.localArea(1)->isReferenceArea());
    table.updateAreaTypes(false);
    QCOMPARE(table.data(table.index(0, 0)).toString(), QStringLiteral("R E F"));

    for (int row = 0; row < 4; ++row)
        table.setEnabled(row, false);
    QCOMPARE(table.firstEnabledArea(), -1);
    // The laser-off area counts as enabled whatever its own flag says. With every row disabled,
    // the first enabled area changes from -1 to 3, and it remains the last one after row 2 is
    // enabled.
    table.setNoLaserAreaNumber(3);
    QCOMPARE(table.firstEnabledArea(), 3);
    table.setEnabled(2, true);
    QCOMPARE(table.firstEnabledArea(), 2);
    QCOMPARE(table.lastEnabledArea(), 3);
}

void TestAreaTableModel::cellData()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const QModelIndex label = table.index(1, AbstractAreaTableModel::LabelColumn);
    const QModelIndex state = table.index(1, AbstractAreaTableModel::StateColumn);
    const QModelIndex preview = table.index(1, AbstractAreaTableModel::PreviewColumn);
    const QFont font = table.labelFieldFont();
    // "Arial" or a face with its metrics (Liberation Sans on Debian), never a stand-in.
    QVERIFY2(QStringList({ "Arial", "Liberation Sans" }).contains(QFontInfo(font).family()),
             qPrintable(QFontInfo(font).family()));
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(table.data(label, Qt::SizeHintRole).toSize(),
             QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("AAAA")));
    QCOMPARE(table.data(label, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(table.data(state, Qt::SizeHintRole).toSize(), QSize(10, 10));
    QCOMPARE(table.data(preview, Qt::SizeHintRole).toSize(), QSize(100, 100));
    // The cell hands out a plain pointer to the preview of the local version, the same object the
    // item holds, so a painter always shows the edited state.
    QCOMPARE(table.data(preview, AbstractAreaTableModel::PreviewRole).value<AreaPreview *>(),
             table.item(1)->preview(AreaTableItem::LocalAreaType).data());
    QVERIFY(!table.data(label, Qt::BackgroundRole).isValid());
    // Header hints are read crosswise: a Vertical section gives the size for the column of that
    // number, and a Horizontal one the size for an area. A view takes its column widths and row
    // heights from them.
    QCOMPARE(table.headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize(),
             table.data(label, Qt::SizeHintRole).toSize());
    QCOMPARE(table.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(100, 100));

    QVERIFY(table.flags(label) & Qt::ItemIsDragEnabled);
    // The invalid index stands for the space between rows. Accepting drops there lets an area be
    // dropped between two others.
    QVERIFY(table.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
    table.setNoLaserAreaNumber(1);
    QVERIFY(!(table.flags(label) & Qt::ItemIsDragEnabled));
}

void TestAreaTableModel::emptyAreaHoldsNoStepsOfItsOwn()
{
    AreaTableModel table;
    setUpTable(table, 3);
    // Its text is the one an empty area always wrote.
    const QString emptySteps = QStringLiteral("|0,0").repeated(1081);
    // The text has one line for the area and one for each zone: a single Type=3 line and two
    // Type=4 lines, matching ProtectionCount=1 and WarningCount=2. It is compared in full, so any
    // change of field order or default shows here.
    const QString expected
        = QStringLiteral("Area=1|Type=2|Enabled=1|Comment=|ScanSkipCount=0|Muting=0|"
                         "TotalSteps=1440|StepsCount=1081|StepsFactor=1|MinRange=0|"
                         "MaxRange=20000|ProtectionCount=1|WarningCount=2|DualProtection=0|\n")
        + QStringLiteral("Type=3:Id=0:Enabled=1:OnDelay=0:OffDelay=50:Tolerance=100:"
                         "TotalSteps=1440:StepCount=1081:StepsFactor=1:MinRange=0:"
                         "MaxRange=2100:ResponseTime=0:RainFilter=0:MinDetectionWidth=0:Points=")
        + emptySteps
        + QStringLiteral("\nType=4:Id=0:Enabled=1:OnDelay=-1:OffDelay=-1:Tolerance=100:"
                         "TotalSteps=1440:StepCount=1081:StepsFactor=1:MinRange=0:"
                         "MaxRange=20000:ResponseTime=0:RainFilter=0:MinDetectionWidth=0:Points=")
        + emptySteps
        + QStringLiteral("\nType=4:Id=1:Enabled=1:OnDelay=-1:OffDelay=-1:Tolerance=100:"
                         "TotalSteps=1440:StepCount=1081:StepsFactor=1:MinRange=0:"
                         "MaxRange=20000:ResponseTime=0:RainFilter=0:MinDetectionWidth=0:Points=")
        + emptySteps;
    QCOMPARE(table.localContent(1), expected);

    // constData() compares addresses, not values. Two equal but separate arrays would pass a
    // comparison of contents and still fail below, which is how the test detects memory spent on
    // empty zones.
    const RegionSteps shared = zone(table.localArea(1), 0)->steps();
    QCOMPARE(shared.size(), 1081);
    // Every empty zone of every row and version refers to the same steps.
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const auto &area : { table.localArea(row), table.remoteArea(row) }) {
            for (int index = 0; index < area->regionCount(); ++index)
                QVERIFY(zone(area, index)->steps().constData() == shared.constData());
            // Nor does its history hold any text.
            QCOMPARE(area->undoHistoryBytes(), qint64(0));
        }
    }

    // Read back, drawn and cleared, or laid out for another resolution, an empty zone takes
    // the shared steps again; one with a range keeps its own.
    const QSharedPointer<AreaObject> area = table.localArea(2);
    // The text was written by row 1 and names Area=1, yet row 2 keeps its own number when it reads
    // it, as the comparison with Area=2 further down shows.
    table.setLocalContent(2, table.localContent(1));
    QVERIFY(zone(area, 1)->steps().constData() == shared.constData());
    drawEdge(area, 0, 1000);
    QVERIFY(zone(area, 0)->steps().constData() != shared.constData());
    zone(area, 0)->clear();
    QVERIFY(zone(area, 0)->steps().constData() == shared.constData());
    QCOMPARE(area->content(),
             QString(expected).replace(QStringLiteral("Area=1"), QStringLiteral("Area=2")));
    table.setResolution(1);
    // Joining steps in pairs turns the 1080 intervals between 1081 points into 540, hence 541
    // points with the last at index 540. The empty zones then share one array made for this
    // layout.
    QCOMPARE(zone(area, 0)->pointCount(), 541);
    QVERIFY(zone(area, 0)->steps().constData() == zone(area, 2)->steps().constData());
    QCOMPARE(zone(area, 0)->pointAt(540).angle, -135.0);
}

void TestAreaTableModel::loadStartsUndoHistory()
{
    AreaTableModel source;
    setUpTable(source, 3);
    drawEdge(source.localArea(1), 0, 1200);
    drawEdge(source.localArea(1), 1, 2400);
    const QString loaded = source.localContent(1);

    AreaTableModel table;
    setUpTable(table, 3);
    QVERIFY(!table.canUndo(1)); // a new row's defaults are its start
    drawEdge(table.localArea(1), 0, 900);
    QVERIFY(table.canUndo(1));
    // The row holds an edit of its own at this point. Loading replaces both the content and the
    // history, so that the loaded text becomes the only snapshot.
    table.setLocalContent(1, loaded);
    QCOMPARE(table.localContent(1), loaded);
    // The load is no step back to what the row held before.
    QVERIFY(!table.canUndo(1));
    QCOMPARE(table.localArea(1)->undoSnapshots(), QStringList(loaded));
    // Both versions read from one text keep one array of steps per zone.
    table.setRemoteContent(1, loaded);
    for (int index = 0; index < 3; ++index)
        QVERIFY(zone(table.localArea(1), index)->steps().constData()
                == zone(table.remoteArea(1), index)->steps().constData());
    // An edit after it goes back to the loaded state, and no further.
    drawEdge(table.localArea(1), 1, 3000);
    QVERIFY(table.canUndo(1));
    table.undo(1);
    QCOMPARE(table.localContent(1), loaded);
    QVERIFY(!table.canUndo(1));
    table.redo(1);
    QVERIFY(table.localContent(1) != loaded);

    // The sensor's version, filled as a read fills it, keeps no history.
    drawEdge(table.remoteArea(2), 0, 1500);
    QVERIFY(!table.remoteArea(2)->canUndo());

    // A paste is an edit: it is undone like one.
    const QString before = table.localContent(2);
    table.setRestRegions(10);
    table.copyArea(1);
    table.pasteArea(2);
    QVERIFY(table.localContent(2) != before);
    QVERIFY(table.canUndo(2));
    table.undo(2);
    QCOMPARE(table.localContent(2), before);

    // The detection width a read brings is a load too: every version of every row takes it,
    // and the histories start at it.
    QVERIFY(table.canUndo(1));
    table.loadMinDetectionWidth(3);
    for (int row = 0; row < table.rowCount(); ++row) {
        QCOMPARE(table.localArea(row)->minDetectionWidth(), 3);
        QCOMPARE(table.remoteArea(row)->minDetectionWidth(), 3);
        QVERIFY(!table.canUndo(row));
    }
    // The remaining snapshot equals the current text and so already includes the new width; an
    // undo after a later edit can't go back to the width from before the read.
    QCOMPARE(table.localArea(1)->undoSnapshots(), QStringList(table.localContent(1)));
}

VAROLAN_TEST(TestAreaTableModel)
#include "tst_areatablemodel.moc"
