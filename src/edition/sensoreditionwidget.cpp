#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areatablemodel.h"
#include "arrowprocesswidget.h"
#include "configurationchecks.h"
#include "edition/confirmwidget.h"
#include "edition/editioncollector.h"
#include "edition/editionmachinelinks.h"
#include "edition/editionsteps.h"
#include "edition/editiontransmission.h"
#include "edition/functionpagelinks.h"
#include "edition/transmitwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "sensordefaultmachine.h"
#include "sensoreditionmachine.h"
#include "sensorrebootmachine.h"
#include "settings/safetysensorsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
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
} // namespace

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : SensorEditionWidget(FirmwareProfile::current(), nullptr, parent)
{ }

SensorEditionWidget::SensorEditionWidget(const FirmwareProfile &profile, PluginsManager *catalogue,
                                         QWidget *parent)
    : QWidget(parent),
      m_stepBar(new ArrowProcessWidget(this)),
      m_stack(new QStackedWidget(this)),
      m_generalPage(new GeneralSettingWidget),
      m_areaPage(new AreaEditionWidget(profile)),
      m_functionSelector(new FunctionSelector),
      m_confirmPage(new ConfirmWidget),
      m_transmitPage(new TransmitWidget),
      m_editionMachine(new SensorEditionMachine(this)),
      m_defaultMachine(new SensorDefaultMachine(this)),
      m_rebootMachine(new SensorRebootMachine(this)),
      m_settings(new SafetyData::SafetySensorSettings),
      m_baseSettings(new SafetyData::SafetySensorSettings),
      m_shownSettings(new SafetyData::SafetySensorSettings),
      m_catalogue(catalogue),
      m_collector(std::make_unique<EditionCollector>(*this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorEditionWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stepBar->setObjectName(QStringLiteral("process"));
    m_stack->setObjectName(QStringLiteral("stackedDisplay"));
    layout->addWidget(m_stepBar);
    layout->addWidget(m_stack, 1);
    m_generalPage->setObjectName(QStringLiteral("general"));
    m_areaPage->setObjectName(QStringLiteral("edition"));
    editionStackPage(QStringLiteral("page_general"), m_generalPage, m_stack);
    m_functionSelector->setObjectName(QStringLiteral("function"));
    editionStackPage(QStringLiteral("page_function"), m_functionSelector, m_stack);
    editionStackPage(QStringLiteral("page_edition"), m_areaPage, m_stack);
    m_confirmPage->setObjectName(QStringLiteral("confirm"));
    editionStackPage(QStringLiteral("page_confirm"), m_confirmPage, m_stack);
    editionStackPage(QStringLiteral("page_transmit"), m_transmitPage, m_stack);
    m_stack->setCurrentIndex(GeneralStackPage);
    m_functionSelector->setCatalogue(catalogue);
    m_functionSelector->applyProfile(profile);
    FunctionPageLinks::link(this);

    connect(m_areaPage, &AreaEditionWidget::sensorRotationChanged, this,
            &SensorEditionWidget::sensorRotationChanged);
    connect(m_areaPage, &AreaEditionWidget::sensorFlipped, this,
            &SensorEditionWidget::sensorFlipped);
    connect(m_areaPage, &AreaEditionWidget::resolutionChanged, this,
            [this](int type) { checks().warnResolutionChange(type); });
    connect(m_areaPage, &AreaEditionWidget::areaSettingsChanged, this,
            &SensorEditionWidget::changeAreaSettings);
    // The area sheet shows the plot as the user last left it on the area page.
    connect(m_areaPage, &AreaEditionWidget::sensorRotationChanged, m_confirmPage,
            &ConfirmWidget::setSensorRotation);
    connect(m_areaPage, &AreaEditionWidget::sensorFlipped, m_confirmPage,
            &ConfirmWidget::setSensorFlipped);
    connect(m_areaPage, &AreaEditionWidget::zoomLevelChanged, m_confirmPage,
            &ConfirmWidget::setZoomLevel);
    connect(m_areaPage, &AreaEditionWidget::plotMoved, m_confirmPage, &ConfirmWidget::setCenterPos);
    connect(m_areaPage, &AreaEditionWidget::functionSettingWindowWanted, this,
            [this](int page) { openFunctionSettingWindow(page); });
    m_collector->initAreaPageFromSelector();
    // The area sheet shows the configuration being edited: the area page's own table.
    m_confirmPage->showAreaModel(m_areaPage->areaTableModel());
    m_steps = new EditionSteps(this);
    m_transmission = new EditionTransmission(this);
    new EditionMachineLinks(this);
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        return action;
    };
    m_editActions = { m_areaPage->undoAction(),
                      m_areaPage->redoAction(),
                      separator(),
                      m_areaPage->copyAction(),
                      m_areaPage->cutAction(),
                      m_areaPage->pasteAction(),
                      separator(),
                      m_areaPage->deleteAction(),
                      m_areaPage->deleteAllAction() };
}

void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    if (sensor != m_sensor) {
        m_transmitPage->setSensor(sensor);
        m_transmission->routeSensorWrite(sensor);
    }
    m_stepBar->setSensor(sensor);
    m_editionMachine->setSensor(sensor);
    m_defaultMachine->setSensor(sensor);
    m_rebootMachine->setSensor(sensor);
    m_areaPage->setSensor(sensor);
    m_confirmPage->setSensor(sensor);
    m_collector->applyAreaDefaults();
}

void SensorEditionWidget::setProfile(const FirmwareProfile &profile)
{
    m_areaPage->setProfile(profile);
    m_generalPage->setCommentMode(profile.extendComment());
    m_functionSelector->applyProfile(profile);
    m_collector->applyAreaDefaults();
}

void SensorEditionWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_model = model;
    m_functionSelector->setVersionType(version, model);
    m_areaPage->setVersionType(version, model);
    m_confirmPage->setVersionType(version, model);
}

AreaTableModel *SensorEditionWidget::areaTableModel() const
{
    return m_areaPage->areaTableModel();
}

SensorEditionWidget::~SensorEditionWidget()
{
    // The sensor outlives the page: its signals must not reach the lambdas of a page whose
    // own part is already destroyed while QObject's part still holds the connections.
    if (m_sensor) {
        m_sensor->disconnect(this);
        m_sensor->disconnect(m_transmission);
    }
    delete m_functionWindow;
    delete m_settings;
    delete m_baseSettings;
    delete m_shownSettings;
}

void SensorEditionWidget::updateSensorSettingsModel(const QJsonObject &model)
{
    m_settingEditionModel = model;
    const bool useWindow
        = model.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool(false);
    m_hasMinimumDetectionWidth = model.value(QStringLiteral("sensing"))
                                     .toObject()
                                     .contains(QStringLiteral("minimum_detection_width"));
    m_generalPage->applySettingsModel(model.value(QStringLiteral("general")).toObject());
    m_areaPage->applySettingsModel(model.value(QStringLiteral("area_edition")).toObject());
    m_transmitPage->updateSettingsModel(model.value(QStringLiteral("transmit")).toObject());
    m_stepBar->applyArrowProcessModel(model.value(QStringLiteral("arrow_process")).toObject());
    m_stepBar->setUseFunctionSettingWindow(useWindow);
    m_areaPage->setFunctionSettingWidgetVisible(useWindow);
    if (m_functionWindow) {
        if (useWindow)
            m_functionWindow->applyDefinition(model, m_areaPage->profile());
        else
            closeFunctionSettingWindow();
    }
}

void SensorEditionWidget::openFunctionSettingWindow(int page)
{
    FunctionSettingWindow *window = m_collector->ensureFunctionWindow();
    window->resetFunctionButtonColors();
    window->openPage(FunctionSettingWindowPageEnum(page));
    if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    window->show();
    window->raise();
    window->activateWindow();
}

void SensorEditionWidget::closeFunctionSettingWindow()
{
    if (!m_functionWindow)
        return;
    m_functionWindow->notifyWindowClose();
    m_functionWindow->close();
}

void SensorEditionWidget::updateConfirmSettingsModel(const QJsonArray &model)
{
    m_confirmPage->setWidgetModel(model);
}

void SensorEditionWidget::setVersionInfo(const GeneralSetting &info)
{
    // The sensor's general setting: its password goes into every collected configuration.
    m_sensorPassword = info.password();
    m_confirmPage->changeVersionInfo(info);
}

QVector<QSharedPointer<AreaObject>> SensorEditionWidget::allAreas() const
{
    return m_areaPage->areas();
}

void SensorEditionWidget::setOnDelay(int value)
{
    m_onDelay = value;
    m_areaPage->setOnDelay(value);
}

void SensorEditionWidget::setOffDelay(int value)
{
    m_offDelay = value;
    m_areaPage->setOffDelay(value);
}

void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    m_minDetectionWidth = value;
    m_areaPage->setMinDetectionWidth(value);
    if (m_hasMinimumDetectionWidth)
        m_areaPage->setProtectionRange(protectionRangeMm(value));
}

int SensorEditionWidget::protectionRangeMm(int minimumDetectionWidthIndex)
{
    switch (minimumDetectionWidthIndex) {
    case 1:
        return 3300;
    case 4:
        return 2800;
    default:
        return minimumDetectionWidthIndex <= 0 ? 2100 : 5300;
    }
}

void SensorEditionWidget::measurementReady(const SafetyLogData &log)
{
    m_areaPage->measurementReady(log);
}

void SensorEditionWidget::setTeachingEnabled(bool enabled)
{
    m_areaPage->setTeachingEnabled(enabled);
}

void SensorEditionWidget::clearMeasurementPlot()
{
    m_areaPage->clearMeasurementPlot();
}

int SensorEditionWidget::zoomLevel() const
{
    return m_areaPage->zoomLevel();
}

void SensorEditionWidget::setZoomLevel(int level)
{
    m_areaPage->setZoomLevel(level);
    m_confirmPage->setZoomLevel(level);
}

double SensorEditionWidget::sensorRotation() const
{
    return m_areaPage->sensorRotation();
}

bool SensorEditionWidget::isSensorFlipped() const
{
    return m_areaPage->isSensorFlipped();
}

void SensorEditionWidget::setSensorRotation(double degrees)
{
    m_areaPage->setSensorRotation(degrees);
    m_confirmPage->setSensorRotation(degrees);
}

void SensorEditionWidget::setSensorFlipped(bool flipped)
{
    m_areaPage->setSensorFlipped(flipped);
    m_confirmPage->setSensorFlipped(flipped);
}

bool SensorEditionWidget::usesFunctionWindow() const
{
    return m_settingEditionModel.value(QStringLiteral("m_isUseFunctionSettingWindow"))
        .toBool(false);
}

void SensorEditionWidget::showGeneralEdition(bool blockSignals)
{
    if (!m_stepBar->isGeneralChecked())
        m_stepBar->setGeneralChecked(true, blockSignals);
    m_stepBar->setTransmitEnabled(false);
    m_steps->transitionToGeneralEdition(true, true);
}

void SensorEditionWidget::returnToEdition()
{
    if (usesFunctionWindow())
        m_steps->selectEditionType(EditArea);
    else
        showGeneralEdition(false);
    m_stepBar->resetSteps();
}

void SensorEditionWidget::resetArrowSteps()
{
    m_stepBar->resetSteps();
}

void SensorEditionWidget::revertToGeneralStep()
{
    if (usesFunctionWindow()) {
        revertToAreaStep();
        return;
    }
    m_stepBar->setGeneralChecked(true, true);
    m_stepBar->resetSteps();
}

void SensorEditionWidget::revertToFunctionStep()
{
    if (usesFunctionWindow()) {
        m_stepBar->setAreaChecked(true, true);
        m_stepBar->setConfirmEnabled(true);
    } else {
        m_stepBar->setFunctionChecked(true, true);
        m_stepBar->setDetailedEnabled(false);
        m_stepBar->setConfirmEnabled(false);
    }
    m_stepBar->setTransmitEnabled(false);
}

void SensorEditionWidget::revertToAreaStep()
{
    m_stepBar->setAreaChecked(true, true);
    m_stepBar->setConfirmEnabled(true);
    m_stepBar->setTransmitEnabled(false);
}

void SensorEditionWidget::revertToConfirmStep()
{
    m_stepBar->setConfirmChecked(true, true);
    m_stepBar->setTransmitEnabled(false);
}

bool SensorEditionWidget::isGeneralEditionActive() const
{
    return m_stepBar->isGeneralChecked();
}

bool SensorEditionWidget::isFunctionEditionActive() const
{
    return m_stepBar->isFunctionChecked();
}

bool SensorEditionWidget::isAreaEditionActive() const
{
    return m_stepBar->isAreaChecked();
}

bool SensorEditionWidget::isTransmitEditionActive() const
{
    return m_stepBar->isTransmitChecked() || m_stack->currentIndex() == TransmitStackPage;
}

bool SensorEditionWidget::isAreaEditionPage() const
{
    return m_stack->currentIndex() == AreaStackPage;
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    m_stepBar->setReadFromSensorEnabled(enabled);
}

void SensorEditionWidget::setSensorConnected(bool connected)
{
    if (connected)
        m_stepBar->setSensorTexts();
    else
        m_stepBar->setFileTexts();
}

void SensorEditionWidget::setArrowTransmitEnabled(bool enabled)
{
    m_stepBar->setTransmitEnabled(enabled);
}

void SensorEditionWidget::startEditionMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                              SafetyData::SafetySensorSettings *settings,
                                              int *previousMode, bool readFromSensor,
                                              bool questionShown)
{
    if (m_editionMachine->isRunning())
        return;
    m_editionMachine->setAreas(areas);
    if (settings)
        m_editionMachine->setSettings(settings);
    m_editionMachine->setReading(readFromSensor);
    m_editionMachine->setMonitor(questionShown);
    m_editionMachine->setEditionReturnMode(previousMode ? *previousMode : 0);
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

void SensorEditionWidget::stopMachines()
{
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_editionMachine),
                                    static_cast<QStateMachine *>(m_defaultMachine),
                                    static_cast<QStateMachine *>(m_rebootMachine) })
        if (machine->isRunning())
            machine->stop();
}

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

void SensorEditionWidget::startDefaultMachine(const QByteArray &subHeader)
{
    if (m_defaultMachine->isRunning() || !m_sensor || !m_sensor->isSettingMode()) {
        emit defaultMachineFinished(false);
        return;
    }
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

bool SensorEditionWidget::isSensorTransmitPage() const
{
    return isTransmitEditionActive()
        && m_transmitPage->currentIndex() == TransmitWidget::SensorTransmit;
}

void SensorEditionWidget::setSDCardInfo(const SDCardSettings &info)
{
    m_transmitPage->setSDCardInfo(info);
}

bool SensorEditionWidget::tellTransmissionInterrupted()
{
    return m_transmission->tellTransmissionInterrupted();
}

void SensorEditionWidget::clearFileTransmitInputs()
{
    m_transmitPage->clearFileInputs();
}
