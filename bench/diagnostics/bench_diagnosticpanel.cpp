#include "diagnostics/diagnosticpanelmodel_rtvq_10x.h"
#include "diagnostics/displayratepacer.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QPixmap>
#include <QTabWidget>
#include <QtTest>

namespace {
// The status of one scan: terminals, outputs and a few values that change now and then.
SafetyData::SafetyOperatingStatus diagnosticBenchStatus(int scan)
{
    SafetyData::SafetyOperatingStatus status;
    QList<bool> inputs;
    for (int bit = 0; bit < 12; ++bit)
        inputs.append((scan / (bit + 3)) % 2 == 1);
    status.setInputSignalStateAsSeenFromUser(inputs);
    status.setOutputSignalStateAsSeenFromUser({ scan % 7 == 0, scan % 5 == 0 });
    status.setResetInput({ scan % 11 == 0, false, false, false, false });
    status.setOssdStatus({ scan % 13 < 6, false, false, false, false });
    status.setAreaNumber(scan / 50 % 4);
    status.setEncoderSpeed(scan % 300);
    status.setEncoder1FSoEChannelVelocity(scan % 300);
    status.setPatternNumber(scan / 100 % 4);
    return status;
}
} // namespace

// The diagnostic panel's work for one scan.
class BenchDiagnosticPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtvqScan_data();
    void rtvqScan();
};

void BenchDiagnosticPanel::rtvqScan_data()
{
    QTest::addColumn<bool>("paint");
    QTest::addColumn<int>("frameInterval");
    QTest::newRow("update and paint") << true << 0;
    QTest::newRow("update only") << false << 0;
    // Scans faster than the display: the tables are given the rows once a frame.
    QTest::newRow("update between frames") << false << 3600 * 1000;
}

// The RTVQ panel with the encoder input on (four tabs): one status decoded into every tab and
// handed to the tables (or kept for the frame's end), then one paint of the lamp tab with its
// full histories.
void BenchDiagnosticPanel::rtvqScan()
{
    QFETCH(bool, paint);
    QFETCH(int, frameInterval);
    QTabWidget tabs;
    tabs.resize(370, 639);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::RTVQ);
    settings.encoderInputSetting()->setEnabled(true);
    DiagnosticPanelModel_RTVQ_10X panel(&tabs);
    panel.pacer()->setFrameInterval(frameInterval);
    panel.setSettings(&settings);
    panel.rebuild();
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    int scan = 0;
    for (; scan < 100; ++scan)
        panel.updateStatus(diagnosticBenchStatus(scan));
    QWidget *lampPage = panel.page(0);
    QPixmap target(lampPage->size());
    QBENCHMARK
    {
        panel.updateStatus(diagnosticBenchStatus(++scan));
        if (paint)
            lampPage->render(&target);
    }
    QCOMPARE(panel.rows(0).first().history().size(), 100);
}

VAROLAN_TEST(BenchDiagnosticPanel)

#include "bench_diagnosticpanel.moc"
