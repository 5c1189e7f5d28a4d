// The Confirm and Transmit steps of the configuration page, and the routing of the sensor's
// write events to the transmission page.
#include "edition/editiontransmission.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editioncollector.h"
#include "edition/editionstate.h"
#include "edition/editionstepguard.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "functionpages/functionselector.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QCoreApplication>
#include <QDate>
#include <QStackedWidget>

#include <utility>

// The texts keep the configuration page's translation context.
struct TransmissionTexts
{
    Q_DECLARE_TR_FUNCTIONS(SensorEditionWidget)
};

EditionTransmission::EditionTransmission(const EditionPages &pages, EditionState &state,
                                         EditionStepGuard &guard, EditionCollector &collector,
                                         QWidget *page)
    : QObject(page),
      m_pages(pages),
      m_state(state),
      m_guard(guard),
      m_collector(collector),
      m_page(page)
{
    // The page does not change its state when a write ends: the main window decides.
    connect(m_pages.transmit, &TransmitWidget::transmissionFailed, this,
            &EditionTransmission::failTransmission);
    connect(m_pages.confirm, &ConfirmWidget::allAreasConfirmed, this,
            &EditionTransmission::transmissionIsReady);
    ArrowProcessWidget *stepBar = m_pages.stepBar;
    connect(m_pages.confirm, &ConfirmWidget::allAreasConfirmInsufficiency, stepBar,
            [stepBar] { stepBar->setTransmitEnabled(false); });
    connect(stepBar, &ArrowProcessWidget::confirmToggled, this,
            &EditionTransmission::transitionToConfirmMode);
    connect(stepBar, &ArrowProcessWidget::transmitToggled, this,
            &EditionTransmission::transitionToTransmitMode);
}

EditionTransmission::~EditionTransmission() = default;

QString EditionTransmission::stampDate()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString EditionTransmission::transmissionFailureText(StateType type)
{
    return SensorTransmitWidget::failureText(type);
}

void EditionTransmission::transitionToConfirmMode(bool value)
{
    if (!value)
        return;
    AreaEditionWidget *areaPage = m_pages.areas;
    FunctionSelector *functions = m_pages.functions;
    areaPage->setEditionEnabled(false);
    m_pages.confirm->resetTabs();
    if (m_guard.refuses(EditionStep::Confirm)) {
        // The page the user is sent back to stays as it was: the area page is edited on.
        areaPage->setEditionEnabled(true);
        return;
    }
    m_state.pauseSensorMeasurement();
    m_collector.closeFunctionWindow();

    // The function page learns an area count the area page took on its own; told the count it
    // already holds, its area sequence page would start anew and lose every destination.
    const int areaCount = areaPage->areaCount();
    if (!m_state.usesFunctionWindow && functions->definedArea() != areaCount) {
        functions->editingAreaCountNotifi(areaCount);
        functions->editFinishedAreaCountNotifi(areaCount);
    }
    // The wired models' outputs follow the operation mode, as the load gave them: areas that
    // still draw a second protection zone after a firmware rule switched dual protection off
    // would otherwise hand the muting and interlock pages a second output, and the muting page
    // switches every function it newly counts on, a second muting nobody chose.
    const bool wired = m_state.model == SensorTypeInformation::VN
        || m_state.model == SensorTypeInformation::VNQ;
    functions->setProtectionCount(
        wired ? (functions->isDualProtectionChecked() ? 2 : 1) : areaPage->protectionCount());
    functions->setWarningCount(areaPage->warningCount());

    // The page shows it until the step is entered again; the one shown before goes after.
    std::unique_ptr<Settings> shownBefore = std::exchange(m_confirmed, m_collector.collect());
    Settings *configuration = m_confirmed.get();
    const QVector<QSharedPointer<AreaObject>> areas = areaPage->areas();
    {
        GeneralSetting *general = configuration->generalSetting();
        general->setDate(stampDate());
        configuration->sensingSetting()->setActiveAreas(areas.size() - 1);
        if (m_state.sensor) {
            const QPair<QString, QString> ids
                = m_state.sensor->calculateConfigurationCrc(configuration, areas);
            general->setConfigurationID(ids.first);
            general->setConfigurationIDNotFull(ids.second);
        }
        configuration->setGeneralSetting(general);
    }
    m_pages.confirm->setProtectionCount(areaPage->protectionCount());
    m_pages.confirm->setSensorSettings(configuration);
    m_pages.confirm->setAllAreas(areas);
    functions->closeEncoderCalculator();
    m_pages.stack->setCurrentIndex(ConfirmStackPage);
    m_pages.confirm->enableFunctionTab();
    emit transmissionStepEntered(EditionStep::Confirm);
}

std::unique_ptr<EditionTransmission::Settings> EditionTransmission::confirmedConfiguration()
{
    // Collecting starts from a blank configuration: the stamped identifiers are read first.
    const QString id = m_pages.confirm->configurationID();
    const QString partialId = m_pages.confirm->configurationIDNotFull();
    std::unique_ptr<Settings> configuration = m_collector.collect();
    GeneralSetting *general = configuration->generalSetting();
    general->setDate(stampDate());
    general->setConfigurationID(id);
    general->setConfigurationIDNotFull(partialId);
    configuration->setGeneralSetting(general);
    return configuration;
}

void EditionTransmission::transitionToTransmitMode(bool value)
{
    if (!value)
        return;
    m_pages.areas->setEditionEnabled(false);
    m_state.step = EditionStep::Transmit;
    // The transmission page and the write keep it until the step is entered again.
    std::unique_ptr<Settings> writtenBefore
        = std::exchange(m_transmitted, confirmedConfiguration());
    Settings *configuration = m_transmitted.get();
    const QVector<QSharedPointer<AreaObject>> areas = m_pages.areas->areas();
    const bool verified = m_pages.confirm->allAreasVerified();
    const QString title = QCoreApplication::applicationName();
    const QString unverified = TransmissionTexts::tr("Verification is not complete for all areas.")
        + QLatin1Char('\n') + TransmissionTexts::tr("Do you want to continue?");
    if (m_state.sensor && m_state.sensor->isConnected()) {
        const QString text = TransmissionTexts::tr("Transmission will be started.")
            + QStringLiteral("\n\n")
            + (verified ? TransmissionTexts::tr("Do you want to continue?") : unverified);
        if (Prompts::instance()->message(IPrompter::Warning, m_page, title, text,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            startSensorTransmission(areas, configuration);
        else
            returnToConfirmStep();
    } else if (verified
               || Prompts::instance()->message(IPrompter::Warning, m_page, title,
                                               TransmissionTexts::tr("Save will be started.")
                                                   + QStringLiteral("\n\n") + unverified,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes) {
        showFileTransmission(configuration);
    } else {
        returnToConfirmStep();
    }
    emit transmissionStepEntered(EditionStep::Transmit);
}

void EditionTransmission::returnToConfirmStep()
{
    // With its signals: the Confirm step runs again.
    m_pages.stepBar->setConfirmChecked(true, false);
    m_pages.stepBar->setTransmitEnabled(false);
}

void EditionTransmission::showFileTransmission(SafetyData::SafetySensorSettings *settings)
{
    m_pages.stack->setCurrentIndex(TransmitStackPage);
    m_pages.transmit->setTransmitType(TransmitWidget::FileTransmit, settings,
                                      m_pages.areas->areaTableModel());
}

void EditionTransmission::startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *settings)
{
    m_pages.areas->setEditionEnabled(false);
    m_state.step = EditionStep::Transmit;
    // Closed until the main window returns to edition or resets the steps.
    m_pages.stepBar->setEnabled(false);
    m_pages.stack->setCurrentIndex(TransmitStackPage);
    m_pages.transmit->setTransmitType(TransmitWidget::SensorTransmit, settings,
                                      m_pages.areas->areaTableModel());
    SafetySensor *sensor = m_state.sensor;
    const bool started
        = !sensor || !sensor->isConnected() || sensor->writeConfiguration(areas, settings);
    emit sensorWriteStarted();
    // A write the sensor object refuses (one already running) would leave the page waiting
    // for events that never come: it fails at its first step.
    if (!started)
        failTransmission(WriteStartProcess);
}

void EditionTransmission::forwardWhileTransmitting(SafetySensor *sensor,
                                                   void (SafetySensor::*event)(),
                                                   void (TransmitWidget::*handler)())
{
    connect(sensor, event, this, [this, handler] {
        if (!m_pages.stepBar->isTransmitChecked())
            return;
        // Through a local: gcc's vptr check misreads a member pointer call on a member of the
        // captured object and reports a page that is alive as not being one.
        TransmitWidget *page = m_pages.transmit;
        (page->*handler)();
    });
}

void EditionTransmission::routeSensorWrite(SafetySensor *previous, SafetySensor *sensor)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    if (previous) {
        previous->disconnect(this);
        previous->disconnect(parent());
        previous->disconnect(m_pages.transmit);
    }
    forwardWhileTransmitting(sensor, &S::writingStarted, &T::completeWriteStartProcess);
    forwardWhileTransmitting(sensor, &S::parameterWriteSucceeded, &T::completeParametersWrite);
    forwardWhileTransmitting(sensor, &S::referenceAreaWriteSucceeded,
                             &T::completeReferenceAreaWrite);
    forwardWhileTransmitting(sensor, &S::protectAreaWriteSucceeded, &T::completeProtectAreaWrite);
    forwardWhileTransmitting(sensor, &S::warningAreaWriteSucceeded, &T::completeWarningAreaWrite);
    forwardWhileTransmitting(sensor, &S::mutingAreaWriteSucceeded, &T::completeMutingAreaWrite);
    forwardWhileTransmitting(sensor, &S::writingStartFailed, &T::failWriteStartProcess);
    forwardWhileTransmitting(sensor, &S::parameterWriteFailed, &T::failParametersWrite);
    forwardWhileTransmitting(sensor, &S::referenceAreaWriteFailed, &T::failReferenceAreaWrite);
    forwardWhileTransmitting(sensor, &S::protectAreaWriteFailed, &T::failProtectAreaWrite);
    forwardWhileTransmitting(sensor, &S::warningAreaWriteFailed, &T::failWarningAreaWrite);
    forwardWhileTransmitting(sensor, &S::mutingAreaWriteFailed, &T::failMutingAreaWrite);
    connect(sensor, &S::writingEnded, this, [this](SafetyProtocolCommand::ConfirmStatus status) {
        if (m_pages.stepBar->isTransmitChecked())
            m_pages.transmit->completeWriteEndProcess(status);
    });
    connect(sensor, &S::writingEndFailed, this, [this] {
        if (m_pages.stepBar->isTransmitChecked())
            failSensorWriteEnd();
    });
    // The counters reach the page whatever step is checked.
    TransmitWidget *transmit = m_pages.transmit;
    connect(sensor, &S::parameterCountUpdated, transmit, &T::updateParametersProgress);
    connect(sensor, &S::referenceAreaCountUpdated, transmit, &T::updateReferenceAreasProgress);
    connect(sensor, &S::protectionAreaCountUpdated, transmit, &T::updateProtectionAreasProgress);
    connect(sensor, &S::warningAreaCountUpdated, transmit, &T::updateWarningAreasProgress);
    connect(sensor, &S::mutingAreaCountUpdated, transmit, &T::updateMutingAreasProgress);
}

void EditionTransmission::transmissionIsReady()
{
    if (m_pages.confirm->isAreaTabEnabled())
        m_pages.stepBar->setTransmitEnabled(true);
}

void EditionTransmission::failTransmission(StateType type)
{
    // A write the link's loss ended is told once, by the window as it takes in the loss (it
    // gives the page back for editing too); the view already shows it.
    if (m_pages.transmit->sensorPage()->isLinkLost())
        return;
    Prompts::warning(m_page, QCoreApplication::applicationName(),
                     transmissionFailureText(type) + QLatin1Char('\n')
                         + TransmissionTexts::tr("Please restart the sensor."));
    emit sensorWriteFailureTold();
}

void EditionTransmission::failSensorWriteEnd()
{
    // The main window closes the link as soon as the restart wait starts, which the sensor
    // object may report before it has taken the confirmation itself.
    if (m_pages.transmit->sensorPage()->isWriteConfirmed())
        return;
    m_pages.transmit->failWriteEndProcess();
    if (m_pages.transmit->sensorPage()->isLinkLost())
        return;
    Prompts::warning(m_page, QCoreApplication::applicationName(),
                     TransmissionTexts::tr("Transmission failed."));
    emit editingWanted();
}

bool EditionTransmission::tellTransmissionInterrupted(bool sensorTransmissionShown)
{
    SensorTransmitWidget *view = m_pages.transmit->sensorPage();
    // Once confirmed, the sensor restarts with the whole configuration and the link goes down
    // on purpose; a write the sensor refused was told as such, and the link closed after it.
    if (!sensorTransmissionShown || view->isWriteConfirmed()
        || (view->hasFailed() && !view->isLinkLost()))
        return false;
    view->failOnLinkLoss();
    Prompts::warning(
        m_page, QCoreApplication::applicationName(),
        SensorTransmitWidget::linkLossText() + QStringLiteral("\n\n")
            + TransmissionTexts::tr("The sensor may hold an incomplete configuration. Transmit the "
                                    "configuration again once the sensor is connected."));
    return true;
}
