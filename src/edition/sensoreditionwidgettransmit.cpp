// The Confirm and Transmit steps of the configuration page, and the routing of the sensor's
// write events to the transmission page.
#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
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

// QDate copies the slashes of this pattern literally and pads month and day, so 7 March 2024 gives
// "2024/03/07" whatever the locale. Both the Confirm and the Transmit step stamp through here,
// which keeps the two in one format.
QString SensorEditionWidget::stampDate()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// The same sentences stand in SensorTransmitWidget::failureText, which looks them up in this
// class's translation context. A wording changed here has to be changed there too, or the message
// and the progress line will differ and one of them will lose its translation. Steps without a
// sentence of their own get the general one.
QString SensorEditionWidget::transmissionFailureText(StateType type)
{
    switch (type) {
    case WriteStartProcess:
        return tr("Transmission failed while starting the communication.");
    case ParametersWrite:
        return tr("Transmission failed while configuring the functional settings.");
    case ReferenceAreaWrite:
        return tr("Transmission failed while configuring the reference area.");
    case ProtectAreaWrite:
        return tr("Transmission failed while configuring the protection areas.");
    case WarningAreaWrite:
        return tr("Transmission failed while configuring the warning areas.");
    case MutingAreaWrite:
        return tr("Transmission failed while configuring the muting areas.");
    case WriteEndProcess:
        return tr("Transmission failed while finishing the communication.");
    default:
        return tr("Transmission failed.");
    }
}

// The settings are null unless the page works with the function window, because
// transitionToConfirmMode collects them for this check only in that form.
bool SensorEditionWidget::isConfirmRefused(SafetyData::SafetySensorSettings *settings)
{
    return refuseStep(Confirm, settings);
}

// Checks first, then freezes the measurement, brings the function page's counts in line, collects
// and stamps the configuration, and only then shows the Confirm page. A refused step returns
// before the measurement is paused or the function window is closed.
void SensorEditionWidget::transitionToConfirmMode(bool value)
{
    // The step's unchecking arrives here as false and needs no work, since the step that gets
    // checked does its own setup.
    if (!value)
        return;
    m_areaPage->setEditionEnabled(false);
    m_confirmPage->resetTabs();
    SafetyData::SafetySensorSettings *checked = usesFunctionWindow() ? collectSettings() : nullptr;
    if (isConfirmRefused(checked))
        return;
    pauseMeasurement();
    closeFunctionSettingWindow();

    const int areaCount = m_areaPage->areaCount();
    // Here the flow runs from the area page to the function page: the areas may have been added or
    // removed while editing, so their counts are pushed back before the settings are collected
    // below.
    m_functionSelector->editingAreaCountNotifi(areaCount);
    m_functionSelector->editFinishedAreaCountNotifi(areaCount);
    m_functionSelector->setProtectionCount(m_areaPage->protectionCount());
    m_functionSelector->setWarningCount(m_areaPage->warningCount());

    // Collected anew instead of reusing the settings checked above, which were read before the
    // counts were pushed and exist only in the window's form.
    SafetyData::SafetySensorSettings *configuration = collectSettings();
    const QVector<QSharedPointer<AreaObject>> areas = allAreas();
    if (configuration) {
        GeneralSetting *general = configuration->generalSetting();
        general->setDate(stampDate());
        // One entry of the list is not counted as an active area: a list of 9 entries gives 8.
        configuration->sensingSetting()->setActiveAreas(areas.size() - 1);
        // The identifiers are calculated from the configuration itself, so this has to follow the
        // date and the active area count set above. Any setting changed after this point would no
        // longer match them. Without a sensor object the collected identifiers stay as they are.
        if (m_sensor) {
            const QPair<QString, QString> ids
                = m_sensor->calculateConfigurationCrc(configuration, areas);
            general->setConfigurationID(ids.first);
            general->setConfigurationIDNotFull(ids.second);
        }
        configuration->setGeneralSetting(general);
    }
    m_confirmPage->setProtectionCount(m_areaPage->protectionCount());
    m_confirmPage->setSensorSettings(configuration);
    m_confirmPage->setAllAreas(areas);
    m_functionSelector->closeEncoderCalculator();
    m_stack->setCurrentIndex(ConfirmStackPage);
    m_confirmPage->enableFunctionTab();
    // Told last, when the page is filled and showing, so a listener that looks at the widget finds
    // the Confirm step complete.
    emit editionTypeChanged(Confirm);
}

// Builds the configuration to send or save. The identifiers are carried over from the Confirm
// page, not calculated again, so what goes out bears the ones the user has just looked at; the
// date is stamped afresh. Returns null when nothing could be collected.
SafetyData::SafetySensorSettings *SensorEditionWidget::confirmedConfiguration()
{
    // Collecting starts from a blank configuration: the stamped identifiers are read first.
    const QString id = m_confirmPage->configurationID();
    const QString partialId = m_confirmPage->configurationIDNotFull();
    SafetyData::SafetySensorSettings *configuration = collectSettings();
    if (!configuration)
        return nullptr;
    GeneralSetting *general = configuration->generalSetting();
    general->setDate(stampDate());
    general->setConfigurationID(id);
    general->setConfigurationIDNotFull(partialId);
    configuration->setGeneralSetting(general);
    return configuration;
}

// A connected sensor leads to a write, anything else to a file. The write is asked about each
// time; the file only when some area is unverified. So a verified configuration without a
// connection goes straight to the file page, and a No to either question goes back to the Confirm
// step.
void SensorEditionWidget::transitionToTransmitMode(bool value)
{
    if (!value)
        return;
    m_areaPage->setEditionEnabled(false);
    m_editionType = Transmit;
    SafetyData::SafetySensorSettings *configuration = confirmedConfiguration();
    const QVector<QSharedPointer<AreaObject>> areas = allAreas();
    // Incomplete verification does not block the step. It only changes the question for a sensor
    // and decides whether one is asked for a file.
    const bool verified = m_confirmPage->allAreasVerified();
    const QString title = QCoreApplication::applicationName();
    const QString unverified = tr("Verification is not complete for all areas.") + QLatin1Char('\n')
        + tr("Do you want to continue?");
    if (m_sensor && m_sensor->isConnected()) {
        const QString text = tr("Transmission will be started.") + QStringLiteral("\n\n")
            + (verified ? tr("Do you want to continue?") : unverified);
        // No is the default button, so a stray Enter does not start overwriting the sensor's
        // configuration.
        if (Prompts::instance()->message(IPrompter::Warning, this, title, text,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            startSensorTransmission(areas, configuration);
        else
            returnToConfirmStep();
    } else if (verified
               || Prompts::instance()->message(IPrompter::Warning, this, title,
                                               tr("Save will be started.") + QStringLiteral("\n\n")
                                                   + unverified,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes) {
        showFileTransmission(configuration);
    } else {
        returnToConfirmStep();
    }
    emit editionTypeChanged(Transmit);
}

void SensorEditionWidget::returnToConfirmStep()
{
    // With its signals: the Confirm step runs again.
    m_stepBar->setConfirmChecked(true, false);
    // The step opens again through transmissionIsReady, so the user has to go through the Confirm
    // page before another try.
    m_stepBar->setTransmitEnabled(false);
}

// Unlike a sensor write, this leaves the step bar usable and announces no start: there are no
// sensor events to wait for.
void SensorEditionWidget::showFileTransmission(SafetyData::SafetySensorSettings *settings)
{
    m_stack->setCurrentIndex(TransmitStackPage);
    m_transmitPage->setTransmitType(TransmitWidget::FileTransmit, settings, m_areaPage->areaTableModel());
}

void SensorEditionWidget::startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *settings)
{
    m_areaPage->setEditionEnabled(false);
    m_editionType = Transmit;
    // Closed until the main window returns to edition or resets the steps.
    m_stepBar->setEnabled(false);
    m_stack->setCurrentIndex(TransmitStackPage);
    // The page is prepared before the write is requested, so that events raised from within
    // writeConfiguration already find their rows.
    m_transmitPage->setTransmitType(TransmitWidget::SensorTransmit, settings, m_areaPage->areaTableModel());
    const bool started
        = !m_sensor || !m_sensor->isConnected() || m_sensor->writeConfiguration(areas, settings);
    // Announced even when the write was refused, so that listeners get the start before the
    // failure that failTransmission reports below.
    emit transmissionStarted();
    // A write the sensor object refuses (one already running) would leave the page waiting
    // for events that never come: it fails at its first step.
    if (!started)
        failTransmission(WriteStartProcess);
}

// The step is tested when an event arrives, not when it is connected, so the connections can stay
// in place for the sensor's whole use. Events of a write that arrive while another step is checked
// are dropped.
void SensorEditionWidget::forwardWhileTransmitting(void (SafetySensor::*event)(),
                                                   void (TransmitWidget::*handler)())
{
    connect(m_sensor, event, this, [this, handler] {
        if (!m_stepBar->isTransmitChecked())
            return;
        // Through a local: gcc's vptr check misreads a member pointer call on a member of the
        // captured object and reports a page that is alive as not being one.
        TransmitWidget *page = m_transmitPage;
        (page->*handler)();
    });
}

void SensorEditionWidget::routeSensorWrite(SafetySensor *sensor)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    if (m_sensor) {
        // This cuts all connections from the old sensor to this widget, including ones made
        // outside this method; those have to be made again for the new sensor. The page is cut
        // separately because the counters below are connected to it directly.
        m_sensor->disconnect(this);
        m_sensor->disconnect(m_transmitPage);
    }
    // Has to be set before the calls below, because forwardWhileTransmitting takes its sender from
    // this member.
    m_sensor = sensor;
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
    // Connected by hand because the status has to travel along, while forwardWhileTransmitting
    // only takes signals and handlers without arguments.
    connect(sensor, &S::writingEnded, this, [this](SafetyProtocolCommand::ConfirmStatus status) {
        if (m_stepBar->isTransmitChecked())
            m_transmitPage->completeWriteEndProcess(status);
    });
    // Goes to this class's own handler and not straight to the page, since this failure also
    // brings a message and the return to edition.
    connect(sensor, &S::writingEndFailed, this, [this] {
        if (m_stepBar->isTransmitChecked())
            failWriteEndProcess();
    });
    // The counters reach the page whatever step is checked.
    connect(sensor, &S::parameterCountUpdated, m_transmitPage, &T::updateParametersProgress);
    connect(sensor, &S::referenceAreaCountUpdated, m_transmitPage,
            &T::updateReferenceAreasProgress);
    connect(sensor, &S::protectionAreaCountUpdated, m_transmitPage,
            &T::updateProtectionAreasProgress);
    connect(sensor, &S::warningAreaCountUpdated, m_transmitPage, &T::updateWarningAreasProgress);
    connect(sensor, &S::mutingAreaCountUpdated, m_transmitPage, &T::updateMutingAreasProgress);
}

// A request to open the Transmit step is ignored until the Confirm page has enabled its area tab.
void SensorEditionWidget::transmissionIsReady()
{
    if (m_confirmPage->isAreaTabEnabled())
        m_stepBar->setTransmitEnabled(true);
}

void SensorEditionWidget::disableArrowTransmitTab()
{
    m_stepBar->setTransmitEnabled(false);
}

// The type only picks the sentence. The signal follows the message, so listeners react after the
// user has been told.
void SensorEditionWidget::failTransmission(StateType type)
{
    Prompts::warning(this, QCoreApplication::applicationName(),
                     transmissionFailureText(type) + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
    emit transmissionFailed();
}

void SensorEditionWidget::failWriteEndProcess()
{
    // The main window closes the link as soon as the restart wait starts, which the sensor
    // object may report before it has taken the confirmation itself.
    if (m_transmitPage->sensorPage()->isWriteConfirmed())
        return;
    // The page is marked as failed before the message appears, so the step table behind it already
    // shows what went wrong. The return to edition comes last, or it would take that page away
    // first.
    m_transmitPage->failWriteEndProcess();
    Prompts::warning(this, QCoreApplication::applicationName(), tr("Transmission failed."));
    returnToEdition();
}

// Returns true only when the loss was told here, so the caller can tell whether a message about it
// has already been given. With another page showing, or a confirmed write, it returns false and
// changes nothing.
bool SensorEditionWidget::tellTransmissionInterrupted()
{
    SensorTransmitWidget *view = m_transmitPage->sensorPage();
    // Once confirmed, the sensor restarts with the whole configuration and the link goes down
    // on purpose.
    if (!isSensorTransmitPage() || view->isWriteConfirmed())
        return false;
    // The view also listens to the link itself and may have marked the loss already; a second call
    // finds it failed and returns.
    view->failOnLinkLoss();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The connection to the sensor was lost during the transmission.")
                         + QStringLiteral("\n\n")
                         + tr("The sensor may hold an incomplete configuration. Transmit the "
                              "configuration again once the sensor is connected."));
    return true;
}

void SensorEditionWidget::completePasswordChange()
{
    Prompts::information(this, QCoreApplication::applicationName(),
                         tr("Changing Password succeeded."));
    // Measurement is started only where the area page shows it, and not a second time if it is
    // already running.
    if (m_sensor && !m_sensor->isMeasurementRunning() && isAreaEditionPage())
        m_sensor->startMeasurement();
}

void SensorEditionWidget::syncAreaPageSettings()
{
    updateAreaLimits();
    updateEditMutingEnabled();
}
