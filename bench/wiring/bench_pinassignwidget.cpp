/*
 * Times how long a pin assignment widget takes to accept a new configuration and handle the events
 * that follow, for three models. Each pass builds its configuration inside the timed part, so that
 * cost is in the figure; configurationAlone measures it separately. Both benchmarks flip the
 * encoder flag on every pass, so neighbouring configurations differ.
 */
#include "catalogue/pluginloader.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"
#include "wiring/pinassignwidget.h"

#include <QtTest>

namespace {
FirmwareProfile benchProfileOfModel(int model)
{
    FirmwareProfile::Sources sources;
    sources.model = model;
    PluginLoader loader;
    return FirmwareProfile::build(sources, loader, FirmwareProfile());
}

// A configuration with most functions on, so that every rule writes.
SafetyData::SafetySensorSettings *busyConfiguration(bool encoder)
{
    // Built on a default profile whatever model is being timed: the data rows change only the
    // profile of the widget.
    auto *settings = new SafetyData::SafetySensorSettings(nullptr, FirmwareProfile());
    settings->sensingSetting()->setActiveAreas(17);
    settings->sensingSetting()->setAuxOutput1(2);
    settings->edmSetting(0)->setEnabled(true);
    for (int entry = 0; entry < 3; ++entry) {
        settings->mutingSetting(entry)->setEnabled(true);
        settings->interlockSetting(entry)->setEnabled(true);
    }
    settings->encoderInputSetting()->setEnabled(encoder);
    return settings;
}
} // namespace

// One live-preview step: a new configuration handed to a shown widget. Should stay well under
// a frame (16 ms).
class BenchPinAssignWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setSensorSettings_data();
    void setSensorSettings();
    void configurationAlone();
};

void BenchPinAssignWidget::setSensorSettings_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("VN") << 0;
    QTest::newRow("RTV") << 1;
    // The encoder flag toggles in the other rows too, as all three run the same loop.
    QTest::newRow("RTVQ, encoder flag toggling") << 3;
}

void BenchPinAssignWidget::setSensorSettings()
{
    QFETCH(int, model);
    PinAssignWidget widget(nullptr, benchProfileOfModel(model));
    widget.resize(341, 577);
    widget.show();
    widget.updateProductModels();
    // Flipped before use, so the first pass has the encoder on and the second has it off.
    bool encoder = false;
    // Processing events inside the loop counts the work the widget has queued, such as repaints,
    // and not just the call itself.
    QBENCHMARK
    {
        encoder = !encoder;
        widget.setSensorSettings(busyConfiguration(encoder));
        QCoreApplication::processEvents();
    }
}

// What building the handed configuration itself costs, for comparison.
void BenchPinAssignWidget::configurationAlone()
{
    bool encoder = false;
    // Each pass also deletes what it built, so the figure covers teardown as well as construction.
    QBENCHMARK
    {
        encoder = !encoder;
        delete busyConfiguration(encoder);
    }
}

VAROLAN_TEST(BenchPinAssignWidget)
#include "bench_pinassignwidget.moc"
