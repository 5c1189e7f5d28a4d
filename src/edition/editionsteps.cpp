// The configuration page's steps before Confirm, entered from its step bar.
#include "edition/editionsteps.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/graphicsview.h"
#include "edition/areapagelimits.h"
#include "edition/arrowprocesswidget.h"
#include "edition/editioncollector.h"
#include "edition/editionstate.h"
#include "edition/editionstepguard.h"
#include "functionpages/functionselector.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QStackedWidget>

// State, guard, collector and limits are held by reference and must outlive this object; the state
// is shared, so a step recorded here is seen by the other parts.
EditionSteps::EditionSteps(const EditionPages &pages, EditionState &state, EditionStepGuard &guard,
                           EditionCollector &collector, AreaPageLimits &limits, QObject *parent)
    : QObject(parent),
      m_pages(pages),
      m_state(state),
      m_guard(guard),
      m_collector(collector),
      m_limits(limits)
{
    using S = EditionSteps;
    ArrowProcessWidget *stepBar = m_pages.stepBar;
    connect(stepBar, &ArrowProcessWidget::generalToggled, this,
            [this](bool toggled) { transitionToGeneralEdition(toggled, true); });
    connect(stepBar, &ArrowProcessWidget::functionToggled, this, &S::transitionToFunctionEdition);
    connect(stepBar, &ArrowProcessWidget::editionToggled, this, &S::transitionToAreaEdition);
    connect(stepBar, &ArrowProcessWidget::detailedToggled, this, &S::transitionToDetailedEdition);
}

void EditionSteps::transitionToGeneralEdition(bool value, bool moveFlag)
{
    // With value false, a call with moveFlag set still records the step and stepEntered is still
    // emitted; only the pause, the closing of the area page and the page change are skipped.
    if (moveFlag)
        m_state.step = EditionStep::General;
    m_pages.stepBar->show();
    if (value) {
        m_state.pauseSensorMeasurement();
        m_pages.areas->setEditionEnabled(false);
        m_pages.stack->setCurrentIndex(GeneralStackPage);
    }
    emit stepEntered(EditionStep::General);
}

void EditionSteps::transitionToFunctionEdition(bool value)
{
    // The order matters: a refusal warns and moves the step bar, so the guard must not run when
    // the button is merely being unchecked.
    if (!value || m_guard.refuses(EditionStep::Function))
        return;
    // Recorded only after the guard has passed, so a refused entry leaves the previous step in
    // place.
    m_state.step = EditionStep::Function;
    // The Area step's plot asks the platform about its OpenGL when first shown, and loading
    // the driver is costly: asked now, on a thread of its own, while the user sets functions.
    GraphicsView::probeOpenGLAhead();
    m_pages.stepBar->setAreaEnabled(true);
    m_state.pauseSensorMeasurement();
    m_pages.areas->setEditionEnabled(false);
    m_pages.stack->setCurrentIndex(FunctionStackPage);
    emit stepEntered(EditionStep::Function);
}

void EditionSteps::transitionToAreaEdition(bool value)
{
    if (!value || m_guard.refuses(EditionStep::EditArea))
        return;
    m_state.step = EditionStep::EditArea;
    // RTV reaches Confirm by way of the Detailed step, whose entry opens it. The other models,
    // RTVQ among them, go straight from Area to Confirm.
    if (m_state.model == SensorTypeInformation::RTV)
        m_pages.stepBar->setDetailedEnabled(true);
    else
        m_pages.stepBar->setConfirmEnabled(true);
    m_pages.functions->closeEncoderCalculator();
    m_pages.stack->setCurrentIndex(AreaStackPage);
    // Must come before areaStepReady, which announces a page that already carries the edited
    // limits and is open for drawing.
    handEditedToAreaPage();
    SafetySensor *sensor = m_state.sensor;
    // Steps without the plot pause the measurement, so it is started again here, but only on a
    // connected sensor that is not already measuring.
    if (sensor && sensor->isConnected() && !sensor->isMeasurementRunning())
        sensor->startMeasurement();
    emit areaStepReady();
    emit stepEntered(EditionStep::EditArea);
}

void EditionSteps::transitionToDetailedEdition(bool value)
{
    m_state.step = EditionStep::Detailed;
    if (!value || m_guard.refuses(EditionStep::Detailed))
        return;
    m_pages.stepBar->setConfirmEnabled(true);
    m_state.pauseSensorMeasurement();
    // Detailed shares the stack page of the Function step, so the stack index cannot tell the two
    // apart; the recorded step and the emitted one can.
    m_pages.stack->setCurrentIndex(FunctionStackPage);
    emit stepEntered(EditionStep::Detailed);
}

void EditionSteps::showGeneralStep(bool blockSignals)
{
    if (!m_pages.stepBar->isGeneralChecked())
        m_pages.stepBar->setGeneralChecked(true, blockSignals);
    m_pages.stepBar->setTransmitEnabled(false);
    // Called directly because a button that was already checked, or one whose signals are blocked,
    // sends no toggle to enter the step.
    transitionToGeneralEdition(true, true);
}

void EditionSteps::showAreaStep()
{
    if (!m_pages.stepBar->isAreaChecked())
        m_pages.stepBar->setAreaChecked(true, true);
    m_pages.stepBar->setTransmitEnabled(false);
    transitionToAreaEdition(true);
    // A refused entry returns before recording anything, so this line makes Area the recorded step
    // either way.
    m_state.step = EditionStep::EditArea;
}

void EditionSteps::handEditedToAreaPage()
{
    // The configuration as the write would carry it, gathered once.
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected = m_collector.collect();
    // Valid only until this function returns, when the collected configuration is freed.
    const SafetyData::SafetySensorSettings *edited = collected.get();
    AreaEditionWidget *areas = m_pages.areas;
    // A named local on purpose: it lasts to the end of the function and so spans all the calls
    // below, where an unnamed temporary would be gone after this line.
    const AreaEditionWidget::SettingsFollowed following(areas);
    areas->setAreaInputModeType(int(edited->sensingSetting()->inputModeType()));
    areas->setEncoderInputEnabled(edited->encoderInputSetting()->enabled());
    areas->updateAreas();
    areas->setEditionEnabled(true);
    m_limits.showMutingOf(edited);
    // The width being edited, not the default given for new areas.
    m_limits.showEditedWidth(edited->sensingSetting()->minimumDetectionWidth());
    m_limits.showLimitsOf(edited);
}
