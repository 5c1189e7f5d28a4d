// The configuration page's steps before Confirm, entered from its step bar.
#include "edition/editionsteps.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/editioncollector.h"
#include "edition/editiontransmission.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QStackedWidget>

EditionSteps::EditionSteps(SensorEditionWidget *page) : QObject(page), m_page(*page)
{
    using S = EditionSteps;
    ArrowProcessWidget *stepBar = m_page.m_stepBar;
    connect(stepBar, &ArrowProcessWidget::readFromSensorClicked, page,
            &SensorEditionWidget::readFromSensorTriggered);
    connect(stepBar, &ArrowProcessWidget::generalToggled, this,
            [this](bool toggled) { transitionToGeneralEdition(toggled, true); });
    connect(stepBar, &ArrowProcessWidget::functionToggled, this, &S::transitionToFunctionEdition);
    connect(stepBar, &ArrowProcessWidget::editionToggled, this, &S::transitionToAreaEdition);
    connect(stepBar, &ArrowProcessWidget::detailedToggled, this, &S::transitionToDetailedEdition);
}

void EditionSteps::pauseMeasurement()
{
    if (m_page.m_sensor && m_page.m_sensor->isMeasurementRunning())
        m_page.m_sensor->pauseMeasurement();
}

void EditionSteps::transitionToGeneralEdition(bool value, bool moveFlag)
{
    if (moveFlag)
        m_page.m_editionType = SensorEditionWidget::General;
    m_page.m_stepBar->show();
    if (value) {
        pauseMeasurement();
        m_page.m_areaPage->setEditionEnabled(false);
        m_page.m_stack->setCurrentIndex(SensorEditionWidget::GeneralStackPage);
    }
    emit m_page.editionTypeChanged(SensorEditionWidget::General);
}

void EditionSteps::transitionToFunctionEdition(bool value)
{
    if (!value || m_page.refuseStep(SensorEditionWidget::Function))
        return;
    m_page.m_editionType = SensorEditionWidget::Function;
    m_page.m_stepBar->setAreaEnabled(true);
    pauseMeasurement();
    m_page.m_areaPage->setEditionEnabled(false);
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::FunctionStackPage);
    emit m_page.editionTypeChanged(SensorEditionWidget::Function);
}

void EditionSteps::transitionToAreaEdition(bool value)
{
    if (!value || m_page.refuseStep(SensorEditionWidget::EditArea))
        return;
    m_page.m_editionType = SensorEditionWidget::EditArea;
    if (m_page.m_model == SensorTypeInformation::RTV)
        m_page.m_stepBar->setDetailedEnabled(true);
    else
        m_page.m_stepBar->setConfirmEnabled(true);
    m_page.m_functionSelector->closeEncoderCalculator();
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::AreaStackPage);
    handEditedSensingToAreaPage();
    m_page.updateAreaLimits();
    if (m_page.m_sensor && m_page.m_sensor->isConnected()
        && !m_page.m_sensor->isMeasurementRunning())
        m_page.m_sensor->startMeasurement();
    emit m_page.areaEditionReady();
    emit m_page.editionTypeChanged(SensorEditionWidget::EditArea);
}

void EditionSteps::transitionToDetailedEdition(bool value)
{
    m_page.m_editionType = SensorEditionWidget::Detailed;
    if (!value || m_page.refuseStep(SensorEditionWidget::Detailed))
        return;
    m_page.m_stepBar->setConfirmEnabled(true);
    pauseMeasurement();
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::FunctionStackPage);
    emit m_page.editionTypeChanged(SensorEditionWidget::Detailed);
}

void EditionSteps::selectEditionType(int type)
{
    switch (type) {
    case SensorEditionWidget::Function:
        if (!m_page.m_stepBar->isFunctionChecked())
            m_page.m_stepBar->setFunctionChecked(true, true);
        transitionToFunctionEdition(true);
        break;
    case SensorEditionWidget::EditArea:
        if (!m_page.m_stepBar->isAreaChecked())
            m_page.m_stepBar->setAreaChecked(true, true);
        m_page.m_stepBar->setTransmitEnabled(false);
        transitionToAreaEdition(true);
        break;
    case SensorEditionWidget::Confirm:
        if (!m_page.m_stepBar->isConfirmChecked())
            m_page.m_stepBar->setConfirmChecked(true, true);
        m_page.m_transmission->transitionToConfirmMode(true);
        break;
    default:
        m_page.showGeneralEdition(true);
        break;
    }
    m_page.m_editionType = SensorEditionWidget::ConfigurationType(type);
}

void EditionSteps::handEditedSensingToAreaPage()
{
    // The function page's values, or in the window's form the window's configuration.
    int inputMode = 0;
    bool encoder = false;
    int width = 0;
    if (m_page.usesFunctionWindow()) {
        const SafetyData::SafetySensorSettings *edited
            = m_page.m_collector->collectSettingsFromWindow();
        inputMode = int(edited->sensingSetting()->inputModeType());
        encoder = edited->encoderInputSetting()->enabled();
        width = edited->sensingSetting()->minimumDetectionWidth();
    } else {
        inputMode = int(m_page.m_functionSelector->inputModeType());
        encoder = m_page.m_functionSelector->isEncoderInputChecked();
        width = m_page.m_functionSelector->minDetectWidth();
    }
    m_page.m_areaPage->setAreaInputModeType(inputMode);
    m_page.m_areaPage->setEncoderInputEnabled(encoder);
    m_page.m_areaPage->updateAreas();
    m_page.m_areaPage->setEditionEnabled(true);
    m_page.updateEditMutingEnabled();
    // The width being edited, not the default given for new areas.
    if (m_page.m_hasMinimumDetectionWidth)
        m_page.m_areaPage->setProtectionRange(m_page.protectionRangeMm(width));
}
