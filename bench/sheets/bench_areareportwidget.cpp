#include "areas/areaactionmenu.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "sheets/areareportwidget.h"

#include <QToolButton>
#include "testregistry.h"

#include <QLineF>
#include <QtTest>

// Showing the next area of a 32-area configuration on the area sheet (its area and zone tables,
// the muting note and the plot), to set against the arrow button's 100 ms auto-repeat.
class BenchAreaReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void showNextArea();
};

void BenchAreaReportWidget::initTestCase()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void BenchAreaReportWidget::cleanupTestCase()
{
    PluginsManager::deleteInstance();
}

void BenchAreaReportWidget::showNextArea()
{
    const int rows = 33; // the reference area and 32 areas
    AreaTableModel table;
    table.setVersionType(7, SensorTypeInformation::VN);
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(3);
    table.setItemCount(rows);
    table.endUpdate();
    table.updateAreaTypes(false);
    QVector<QSharedPointer<AreaObject>> areas;
    areas << table.localArea(0);
    for (int row = 1; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        area->setEnabled(true);
        area->setProtectionCount(2);
        area->setWarningCount(1);
        for (int i = 0; i < area->regionCount(); ++i) {
            if (auto *zone = qobject_cast<RegionObject *>(area->regionAt(i)))
                zone->addLine(QLineF(1000 + 300 * i + 20 * row, -1500, 1000 + 300 * i, 1500));
        }
        areas << area;
    }

    AreaReportWidget sheet;
    sheet.resize(1200, 800);
    sheet.setVersionType(7, SensorTypeInformation::VN);
    sheet.areaModel()->setRegionCount(3);
    sheet.setAllAreas(areas);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.resetAreaView();

    QBENCHMARK {
        if (sheet.areaView()->currentSelectedIndex() >= rows - 1)
            sheet.resetAreaView();
        sheet.nextButton()->click();
        // The plot repaints as the arrow's next repeat would find it.
        QCoreApplication::processEvents();
    }
    QVERIFY(sheet.areaView()->currentSelectedIndex() >= 1);
}

VAROLAN_TEST(BenchAreaReportWidget)
#include "bench_areareportwidget.moc"
