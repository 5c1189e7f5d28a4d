/*
 * Checks how EncoderPatternSetting stores its speed tables and its 4-input area grid, and which
 * changes it announces. Tests build a fresh object, so expected values start from its defaults.
 * Table and list setters report through speedsChanged with the changed table as first argument,
 * and divisor setters share divisorCountChanged. Size setters, the area grid and init() emit
 * nothing, so whoever shows these values has to read the getters again after such a call.
 */
#include "settings/encoderpatternsetting.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QtTest>

using Table = QVector<EncoderSpeedArgs>;

using Grid = QVector<QVector<EncoderSpeedArgs>>;

class TestEncoderPatternSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructedAndInitialTables();
    void tableSettersAnnounceTheirTable();
    void bandListsResizeTheTable();
    void areaGridSizing();
    void silentSettersStayQuiet();
    void usedAreas4Input();
};

void TestEncoderPatternSetting::constructedAndInitialTables()
{
    EncoderPatternSetting pattern;
    QCOMPARE(pattern.type(), NotUsed);
    QVERIFY(pattern.checkSpeed());
    QCOMPARE(pattern.speeds(), Table { EncoderSpeedArgs(-2000, 2000, 0) });
    QCOMPARE(pattern.speeds4Input(), Table { EncoderSpeedArgs(2000, -2000, 0) });
    QCOMPARE(pattern.angularSpeeds4Input(), Table { EncoderSpeedArgs(-360, 360, 255) });
    // The constructed cell is 2000, -2000 with area 255, yet init() below leaves -2000, 2000 with
    // area 0, so a new grid and a reset one differ.
    QCOMPARE(pattern.selectAreas4Input(), Grid { { EncoderSpeedArgs(2000, -2000, 255) } });
    QCOMPARE(pattern.divisorCount(), 1);
    QCOMPARE(pattern.staticAngularFromSpeed_4Input(), -360);
    QCOMPARE(pattern.fsoeAngularVelocityMonitoring_MainDevice_To(), 360L);

    pattern.setDivisorCount(3);
    pattern.setRowDivisorCount(4);
    pattern.setColumnDivisorCount(5);
    pattern.setType(EncoderInput);
    pattern.setFSoEIndepend_Encoder3_To(12);
    pattern.setStaticAngularToSpeed_4Input(100);
    // Divisor counts survive init(), while the type and the limits go back: 12 returns to 2000 and
    // 100 to 360.
    pattern.init();
    QCOMPARE(pattern.selectAreas4Input(), Grid { { EncoderSpeedArgs(-2000, 2000, 0) } });
    QCOMPARE(pattern.divisorCount(), 3);
    QCOMPARE(pattern.rowDivisorCount(), 4);
    QCOMPARE(pattern.columnDivisorCount(), 5);
    QCOMPARE(pattern.type(), NotUsed);
    QCOMPARE(pattern.fsoeIndepend_Encoder3_To(), 2000L);
    QCOMPARE(pattern.staticAngularToSpeed_4Input(), 360);
}

void TestEncoderPatternSetting::tableSettersAnnounceTheirTable()
{
    EncoderPatternSetting pattern;
    QSignalSpy spy(&pattern, &EncoderPatternSetting::speedsChanged);
    pattern.setSpeeds(Table { EncoderSpeedArgs(-2000, 2000, 0) });
    QCOMPARE(spy.count(), 0);

    const Table downward { EncoderSpeedArgs(2000, 10, 1), EncoderSpeedArgs(9, -2000, 2) };
    // One signal serves three tables; its payload is the table just set, not the content of
    // speeds().
    pattern.setSpeeds4Input(downward);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().value<Table>(), downward);
    const Table angular { EncoderSpeedArgs(-360, 0, 255), EncoderSpeedArgs(1, 360, 255) };
    pattern.setAngularSpeeds4Input(angular);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().value<Table>(), angular);
    pattern.setAngularSpeeds4Input(angular);
    QCOMPARE(spy.count(), 2);

    QSignalSpy divisorSpy(&pattern, &EncoderPatternSetting::divisorCountChanged);
    // Three calls give two signals, as the repeated column value changes nothing.
    pattern.setRowDivisorCount(2);
    pattern.setColumnDivisorCount(2);
    pattern.setColumnDivisorCount(2);
    QCOMPARE(divisorSpy.count(), 2);
}

void TestEncoderPatternSetting::bandListsResizeTheTable()
{
    EncoderPatternSetting pattern;
    QSignalSpy spy(&pattern, &EncoderPatternSetting::speedsChanged);
    // The list length sets the row count. Three values turn the one initial row into three, and
    // the added rows get 2000 as to and 0 as area.
    pattern.setLowSpeeds({ -100, 0, 100 });
    QCOMPARE(spy.count(), 1);
    QCOMPARE(pattern.speeds(),
             (Table { EncoderSpeedArgs(-100, 2000, 0), EncoderSpeedArgs(0, 2000, 0),
                      EncoderSpeedArgs(100, 2000, 0) }));
    pattern.setHighSpeeds({ -1, 99, 2000 });
    pattern.setSelectAreas({ 4, 5, 6 });
    QCOMPARE(spy.count(), 3);
    QCOMPARE(pattern.lowSpeeds(), (QList<long> { -100, 0, 100 }));
    QCOMPARE(pattern.highSpeeds(), (QList<long> { -1, 99, 2000 }));
    QCOMPARE(pattern.selectAreas(), (QList<int> { 4, 5, 6 }));
    // Announced even when nothing changed.
    pattern.setSelectAreas({ 4, 5, 6 });
    QCOMPARE(spy.count(), 4);

    // Cutting to one row keeps the first one. Size setters are silent, hence the count still at 4
    // below.
    pattern.setSpeedArgsSize(1);
    QCOMPARE(pattern.speeds(), Table { EncoderSpeedArgs(-100, -1, 4) });
    // Growing by size appends a default-constructed row, whereas the list setters fill in 2000 and
    // 0.
    pattern.setSpeedArgsSize4Input(2);
    QCOMPARE(pattern.speeds4Input(),
             (Table { EncoderSpeedArgs(2000, -2000, 0), EncoderSpeedArgs() }));
    pattern.setAngularSpeedArgsSize4Input(-1);
    QVERIFY(pattern.angularSpeeds4Input().isEmpty());
    QCOMPARE(spy.count(), 4);

    pattern.setHighSpeeds4Input({ 500 });
    QCOMPARE(spy.last().first().value<Table>(), Table { EncoderSpeedArgs(2000, 500, 0) });
    // The angular table was emptied by the size of -1, so both rows are new; their to is 2000,
    // although the initial angular limit is 360.
    pattern.setLowAngularSpeeds4Input({ -90, 0 });
    QCOMPARE(spy.last().first().value<Table>(),
             (Table { EncoderSpeedArgs(-90, 2000, 0), EncoderSpeedArgs(0, 2000, 0) }));
}

void TestEncoderPatternSetting::areaGridSizing()
{
    EncoderPatternSetting pattern;
    QList<QList<EncoderSpeedArgs>> areas;
    areas << (QList<EncoderSpeedArgs>() << EncoderSpeedArgs(0, 0, 1) << EncoderSpeedArgs(0, 0, 2)
                                        << EncoderSpeedArgs(0, 0, 3));
    areas << (QList<EncoderSpeedArgs>() << EncoderSpeedArgs(0, 0, 4) << EncoderSpeedArgs(0, 0, 5)
                                        << EncoderSpeedArgs(0, 0, 6));
    // This overload takes just the areas and drops the 0, 0 bounds. The existing cell keeps 2000,
    // -2000, while cells added by growing to 2 by 3 start at -2000, 2000.
    pattern.setSelectAreas4InputList(areas);
    const Grid grid = pattern.selectAreas4Input();
    QCOMPARE(grid.size(), 2);
    QCOMPARE(grid.at(0).at(0), EncoderSpeedArgs(2000, -2000, 1));
    QCOMPARE(grid.at(0).at(2), EncoderSpeedArgs(-2000, 2000, 3));
    QCOMPARE(grid.at(1).at(1), EncoderSpeedArgs(-2000, 2000, 5));
    QCOMPARE(pattern.selectAreas4InputList(),
             (QList<QList<EncoderSpeedArgs>> { grid.at(0).toList(), grid.at(1).toList() }));

    // A short later row only sets the cells it has.
    areas[1] = QList<EncoderSpeedArgs> { EncoderSpeedArgs(0, 0, 9) };
    pattern.setSelectAreas4InputList(areas);
    QCOMPARE(pattern.selectAreas4Input().at(1).size(), 3);
    QCOMPARE(pattern.selectAreas4Input().at(1).at(0).area(), 9);
    QCOMPARE(pattern.selectAreas4Input().at(1).at(1).area(), 5);

    // Column size means the number of outer rows: the third row comes with one default-constructed
    // cell.
    pattern.setAreaArgsColumnSize4Input(3);
    QCOMPARE(pattern.selectAreas4Input().at(2), QVector<EncoderSpeedArgs> { EncoderSpeedArgs() });
    // Row size means the cells in each row, so three cells are cut to two and the one-cell row
    // grows to two.
    pattern.setAreaArgsRowSize4Input(2);
    for (const QVector<EncoderSpeedArgs> &row : pattern.selectAreas4Input())
        QCOMPARE(row.size(), 2);
    pattern.setAreaArgsColumnSize4Input(1);
    QCOMPARE(pattern.selectAreas4Input().size(), 1);

    const Grid ragged { { EncoderSpeedArgs(1, 2, 3) }, { EncoderSpeedArgs(), EncoderSpeedArgs() } };
    // The nested vector overload replaces the grid as given, bounds and uneven rows included,
    // instead of merging areas.
    pattern.setSelectAreas4InputList(ragged);
    QCOMPARE(pattern.selectAreas4Input(), ragged);
    pattern.setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>>());
    QVERIFY(pattern.selectAreas4Input().isEmpty());
}

void TestEncoderPatternSetting::silentSettersStayQuiet()
{
    EncoderPatternSetting pattern;
    // Attached before the first setter, so a signal counted anywhere up to and including init()
    // fails the final comparison.
    SignalCounter counter(&pattern);
    pattern.setCheckAngularSpeed(true);
    pattern.setStatic1234_FromSpeed_4Input(-5);
    pattern.setIndepend4_ToSpeed_4Input(5);
    pattern.setStaticAngularFromSpeed_4Input(-90);
    pattern.setFSoEVelocityMonitoringEncoderCheck(true);
    pattern.setFSoEIndepend_Encoder2_From(-7);
    pattern.setFSoEAngularVelocityMonitoring_Encoder_From(-10);
    pattern.setSpeedArgsSize(3);
    pattern.setAreaArgsColumnSize4Input(2);
    pattern.setAreaArgsRowSize4Input(4);
    pattern.setSelectAreas4InputList(Grid { { EncoderSpeedArgs(0, 0, 1) } });
    QVERIFY(pattern.checkAngularSpeed());
    QCOMPARE(pattern.independ4_ToSpeed_4Input(), 5L);
    QCOMPARE(pattern.fsoeIndepend_Encoder2_From(), -7L);
    pattern.init();
    QCOMPARE(counter.count, 0);
}

void TestEncoderPatternSetting::usedAreas4Input()
{
    EncoderPatternSetting pattern;
    pattern.setSelectAreas4InputList(
        Grid { { EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 255) },
               { EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 1) } });
    // Read row by row the areas are 3, 255, 3, 1. The 255 is skipped and the second 3 is not
    // repeated, leaving 3, 1 in order of first appearance.
    QCOMPARE(pattern.usedAreas4Input(), (QList<int> { 3, 1 }));
    pattern.setSelectAreas4InputList(Grid { { EncoderSpeedArgs(0, 0, 255) } });
    QVERIFY(pattern.usedAreas4Input().isEmpty());
}

VAROLAN_TEST(TestEncoderPatternSetting)
#include "tst_encoderpatternsetting.moc"
