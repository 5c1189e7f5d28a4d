#include "../../tests/sheets/areasheettesting.h"
#include "areas/areaactionmenu.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "sheets/areareportwidget.h"

#include "testregistry.h"
#include <QToolButton>

#include <QtTest>

// Showing the next area of a 32-area configuration on the area sheet (its area and zone tables,
// the muting note and the plot), to set against the arrow button's 100 ms auto-repeat; and the
// sheet taking over 176 areas of an RTVQ as a sensor read leaves them.
class BenchAreaReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void showNextArea();
    void takeOverReadAreas();
};

void BenchAreaReportWidget::initTestCase()
{
    AreaSheetTesting::useAreaCatalogue();
}

void BenchAreaReportWidget::cleanupTestCase()
{
    AreaSheetTesting::restoreCatalogue();
}

void BenchAreaReportWidget::showNextArea()
{
    const int rows = 33; // the reference area and 32 areas
    const AreaSheetTesting::SheetAreas areas(rows, 0, 2, 1);
    QVector<QSharedPointer<AreaObject>> list = areas.areas();

    AreaReportWidget sheet;
    sheet.resize(1200, 800);
    sheet.setVersionType(7, SensorTypeInformation::VN);
    sheet.areaModel()->setRegionCount(3);
    sheet.setAllAreas(list);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.resetAreaView();

    QBENCHMARK
    {
        if (sheet.areaView()->currentSelectedIndex() >= rows - 1)
            sheet.resetAreaView();
        sheet.nextButton()->click();
        // The plot repaints as the arrow's next repeat would find it.
        QCoreApplication::processEvents();
    }
    QVERIFY(sheet.areaView()->currentSelectedIndex() >= 1);
}

void BenchAreaReportWidget::takeOverReadAreas()
{
    const int rows = 177;
    AreaSheetTesting::SheetAreas areas(rows, int(SensorTypeInformation::RTVQ), 2, 1);
    // A read zone keeps ranges after its last vertex, which the sheet's copy clears: every
    // zone is copied, none shared.
    for (int row = 1; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = areas.area(row);
        for (int i = 0; i < area->regionCount(); ++i) {
            auto *zone = qobject_cast<RegionObject *>(area->regionAt(i));
            if (!zone || zone->vertexCount() == 0)
                continue;
            for (int step = zone->vertexIndexes().last() + 1; step < zone->pointCount(); ++step)
                zone->pointRef(step).setPolar(900, zone->pointAt(step).angle);
            zone->updateVertexIndexes();
        }
    }
    const QVector<QSharedPointer<AreaObject>> list = areas.areas();
    AreaReportWidget sheet;
    QBENCHMARK
    {
        // A new pair empties the sheet: every row is copied again.
        sheet.setVersionType(1, SensorTypeInformation::RTVQ);
        sheet.areaModel()->setRegionCount(3);
        sheet.setAllAreas(list);
    }
    QCOMPARE(sheet.areaModel()->rowCount(), rows);
}

VAROLAN_TEST(BenchAreaReportWidget)
#include "bench_areareportwidget.moc"
