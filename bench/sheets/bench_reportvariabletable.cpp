/*
 * Times a reset of the encoder table together with the layout that follows and, in the second data
 * row, a repaint. The test fills one pattern with velocity bands, angular bands and a grid of area
 * numbers, then shows it through the model in a view. Each timed pass resets the model and lays
 * the view out again over unchanged data, so the passes do equal work.
 */
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/sensortypeinformation.h"
#include "sheets/reportvariabletable4inputencodermodel.h"
#include "sheets/reportvariabletableview.h"

#include "testregistry.h"

#include <QHeaderView>
#include <QtTest>

namespace {
const int benchVelocityBands = 128;
const int benchAngularBands = 16;
} // namespace

// Laying out the largest encoder section of the function sheet: a four-input grid of 128
// velocity bands by 16 angular bands in a fitted view. Every reset measures the column hints
// once and fits the view's height to its rows; the second row adds the repaint that follows.
class BenchReportVariableTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layOutFourInputGrid_data();
    void layOutFourInputGrid();
};

void BenchReportVariableTable::layOutFourInputGrid_data()
{
    // The name and type here must match the QFETCH in the test function, which runs once for each
    // row added below.
    QTest::addColumn<bool>("paint");
    QTest::newRow("layout") << false;
    QTest::newRow("layout and paint") << true;
}

void BenchReportVariableTable::layOutFourInputGrid()
{
    QFETCH(bool, paint);
    EncoderInputSetting input(SensorTypeInformation::RTVQ);
    input.setEncoder34Use(true);
    EncoderPatternSetting pattern;
    QVector<EncoderSpeedArgs> velocities;
    for (int band = 0; band < benchVelocityBands; ++band)
        velocities << EncoderSpeedArgs(band * 10, band * 10 + 9, 0);
    QVector<EncoderSpeedArgs> angular;
    QVector<QVector<EncoderSpeedArgs>> grid;
    for (int band = 0; band < benchAngularBands; ++band) {
        // Bands of five that start below zero: band 0 is -40 to -36, band 8 is 0 to 4 and band 15
        // is 35 to 39.
        angular << EncoderSpeedArgs(band * 5 - 40, band * 5 - 36, 0);
        QVector<EncoderSpeedArgs> column;
        // The outer index of the grid is the angular band, the inner one the velocity band. For
        // band 3, velocity 13 gives 255 because 13 + 3 is a multiple of 16, while velocity 40
        // gives 40 % 32 = 8.
        for (int velocity = 0; velocity < benchVelocityBands; ++velocity)
            column << EncoderSpeedArgs(0, 0, (velocity + band) % 16 == 0 ? 255 : velocity % 32);
        grid << column;
    }
    pattern.setSpeeds4Input(velocities);
    pattern.setAngularSpeeds4Input(angular);
    pattern.setSelectAreas4InputList(grid);

    ReportVariableTableView view;
    view.setLastColumnStretched(true);
    view.setMinimumColumnWidth(-1);
    auto *table = new ReportVariableTable4InputEncoderModel;
    table->setEncoderSettings(&input, &pattern);
    view.setModel(table);
    view.resize(1200, 400);
    view.show();
    // Keeps the first showing of the window out of the figure.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // No event loop runs in here, so the work must be done by direct calls: doItemsLayout lays out
    // at once, and repaint paints at once where update would only queue a paint event.
    QBENCHMARK
    {
        table->resetReportVariableTableArgs();
        view.doItemsLayout();
        if (paint)
            view.viewport()->repaint();
    }
    // The model adds two rows to the 128 bands, 130 in all.
    QCOMPARE(view.rowCount(), benchVelocityBands + 2);
    QVERIFY(view.maximumHeight() > benchVelocityBands * 10);
    QVERIFY(view.horizontalHeader()->length() > 0);
}

VAROLAN_TEST(BenchReportVariableTable)
#include "bench_reportvariabletable.moc"
