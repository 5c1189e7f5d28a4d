#include "areaedit/areaeditionwidget.h"
#include "catalogue/pluginsmanager.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

// The Area step as the configuration page builds it when a project opens (VN 2.4.x), before
// any area is loaded into it.
class BenchAreaEditionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepBuild();
};

void BenchAreaEditionWidget::stepBuild()
{
    const FirmwareProfile profile
        = PluginsManager::instance()->profile(7, SensorTypeInformation::VN);
    QBENCHMARK
    {
        AreaEditionWidget page(profile);
    }
}

VAROLAN_TEST(BenchAreaEditionWidget)
#include "bench_areaeditionwidget.moc"
