#ifndef PAGEONSENSOR_H
#define PAGEONSENSOR_H

#include "scriptedprompter.h"
#include "sensorpairs.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"

// The configuration page of the pair on the sensor, set up and shown as the main window sets it
// up, with the prompts it shows answered by script.
struct PageOnSensor
{
    enum ReadOrder { AreasFirst, SettingsFirst };

    void setUp(SafetySensor &sensor, const SensorPair &pair)
    {
        PluginsManager *catalogue = PluginsManager::instance();
        page.setVersionType(pair.version, pair.model);
        page.setProfile(catalogue->currentProfile());
        page.updateSensorSettingsModel(catalogue->settingEditionModel());
        page.updateConfirmSettingsModel(catalogue->reportModel());
        page.setSensor(&sensor);
        page.initSensorSettings();
        page.resize(1400, 900);
        page.show();
    }

    // The sensor's last read handed over as the main window hands it, each part brought into
    // range, and the corrections told.
    void takeRead(SafetySensor &sensor, ReadOrder order)
    {
        using Order = SensorEditionWidget::ReadLoadOrder;
        page.takeRead(sensor.currentReadMachine()->sensorSettings(), sensor.allAreas(),
                      order == SettingsFirst ? Order::SettingsFirst : Order::AreasFirst);
        page.warnReadCorrections();
    }

    // As the main window shows the page made for the pair, then the configuration mode: at the
    // Area step.
    void showAreaStep()
    {
        page.showGeneralEdition(true);
        page.resetArrowSteps();
        page.returnToEdition();
    }

    ScriptedPrompter prompter;
    SensorEditionWidget page;
};

#endif // PAGEONSENSOR_H
