/*
 * Drives the angular speed table through its public calls and checks the cell colours, cell texts,
 * signals and clipboard text that result. Rows are velocity bands, columns are angular velocity
 * bands, and a cell holds an area index counted from 0, with 255 for none. The helpers build a two
 * by two grid and read cells through the model, as a view would. Each test makes its own tables,
 * so no table state passes from one test to the next.
 */
#include "encoder/encoderangularspeedtable.h"
#include "encoder/encoderangularspeedtablemodel.h"
#include "encoder/vnq_selectareacombobox.h"
#include "testregistry.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using Bands = QVector<QPair<int, int>>;

namespace {
// The area is 0 in each band because these lists serve only as row and column bounds.
QVector<EncoderSpeedArgs> args(const Bands &bands)
{
    QVector<EncoderSpeedArgs> result;
    for (const auto &band : bands)
        result.append(EncoderSpeedArgs(band.first, band.second, 0));
    return result;
}

// Rows [2000, -11], [-12, -2000]; columns [-360, 11], [12, 360]; three areas.
void setUpTwoByTwo(EncoderAngularSpeedTable &table)
{
    table.setAreaCount(3);
    table.setRowCount(2);
    table.setColumnCount(2);
    table.setVelocityArgs(args({ { 2000, -11 }, { -12, -2000 } }));
    table.setAngularVelocityArgs(args({ { -360, 11 }, { 12, 360 } }));
}

QString cellColor(const EncoderAngularSpeedTable &table, int row, int column)
{
    const EncoderAngularSpeedTableModel *model = table.areaModel();
    return model->data(model->index(row, column), Qt::BackgroundRole)
        .value<QColor>()
        .name()
        .toUpper();
}

QString cellText(const EncoderAngularSpeedTable &table, int row, int column)
{
    const EncoderAngularSpeedTableModel *model = table.areaModel();
    return model->data(model->index(row, column)).toString();
}
} // namespace

class TestEncoderAngularSpeedTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void standstillCellIsMarked();
    void chosenCellGivesItsSpeeds();
    void gridGrowsKeepingAreas();
    void copyPastesBack();
    void pasteRejects_data();
    void pasteRejects();
    void pastedCellsOutsideTheAreasAreNone();
    void areaAtSpeeds();
};

void TestEncoderAngularSpeedTable::standstillCellIsMarked()
{
    EncoderAngularSpeedTable table;
    setUpTwoByTwo(table);
    // Speed 0 lies in row 0 (2000 to -11) and in column 0 (-360 to 11), so (0, 0) is the
    // standstill cell. Cells sharing just its row or its column get a paler tint; (1, 1) shares
    // neither and stays white.
    QCOMPARE(cellColor(table, 0, 0), QStringLiteral("#EDEFEF"));
    QCOMPARE(cellColor(table, 0, 1), QStringLiteral("#F5FAF3"));
    QCOMPARE(cellColor(table, 1, 0), QStringLiteral("#F5FAF3"));
    QCOMPARE(cellColor(table, 1, 1), QStringLiteral("#FFFFFF"));

    // Moving a band moves the mark.
    QSignalSpy speed(&table, &EncoderAngularSpeedTable::encoderSpeedChanged);
    table.setVelocityArgs(args({ { 2000, 5 }, { 4, -2000 } }));
    QCOMPARE(cellColor(table, 1, 0), QStringLiteral("#EDEFEF"));
    QVERIFY(speed.count() >= 1);
}

void TestEncoderAngularSpeedTable::chosenCellGivesItsSpeeds()
{
    EncoderAngularSpeedTable table;
    setUpTwoByTwo(table);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy calculation(&table, &EncoderAngularSpeedTable::setTableToCalclationSpeed);
    // Choosing a cell reports the middle of both its bands, rounded toward zero: (-12 - 2000) / 2
    // = -1006, and (-360 + 11) / 2 = -174.5, sent as -174.
    table.setCurrentIndex(table.areaModel()->index(1, 0));
    QCOMPARE(calculation.count(), 1);
    QCOMPARE(calculation.first(), (QList<QVariant> { -1006, -174 }));

    table.setCalculationSpeed(true, -1006, -174);
    QCOMPARE(cellColor(table, 1, 0), QStringLiteral("#F0E68C"));

    // The cell's picker: "--" is no area, item k is area k - 1.
    auto *picker = table.findChild<VNQ_SelectAreaComboBox *>();
    QVERIFY(picker);
    QCOMPARE(picker->count(), 4);
    QSignalSpy area(&table, &EncoderAngularSpeedTable::encoderAreaChanged);
    picker->findChild<QComboBox *>()->setCurrentIndex(3);
    QCOMPARE(table.areaModel()->selectArea(1, 0), 2);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("Area 3"));
    picker->findChild<QComboBox *>()->setCurrentIndex(0);
    // No area is stored as 255, not as the -1 that "k - 1" would give for item 0.
    QCOMPARE(table.areaModel()->selectArea(1, 0), 255);
    QVERIFY(area.count() >= 2);
}

void TestEncoderAngularSpeedTable::gridGrowsKeepingAreas()
{
    EncoderAngularSpeedTable table;
    table.setAreaCount(4);
    table.setRowCount(3);
    table.setColumnCount(2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            QCOMPARE(cellText(table, row, column), QStringLiteral("--"));
    }
    table.setSelectAreas({ 0, 1, 2 }, 1);
    table.setAreaComments({ "", "Dock" });
    // The text counts areas from 1 but the comment list is indexed from 0: area 1 reads "Area 2"
    // and takes the second comment.
    QCOMPARE(cellText(table, 1, 1), QStringLiteral("Area 2 - Dock"));
    QSignalSpy area(&table, &EncoderAngularSpeedTable::encoderAreaChanged);
    table.setRowCount(2);
    QCOMPARE(area.count() >= 1, true);
    const QList<QList<EncoderSpeedArgs>> grid = table.areaArgs();
    QCOMPARE(grid.size(), 2);
    QCOMPARE(grid.at(1).size(), 2);
    QCOMPARE(grid.at(1).at(0).area(), 0);
    QCOMPARE(grid.at(1).at(1).area(), 1);
    QCOMPARE(grid.at(0).at(1).area(), 255);

    // An untouched table already has one cell, from 2000 down to -2000 and without an area, so
    // areaArgs() has a first entry before any count is set.
    EncoderAngularSpeedTable empty;
    QCOMPARE(empty.areaArgs().size(), 1);
    QCOMPARE(empty.areaArgs().first().first(), EncoderSpeedArgs(2000, -2000, 255));
}

void TestEncoderAngularSpeedTable::copyPastesBack()
{
    EncoderAngularSpeedTable source;
    setUpTwoByTwo(source);
    source.setSelectArea(0, 0, 2);
    source.setSelectArea(1, 1, 0);
    const QString text = source.content();
    // Two header lines hold the column starts and then the column ends, each after two empty
    // fields that stand above the rows' own from and to. Areas are written counted from 1: area 2
    // becomes 3, area 0 becomes 1, and "--" means none.
    QCOMPARE(text,
             QStringLiteral("\t\t-360\t12\n\t\t11\t360\n2000\t-11\t3\t--\n-12\t-2000\t--\t1\n"));

    EncoderAngularSpeedTable target;
    target.setAreaCount(3);
    int rows = 0;
    int columns = 0;
    QVERIFY(target.isValidContent(text, &rows, &columns));
    QCOMPARE(rows, 2);
    QCOMPARE(columns, 2);
    target.setRowCount(rows);
    target.setColumnCount(columns);
    QSignalSpy area(&target, &EncoderAngularSpeedTable::encoderAreaChanged);
    QVERIFY(target.applyContent(text));
    QCOMPARE(target.content(), text);
    QVERIFY(area.count() >= 1);
}

void TestEncoderAngularSpeedTable::pasteRejects_data()
{
    QTest::addColumn<QString>("text");
    const QString rows = QStringLiteral("\n2000\t0\t1\n-1\t-2000\t2\n");
    // One leading tab plus the tab in front of each number gives the two empty fields that a
    // header line begins with.
    QString sixteenFroms = QStringLiteral("\t");
    QString sixteenTos = QStringLiteral("\t");
    for (int c = 0; c < 16; ++c) {
        sixteenFroms += QStringLiteral("\t%1").arg(-360 + c);
        sixteenTos += QStringLiteral("\t%1").arg(-360 + c);
    }
    QTest::newRow("16 columns") << sixteenFroms + QLatin1Char('\n') + sixteenTos + rows;
    QTest::newRow("no column") << QStringLiteral("\t\n\t") + rows;
    QTest::newRow("header lines differ") << QStringLiteral("\t\t-360\t0\n\t\t-1") + rows;
    QTest::newRow("header not a number") << QStringLiteral("\t\t-360\tx\n\t\t-1\t360") + rows;
    QTest::newRow("more rows than areas")
        << QStringLiteral("\t\t-360\n\t\t360\n3,2\n1,0\n-1,-2\n-3,-4");
    QTest::newRow("row not a number") << QStringLiteral("\t\t-360\n\t\t360\nfast,0");
    QTest::newRow("no rows") << QStringLiteral("\t\t-360\n\t\t360\n");
}

void TestEncoderAngularSpeedTable::pasteRejects()
{
    QFETCH(QString, text);
    EncoderAngularSpeedTable table;
    table.setAreaCount(3);
    // The counts start at 0, so the -1 expected below must have been written by the refusing call.
    int rows = 0;
    int columns = 0;
    QVERIFY(!table.isValidContent(text, &rows, &columns));
    QCOMPARE(rows, -1);
    QCOMPARE(columns, -1);
}

void TestEncoderAngularSpeedTable::pastedCellsOutsideTheAreasAreNone()
{
    EncoderAngularSpeedTable table;
    table.setAreaCount(3);
    table.setRowCount(1);
    table.setColumnCount(5);
    // Fields after from and to are areas counted from 1, valid up to the area count of 3. So 0 and
    // 4 are out of range, 3 becomes index 2, and x is no number. Such cells become 255 while the
    // paste as a whole still succeeds.
    QVERIFY(table.applyContent(QStringLiteral(
        "\t\t-360\t-100\t0\t100\t200\n\t\t-101\t-1\t99\t199\t360\n2000;-2000;0;4;3;x")));
    QCOMPARE(table.areaModel()->selectArea(0, 0), 255);
    QCOMPARE(table.areaModel()->selectArea(0, 1), 255);
    QCOMPARE(table.areaModel()->selectArea(0, 2), 2);
    QCOMPARE(table.areaModel()->selectArea(0, 3), 255);
    QCOMPARE(table.areaModel()->selectArea(0, 4), 255); // missing field
}

void TestEncoderAngularSpeedTable::areaAtSpeeds()
{
    EncoderAngularSpeedTable table;
    setUpTwoByTwo(table);
    QSignalSpy area(&table, &EncoderAngularSpeedTable::encoderAreaChanged);
    // -500 falls in row 1 (-12 to -2000) and 100 in column 1 (12 to 360), so cell (1, 1) takes the
    // area.
    table.setSelectAreaAtSpeed(-500, 100, 1);
    QCOMPARE(table.areaModel()->selectArea(1, 1), 1);
    QVERIFY(area.count() >= 1);
    area.clear();
    // 400 lies beyond the last column's end of 360, so no cell matches and no change is reported.
    table.setSelectAreaAtSpeed(-500, 400, 2);
    QCOMPARE(area.count(), 0);
}

VAROLAN_TEST(TestEncoderAngularSpeedTable)
#include "tst_encoderangularspeedtable.moc"
