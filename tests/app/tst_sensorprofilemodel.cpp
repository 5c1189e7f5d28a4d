/*
 * Checks the table model that lists the sensor profiles of a folder: row order, column texts and
 * the background of rows that need a newer program. The model takes the program's revision as text
 * and the folder's path, and its rows can be read as soon as it is constructed. The expected rows
 * depend on the fixture profiles, so adding or renaming one there changes the row numbers used
 * here.
 */
#include "sensorprofilemodel.h"
#include "testregistry.h"

#include <QBrush>
#include <QtTest>

class TestSensorProfileModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsProfilesByOrderThenTitle();
    void paintsProfilesThatNeedANewerProgram();
    void missingFolderGivesNoRows();
};

namespace {
const QString profileFolder = QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/profiles");
}

void TestSensorProfileModel::listsProfilesByOrderThenTitle()
{
    const SensorProfileModel model(QStringLiteral("3787"), profileFolder, nullptr);
    QCOMPARE(model.columnCount(), 5);
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, SensorProfileModel::ProductColumn).data().toString();
    // Code-unit order within one order value: upper case before lower case.
    QCOMPARE(titles, QStringList({ "A", "B", "Z", "a", "0 first by title, last by order" }));
    QCOMPARE(model.index(0, SensorProfileModel::OrderColumn).data().toString(),
             QStringLiteral("1"));
    QCOMPARE(model.index(0, SensorProfileModel::VersionColumn).data().toString(),
             QStringLiteral("1.0"));
    QCOMPARE(model.index(1, SensorProfileModel::MinVersionColumn).data().toInt(), 3788);
    QCOMPARE(model.index(0, SensorProfileModel::SupportedColumn).data().toString(),
             QStringLiteral("Available"));
    QCOMPARE(model.index(3, SensorProfileModel::SupportedColumn).data().toString(),
             QStringLiteral("Import"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Min Ver"));
    // The five rows are 0 to 4, so row 5 gives an invalid index, whose data is an invalid
    // QVariant.
    QVERIFY(!model.index(5, 0).data().isValid());
}

void TestSensorProfileModel::paintsProfilesThatNeedANewerProgram()
{
    const SensorProfileModel model(QStringLiteral("3787"), profileFolder, nullptr);
    // A row without a background gives an invalid variant, which counts as not yellow.
    const auto yellow = [&model](int row) {
        const QVariant brush
            = model.index(row, SensorProfileModel::ProductColumn).data(Qt::BackgroundRole);
        return brush.isValid() && brush.value<QBrush>().color() == Qt::yellow;
    };
    // A row is painted only if it needs more than the program's own revision: 3787 against 3787 is
    // enough, 3788 is not.
    QVERIFY(!yellow(0)); // needs 3787
    QVERIFY(yellow(1)); // needs 3788
    QVERIFY(!yellow(3)); // names none
    // A revision that is no number counts as 0.
    const SensorProfileModel unnumbered(QStringLiteral("dev"), profileFolder, nullptr);
    // Row 0 was plain at revision 3787 but is painted here, as 3787 is more than 0. Row 3 names no
    // minimum and stays plain.
    QVERIFY(unnumbered.index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!unnumbered.index(3, 0).data(Qt::BackgroundRole).isValid());
}

void TestSensorProfileModel::missingFolderGivesNoRows()
{
    const SensorProfileModel model(QStringLiteral("3787"), QStringLiteral("/nonexistent/plugins"),
                                   nullptr);
    // A folder that does not exist is treated as an empty one.
    QCOMPARE(model.rowCount(), 0);
}

VAROLAN_TEST(TestSensorProfileModel)
#include "tst_sensorprofilemodel.moc"
