/*
 * Wires three sensor state machines to one QObject whose signals the configuration page can pass
 * on. The defaults and reboot machines report only whether they succeeded when they finish. The
 * edition machine's end takes a longer path: a successful read is handed over first, and the
 * session's end is reported afterwards in every case. A completed password change is handled here
 * as well, with a prompt and, on the area page, a restart of the measurement.
 */
#include "edition/editionmachinelinks.h"

#include "edition/editionpages.h"
#include "edition/editionstate.h"
#include "edition/sensordefaultmachine.h"
#include "edition/sensoreditionmachine.h"
#include "edition/sensorrebootmachine.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>

// The texts keep the configuration page's translation context.
struct MachineLinkTexts
{
    Q_DECLARE_TR_FUNCTIONS(SensorEditionWidget)
};

// The page pointers are copied, so they must be set before construction. The state is held by
// reference: it must outlive this object, and later changes to its model or sensor are seen here.
EditionMachineLinks::EditionMachineLinks(SensorEditionMachine *edition,
                                         SensorDefaultMachine *defaults,
                                         SensorRebootMachine *reboot, const EditionPages &pages,
                                         const EditionState &state, QWidget *page)
    : QObject(page), m_editionMachine(edition), m_pages(pages), m_state(state), m_page(page)
{
    using L = EditionMachineLinks;
    connect(edition, &SensorEditionMachine::passwordRequired, this, &L::sensorPasswordWanted);
    connect(edition, &SensorEditionMachine::editModeChangeReady, this, &L::settingModeReady);
    connect(edition, &QStateMachine::finished, this, &L::finishEditionModeMachine);
    connect(edition, &SensorEditionMachine::passwordChangeCompleted, this,
            &L::completePasswordChange);
    connect(defaults, &QStateMachine::finished, this,
            [this, defaults] { emit defaultsWritten(defaults->isSucceeded()); });
    connect(reboot, &QStateMachine::finished, this,
            [this, reboot] { emit sensorRestarted(reboot->isSucceeded()); });
}

void EditionMachineLinks::finishEditionModeMachine()
{
    // Both flags are taken before the first emit, so a slot that touches the machine cannot change
    // what sessionEnded reports.
    const bool reading = m_editionMachine->isReading();
    const bool monitor = m_editionMachine->isMonitor();
    if (reading && m_editionMachine->isSucceeded()) {
        const auto areas = m_editionMachine->areas();
        SafetyData::SafetySensorSettings *settings = m_editionMachine->settings();
        // The setting holds the highest area index, not the count: 8 areas give 7. An empty list
        // would give -1 and is left out.
        if (settings && settings->sensingSetting() && !areas.isEmpty())
            settings->sensingSetting()->setActiveAreas(areas.size() - 1);
        // The area limits of the RTV lines follow the areas, those of the VN lines the settings.
        emit configurationRead(areas, settings,
                               m_state.model == SensorTypeInformation::RTV
                                   || m_state.model == SensorTypeInformation::RTVQ);
        emit readLoaded();
    }
    emit sessionEnded(reading, monitor);
}

void EditionMachineLinks::completePasswordChange()
{
    Prompts::information(m_page, QCoreApplication::applicationName(),
                         MachineLinkTexts::tr("Changing Password succeeded."));
    SafetySensor *sensor = m_state.sensor;
    // The sensor is a QPointer and reads as null once the object is deleted. Other pages than the
    // area page leave the measurement stopped.
    if (sensor && !sensor->isMeasurementRunning() && m_pages.showsAreaStep())
        sensor->startMeasurement();
}
