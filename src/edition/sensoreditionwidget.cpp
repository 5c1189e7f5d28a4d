/*
 * Holds the configuration editor together: it builds the step pages and the helpers that work on
 * them, wires their signals to each other and to its own, and passes many calls straight on. A
 * configuration comes in through loadSettings() and setAllAreas(), and goes out through the
 * collector. A read from the sensor passes through takeRead(), where the firmware's rules may
 * correct it before the pages show it. setSensor() gives the state machines their sensor and so
 * has to come before they are started. Loads run under guards that keep them from counting as
 * edits of the user.
 */
#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areatableload.h"
#include "areas/areatablemodel.h"
#include "areas/stepsloadmemo.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edition/areapagelimits.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editioncollector.h"
#include "edition/editionmachinelinks.h"
#include "edition/editionstepguard.h"
#include "edition/editionsteps.h"
#include "edition/editiontransmission.h"
#include "edition/functionpagelinks.h"
#include "edition/sensordefaultmachine.h"
#include "edition/sensoreditionmachine.h"
#include "edition/sensorrebootmachine.h"
#include "edition/transmitwidget.h"
#include "edition/usereditwatch.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>

using SafetyData::SafetySensorSettings;

namespace {
// Wraps a step's widget in a named page without margins and appends it to the stack. The layout
// gives the content its parent, which matters for the step widgets, as they are created without
// one. A null content gives an empty page. Indexes in the stack follow the order of the calls.
QWidget *editionStackPage(const QString &name, QWidget *content, QStackedWidget *stack)
{
    auto *page = new QWidget(stack);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    stack->addWidget(page);
    return page;
}

// Names the rules takeRead() hands to checkRules() as passed for a read: the one on a slave's
// outputs when the master and slave rule is lifted, otherwise none.
QVector<AbstractCheckUnSupportSettings::Rule>
rulesPassedByRead(const AbstractCheckUnSupportSettings &checker)
{
    using C = AbstractCheckUnSupportSettings;
    // Outputs a slave holds stay as held while the firmware keeps the slave, as they do when
    // a file saved from this read is opened.
    if (checker.rules()[C::MasterSlaveRule] == C::Lifted)
        return { C::SlaveAuxiliaryOutputsRule };
    return {};
}
} // namespace

// Without a catalogue, initSensorSettings() ends before the step that fills it.
SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : SensorEditionWidget(FirmwareProfile::current(), nullptr, parent)
{ }

// The helpers are built on one another: m_collector dereferences m_limits, and m_guard
// dereferences m_collector. Members are initialised in the order the class declares them, so that
// order has to keep m_limits first and m_guard last of the three.
SensorEditionWidget::SensorEditionWidget(const FirmwareProfile &profile, PluginsManager *catalogue,
                                         QWidget *parent)
    : QWidget(parent),
      m_pages { new ArrowProcessWidget(this),
                new QStackedWidget(this),
                new GeneralSettingWidget,
                new AreaEditionWidget(profile),
                new FunctionSelector,
                new ConfirmWidget,
                new TransmitWidget },
      m_editionMachine(new SensorEditionMachine(this)),
      m_defaultMachine(new SensorDefaultMachine(this)),
      m_rebootMachine(new SensorRebootMachine(this)),
      m_catalogue(catalogue),
      m_limits(std::make_unique<AreaPageLimits>(m_pages.areas, m_state)),
      m_collector(std::make_unique<EditionCollector>(m_pages, m_state, *m_limits)),
      m_guard(std::make_unique<EditionStepGuard>(this, m_pages, m_state, *m_collector))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorEditionWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages.stepBar->setObjectName(QStringLiteral("process"));
    m_pages.stack->setObjectName(QStringLiteral("stackedDisplay"));
    layout->addWidget(m_pages.stepBar);
    layout->addWidget(m_pages.stack, 1);
    AreaEditionWidget *areaPage = m_pages.areas;
    ConfirmWidget *confirmPage = m_pages.confirm;
    m_pages.general->setObjectName(QStringLiteral("general"));
    areaPage->setObjectName(QStringLiteral("edition"));
    // The calls from here on fix the stack's order: general 0, function 1, area 2, confirm 3,
    // transmit 4. Moving one shifts the index of the pages after it.
    editionStackPage(QStringLiteral("page_general"), m_pages.general, m_pages.stack);
    m_pages.functions->setObjectName(QStringLiteral("function"));
    editionStackPage(QStringLiteral("page_function"), m_pages.functions, m_pages.stack);
    editionStackPage(QStringLiteral("page_edition"), areaPage, m_pages.stack);
    confirmPage->setObjectName(QStringLiteral("confirm"));
    editionStackPage(QStringLiteral("page_confirm"), confirmPage, m_pages.stack);
    editionStackPage(QStringLiteral("page_transmit"), m_pages.transmit, m_pages.stack);
    m_pages.stack->setCurrentIndex(GeneralStackPage);
    m_pages.functions->setCatalogue(catalogue);
    m_pages.functions->applyProfile(profile);
    // The callbacks let the function page's links reach this widget's own slots: the second also
    // records the chosen width in m_minDetectionWidth, so that it is applied again when a sensor
    // or a profile is set.
    FunctionPageLinks::link({ m_pages.functions, areaPage, m_pages.stepBar, this,
                              [this] { updateEditMutingEnabled(); },
                              [this](int index) { setEditMinDetectWidth(index); },
                              // A load shows the laser-off area it holds and is not told
                              // here: the switch makes the first area the laser-off area.
                              [this](bool on) { m_pages.areas->setLaserOffArea(on, 1); } });

    connect(areaPage, &AreaEditionWidget::sensorRotationChanged, this,
            &SensorEditionWidget::sensorRotationChanged);
    connect(areaPage, &AreaEditionWidget::sensorFlipped, this, &SensorEditionWidget::sensorFlipped);
    connect(areaPage, &AreaEditionWidget::resolutionChanged, this,
            [this](int type) { m_guard->configurationChecks().warnResolutionChange(type); });
    connect(areaPage, &AreaEditionWidget::areaSettingsChanged, this,
            &SensorEditionWidget::changeAreaSettings);
    // The areas say their edits through their undo history; the settings' editors through the
    // user's input.
    connect(areaPage, &AreaEditionWidget::areasEdited, this, [this] { setProjectChanged(true); });
    // Kept as a member because the function window is added to the watch when it is opened, and
    // because the destructor has to end the watch early.
    m_userEdits = new UserEditWatch(this);
    // The casts give the braced list one element type, which it needs since the three editors are
    // of different classes.
    for (QWidget *editors :
         { static_cast<QWidget *>(m_pages.general), static_cast<QWidget *>(m_pages.functions),
           static_cast<QWidget *>(areaPage->activeAreasBox()) })
        m_userEdits->watch(editors);
    connect(m_userEdits, &UserEditWatch::userEdited, this, [this] { setProjectChanged(true); });
    // The area sheet shows the plot as the user last left it on the area page.
    connect(areaPage, &AreaEditionWidget::sensorRotationChanged, confirmPage,
            &ConfirmWidget::setSensorRotation);
    connect(areaPage, &AreaEditionWidget::sensorFlipped, confirmPage,
            &ConfirmWidget::setSensorFlipped);
    connect(areaPage, &AreaEditionWidget::zoomLevelChanged, confirmPage,
            &ConfirmWidget::setZoomLevel);
    connect(areaPage, &AreaEditionWidget::plotMoved, confirmPage, &ConfirmWidget::setCenterPos);
    connect(areaPage, &AreaEditionWidget::functionSettingWindowWanted, this,
            [this](int page) { openFunctionSettingWindow(page); });
    m_collector->initAreaPage();
    // The area sheet shows the configuration being edited: the area page's own table.
    confirmPage->showAreaModel(areaPage->areaTableModel());
    forwardPartSignals();
    // A widget holds a given action only once, so both separators of the list below need an action
    // of their own.
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        return action;
    };
    m_editActions = {
        areaPage->undoAction(),     areaPage->redoAction(),  separator(), areaPage->copyAction(),
        areaPage->cutAction(),      areaPage->pasteAction(), separator(), areaPage->deleteAction(),
        areaPage->deleteAllAction()
    };
}

// Builds the parts that run the steps, the transmission and the machines, and passes their signals
// on as this widget's own. All three are children of this widget, so they end with it. The
// constructor calls it after the pages are in the stack.
void SensorEditionWidget::forwardPartSignals()
{
    using W = SensorEditionWidget;
    // The step and the transmission parts report a step as a plain number; this one conversion
    // serves both.
    const auto enteredStep = [this](int step) { emit editionTypeChanged(ConfigurationType(step)); };
    connect(m_pages.stepBar, &ArrowProcessWidget::readFromSensorClicked, this,
            &W::readFromSensorTriggered);
    m_steps = new EditionSteps(m_pages, m_state, *m_guard, *m_collector, *m_limits, this);
    connect(m_steps, &EditionSteps::stepEntered, this, enteredStep);
    connect(m_steps, &EditionSteps::areaStepReady, this, &W::areaEditionReady);

    // The page does not change its state when a write ends: the main window decides.
    TransmitWidget *transmit = m_pages.transmit;
    connect(transmit, &TransmitWidget::transmissionSucceeded, this, &W::transmissionSucceeded);
    connect(transmit, &TransmitWidget::sensorWaitStarted, this, &W::sensorWaitingStarted);
    connect(transmit, &TransmitWidget::sdCardSaveSucceeded, this, &W::sdCardSaveSucceeded);
    m_transmission = new EditionTransmission(m_pages, m_state, *m_guard, *m_collector, this);
    using T = EditionTransmission;
    connect(m_transmission, &T::transmissionStepEntered, this, enteredStep);
    connect(m_transmission, &T::sensorWriteStarted, this, &W::transmissionStarted);
    connect(m_transmission, &T::sensorWriteFailureTold, this, &W::transmissionFailed);
    connect(m_transmission, &T::editingWanted, this, [this] { returnToEdition(); });

    using M = EditionMachineLinks;
    auto *machines
        = new M(m_editionMachine, m_defaultMachine, m_rebootMachine, m_pages, m_state, this);
    connect(machines, &M::sensorPasswordWanted, this, &W::loginPasswordRequired);
    connect(machines, &M::settingModeReady, this, &W::editModeChangeReady);
    connect(machines, &M::defaultsWritten, this, &W::defaultMachineFinished);
    connect(machines, &M::sensorRestarted, this, &W::sensorRebootFinished);
    // The read decides by areasFirst which half is loaded first; takeRead() also checks the ranges
    // in that order.
    connect(machines, &M::configurationRead, this,
            [this](const QVector<QSharedPointer<AreaObject>> &areas, SafetySensorSettings *settings,
                   bool areasFirst) {
                takeRead(settings, areas,
                         areasFirst ? ReadLoadOrder::AreasFirst : ReadLoadOrder::SettingsFirst);
            });
    // The corrections gathered by takeRead() are told before the end of the read is announced, so
    // listeners hear of it after the warning.
    connect(machines, &M::readLoaded, this, [this] {
        warnReadCorrections();
        emit editionReadSettingFinished();
    });
    connect(machines, &M::sessionEnded, this, &W::editionModeMachineFinished);
}

// Null is ignored, so the page stays with the sensor it had. For the sensor already held, only the
// transmission is left as it is; the other parts are given it again and the area defaults are put
// back.
void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    if (sensor != m_state.sensor) {
        m_pages.transmit->setSensor(sensor);
        // Needs both the former and the new sensor, so it has to run before m_state.sensor is
        // overwritten.
        m_transmission->routeSensorWrite(m_state.sensor, sensor);
        m_state.sensor = sensor;
    }
    m_pages.stepBar->setSensor(sensor);
    m_editionMachine->setSensor(sensor);
    m_defaultMachine->setSensor(sensor);
    m_rebootMachine->setSensor(sensor);
    m_pages.areas->setSensor(sensor);
    m_pages.confirm->setSensor(sensor);
    applyAreaDefaults();
}

void SensorEditionWidget::setProfile(const FirmwareProfile &profile)
{
    m_pages.areas->setProfile(profile);
    m_pages.general->setCommentMode(profile.extendComment());
    m_pages.functions->applyProfile(profile);
    applyAreaDefaults();
}

// Puts the remembered delays and detection width back on the area page. They come from
// setOnDelay(), setOffDelay(), setEditMinDetectWidth() and keepLoadedWidth(). With the page's
// signals blocked, areasEdited cannot reach setProjectChanged(), so attaching a sensor does not
// mark the project as changed.
void SensorEditionWidget::applyAreaDefaults()
{
    // The program's values for a sensor or a pair just attached: no edit of the areas.
    const QSignalBlocker defaults(m_pages.areas);
    m_pages.areas->setOnDelay(m_onDelay);
    m_pages.areas->setOffDelay(m_offDelay);
    m_pages.areas->loadMinDetectionWidth(m_minDetectionWidth);
}

// Reads the width from the function page, so it has to follow the load that puts it there. When
// the settings model has no detection width, the remembered one stays.
void SensorEditionWidget::keepLoadedWidth()
{
    // The width a load shows on the function page is the one the areas take when a sensor or
    // a pair is attached next, as one the user chose there would be.
    if (m_state.hasMinimumDetectionWidth)
        m_minDetectionWidth = m_pages.functions->minDetectWidth();
}

void SensorEditionWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_state.model = model;
    m_pages.functions->setVersionType(version, model);
    m_pages.areas->setVersionType(version, model);
    m_pages.confirm->setVersionType(version, model);
}

AreaTableModel *SensorEditionWidget::areaTableModel() const
{
    return m_pages.areas->areaTableModel();
}

// After this body the members go first and the child widgets later, in the base class. Whatever
// could still signal into this widget in between has to be cut here.
SensorEditionWidget::~SensorEditionWidget()
{
    // The sensor outlives the page: its signals must not reach the lambdas of a page whose
    // own part is already destroyed while QObject's part still holds the connections.
    if (m_state.sensor) {
        m_state.sensor->disconnect(this);
        m_state.sensor->disconnect(m_transmission);
    }
    // The pages' tables announce their end as they go: no edit of a page being destroyed.
    delete m_userEdits;
    // Deleting the watch took it out of this widget's children, so it is not deleted a second
    // time.
    m_userEdits = nullptr;
}

// A missing key, or a value that is not a boolean, counts as false.
bool SensorEditionWidget::usesFunctionWindow(const QJsonObject &model)
{
    return model.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool(false);
}

// Spreads one settings model over the pages. A missing section arrives as an empty object. The two
// flags in m_state are set first, as the calls at the end and later loads go by them.
void SensorEditionWidget::updateSensorSettingsModel(const QJsonObject &model)
{
    m_state.usesFunctionWindow = usesFunctionWindow(model);
    // Only the key's presence counts, not its value: a sensing object with minimum_detection_width
    // set to false still gives true, and a model without a sensing object gives false.
    m_state.hasMinimumDetectionWidth = model.value(QStringLiteral("sensing"))
                                           .toObject()
                                           .contains(QStringLiteral("minimum_detection_width"));
    m_pages.general->applySettingsModel(model.value(QStringLiteral("general")).toObject());
    m_pages.areas->applySettingsModel(model.value(QStringLiteral("area_edition")).toObject());
    m_pages.transmit->updateSettingsModel(model.value(QStringLiteral("transmit")).toObject());
    m_pages.stepBar->applyArrowProcessModel(
        model.value(QStringLiteral("arrow_process")).toObject());
    m_pages.stepBar->setUseFunctionSettingWindow(m_state.usesFunctionWindow);
    m_pages.areas->setFunctionSettingWidgetVisible(m_state.usesFunctionWindow);
    m_collector->setEditionModel(model);
}

FunctionSettingWindow *SensorEditionWidget::functionSettingWindow() const
{
    return m_collector->functionWindow();
}

// The window is created on first need, so it is put under the edit watch here and not in the
// constructor, where it may not exist yet.
void SensorEditionWidget::openFunctionSettingWindow(int page)
{
    FunctionSettingWindow *window = m_collector->ensureFunctionWindow();
    m_userEdits->watch(window);
    window->resetFunctionButtonColors();
    window->openPage(FunctionSettingWindowPageEnum(page));
    // Changing a window flag hides a window that is shown, so show() has to come after it. The
    // test spares a window that is already open and has lost the button from being hidden again.
    if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    window->show();
    window->raise();
    window->activateWindow();
}

void SensorEditionWidget::closeFunctionSettingWindow()
{
    m_collector->closeFunctionWindow();
}

void SensorEditionWidget::updateConfirmSettingsModel(const QJsonArray &model)
{
    m_pages.confirm->setWidgetModel(model);
}

void SensorEditionWidget::setVersionInfo(const GeneralSetting &info)
{
    // The sensor's general setting: its password goes into every collected configuration.
    m_collector->setSensorPassword(info.password());
    m_pages.confirm->changeVersionInfo(info);
}

QVector<QSharedPointer<AreaObject>> SensorEditionWidget::allAreas() const
{
    return m_pages.areas->areas();
}

// The value is remembered as well as applied, because applyAreaDefaults() puts it back when a
// sensor or a profile is set. setOffDelay() works alike.
void SensorEditionWidget::setOnDelay(int value)
{
    m_onDelay = value;
    m_pages.areas->setOnDelay(value);
}

void SensorEditionWidget::setOffDelay(int value)
{
    m_offDelay = value;
    m_pages.areas->setOffDelay(value);
}

// The value is the index of the choice, not a width in millimetres. It goes in through
// setMinDetectionWidth(), as an edit, where applyAreaDefaults() uses loadMinDetectionWidth() with
// signals blocked.
void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    m_minDetectionWidth = value;
    m_pages.areas->setMinDetectionWidth(value);
    m_limits->showEditedWidth(value);
}

int SensorEditionWidget::protectionRangeMm(int minimumDetectionWidthIndex)
{
    // The leading colons pick the free function; without them the name would find this member and
    // call itself without end.
    return ::protectionRangeMm(minimumDetectionWidthIndex);
}

void SensorEditionWidget::measurementReady(const SafetyLogData &log)
{
    m_pages.areas->measurementReady(log);
}

void SensorEditionWidget::setTeachingEnabled(bool enabled)
{
    m_pages.areas->setTeachingEnabled(enabled);
}

void SensorEditionWidget::clearMeasurementPlot()
{
    m_pages.areas->clearMeasurementPlot();
}

int SensorEditionWidget::zoomLevel() const
{
    return m_pages.areas->zoomLevel();
}

// The confirm page is set directly and does not depend on the area page announcing the change.
// Rotation and flip are handled in the same way below.
void SensorEditionWidget::setZoomLevel(int level)
{
    m_pages.areas->setZoomLevel(level);
    m_pages.confirm->setZoomLevel(level);
}

double SensorEditionWidget::sensorRotation() const
{
    return m_pages.areas->sensorRotation();
}

bool SensorEditionWidget::isSensorFlipped() const
{
    return m_pages.areas->isSensorFlipped();
}

void SensorEditionWidget::setSensorRotation(double degrees)
{
    m_pages.areas->setSensorRotation(degrees);
    m_pages.confirm->setSensorRotation(degrees);
}

void SensorEditionWidget::setSensorFlipped(bool flipped)
{
    m_pages.areas->setSensorFlipped(flipped);
    m_pages.confirm->setSensorFlipped(flipped);
}

void SensorEditionWidget::showGeneralEdition(bool blockSignals)
{
    m_steps->showGeneralStep(blockSignals);
}

// Pairs that edit in the function window go back to the area step, the others to the general step.
// The step bar is reset last, on both ways.
void SensorEditionWidget::returnToEdition()
{
    if (m_state.usesFunctionWindow)
        m_steps->showAreaStep();
    else
        showGeneralEdition(false);
    m_pages.stepBar->resetSteps();
}

void SensorEditionWidget::resetArrowSteps()
{
    m_pages.stepBar->resetSteps();
}

void SensorEditionWidget::revertToGeneralStep()
{
    m_guard->fallBackTo(EditionStep::General);
}

void SensorEditionWidget::revertToFunctionStep()
{
    m_guard->fallBackTo(EditionStep::Function);
}

void SensorEditionWidget::revertToAreaStep()
{
    m_guard->fallBackTo(EditionStep::EditArea);
}

void SensorEditionWidget::revertToConfirmStep()
{
    m_guard->fallBackTo(EditionStep::Confirm);
}

bool SensorEditionWidget::isGeneralEditionActive() const
{
    return m_pages.stepBar->isGeneralChecked();
}

bool SensorEditionWidget::isFunctionEditionActive() const
{
    return m_pages.stepBar->isFunctionChecked();
}

bool SensorEditionWidget::isAreaEditionActive() const
{
    return m_pages.stepBar->isAreaChecked();
}

bool SensorEditionWidget::isTransmitEditionActive() const
{
    return m_pages.showsTransmitStep();
}

bool SensorEditionWidget::isAreaEditionPage() const
{
    return m_pages.showsAreaStep();
}

// Both tests are needed: the index belongs to the transmit page itself and says nothing about
// which step the stack is showing.
bool SensorEditionWidget::isSensorTransmitPage() const
{
    return isTransmitEditionActive()
        && m_pages.transmit->currentIndex() == TransmitWidget::SensorTransmit;
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    m_pages.stepBar->setReadFromSensorEnabled(enabled);
}

void SensorEditionWidget::setSensorConnected(bool connected)
{
    if (connected)
        m_pages.stepBar->setSensorTexts();
    else
        m_pages.stepBar->setFileTexts();
}

void SensorEditionWidget::setArrowTransmitEnabled(bool enabled)
{
    m_pages.stepBar->setTransmitEnabled(enabled);
}

// A call during a run is dropped whole, so the areas and settings that run carries are not
// exchanged under it. Null settings leave the machine with the ones it had. previousMode is read
// at once and its pointer not kept; null counts as 0.
void SensorEditionWidget::startEditionMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                              SafetySensorSettings *settings, int *previousMode,
                                              bool readFromSensor, bool questionShown)
{
    if (m_editionMachine->isRunning())
        return;
    m_editionMachine->setAreas(areas);
    if (settings)
        m_editionMachine->setSettings(settings);
    m_editionMachine->setReading(readFromSensor);
    m_editionMachine->setMonitor(questionShown);
    m_editionMachine->setEditionReturnMode(previousMode ? *previousMode : 0);
    // Started last, since the values above are what the machine hands out during its run.
    m_editionMachine->start();
}

bool SensorEditionWidget::isEditionMachineRunning() const
{
    return m_editionMachine->isRunning();
}

int SensorEditionWidget::editionMachinePreviousMode() const
{
    return m_editionMachine->editionReturnMode();
}

// stop() halts a machine where it stands, without a final state, so Qt emits stopped() and not
// finished(). The cancel methods below are the way to end a run that should still report its end.
void SensorEditionWidget::stopMachines()
{
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_editionMachine),
                                    static_cast<QStateMachine *>(m_defaultMachine),
                                    static_cast<QStateMachine *>(m_rebootMachine) })
        if (machine->isRunning())
            machine->stop();
}

// The signal takes the machine into its cancel state, which is a final one: it finishes, with
// isSucceeded() still false.
void SensorEditionWidget::cancelReadOperation()
{
    if (m_editionMachine->isRunning())
        emit m_editionMachine->stateMachineCancelled();
}

void SensorEditionWidget::cancelDefaultOperation()
{
    if (m_defaultMachine->isRunning())
        emit m_defaultMachine->stateMachineCancelled();
}

// Starts only with a sensor in setting mode and no run under way. A refusal is told through the
// signal that also ends a run, with false, and is emitted before this method returns, so callers
// must be ready for the answer during the call.
void SensorEditionWidget::startDefaultMachine(const QByteArray &subHeader)
{
    if (m_defaultMachine->isRunning() || !m_state.sensor || !m_state.sensor->isSettingMode()) {
        emit defaultMachineFinished(false);
        return;
    }
    // Has to precede the start: the machine reads the sub header when it enters its defaulting
    // state.
    m_defaultMachine->setSubHeader(subHeader);
    m_defaultMachine->start();
}

void SensorEditionWidget::startRebootMachine()
{
    if (m_rebootMachine->isRunning()) {
        emit sensorRebootFinished(false);
        return;
    }
    m_rebootMachine->start();
}

void SensorEditionWidget::setSDCardInfo(const SDCardSettings &info)
{
    m_pages.transmit->setSDCardInfo(info);
}

bool SensorEditionWidget::tellTransmissionInterrupted()
{
    return m_transmission->tellTransmissionInterrupted(isSensorTransmitPage());
}

void SensorEditionWidget::clearFileTransmitInputs()
{
    m_pages.transmit->clearFileInputs();
}

// The configuration: collected, loaded, and the areas beside it.

std::unique_ptr<SafetySensorSettings> SensorEditionWidget::collectSettings() const
{
    return m_collector->collect();
}

std::unique_ptr<SafetySensorSettings> SensorEditionWidget::shownSettings() const
{
    return m_collector->shownSettings();
}

// Tells changes of state only. The first edit after a load or a save that cleared the flag emits
// true, and further edits emit nothing until someone sets it to false again.
void SensorEditionWidget::setProjectChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit projectChangeStateChanged(changed);
}

// The settings stay the caller's, and null is ignored. For pairs that edit in the function window
// the remembered width is left alone, as it is read from the function page. The function step's
// dirty mark is cleared after the load, so filling the fields cannot leave it set.
void SensorEditionWidget::loadSettings(SafetySensorSettings *settings)
{
    if (!settings)
        return;
    m_collector->load(*settings);
    if (!m_state.usesFunctionWindow)
        keepLoadedWidth();
    m_pages.stepBar->setFunctionDirty(false);
}

// Replaces all areas, then lets the configuration follow them. An empty list changes nothing, and
// the configuration is not touched either.
void SensorEditionWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // The areas and what the configuration gives them on the way in are one load.
    const AreaTableLoad load(m_pages.areas->unsizedAreaTableModel());
    if (putAllAreas(areas, [this] { updateEditMutingEnabled(); }))
        changeAreaSettings();
}

// Replaces the table's content with these areas and returns false, with nothing changed, for an
// empty list. Entry 0 is the reference row and the rest are the numbered areas. showMuting may be
// an empty function, as adjustUnsupportedSettings() passes it while a load is already under way.
bool SensorEditionWidget::putAllAreas(const QVector<QSharedPointer<AreaObject>> &areas,
                                      const std::function<void()> &showMuting)
{
    if (areas.isEmpty())
        return false;
    AreaEditionWidget *areaPage = m_pages.areas;
    // Zones that go through their text (one written out of the ordinary) share alike lists.
    const StepsLoadMemo::Scope load;
    const AreaEditionWidget::AreaChangesHeld held(areaPage);
    {
        // The page's signals are blocked only while the table shrinks to its first row; they are
        // on again for the sizing and filling below.
        const QSignalBlocker blocker(areaPage);
        areaPage->initAreaModel(1);
    }
    using State = std::optional<AreaContentState>;
    // Takes an area's state when its row is asked for. A null area gives an empty optional, so the
    // row still has its place in the sequence.
    const auto stateOf = [&areas](int row) {
        const QSharedPointer<AreaObject> &area = areas.at(row);
        return area ? State(area->contentState()) : State();
    };
    // The reference row stays in the table through the sizing, which may change it: its state
    // is taken first.
    const State reference = stateOf(0);
    // The count leaves out the reference row while the filling below includes it: a list of 5
    // entries sets a count of 4 and fills 5 rows.
    areaPage->setAreaCount(areas.size() - 1, false);
    if (showMuting)
        showMuting();
    // Row 0 uses the state taken before the sizing; the others are read from the list as they are
    // filled.
    areaPage->setAllAreasContent(areas.size(),
                                 [&](int row) { return row == 0 ? reference : stateOf(row); });
    // The laser-off area stays marked over the new areas, which keep their zones.
    areaPage->holdLaserOffArea(areaPage->noLaserAreaNumber());
    m_pages.confirm->setAllAreas(areas);
    return true;
}

// Brings the pages, both editing forms and the catalogue to the default configuration. The pointer
// refers to the collector's own object, so the defaults must be reset before it is taken.
void SensorEditionWidget::initSensorSettings()
{
    m_collector->resetToDefaults();
    const SafetySensorSettings *settings = &m_collector->loadedSettings();
    // Defaults are a load: the area count they give takes no undo step either.
    const AreaTableLoad load(m_pages.areas->unsizedAreaTableModel());
    // The active area count goes in before the rest of the configuration, under the same load
    // guard.
    m_pages.areas->setActiveArea(settings->sensingSetting()->activeAreas(), false);
    m_collector->load(*settings);
    m_pages.stepBar->setFunctionDirty(false);
    // Both forms start from the defaults, whichever of them the pair edits in.
    m_collector->loadIntoOtherForm();
    // Done for function window pairs too, unlike in loadSettings(), because both forms have just
    // been loaded and the function page holds the defaults either way.
    keepLoadedWidth();
    if (!m_catalogue)
        return;
    // The catalogue gets its own copy of the master and slave values, so that it starts from the
    // same defaults as the pages.
    const MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    m_catalogue->setMasterSlaveEnabled(masterSlave->enabled());
    m_catalogue->setCurrentDevice(masterSlave->currentDevice());
    m_catalogue->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    m_catalogue->setVNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
}

// Empties the areas but keeps their number: with 4 entries in the table, the model is set up again
// for 4. The list taken at the start holds shared pointers, so the objects live through the
// deletion and each beginLoad() meets its endLoad().
void SensorEditionWidget::clearAllAreas()
{
    AreaEditionWidget *areaPage = m_pages.areas;
    const QVector<QSharedPointer<AreaObject>> areas = areaPage->areas();
    if (areas.isEmpty())
        return;
    const AreaEditionWidget::AreaChangesHeld held(areaPage);
    for (const QSharedPointer<AreaObject> &area : areas)
        if (area)
            area->beginLoad();
    areaPage->areaTableModel()->deleteLocalAreas();
    for (const QSharedPointer<AreaObject> &area : areas)
        if (area)
            area->endLoad();
    // Declared after held and so destroyed before it: the page's signals are on again by the time
    // the held changes are released.
    const QSignalBlocker blocker(areaPage);
    areaPage->initAreaModel(int(areas.size()));
}

// Does nothing for pairs that edit on the function page. The collected configuration is a
// temporary that lives only until loadSettings() returns, so nothing in that load may keep a
// pointer to it.
void SensorEditionWidget::changeAreaSettings()
{
    // The window's values where the user changed them and the loaded ones elsewhere: a field
    // the window cannot show keeps what was loaded.
    if (m_state.usesFunctionWindow)
        SensorEditionWidget::loadSettings(m_collector->collect().get());
}

void SensorEditionWidget::changeFunctionSettings()
{
    m_collector->followWindowFunctions();
}

void SensorEditionWidget::updateEditMutingEnabled()
{
    m_collector->showAreaMuting();
}

void SensorEditionWidget::updateAreaLimits()
{
    m_collector->showAreaLimits();
}

void SensorEditionWidget::syncAreaPageSettings()
{
    updateAreaLimits();
    updateEditMutingEnabled();
}

// The checks before a step, and the firmware rules' corrections.

bool SensorEditionWidget::isUdpSettingInvalid(SafetySensorSettings *settings) const
{
    // Owns a configuration that settingsToCheck() may have to collect. It is declared in this
    // frame so that the object outlives the check; the two methods below do the same.
    std::unique_ptr<SafetySensorSettings> collected;
    return m_guard->configurationChecks().isUdpSettingInvalid(
        m_collector->settingsToCheck(settings, collected));
}

bool SensorEditionWidget::isAreaSequenceIncomplete(SafetySensorSettings *settings) const
{
    std::unique_ptr<SafetySensorSettings> collected;
    return m_guard->configurationChecks().isAreaSequenceIncomplete(
        m_collector->settingsToCheck(settings, collected));
}

bool SensorEditionWidget::isEncoderInputIncomplete(SafetySensorSettings *settings) const
{
    std::unique_ptr<SafetySensorSettings> collected;
    return m_guard->configurationChecks().isEncoderInputIncomplete(
        m_collector->settingsToCheck(settings, collected));
}

bool SensorEditionWidget::refuseStep(ConfigurationType step, SafetySensorSettings *settings)
{
    return m_guard->refuses(step, settings);
}

// Runs the firmware's rules over what the pages show and loads the result back only if a rule
// changed something. Findings are not told here: they gather in m_unsupportedFlags for
// checkUnsupportedSettings(). Without a checker in the profile the pages stay as they are.
void SensorEditionWidget::adjustUnsupportedSettings()
{
    const std::unique_ptr<SafetySensorSettings> settings = collectSettings();
    QVector<QSharedPointer<AreaObject>> areas = m_pages.areas->areas();
    AbstractCheckUnSupportSettings *checker = m_pages.areas->profile().unSupportChecker();
    if (!checker)
        return;
    bool corrected = false;
    // Flags are added to those not yet told: if one pass finds 1 and a later one finds 4, the
    // warning covers 5. normalizeFlags() then works on the whole sum in place.
    m_unsupportedFlags |= checker->check(settings.get(), areas, &corrected);
    AbstractCheckUnSupportSettings::normalizeFlags(m_unsupportedFlags);
    // The pages show this configuration already unless the rules changed it: loading it
    // again would only build every area's editors and previews anew (and, as a load, forget
    // the undo history and which fields the user touched).
    if (!corrected)
        return;
    // The corrected areas and configuration are one load: nothing collects over them before
    // both are in, and the area page follows the configuration once it is whole.
    m_collector->load(*settings, [this, &areas] { putAllAreas(areas, {}); });
    // The same follow-up as in loadSettings(), which cannot be used here because the areas have to
    // go in during the collector's load.
    if (!m_state.usesFunctionWindow)
        keepLoadedWidth();
    m_pages.stepBar->setFunctionDirty(false);
    // The areas are redrawn at once only when their step is the one on show.
    if (isAreaEditionPage())
        m_pages.areas->updateAreas();
}

// Tells what adjustUnsupportedSettings() has gathered, and does nothing when there is none. The
// general step is brought up first, so the warning stands over the start of the steps. The flags
// then begin again at 0, so a finding is told once.
void SensorEditionWidget::checkUnsupportedSettings()
{
    if (m_unsupportedFlags == 0)
        return;
    showGeneralEdition(false);
    m_pages.stepBar->resetSteps();
    warnUnsupported(m_unsupportedFlags);
    m_unsupportedFlags = 0;
}

// The first line is the general sentence, and each message of the checker follows on a line of its
// own. With no checker in the profile there are no such lines.
void SensorEditionWidget::warnUnsupported(int flags)
{
    const AbstractCheckUnSupportSettings *checker = m_pages.areas->profile().unSupportChecker();
    const QStringList lines = checker ? checker->messages(flags) : QStringList();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The connected sensor does not support the current setting.")
                         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

// Corrects a read and loads it. Settings first means rules, settings ranges, area ranges, then
// settings and areas loaded; areas first swaps both the range checks and the loads. Null settings
// leave the areas alone to be checked for ranges and loaded. The list is a copy, so dropping
// entries does not touch the caller's list, though the areas in it are shared.
void SensorEditionWidget::takeRead(SafetySensorSettings *settings,
                                   QVector<QSharedPointer<AreaObject>> areas, ReadLoadOrder order)
{
    const bool settingsFirst = order == ReadLoadOrder::SettingsFirst;
    // The settings and the areas of a read are one load, in whichever order they come.
    const AreaTableLoad load(m_pages.areas->unsizedAreaTableModel());
    if (AbstractCheckUnSupportSettings *checker = m_pages.areas->profile().unSupportChecker()) {
        // A sensor can hold together what its firmware does not allow together, which no page
        // can show: the firmware's rules bring the read to what the pages show, as they do an
        // opened file, before the ranges (which follow what the rules leave, a value out of
        // range before them named as found), so that a write sends what the user saw.
        using Outside = QVector<SettingFieldRanges::Outside>;
        // Has to be taken before checkRules(), which may change the very values it names.
        const Outside outside
            = settings ? checker->fieldRanges().valuesOutside(*settings) : Outside();
        if (settings)
            m_readFlags |= checker->checkRules(settings, areas, rulesPassedByRead(*checker));
        // Checked in the order they are loaded, so that the warning names them so.
        if (settings && settingsFirst)
            m_readFlags |= checker->checkRanges(settings, outside);
        // A count the range brings down leaves the areas beyond it out: the rows are what a
        // write carries, and their comments go to those `settings` holds.
        m_readFlags |= checker->checkAreaRanges(areas, settings);
        if (settings && !settingsFirst)
            m_readFlags |= checker->checkRanges(settings, outside);
        // Kept apart from m_unsupportedFlags, so a read's corrections are told by
        // warnReadCorrections() and not by the next check of the edited configuration.
        AbstractCheckUnSupportSettings::normalizeFlags(m_readFlags);
    }
    if (settingsFirst)
        loadSettings(settings);
    setAllAreas(areas);
    if (!settingsFirst)
        loadSettings(settings);
}

void SensorEditionWidget::warnReadCorrections()
{
    if (m_readFlags == 0)
        return;
    // The flags are copied and cleared before the warning opens, so a call that arrives while it
    // is on screen finds nothing left to repeat.
    const int flags = m_readFlags;
    m_readFlags = 0;
    warnUnsupported(flags);
}

// With report false the corrections are still made, and their flags wait in m_unsupportedFlags for
// a later call that reports.
void SensorEditionWidget::checkUnsupportedSettings(bool report)
{
    adjustUnsupportedSettings();
    if (report)
        checkUnsupportedSettings();
}
