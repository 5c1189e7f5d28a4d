/*
 * Feeds made-up scans and detection steps to the measurement plot and checks the graphics items
 * that result. scanOf() packs ranges into a response; PlotMeasurementResponse() draws it as a
 * polygon or as rays and dots, and passes the clipped points on to the detection layers, which
 * mark the stretches set by setDetectionStep(). Sensor settings and the edited area decide how
 * many of those layers are in use, so tests hand over the settings before any detection step.
 */
#include "areaedit/measurementplotwidget.h"
#include "areaedit/qgraphicslinegroup.h"
#include "areaedit/qgraphicspointgroup.h"
#include "regionediting.h"
#include "testregistry.h"

#include "settings/auxiliarysetting.h"
#include "settings/safetysensorsettings.h"

#include <QGraphicsPathItem>
#include <QPen>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace RegionEditing;
using Layers = MeasurementDetectionPlotWidget;
using Pair = QPair<int, int>;

namespace {

// 1081 steps over 270 degrees, step 540 straight ahead.
const Converter ScanGeometry(540, 1440, 0, 1080);

// Expects one range for each step from 0 to 1080, thus 1081 values, as the callers here pass.
MeasurementResponse scanOf(const QVector<int> &ranges)
{
    MeasurementResponse response;
    response.setConverter(ScanGeometry);
    response.setDistances(ranges);
    return response;
}

// The vertex of the drawn scan polygon that belongs to scan point `index`.
QPointF polygonPoint(const QGraphicsPathItem *path, int index)
{
    // Element 0 of the path is the sensor itself, which shifts the scan points by one: point 200
    // is element 201.
    return path->path().elementAt(index + 1);
}

// The sensor sits at the origin, so this is the range at which a point was drawn.
double distance(const QPointF &p)
{
    return std::hypot(p.x(), p.y());
}

} // namespace

class TestMeasurementPlotWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this once before the first test and cleanupTestCase() once after the last, so
    // all tests in the class share one catalogue.
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void rangesBeyondTheMaximumAreClipped_data();
    void rangesBeyondTheMaximumAreClipped();
    void drawingsAndColours();
    void inactiveLayerIgnoresScansAndDetections();
    void layerCountsFollowSettingsAndArea();
    void detectionStretches_data();
    void detectionStretches();
};

void TestMeasurementPlotWidget::rangesBeyondTheMaximumAreClipped_data()
{
    QTest::addColumn<bool>("asZero");
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("drawnAt");
    // Ranges over 20000 are either drawn at 20100, just outside the limit on the same ray, or
    // pulled in to 0 at the sensor. The limit itself counts as valid and is left alone.
    QTest::newRow("beyond, on its ray") << false << 25000 << 20100.0;
    QTest::newRow("beyond, at the sensor") << true << 25000 << 0.0;
    QTest::newRow("exactly the maximum") << false << 20000 << 20000.0;
    QTest::newRow("inside") << true << 7000 << 7000.0;
}

void TestMeasurementPlotWidget::rangesBeyondTheMaximumAreClipped()
{
    QFETCH(bool, asZero);
    QFETCH(int, range);
    QFETCH(double, drawnAt);
    MeasurementPlotWidget layer;
    layer.setErrorRangeAsZero(asZero);
    // Every other point lies at 5000, so point 200 is the one that clipping can move.
    QVector<int> ranges(1081, 5000);
    ranges[200] = range;
    const MeasurementResponse scan = scanOf(ranges);
    layer.PlotMeasurementResponse(scan);

    const QPainterPath path = layer.rangesPath()->path();
    // The 1081 scan points are enclosed by the origin at both ends, giving 1083 elements with
    // indexes 0 to 1082.
    QCOMPARE(path.elementCount(), 1081 + 2);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
    QCOMPARE(QPointF(path.elementAt(1082)), QPointF(0, 0));
    const QPointF drawn = polygonPoint(layer.rangesPath(), 200);
    QVERIFY2(std::abs(distance(drawn) - drawnAt) < 1e-6,
             qPrintable(QString::number(distance(drawn))));
    // A point at the sensor has no direction to compare.
    if (drawnAt > 0) {
        // The response still holds the unclipped range. Clipping may shorten the ray but must not
        // turn it, so only the angles are compared.
        const QPointF measured = scan.toPoints(0, 0, 0, 0, 0).at(200);
        QVERIFY(std::abs(std::atan2(drawn.y(), drawn.x()) - std::atan2(measured.y(), measured.x()))
                < 1e-9);
    }
    QCOMPARE(distance(polygonPoint(layer.rangesPath(), 201)), 5000.0);
    // The detection layers get the clipped points.
    QCOMPARE(layer.detection()->scanPoints().at(200), drawn);
}

void TestMeasurementPlotWidget::drawingsAndColours()
{
    MeasurementPlotWidget layer;
    QVERIFY(layer.rangesPath()->isVisible());
    QVERIFY(!layer.rangesLines()->isVisible());
    QVERIFY(!layer.rangesPoints()->isVisible());
    QVERIFY(!layer.intensitiesPath()->isVisible());
    QCOMPARE(layer.rangesPath()->pen().color(), QColor(0, 0, 50));
    // A cosmetic pen keeps its width on screen at any zoom.
    QVERIFY(layer.rangesPath()->pen().isCosmetic());
    QCOMPARE(layer.rangesPoints()->color(), QColor(0, 0, 50));
    QCOMPARE(layer.intensitiesPath()->pen().color(), QColor(255, 0, 50));
    QColor fill(0, 0, 255);
    // QColor compares alpha as well, so the expected fill has to be a quarter opaque.
    fill.setAlphaF(0.25);
    QCOMPARE(layer.rangesPath()->brush().color(), fill);

    // Rays and dots instead of the polygon; only shown items take a scan's points.
    layer.setPlotPlygonOrPoint(false);
    QVERIFY(!layer.rangesPath()->isVisible());
    QVERIFY(layer.rangesLines()->isVisible());
    QVERIFY(layer.rangesPoints()->isVisible());
    QVERIFY(!layer.intensitiesLines()->isVisible());
    MeasurementResponse scan = scanOf(QVector<int>(1081, 3000));
    scan.setIntensities(QVector<int>(1081, 1500));
    layer.PlotMeasurementResponse(scan);
    // There is one child item per scan point, both for dots and for rays.
    QCOMPARE(layer.rangesPoints()->childItems().size(), 1081);
    QCOMPARE(layer.rangesLines()->childItems().size(), 1081);
    // The scan carries intensities, but their dots were hidden while it was plotted and so got no
    // points.
    QCOMPARE(layer.intensitiesPoints()->childItems().size(), 0);

    layer.setIntensitiesVisible(true);
    QVERIFY(layer.intensitiesPoints()->isVisible());
    // The scan has to be plotted again, as the first pass skipped the hidden dots.
    layer.PlotMeasurementResponse(scan);
    QCOMPARE(layer.intensitiesPoints()->childItems().size(), 1081);

    // Cleared, the intensities are hidden again and nothing of the scan stays drawn.
    layer.clear();
    QVERIFY(!layer.intensitiesPoints()->isVisible());
    // An emptied polygon keeps its two origin elements, in line with the count of points plus two.
    QCOMPARE(layer.rangesPath()->path().elementCount(), 2);
    // Dots may stay as children after clear(), so visibility is checked rather than their number.
    for (QGraphicsItem *dot : layer.rangesPoints()->childItems())
        QVERIFY(!dot->isVisible());
}

void TestMeasurementPlotWidget::inactiveLayerIgnoresScansAndDetections()
{
    const FirmwareProfile profile = FirmwareProfile::of(0, 2);
    MeasurementPlotWidget layer(nullptr, profile);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    layer.setSensorSettings(&settings);
    QCOMPARE(layer.detection()->protectionLayerCount(), 1);
    QSignalSpy active(&layer, &MeasurementPlotWidget::activeChanged);
    // A layer starts out active, so this call changes nothing and sends no signal.
    layer.setActive(true);
    QCOMPARE(active.count(), 0);
    layer.setActive(false);
    QCOMPARE(active.count(), 1);

    SafetyData::SafetyOperatingStatus status;
    status.setProtectionDetectionStepDetail({ Pair(10, 20) });
    layer.setDetectionStep(status);
    layer.PlotMeasurementResponse(scanOf(QVector<int>(1081, 3000)));
    QCOMPARE(layer.detection()->protectionLayer(0).firstStep, int(Layers::NoStep));
    // Zero elements, not the two of a cleared polygon: the scan was never drawn.
    QCOMPARE(layer.rangesPath()->path().elementCount(), 0);

    layer.setActive(true);
    // The status is sent again because the one given to the inactive layer was dropped.
    layer.setDetectionStep(status);
    QCOMPARE(layer.detection()->protectionLayer(0).firstStep, 10);
}

void TestMeasurementPlotWidget::layerCountsFollowSettingsAndArea()
{
    const FirmwareProfile profile = FirmwareProfile::of(0, 2);
    MeasurementDetectionPlotWidget layers(nullptr, profile);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    // Without an area the settings decide: dual protection gives two protection layers and no
    // warning layer.
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    layers.setSensorSettings(&settings);
    QCOMPARE(layers.protectionLayerCount(), 2);
    QCOMPARE(layers.warningLayerCount(), 0);
    QCOMPARE(layers.protectionLayer(1).color, QColor(255, 0, 0));
    // A layer outside the count can still be asked for; its colour is then invalid.
    QVERIFY(!layers.warningLayer(0).color.isValid());

    // One protection and two warning zones. The area overrides the dual protection setting, so the
    // protection count falls from 2 to 1.
    EditedArea edited(1, 2);
    layers.setArea(edited.area);
    QCOMPARE(layers.protectionLayerCount(), 1);
    QCOMPARE(layers.warningLayerCount(), 2);
    QVERIFY(!layers.protectionLayer(1).inUse);
    QVERIFY(layers.warningLayer(1).inUse);
    QCOMPARE(layers.warningLayer(1).color, QColor(128, 0, 128));

    // Other models take their counts from the area alone; no settings: no layers.
    MeasurementDetectionPlotWidget other(nullptr, FirmwareProfile::of(0, 0));
    // The settings still have dual protection on, but without an area this profile gets no layers.
    other.setSensorSettings(&settings);
    QCOMPARE(other.protectionLayerCount(), 0);
    // The area is still set, yet taking the settings away empties both counts.
    layers.setSensorSettings(nullptr);
    QCOMPARE(layers.protectionLayerCount(), 0);
    QCOMPARE(layers.warningLayerCount(), 0);
}

void TestMeasurementPlotWidget::detectionStretches_data()
{
    QTest::addColumn<Pair>("detected");
    QTest::addColumn<Pair>("stored");
    QTest::addColumn<int>("drawnFrom");
    QTest::addColumn<int>("drawnCount");
    // A long stretch is stored one step shorter at each end, 101 to 119, but drawn in full: 120 -
    // 100 + 1 = 21 points.
    QTest::newRow("long stretch") << Pair(100, 120) << Pair(101, 119) << 100 << 21;
    // Three steps are stored untrimmed.
    QTest::newRow("three steps") << Pair(100, 102) << Pair(100, 102) << 100 << 3;
    // Two steps are stored as the single step 100, and both points are still drawn.
    QTest::newRow("two steps") << Pair(100, 101) << Pair(100, 100) << 100 << 2;
    QTest::newRow("none") << Pair(0xFFFF, 0xFFFF) << Pair(0xFFFF, 0xFFFF) << 0 << 0;
    // A pair whose first step is the larger is stored as given and draws nothing.
    QTest::newRow("reversed") << Pair(120, 100) << Pair(120, 100) << 0 << 0;
    QTest::newRow("ending on the last point") << Pair(1070, 1080) << Pair(1071, 1079) << 1070 << 11;
    // Step 1081 lies past the last point, 1080. The whole stretch is left out instead of being cut
    // at the end of the scan.
    QTest::newRow("beyond the scan") << Pair(1070, 1081) << Pair(1071, 1080) << 0 << 0;
}

void TestMeasurementPlotWidget::detectionStretches()
{
    QFETCH(Pair, detected);
    QFETCH(Pair, stored);
    QFETCH(int, drawnFrom);
    QFETCH(int, drawnCount);
    const FirmwareProfile profile = FirmwareProfile::of(0, 2);
    MeasurementPlotWidget layer(nullptr, profile);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    layer.setSensorSettings(&settings);
    SafetyData::SafetyOperatingStatus status;
    status.setProtectionDetectionStepDetail({ detected });
    layer.setDetectionStep(status);
    // Each range encodes its step, so a drawn point tells where it came from: step 100 lies at
    // 2100.
    QVector<int> ranges;
    for (int step = 0; step < 1081; ++step)
        ranges.append(2000 + step);
    layer.PlotMeasurementResponse(scanOf(ranges));

    const Layers::DetectionLayer drawn = layer.detection()->protectionLayer(0);
    QCOMPARE(Pair(drawn.firstStep, drawn.lastStep), stored);
    // Unlike the scan polygon, this path has no origin elements, so its size is the number of
    // points drawn.
    QCOMPARE(drawn.path->path().elementCount(), drawnCount);
    QCOMPARE(drawn.points->childItems().size(), drawnCount);
    for (int k = 0; k < drawnCount; ++k)
        QCOMPARE(distance(drawn.path->path().elementAt(k)), 2000.0 + drawnFrom + k);
    QCOMPARE(drawn.path->pen().widthF(), 5.0);
    QCOMPARE(drawn.path->pen().color(), QColor(255, 0, 0));
}

VAROLAN_TEST(TestMeasurementPlotWidget)
#include "tst_measurementplotwidget.moc"
