#include "edition/editionmachinelinks.h"

#include "edition/sensordefaultmachine.h"
#include "edition/sensoreditionmachine.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensorrebootmachine.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>

EditionMachineLinks::EditionMachineLinks(SensorEditionWidget *page) : QObject(page), m_page(*page)
{
    using W = SensorEditionWidget;
    SensorEditionMachine *edition = page->m_editionMachine;
    SensorDefaultMachine *defaults = page->m_defaultMachine;
    SensorRebootMachine *reboot = page->m_rebootMachine;
    connect(edition, &SensorEditionMachine::passwordRequired, page, &W::loginPasswordRequired);
    connect(edition, &SensorEditionMachine::editModeChangeReady, page, &W::editModeChangeReady);
    connect(edition, &QStateMachine::finished, this,
            &EditionMachineLinks::finishEditionModeMachine);
    connect(edition, &SensorEditionMachine::passwordChangeCompleted, this,
            &EditionMachineLinks::completePasswordChange);
    connect(defaults, &QStateMachine::finished, this,
            [page, defaults] { emit page->defaultMachineFinished(defaults->isSucceeded()); });
    connect(reboot, &QStateMachine::finished, this,
            [page, reboot] { emit page->sensorRebootFinished(reboot->isSucceeded()); });
}

void EditionMachineLinks::finishEditionModeMachine()
{
    const bool reading = m_page.m_editionMachine->isReading();
    const bool monitor = m_page.m_editionMachine->isMonitor();
    if (reading && m_page.m_editionMachine->isSucceeded()) {
        const auto areas = m_page.m_editionMachine->areas();
        SafetyData::SafetySensorSettings *settings = m_page.m_editionMachine->settings();
        if (settings && settings->sensingSetting() && !areas.isEmpty())
            settings->sensingSetting()->setActiveAreas(areas.size() - 1);
        // The area limits of the RTV lines follow the areas, those of the VN lines the settings.
        if (m_page.m_model == SensorTypeInformation::RTV
            || m_page.m_model == SensorTypeInformation::RTVQ) {
            m_page.setAllAreas(areas);
            m_page.loadSettings(settings);
        } else {
            m_page.loadSettings(settings);
            m_page.setAllAreas(areas);
        }
        emit m_page.editionReadSettingFinished();
    }
    emit m_page.editionModeMachineFinished(reading, monitor);
}

void EditionMachineLinks::completePasswordChange()
{
    Prompts::information(&m_page, QCoreApplication::applicationName(),
                         SensorEditionWidget::tr("Changing Password succeeded."));
    if (m_page.m_sensor && !m_page.m_sensor->isMeasurementRunning() && m_page.isAreaEditionPage())
        m_page.m_sensor->startMeasurement();
}
