/*
 * Both benchmarks prepare their input before the timed block, so only the teaching form's or the
 * vertex table's own work is counted. One feeds ready-made scans through a start, process and stop
 * cycle; the other pastes text into a table bound to a region and reads the region's vertex count
 * back.
 */
#include "areaedit/areateachingform.h"
#include "areaedit/controlstable.h"
#include "areas/regionobject.h"
#include "protocol/measurementresponse.h"
#include "testregistry.h"

#include <QtTest>

// Teaching and vertex-table work at full scan size: a teaching run of 1000 scans of 1081
// steps (adjustment, merge and the preview polygon each time), and the paste of a whole
// 1081-line vertex list into a region.
class BenchTeachingAndPaste : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void teachingRun();
    void pasteFullOutline();
};

void BenchTeachingAndPaste::teachingRun()
{
    QVector<MeasurementResponse> scans;
    for (int s = 0; s < 16; ++s) {
        QVector<int> distances(1081);
        // Ranges stay within 3000 to 4499, and each scan is the previous one shifted by 101: step
        // 0 reads 3000 in scan 0, 3101 in scan 1.
        for (int i = 0; i < distances.size(); ++i)
            distances[i] = 3000 + ((i * 37 + s * 101) % 1500);
        MeasurementResponse scan;
        scan.setConverter(Converter(540, 1440, 0, 1080));
        scan.setDistances(distances);
        scans.append(scan);
    }
    AreaTeachingForm form;
    form.setMaxRange(20000);
    form.setMinRange(90);
    form.setOffsetEnabled(true);
    QBENCHMARK
    {
        form.startTeaching();
        for (int n = 0; n < 1000; ++n)
            form.processMeasurement(scans.at(n % scans.size()), QPointF());
        form.stopTeaching();
    }
}

void BenchTeachingAndPaste::pasteFullOutline()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegionType);
    region.setMaxRange(20000.0);
    QStringList lines;
    for (int step = 0; step < 1081; ++step) {
        // Quarter-degree steps run from -45 at step 0 to 225 at step 1080.
        const double theta = step / 4.0 - 45.0;
        const double radius = 2000.0 + (step % 50) * 10.0;
        lines.append(QStringLiteral("%1\t%2")
                         .arg(radius * std::cos(theta * M_PI / 180.0), 0, 'f', 1)
                         .arg(radius * std::sin(theta * M_PI / 180.0), 0, 'f', 1));
    }
    const QString text = lines.join(QLatin1Char('\n'));
    ControlsTable table;
    // The region is declared before the table, so it outlives the table that works on it.
    table.setRegion(&region);
    int vertices = 0;
    QBENCHMARK
    {
        table.replaceRowsWithText(text);
        vertices = region.vertexCount();
    }
    QVERIFY(vertices > 1000);
}

VAROLAN_TEST(BenchTeachingAndPaste)
#include "bench_teachingandpaste.moc"
