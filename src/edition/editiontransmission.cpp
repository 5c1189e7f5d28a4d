// The Confirm and Transmit steps of the configuration page, and the routing of the sensor's
// write events to the transmission page. Its texts keep the page's translation context.
#include "edition/editiontransmission.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editionsteps.h"
#include "edition/sensoreditionwidget.h"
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

EditionTransmission::EditionTransmission(SensorEditionWidget *page) : QObject(page), m_page(*page)
{
    // The page does not change its state when a write ends: the main window decides.
    TransmitWidget *transmit = m_page.m_transmitPage;
    connect(transmit, &TransmitWidget::transmissionSucceeded, page,
            &SensorEditionWidget::transmissionSucceeded);
    connect(transmit, &TransmitWidget::transmissionFailed, this,
            &EditionTransmission::failTransmission);
    connect(transmit, &TransmitWidget::sensorWaitStarted, page,
            &SensorEditionWidget::sensorWaitingStarted);
    connect(transmit, &TransmitWidget::sdCardSaveSucceeded, page,
            &SensorEditionWidget::sdCardSaveSucceeded);
    connect(m_page.m_confirmPage, &ConfirmWidget::allAreasConfirmed, this,
            &EditionTransmission::transmissionIsReady);
    ArrowProcessWidget *stepBar = m_page.m_stepBar;
    connect(m_page.m_confirmPage, &ConfirmWidget::allAreasConfirmInsufficiency, stepBar,
            [stepBar] { stepBar->setTransmitEnabled(false); });
    connect(stepBar, &ArrowProcessWidget::confirmToggled, this,
            &EditionTransmission::transitionToConfirmMode);
    connect(stepBar, &ArrowProcessWidget::transmitToggled, this,
            &EditionTransmission::transitionToTransmitMode);
}

QString EditionTransmission::stampDate()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString EditionTransmission::transmissionFailureText(StateType type)
{
    switch (type) {
    case WriteStartProcess:
        return SensorEditionWidget::tr("Transmission failed while starting the communication.");
    case ParametersWrite:
        return SensorEditionWidget::tr(
            "Transmission failed while configuring the functional settings.");
    case ReferenceAreaWrite:
        return SensorEditionWidget::tr("Transmission failed while configuring the reference area.");
    case ProtectAreaWrite:
        return SensorEditionWidget::tr(
            "Transmission failed while configuring the protection areas.");
    case WarningAreaWrite:
        return SensorEditionWidget::tr("Transmission failed while configuring the warning areas.");
    case MutingAreaWrite:
        return SensorEditionWidget::tr("Transmission failed while configuring the muting areas.");
    case WriteEndProcess:
        return SensorEditionWidget::tr("Transmission failed while finishing the communication.");
    default:
        return SensorEditionWidget::tr("Transmission failed.");
    }
}

void EditionTransmission::transitionToConfirmMode(bool value)
{
    if (!value)
        return;
    m_page.m_areaPage->setEditionEnabled(false);
    m_page.m_confirmPage->resetTabs();
    SafetyData::SafetySensorSettings *checked
        = m_page.usesFunctionWindow() ? m_page.collectSettings() : nullptr;
    if (m_page.refuseStep(SensorEditionWidget::Confirm, checked))
        return;
    m_page.m_steps->pauseMeasurement();
    m_page.closeFunctionSettingWindow();

    const int areaCount = m_page.m_areaPage->areaCount();
    m_page.m_functionSelector->editingAreaCountNotifi(areaCount);
    m_page.m_functionSelector->editFinishedAreaCountNotifi(areaCount);
    m_page.m_functionSelector->setProtectionCount(m_page.m_areaPage->protectionCount());
    m_page.m_functionSelector->setWarningCount(m_page.m_areaPage->warningCount());

    SafetyData::SafetySensorSettings *configuration = m_page.collectSettings();
    const QVector<QSharedPointer<AreaObject>> areas = m_page.allAreas();
    if (configuration) {
        GeneralSetting *general = configuration->generalSetting();
        general->setDate(stampDate());
        configuration->sensingSetting()->setActiveAreas(areas.size() - 1);
        if (m_page.m_sensor) {
            const QPair<QString, QString> ids
                = m_page.m_sensor->calculateConfigurationCrc(configuration, areas);
            general->setConfigurationID(ids.first);
            general->setConfigurationIDNotFull(ids.second);
        }
        configuration->setGeneralSetting(general);
    }
    m_page.m_confirmPage->setProtectionCount(m_page.m_areaPage->protectionCount());
    m_page.m_confirmPage->setSensorSettings(configuration);
    m_page.m_confirmPage->setAllAreas(areas);
    m_page.m_functionSelector->closeEncoderCalculator();
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::ConfirmStackPage);
    m_page.m_confirmPage->enableFunctionTab();
    emit m_page.editionTypeChanged(SensorEditionWidget::Confirm);
}

SafetyData::SafetySensorSettings *EditionTransmission::confirmedConfiguration()
{
    // Collecting starts from a blank configuration: the stamped identifiers are read first.
    const QString id = m_page.m_confirmPage->configurationID();
    const QString partialId = m_page.m_confirmPage->configurationIDNotFull();
    SafetyData::SafetySensorSettings *configuration = m_page.collectSettings();
    if (!configuration)
        return nullptr;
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
    m_page.m_areaPage->setEditionEnabled(false);
    m_page.m_editionType = SensorEditionWidget::Transmit;
    SafetyData::SafetySensorSettings *configuration = confirmedConfiguration();
    const QVector<QSharedPointer<AreaObject>> areas = m_page.allAreas();
    const bool verified = m_page.m_confirmPage->allAreasVerified();
    const QString title = QCoreApplication::applicationName();
    const QString unverified
        = SensorEditionWidget::tr("Verification is not complete for all areas.") + QLatin1Char('\n')
        + SensorEditionWidget::tr("Do you want to continue?");
    if (m_page.m_sensor && m_page.m_sensor->isConnected()) {
        const QString text = SensorEditionWidget::tr("Transmission will be started.")
            + QStringLiteral("\n\n")
            + (verified ? SensorEditionWidget::tr("Do you want to continue?") : unverified);
        if (Prompts::instance()->message(IPrompter::Warning, &m_page, title, text,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            startSensorTransmission(areas, configuration);
        else
            returnToConfirmStep();
    } else if (verified
               || Prompts::instance()->message(IPrompter::Warning, &m_page, title,
                                               SensorEditionWidget::tr("Save will be started.")
                                                   + QStringLiteral("\n\n") + unverified,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes) {
        showFileTransmission(configuration);
    } else {
        returnToConfirmStep();
    }
    emit m_page.editionTypeChanged(SensorEditionWidget::Transmit);
}

void EditionTransmission::returnToConfirmStep()
{
    // With its signals: the Confirm step runs again.
    m_page.m_stepBar->setConfirmChecked(true, false);
    m_page.m_stepBar->setTransmitEnabled(false);
}

void EditionTransmission::showFileTransmission(SafetyData::SafetySensorSettings *settings)
{
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::TransmitStackPage);
    m_page.m_transmitPage->setTransmitType(TransmitWidget::FileTransmit, settings,
                                           m_page.m_areaPage->areaTableModel());
}

void EditionTransmission::startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *settings)
{
    m_page.m_areaPage->setEditionEnabled(false);
    m_page.m_editionType = SensorEditionWidget::Transmit;
    // Closed until the main window returns to edition or resets the steps.
    m_page.m_stepBar->setEnabled(false);
    m_page.m_stack->setCurrentIndex(SensorEditionWidget::TransmitStackPage);
    m_page.m_transmitPage->setTransmitType(TransmitWidget::SensorTransmit, settings,
                                           m_page.m_areaPage->areaTableModel());
    const bool started = !m_page.m_sensor || !m_page.m_sensor->isConnected()
        || m_page.m_sensor->writeConfiguration(areas, settings);
    emit m_page.transmissionStarted();
    // A write the sensor object refuses (one already running) would leave the page waiting
    // for events that never come: it fails at its first step.
    if (!started)
        failTransmission(WriteStartProcess);
}

void EditionTransmission::forwardWhileTransmitting(void (SafetySensor::*event)(),
                                                   void (TransmitWidget::*handler)())
{
    connect(m_page.m_sensor, event, this, [this, handler] {
        if (!m_page.m_stepBar->isTransmitChecked())
            return;
        // Through a local: gcc's vptr check misreads a member pointer call on a member of the
        // captured object and reports a page that is alive as not being one.
        TransmitWidget *page = m_page.m_transmitPage;
        (page->*handler)();
    });
}

void EditionTransmission::routeSensorWrite(SafetySensor *sensor)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    if (m_page.m_sensor) {
        m_page.m_sensor->disconnect(this);
        m_page.m_sensor->disconnect(&m_page);
        m_page.m_sensor->disconnect(m_page.m_transmitPage);
    }
    m_page.m_sensor = sensor;
    forwardWhileTransmitting(&S::writingStarted, &T::completeWriteStartProcess);
    forwardWhileTransmitting(&S::parameterWriteSucceeded, &T::completeParametersWrite);
    forwardWhileTransmitting(&S::referenceAreaWriteSucceeded, &T::completeReferenceAreaWrite);
    forwardWhileTransmitting(&S::protectAreaWriteSucceeded, &T::completeProtectAreaWrite);
    forwardWhileTransmitting(&S::warningAreaWriteSucceeded, &T::completeWarningAreaWrite);
    forwardWhileTransmitting(&S::mutingAreaWriteSucceeded, &T::completeMutingAreaWrite);
    forwardWhileTransmitting(&S::writingStartFailed, &T::failWriteStartProcess);
    forwardWhileTransmitting(&S::parameterWriteFailed, &T::failParametersWrite);
    forwardWhileTransmitting(&S::referenceAreaWriteFailed, &T::failReferenceAreaWrite);
    forwardWhileTransmitting(&S::protectAreaWriteFailed, &T::failProtectAreaWrite);
    forwardWhileTransmitting(&S::warningAreaWriteFailed, &T::failWarningAreaWrite);
    forwardWhileTransmitting(&S::mutingAreaWriteFailed, &T::failMutingAreaWrite);
    connect(sensor, &S::writingEnded, this, [this](SafetyProtocolCommand::ConfirmStatus status) {
        if (m_page.m_stepBar->isTransmitChecked())
            m_page.m_transmitPage->completeWriteEndProcess(status);
    });
    connect(sensor, &S::writingEndFailed, this, [this] {
        if (m_page.m_stepBar->isTransmitChecked())
            failWriteEndProcess();
    });
    // The counters reach the page whatever step is checked.
    connect(sensor, &S::parameterCountUpdated, m_page.m_transmitPage, &T::updateParametersProgress);
    connect(sensor, &S::referenceAreaCountUpdated, m_page.m_transmitPage,
            &T::updateReferenceAreasProgress);
    connect(sensor, &S::protectionAreaCountUpdated, m_page.m_transmitPage,
            &T::updateProtectionAreasProgress);
    connect(sensor, &S::warningAreaCountUpdated, m_page.m_transmitPage,
            &T::updateWarningAreasProgress);
    connect(sensor, &S::mutingAreaCountUpdated, m_page.m_transmitPage,
            &T::updateMutingAreasProgress);
}

void EditionTransmission::transmissionIsReady()
{
    if (m_page.m_confirmPage->isAreaTabEnabled())
        m_page.m_stepBar->setTransmitEnabled(true);
}

void EditionTransmission::failTransmission(StateType type)
{
    Prompts::warning(&m_page, QCoreApplication::applicationName(),
                     transmissionFailureText(type) + QLatin1Char('\n')
                         + SensorEditionWidget::tr("Please restart the sensor."));
    emit m_page.transmissionFailed();
}

void EditionTransmission::failWriteEndProcess()
{
    // The main window closes the link as soon as the restart wait starts, which the sensor
    // object may report before it has taken the confirmation itself.
    if (m_page.m_transmitPage->sensorPage()->isWriteConfirmed())
        return;
    m_page.m_transmitPage->failWriteEndProcess();
    Prompts::warning(&m_page, QCoreApplication::applicationName(),
                     SensorEditionWidget::tr("Transmission failed."));
    m_page.returnToEdition();
}

bool EditionTransmission::tellTransmissionInterrupted()
{
    SensorTransmitWidget *view = m_page.m_transmitPage->sensorPage();
    // Once confirmed, the sensor restarts with the whole configuration and the link goes down
    // on purpose.
    if (!m_page.isSensorTransmitPage() || view->isWriteConfirmed())
        return false;
    view->failOnLinkLoss();
    Prompts::warning(
        &m_page, QCoreApplication::applicationName(),
        SensorEditionWidget::tr("The connection to the sensor was lost during the transmission.")
            + QStringLiteral("\n\n")
            + SensorEditionWidget::tr(
                "The sensor may hold an incomplete configuration. Transmit the "
                "configuration again once the sensor is connected."));
    return true;
}
