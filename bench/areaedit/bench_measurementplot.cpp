#include "areaedit/measurementplotwidget.h"
#include "areaedit/plotareaform.h"
#include "areaedit/plotframe.h"
#include "catalogue/firmwareprofile.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// A full scan of a cluttered room: every step its own range and second value, some beyond
// the maximum range, with a detection stretch in each zone.
struct LiveScan
{
    LiveScan()
    {
        QVector<int> ranges;
        QVector<int> intensities;
        for (int step = 0; step < 1081; ++step) {
            ranges.append(step % 97 == 0 ? 25000 : 2500 + int(1500 * std::sin(step / 23.0)));
            intensities.append(1200 + int(300 * std::cos(step / 11.0)));
        }
        scan.setConverter(Converter(540, 1440, 0, 1080));
        scan.setDistances(ranges);
        scan.setIntensities(intensities);
        status.setProtectionDetectionStepDetail({ { 300, 420 } });
        status.setWarningDetectionStepDetail({ { 250, 480 }, { 200, 520 } });
    }

    MeasurementResponse scan;
    SafetyData::SafetyOperatingStatus status;
};

// Every drawing of both layers shown, and the detection layers of one protection and two
// warning zones.
void showEverything(MeasurementPlotWidget &layer, SafetyData::SafetySensorSettings &settings)
{
    layer.setPlotPlygon(true);
    layer.setPlotLine(true);
    layer.setPlotPoint(true);
    layer.setIntensitiesVisible(true);
    layer.setSensorSettings(&settings);
}

} // namespace

// The live scan layer at full size: one scan of 1081 steps turned into its polygon, rays and
// dots of ranges and second values with the detection layers updated, and the canvas painted
// with it at fit zoom.
class BenchMeasurementPlot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plotOneScan();
    void paintCanvasAtFitZoom();
};

void BenchMeasurementPlot::plotOneScan()
{
    const FirmwareProfile profile = FirmwareProfile::of(0, 2);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    MeasurementPlotWidget layer(nullptr, profile);
    showEverything(layer, settings);
    const LiveScan live;
    QBENCHMARK
    {
        layer.setDetectionStep(live.status);
        layer.PlotMeasurementResponse(live.scan);
    }
    QCOMPARE(layer.rangesPath()->path().elementCount(), 1083);
}

void BenchMeasurementPlot::paintCanvasAtFitZoom()
{
    const FirmwareProfile profile = FirmwareProfile::of(0, 2);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    MeasurementPlotWidget layer(nullptr, profile);
    showEverything(layer, settings);
    PlotAreaForm plot;
    plot.addPlotItem(layer.itemGroup());
    plot.addPlotItem(layer.detectionItemGroup());
    plot.resize(1000, 800);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.zoomFit();
    const LiveScan live;
    layer.setDetectionStep(live.status);
    layer.PlotMeasurementResponse(live.scan);
    auto *view = plot.plotFrame()->findChild<QGraphicsView *>();
    QVERIFY(view);
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK
    {
        QPainter painter(&image);
        view->render(&painter);
    }
    plot.removePlotItem(layer.itemGroup());
    plot.removePlotItem(layer.detectionItemGroup());
}

VAROLAN_TEST(BenchMeasurementPlot)
#include "bench_measurementplot.moc"
