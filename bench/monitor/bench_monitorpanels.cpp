/*
 * Times three pieces of monitor panel work without a sensor: setting the input and output panel,
 * loading detection rows into their table model, and asking the function model for an area it
 * already shows. Each slot builds its own objects, so the slots share no state and can run in any
 * order. The detection rows are synthetic and depend only on the scan number.
 */
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/inputoutputwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

namespace {
const int MonitorBenchHistory = 100;

// The detection rows of one scan of a VN area: one protection, two warnings, lockout, clean.
QVector<DetectionStatusItem> monitorBenchRows(int scan)
{
    QVector<DetectionStatusItem> rows;
    const int types[][2] = { { DetectionTableModel::OSSDStatusType, 1 },
                             { DetectionTableModel::WARNStatusType, 1 },
                             { DetectionTableModel::WARNStatusType, 2 },
                             { DetectionTableModel::LockoutStatusType, 0 },
                             { DetectionTableModel::CleanStatusType, 0 } };
    // Each pair gives a row's type and index; the index also shifts the history, so the two
    // warning rows differ by one sample.
    for (const auto &type : types) {
        DetectionStatusItem item;
        item.type = type[0];
        item.index = type[1];
        // The value flips every 40 samples, and the next scan moves the window on by one. For scan
        // 1 and index 1, samples 0 to 37 are 0, 38 to 77 are 1 and 78 to 99 are 0, so the status
        // is false.
        for (int i = 0; i < MonitorBenchHistory; ++i)
            item.history.enqueue((scan + i + type[1]) / 40 % 2);
        item.status = item.history.last() != 0;
        rows.append(item);
    }
    return rows;
}
} // namespace

// One scan's work of the monitor panels: the lamp row with its repaints, a detection list
// with full histories built and compared, and the function tree asked for the same area.
class BenchMonitorPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void inputOutputSetters();
    void detectionList();
    void functionTreeSameArea();
};

void BenchMonitorPanels::inputOutputSetters()
{
    InputOutputWidget panel;
    panel.show();
    // The lamps driven by the scan count change every tenth pass, while both velocities change on
    // every pass.
    int scan = 0;
    QBENCHMARK {
        const bool on = (++scan / 10) % 2;
        panel.setAreaNumber(1);
        panel.setDetailMessage(QString());
        panel.setErrorDetail(QString());
        panel.setErrorNumber(-1);
        panel.setStatusLamp(InputOutputWidget::LockoutLamp, false);
        panel.setVelocity(scan % 300, true);
        panel.setAngularVelocity(scan % 90, true);
        panel.showPatternNumber(2, true);
        panel.setOssdLamp(0, on);
        panel.setWarningLamp(0, !on);
        panel.setWarningLamp(1, on);
        panel.setStatusLamp(InputOutputWidget::CleanLamp, on);
    }
}

void BenchMonitorPanels::detectionList()
{
    // The rows are built inside the timed block, so the result includes filling five histories of
    // 100 samples.
    DetectionTableModel model;
    int scan = 0;
    QBENCHMARK {
        model.setDetectionList(monitorBenchRows(++scan));
    }
}

void BenchMonitorPanels::functionTreeSameArea()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
    AreaTableModel table;
    table.setVersionType(0, SensorTypeInformation::VN);
    table.setRegionCount(3);
    table.setItemCount(3);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Declared after the table and settings it points to, so it is destroyed before them.
    FunctionModel model;
    model.setAreaModel(&table);
    model.setSensorSettings(&settings);
    // This first call does the switch to area 1 untimed, leaving only repeats to measure.
    model.setArea(1);
    QBENCHMARK {
        model.setArea(1);
    }
}

VAROLAN_TEST(BenchMonitorPanels)
#include "bench_monitorpanels.moc"
