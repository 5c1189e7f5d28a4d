/*
 * Exercises the table records, the lamp and value models and the lamp delegate without opening a
 * window. Rows are built in memory and handed to a model; signal spies then tell which cells it
 * announces, while painting goes to a recording device whose lines and pictures are compared with
 * worked coordinates. The graph test calls the segment function directly and then paints the same
 * cell through the delegate, so both have to use the same length of 100 positions. Functions
 * ending in _data supply the rows that Qt Test feeds one by one to the function of the same name.
 */
#include "diagnostics/diagnosticlamptabledelegate.h"
#include "diagnostics/diagnosticlamptablemodel.h"
#include "diagnostics/diagnosticvaluetablemodel.h"
#include "diagnostics/historygraph.h"
#include "recordingpainter.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {
DiagnosticTableArgs lampRow(const QString &name, const QString &value, const QList<qint64> &history)
{
    DiagnosticTableArgs row;
    row.setName(name);
    row.setValue(value);
    row.setHistory(history);
    return row;
}

// What the delegate draws for one cell of a lamp table holding the row: the lines of each
// drawing call with its pen colour, and the pictures.
struct PaintedCell
{
    QVector<QVector<QLine>> lineCalls;
    QVector<QColor> colors;
    QVector<RecordingPainterDevice::DrawnPicture> pictures;
};

// Paints cell (0, column) of a one-row model straight onto a recording device. The history length
// of 100 has to match the one graphSegments() gives to appendHistoryGraphSegments(), otherwise the
// two sets of x positions part.
PaintedCell paintedCell(const DiagnosticTableArgs &row, int column, const QRect &cell)
{
    DiagnosticLampTableModel model;
    model.setDiagnosticTableArgs({ row });
    DiagnosticLampTableDelegate delegate;
    delegate.setHistoryLength(100);
    QStyleOptionViewItem option;
    option.rect = cell;
    RecordingPainterDevice device;
    QPainter painter(&device);
    delegate.paint(&painter, option, model.index(0, column));
    // Ended before the device is read, so that the painting is complete by then.
    painter.end();
    return { device.lineCalls(), device.lineCallColors(), device.pictures() };
}
} // namespace

// The lamp and value tables of the diagnostic panels: row records, models and the lamp
// delegate's lamps and history graphs.
class TestDiagnosticTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void historyKeepsItsMaximum_data();
    void historyKeepsItsMaximum();
    void modelsResetOnlyOnChange();
    void columnsAndRoles();
    void graphSegments_data();
    void graphSegments();
    void lampPicture_data();
    void lampPicture();
};

// One append to the hundred samples 0 to 99 makes 101. A maximum of 100 drops the oldest, so the
// first becomes 1; a maximum of -1 sets no limit and leaves 0 in front.
void TestDiagnosticTables::historyKeepsItsMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<qint64>("expectedFirst");
    QTest::newRow("at 100") << 100 << 100 << qint64(1);
    QTest::newRow("unbounded") << -1 << 101 << qint64(0);
}

void TestDiagnosticTables::historyKeepsItsMaximum()
{
    QFETCH(int, maximum);
    QFETCH(int, expectedSize);
    DiagnosticTableArgs row;
    QList<qint64> samples;
    for (int i = 0; i < 100; ++i)
        samples.append(i);
    row.setHistory(samples);
    row.appendHistory(100, maximum);
    QCOMPARE(row.history().size(), expectedSize);
    // QTEST fetches the expected column itself, so there is no QFETCH for it above.
    QTEST(row.history().first(), "expectedFirst");
    QCOMPARE(row.history().last(), qint64(100));
}

// Takes one lamp model from no rows to two (reset), through the same rows again (silence) and
// changed cells (dataChanged), back to no rows (reset). The reset spy counts on from step to step,
// so the expected numbers depend on the order of the steps.
void TestDiagnosticTables::modelsResetOnlyOnChange()
{
    DiagnosticLampTableModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const QVector<DiagnosticTableArgs> rows { lampRow("A", "1", { 0 }), lampRow("B", "0", { 1 }) };
    model.setDiagnosticTableArgs(rows);
    model.setDiagnosticTableArgs(rows);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    // The same number of rows announces the cells that changed, each alone: a view then
    // repaints those. The data type's name is held but shows nowhere.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // A copy is changed so that the old rows survive; the value table further down starts from
    // them.
    QVector<DiagnosticTableArgs> changed = rows;
    changed[0].setValue(QStringLiteral("0"));
    changed[1].appendHistory(0, 100);
    changed[1].setDataTypeText(QStringLiteral("bool"));
    model.setDiagnosticTableArgs(changed);
    QCOMPARE(resets.size(), 1);
    QList<QModelIndex> announced;
    for (const QList<QVariant> &change : qAsConst(changes)) {
        // Top left and bottom right are the same index, so the signal covers a single cell.
        QCOMPARE(change.at(1).toModelIndex(), change.at(0).toModelIndex());
        announced << change.at(0).toModelIndex();
    }
    // Row 0 went from "1" to "0" and row 1 got a second sample: one status cell and one graph
    // cell, in row order. The type name adds no third.
    QCOMPARE(announced,
             QList<QModelIndex>({ model.index(0, DiagnosticLampTableModel::StatusColumn),
                                  model.index(1, DiagnosticLampTableModel::GraphColumn) }));
    QCOMPARE(model.rows(), changed);
    changes.clear();
    changed[0].setName(QStringLiteral("C"));
    DiagnosticValueTableModel values;
    values.setDiagnosticTableArgs(rows);
    QSignalSpy valueChanges(&values, &QAbstractItemModel::dataChanged);
    // The value table goes from the old rows to the changed ones in one step and finds a new name
    // and a new value in row 0, hence two signals. The lamp model already holds that value, so the
    // name is its one difference.
    values.setDiagnosticTableArgs(changed);
    model.setDiagnosticTableArgs(changed);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 0));
    // A value table has no graph to announce.
    QCOMPARE(valueChanges.size(), 2);
    for (const QList<QVariant> &change : qAsConst(valueChanges))
        QVERIFY(change.at(0).toModelIndex().column() < values.columnCount());
    // Two rows become none, and a changed row count is announced by a reset.
    model.setDiagnosticTableArgs({});
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
}

// Reads the models through the roles a view asks for. Requests beyond the last row or column, or
// for a vertical header, have to give an invalid result.
void TestDiagnosticTables::columnsAndRoles()
{
    DiagnosticLampTableModel lamps;
    lamps.setDiagnosticTableArgs({ lampRow("RESET1", "1", { 1, 0 }) });
    QCOMPARE(lamps.columnCount(), 3);
    QCOMPARE(lamps.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Graph"));
    QVERIFY(!lamps.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(lamps.index(0, 1).data().toString(), QStringLiteral("1"));
    // The graph column hands out the sample list itself, not a text.
    QCOMPARE(lamps.index(0, 2).data().value<QList<qint64>>(), (QList<qint64> { 1, 0 }));
    QCOMPARE(lamps.index(0, 1).data(Qt::SizeHintRole).toSize(), QSize(80, 40));
    QVERIFY(!lamps.index(0, 0).data(Qt::SizeHintRole).isValid());
    QCOMPARE(lamps.index(0, 2).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    // With one row, index(1, 0) is already invalid, and data() on it gives an invalid QVariant.
    QVERIFY(!lamps.index(1, 0).data().isValid());

    DiagnosticValueTableModel values;
    values.setDiagnosticTableArgs({ lampRow("Error code", "42", {}) });
    QCOMPARE(values.columnCount(), 2);
    QCOMPARE(values.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!values.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!values.index(0, 2).isValid());
    QCOMPARE(values.index(0, 1).data().toString(), QStringLiteral("42"));
    QCOMPARE(values.index(0, 0).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(values.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// Expected segments over 100 positions. The samples take the last positions, so three of them sit
// at 97, 98 and 99, which is x 204, 206 and 208 in the cell 200 pixels wide. The first segment has
// no length and marks the first sample; each later one joins a sample to the one before, so there
// are as many segments as samples.
void TestDiagnosticTables::graphSegments_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QList<qint64>>("samples");
    QTest::addColumn<QVector<QLine>>("segments");
    // left 10, top 20, bottom 59; step 2 over 100 positions, the newest at position 99.
    const QRect cell(10, 20, 200, 40);
    QTest::newRow("one on sample on the top edge")
        << cell << QList<qint64> { 0 } << QVector<QLine> { QLine(208, 20, 208, 20) };
    // The lower level is top + height, 20 + 40 = 60, while the last pixel row of the cell is 59.
    QTest::newRow("one off sample a pixel below the cell")
        << cell << QList<qint64> { 1 } << QVector<QLine> { QLine(208, 60, 208, 60) };
    QTest::newRow("all off") << cell << QList<qint64> { 1, 1, 1 }
                             << QVector<QLine> { QLine(204, 60, 204, 60), QLine(204, 60, 206, 60),
                                                 QLine(206, 60, 208, 60) };
    QTest::newRow("all on") << cell << QList<qint64> { 0, 0 }
                            << QVector<QLine> { QLine(206, 20, 206, 20), QLine(206, 20, 208, 20) };
    QTest::newRow("on, off, on") << cell << QList<qint64> { 0, 1, 0 }
                                 << QVector<QLine> { QLine(204, 20, 204, 20),
                                                     QLine(204, 20, 206, 60),
                                                     QLine(206, 60, 208, 20) };
    // Step 1.5: position 98 lands on 147, position 99 on 148.5, which goes up.
    QTest::newRow("halves go up") << QRect(0, 0, 150, 10) << QList<qint64> { 1, 0 }
                                  << QVector<QLine> { QLine(147, 10, 147, 10),
                                                      QLine(147, 10, 149, 0) };
    // Only the largest sample leaves the top edge.
    QTest::newRow("wider range") << cell << QList<qint64> { 2, 5, 8 }
                                 << QVector<QLine> { QLine(204, 20, 204, 20),
                                                     QLine(204, 20, 206, 20),
                                                     QLine(206, 20, 208, 60) };
}

void TestDiagnosticTables::graphSegments()
{
    QFETCH(QRect, cell);
    QFETCH(QList<qint64>, samples);
    QFETCH(QVector<QLine>, segments);
    QVector<QLine> appended;
    // Segments are added to the vector passed in, so it has to start empty for the comparison.
    appendHistoryGraphSegments(appended, samples, cell, 100);
    QCOMPARE(appended, segments);

    // The delegate draws the same segments in dark blue, then the red base line on top.
    const PaintedCell painted
        = paintedCell(lampRow("lamp", "1", samples), DiagnosticLampTableModel::GraphColumn, cell);
    // The whole graph is one drawing call and the base line another. The order counts, because the
    // line drawn last covers the graph where both run along the top edge.
    QCOMPARE(painted.lineCalls.size(), 2);
    QCOMPARE(painted.lineCalls.first(), segments);
    QCOMPARE(painted.colors.first(), QColor(Qt::darkBlue));
    // Ends at left + width: in the cell at 10 with width 200 the line runs to 210, one past the
    // right edge at 209.
    QCOMPARE(
        painted.lineCalls.last(),
        QVector<QLine> { QLine(cell.left(), cell.top(), cell.left() + cell.width(), cell.top()) });
    QCOMPARE(painted.colors.last(), QColor(Qt::red));
    QVERIFY(painted.pictures.isEmpty());
}

// An empty value lights the lamp just as "1" does; of the three values "0" alone gives the off
// picture.
void TestDiagnosticTables::lampPicture_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << QStringLiteral("1") << true;
    QTest::newRow("off") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << true;
}

void TestDiagnosticTables::lampPicture()
{
    QFETCH(QString, value);
    // The odd width gives a whole centre: (100 + 180) / 2 = 140.
    const QRect cell(100, 30, 81, 40); // right edge 180
    const PaintedCell device
        = paintedCell(lampRow("lamp", value, { 0 }), DiagnosticLampTableModel::StatusColumn, cell);
    QFETCH(bool, on);
    // A second delegate supplies the expected pictures. They have to differ from one another, or
    // the comparison below could not tell the wrong lamp from the right one.
    DiagnosticLampTableDelegate delegate;
    QCOMPARE(delegate.onImage().size(), QSize(32, 32));
    QVERIFY(delegate.onImage().toImage() != delegate.offImage().toImage());
    QCOMPARE(device.pictures.size(), 1);
    // Centred on the cell, two pixels above it.
    QCOMPARE(device.pictures.first().topLeft, QPoint(140 - 16, 28));
    QCOMPARE(device.pictures.first().image,
             (on ? delegate.onImage() : delegate.offImage()).toImage());
    QVERIFY(device.lineCalls.isEmpty());
}

VAROLAN_TEST(TestDiagnosticTables)

#include "tst_diagnostictables.moc"
