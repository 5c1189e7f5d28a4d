/*
 * Checks the table models behind the report page without a sensor or a view. Small helpers build
 * log entries with known ages, outputs and distances; the tests feed them to the error log model
 * and to the VN and RTV detection log models and compare texts, headers, alignments and colours by
 * row and column. The same entries show how the layouts differ: VN can add rows for slaves, while
 * RTV lists five outputs in one row. The last test covers the geometry helpers that turn a plot
 * position into a radius and an angle.
 */
#include "areaedit/areaeditgeometry.h"
#include "reportmode/detectionlogmodel_rtv.h"
#include "reportmode/detectionlogmodel_vn.h"
#include "reportmode/errorlogmodel.h"
#include "settings/masterslavesetting.h"
#include "testregistry.h"

#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The age counts in seconds back from the model's update time; a negative one stands for an entry
// without a time.
ErrorLogData::ErrorLog errorEntry(int code, qint64 age)
{
    ErrorLogData::ErrorLog entry;
    entry.errorCode = code;
    entry.time = age;
    return entry;
}

QString cell(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
{
    // An invalid QVariant turns into an empty string, so a cell without data compares as empty.
    return model.data(model.index(row, column), role).toString();
}

// An entry of area `area` whose first output is OFF at `distance` and step 540, the second ON.
DetectionLogData detectionEntry(int area, int distance)
{
    DetectionLogData entry;
    entry.detail.areaNumber = area;
    entry.detail.outputStates = { { 0, false }, { 1, true } };
    // The second output is ON and yet has a distance and a step. The "--" in the texts therefore
    // comes from its state and not from missing values.
    entry.detail.minimumDistances = { { 0, distance }, { 1, 1500 } };
    entry.detail.detectionSteps = { { 0, 540 }, { 1, 300 } };
    entry.readTime = QDateTime(QDate(2026, 12, 13), QTime(0, 30, 0));
    // 3600 seconds before 00:30 on the 13th is 23:30 on the 12th, the time the tests expect in the
    // last column.
    entry.age = 3600;
    // Slave 1 has an output state but no distances or steps, and slave 2 has no record at all,
    // which covers both kinds of gap in the slave rows.
    DetectionLogDeviceDetail slave;
    slave.outputStates = { { 0, true } };
    entry.devices.insert(1, slave);
    return entry;
}
} // namespace

// The error log model and both detection log layouts: texts, placeholder rows, slave rows,
// shades and the entries the rows select.
class TestLogModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errorLogShowsCodesDetailsAndTimes();
    void emptyErrorLogShowsOnePlaceholder();
    void errorLogWithoutAgesHasTwoColumns();
    void equalCatalogueCausesNoReset();
    void distancesAndOutputsInTheTexts_data();
    void distancesAndOutputsInTheTexts();
    void masterWithTwoSlavesListsSlaveRows();
    void oneRowPerEntryWithoutSlaveRows_data();
    void oneRowPerEntryWithoutSlaveRows();
    void etherCatLayoutListsFiveOutputs();
    void emptyDetectionLogsShowOnePlaceholder();
    void clearResetsOnlyTheFlags();
    void readoutConversions();
};

void TestLogModels::errorLogShowsCodesDetailsAndTimes()
{
    ErrorLogModel model;
    model.setErrorDetails({ { 74, QStringLiteral("Window contaminated") } });
    model.setUpdateTime(QDateTime(QDate(2026, 12, 13), QTime(0, 30, 0)));
    // Of these codes just 74 is in the catalogue.
    model.setErrorLists({ errorEntry(74, 3600), errorEntry(200, 0), errorEntry(5, 60) });
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    // Codes show as two hexadecimal digits: 74 = 4 * 16 + 10 gives 4A, and 200 = 12 * 16 + 8 gives
    // C8.
    QCOMPARE(cell(model, 0, 0), QStringLiteral("4A"));
    QCOMPARE(cell(model, 1, 0), QStringLiteral("C8"));
    QCOMPARE(cell(model, 0, 1), QStringLiteral("Window contaminated"));
    // A code that the catalogue lacks gets this general text instead of an empty cell.
    QCOMPARE(cell(model, 1, 1), QStringLiteral("System Error"));
    // An hour back crosses midnight and the date.
    QCOMPARE(cell(model, 0, 2), QStringLiteral("2026/12/12 23:30:00"));
    QCOMPARE(cell(model, 2, 2), QStringLiteral("2026/12/13 00:29:00"));
    // 0x81 is Qt::AlignLeft (0x01) with Qt::AlignVCenter (0x80).
    QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Timestamp"));
    // Row headers count from 1, so section 1 reads 2.
    QCOMPARE(model.headerData(1, Qt::Vertical).toInt(), 2);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void TestLogModels::emptyErrorLogShowsOnePlaceholder()
{
    ErrorLogModel model;
    // The model is filled first, so that clear has an entry and the other columns to take away.
    model.setErrorLists({ errorEntry(74, 10) });
    model.clear();
    // The placeholder is a real row of the model. A row count of 1 therefore does not tell an
    // empty log from one with a single entry.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(cell(model, 0, 0), QStringLiteral("No Errors"));
    // 0x84 is Qt::AlignHCenter (0x04) with Qt::AlignVCenter (0x80): the placeholder is centred,
    // unlike the texts of a log.
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 0x84);
}

void TestLogModels::errorLogWithoutAgesHasTwoColumns()
{
    ErrorLogModel model;
    // The first entry decides about the time column. With -1 in front it is left out although the
    // second entry has an age; in the reverse order it stays.
    model.setErrorLists({ errorEntry(74, -1), errorEntry(75, 100) });
    QCOMPARE(model.columnCount(), 2);
    model.setErrorLists({ errorEntry(75, 100), errorEntry(74, -1) });
    QCOMPARE(model.columnCount(), 3);
}

void TestLogModels::equalCatalogueCausesNoReset()
{
    ErrorLogModel model;
    const QHash<int, QString> catalogue { { 74, QStringLiteral("a") } };
    model.setErrorDetails(catalogue);
    // The spy starts after the first catalogue is in, so that the reset for that one is not
    // counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setErrorDetails(catalogue);
    QCOMPARE(reset.size(), 0);
    // The key is the same and the text differs, so the comparison has to cover the texts as well
    // as the codes.
    model.setErrorDetails({ { 74, QStringLiteral("b") } });
    QCOMPARE(reset.size(), 1);
}

void TestLogModels::distancesAndOutputsInTheTexts_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("distances");
    // 20000 is the last distance shown as a number and 20001 the first replaced by dashes.
    // Protection2 has dashes in both cases because its output is ON.
    QTest::addRow("at the limit") << 20000 << "Protection1: 20000 [mm] \nProtection2: -- [mm] ";
    QTest::addRow("beyond the limit") << 20001 << "Protection1: -- [mm] \nProtection2: -- [mm] ";
}

void TestLogModels::distancesAndOutputsInTheTexts()
{
    QFETCH(int, distance);
    QFETCH(QString, distances);
    DetectionLogModel_VN model;
    model.setProtectionCount(2);
    model.setDetectionDataLogs({ detectionEntry(3, distance) });
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(cell(model, 0, 0), QStringLiteral("Log1"));
    // No master/slave settings were given to the model, so the device column has no role to name.
    QCOMPARE(cell(model, 0, 1), QStringLiteral("--"));
    QCOMPARE(cell(model, 0, 2), QStringLiteral("Area: 3\nProtection1: OFF \nProtection2: ON "));
    QCOMPARE(cell(model, 0, 3), distances);
    // The step of an output that is ON shows no number either.
    QCOMPARE(cell(model, 0, 4), QStringLiteral("Protection1: 540 \nProtection2: -- "));
    QCOMPARE(cell(model, 0, 5), QStringLiteral("2026/12/12 23:30:00"));
    // The entries are not set again: the texts have to follow the new count from the log the model
    // already holds.
    model.setProtectionCount(1);
    QCOMPARE(cell(model, 0, 2), QStringLiteral("Area: 3\nProtection1: OFF "));
}

void TestLogModels::masterWithTwoSlavesListsSlaveRows()
{
    // Master/slave mode is on, with two slaves, and this sensor is device 0, the master.
    MasterSlaveSetting masterSlave(nullptr, true, 2, 0);
    DetectionLogModel_VN model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setSlaveIOVisible(true);
    model.setDetectionDataLogs(
        { detectionEntry(1, 100), detectionEntry(2, 200), detectionEntry(3, 300) });
    // Three entries with one master row and two slave rows each make 9 rows. The entry of a row is
    // row / 3, and its device row % 3.
    QCOMPARE(model.rowCount(), 9);
    QCOMPARE(cell(model, 0, 0), QStringLiteral("Log1"));
    // The log number stands in the entry's master row, hence rows 0, 3 and 6.
    QCOMPARE(cell(model, 3, 0), QStringLiteral("Log2"));
    QCOMPARE(cell(model, 6, 0), QStringLiteral("Log3"));
    QCOMPARE(cell(model, 0, 1), QStringLiteral("Master"));
    QCOMPARE(cell(model, 1, 1), QStringLiteral("Slave 1"));
    QCOMPARE(cell(model, 2, 1), QStringLiteral("Slave 2"));
    QCOMPARE(cell(model, 1, 2), QStringLiteral("Protection1: ON "));
    // Slave 2 has no record in the entry, and a missing state reads as OFF. Slave rows also leave
    // out the "Area" line.
    QCOMPARE(cell(model, 2, 2), QStringLiteral("Protection1: OFF "));
    QCOMPARE(cell(model, 1, 3), QStringLiteral("--"));
    QVERIFY(cell(model, 1, 5).isEmpty());
    // One shade per entry.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!model.data(model.index(row, 2), Qt::BackgroundRole).isValid());
    // Rows 3 to 5 belong to the second entry. The shade alternates by entry and not by row, so
    // that the rows of one entry stay together visually.
    for (int row = 3; row < 6; ++row)
        QCOMPARE(model.data(model.index(row, 2), Qt::BackgroundRole).value<QColor>(),
                 QColor(245, 245, 245));
    QSignalSpy repaint(&model, &QAbstractItemModel::dataChanged);
    // Row 4 is a slave row inside the shaded entry, so this also shows that the highlight wins
    // over the shade.
    model.setHighlightedRow(4);
    QCOMPARE(repaint.size(), 1);
    // Argument 1 of dataChanged is the bottom right index. One signal reaching the last cell
    // repaints the old and the new row together.
    QCOMPARE(repaint.at(0).at(1).toModelIndex(), model.index(8, 5));
    QCOMPARE(model.data(model.index(4, 0), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::blue).lighter(180));
    // Slave rows and rows outside the log select no entry.
    QCOMPARE(model.detectionLogAt(3).detail.areaNumber, 2);
    // 1 and 5 are slave rows, -1 lies before the log and 9 just past its last row. They give a
    // default entry, which callers can recognise by its invalid timestamp.
    for (int row : { 1, 5, -1, 9 }) {
        const DetectionLogData none = model.detectionLogAt(row);
        QVERIFY(none.detail == DetectionLogDetail());
        QVERIFY(!none.timestamp().isValid());
    }
}

void TestLogModels::oneRowPerEntryWithoutSlaveRows_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("role");
    // Slave rows need three things: the visibility flag, master/slave mode and a sensor that is
    // the master. Each case here takes one of them away.
    QTest::addRow("slave rows hidden") << false << true << 0 << "Master";
    QTest::addRow("master/slave off") << true << false << 0 << "--";
    QTest::addRow("a slave sensor") << true << true << 2 << "Slave 2";
}

void TestLogModels::oneRowPerEntryWithoutSlaveRows()
{
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(QString, role);
    MasterSlaveSetting masterSlave(nullptr, enabled, 2, device);
    DetectionLogModel_VN model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setSlaveIOVisible(visible);
    model.setDetectionDataLogs({ detectionEntry(1, 100), detectionEntry(2, 200) });
    // The settings still name two slaves, yet the two entries keep one row each.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cell(model, 1, 0), QStringLiteral("Log2"));
    QCOMPARE(cell(model, 1, 1), role);
}

void TestLogModels::etherCatLayoutListsFiveOutputs()
{
    DetectionLogModel_RTV model;
    model.setDetectionDataLogs({ detectionEntry(3, 1000), detectionEntry(4, 20001) });
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("IO"));
    QCOMPARE(cell(model, 0, 0), QStringLiteral(" Log1"));
    // The entry has states for two outputs. The layout lists five without being given a protection
    // count, and the three missing ones read as OFF.
    QCOMPARE(cell(model, 0, 1),
             QStringLiteral(" Area: 3 \n Protection1: OFF \n Protection2: ON \n Protection3: OFF "
                            "\n Protection4: OFF \n Protection5: OFF "));
    QCOMPARE(cell(model, 1, 2).split(QLatin1Char('\n')).first(),
             QStringLiteral(" Protection1: -- [mm] "));
    // The fifth output has no stored distance. As it reads OFF, its value is shown, and the
    // missing one counts as 0 instead of dashes.
    QCOMPARE(cell(model, 0, 2).split(QLatin1Char('\n')).at(4),
             QStringLiteral(" Protection5: 0 [mm] "));
    QCOMPARE(cell(model, 0, 4), QStringLiteral(" 2026/12/12 23:30:00"));
    QCOMPARE(model.detectionLogAt(1).detail.areaNumber, 4);
    // Without slave rows a row is an entry, so row 2 is the first one past the two entries.
    QVERIFY(model.detectionLogAt(2).detail == DetectionLogDetail());
}

void TestLogModels::emptyDetectionLogsShowOnePlaceholder()
{
    DetectionLogModel_VN vn;
    DetectionLogModel_RTV rtv;
    // The casts give both list elements the same pointer type, without which the type of the
    // braced list could not be deduced.
    for (AbstractDetectionLogModel *model : { static_cast<AbstractDetectionLogModel *>(&vn),
                                              static_cast<AbstractDetectionLogModel *>(&rtv) }) {
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->columnCount(), 1);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
        QCOMPARE(cell(*model, 0, 0), QStringLiteral("No detection logs"));
        QCOMPARE(model->data(model->index(0, 0), Qt::TextAlignmentRole).toInt(), 0x84);
        // Row 0 exists as the placeholder, but it must not select an entry.
        QVERIFY(model->detectionLogAt(0).detail == DetectionLogDetail());
    }
}

void TestLogModels::clearResetsOnlyTheFlags()
{
    MasterSlaveSetting masterSlave(nullptr, true, 2, 0);
    DetectionLogModel_VN model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setSlaveIOVisible(true);
    model.setProtectionCount(3);
    model.setDualProtectEnabled(true);
    model.setReferenceMonitorEnabled(true);
    model.setDetectionDataLogs({ detectionEntry(1, 100) });
    model.setHighlightedRow(0);
    // Clear drops the entries and the two flags, dual protection and reference monitoring. The
    // protection count, slave visibility, master/slave settings and highlighted row outlive it, so
    // a caller that wants them reset has to do so itself.
    model.clear();
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.dualProtectEnabled());
    QVERIFY(!model.referenceMonitorEnabled());
    QCOMPARE(model.protectionCount(), 3);
    QVERIFY(model.slaveIOVisible());
    QCOMPARE(model.masterSlaveSettings(), &masterSlave);
    QCOMPARE(model.highlightedRow(), 0);
}

void TestLogModels::readoutConversions()
{
    // A quarter turn maps (x, y) to (-y, x).
    QCOMPARE(rotateQuarterTurn(QPointF(3, 4)), QPointF(-4, 3));
    // Tiny remainders of floating point arithmetic come out as zero.
    QCOMPARE(rotateQuarterTurn(QPointF(1e-13, -1e-13)), QPointF(0, 0));
    // 1000 mm along the plot's x axis is the sensor's front; angles snap to a quarter degree.
    QCOMPARE(pointToRadiusAngle(QPointF(1000, 0), true), qMakePair(1000.0, 90.0));
    // The angle is about -0.03 degrees and snaps to 0, while the radius of about 1000.4 is rounded
    // to 1000.
    const QPair<double, double> wrapped = pointToRadiusAngle(QPointF(-0.5, -1000.4), true);
    QCOMPARE(wrapped.first, 1000.0);
    QCOMPARE(wrapped.second, 0.0);
    QCOMPARE(pointToRadiusAngle(QPointF(0, 10), false).second, 180.0);
    // The angle is that of the point plus 90. Here it is -174.86 + 90 = -84.86, which snaps to
    // -84.75; mirrored across the x axis it is 174.86 + 90 = 264.86 and snaps to 264.75. The jump
    // lies on the negative x axis, behind the sensor.
    QCOMPARE(pointToRadiusAngle(QPointF(-10, -0.9), true).second, -84.75);
    QCOMPARE(pointToRadiusAngle(QPointF(-10, 0.9), true).second, 264.75);
}

VAROLAN_TEST(TestLogModels)
#include "tst_logmodels.moc"
