/*
 * Shows a configuration write to the sensor as a table with one row for each step, an overall bar
 * and a state line. prepareTransmission has to run first: it works out which steps this
 * configuration needs and builds their rows. After that the complete and fail methods move the
 * rows from running to done or failed, and the update methods fill the running bar. A confirmed
 * write closes the link and starts a timed restart wait, which ends in the success message. The
 * text of the running step doubles as the marker of where the write stands, and a failure blocks
 * later progress until the next preparation.
 */
#include "sensortransmitwidget.h"
#include "transmitcontext.h"

#include "areas/areatablemodel.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "platform/resourceicon.h"
#include "protocol/areascommandmachine.h"
#include "protocol/safetysensor.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "widgets/movielabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Used both as the full length of the restart bar and as the limit of the count. The wait ends on
// the tick after the bar is full, so at one tick a second it lasts about 11 seconds.
const int RestartWaitTicks = 10;

QLabel *transmitPictureLabel(QWidget *parent, const QString &name, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(128, 128);
    label->setScaledContents(true);
    label->setPixmap(resourcePixmap(picture));
    return label;
}
} // namespace

// The failure texts are the configuration page's, which tells them in its messages too.
struct SensorTransmitFailureTexts
{
    // Gives tr() the configuration page's translation context, so the sentences below share its
    // translations. They must match that page's wording letter for letter to be found.
    Q_DECLARE_TR_FUNCTIONS(SensorEditionWidget)
};

// Builds the frame only: the table has no rows or columns until prepareTransmission fills it. The
// widget's own settings object stands in whenever a transmission is prepared without settings.
SensorTransmitWidget::SensorTransmitWidget(QWidget *parent)
    : QWidget(parent),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel))
{
    setObjectName(QStringLiteral("SensorTransmitWidget"));
    resize(499, 337);
    m_settings = m_ownSettings.data();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(0);
    pictures->addStretch();
    m_sensorIcon = transmitPictureLabel(this, QStringLiteral("sensorIcon"),
                                        QStringLiteral(":/sensors/zeb_05vn"));
    pictures->addWidget(m_sensorIcon);
    pictures->addStretch();
    // The animation runs only while the page is shown.
    auto *operation = new MovieLabel(this);
    operation->setObjectName(QStringLiteral("operation"));
    operation->setMaximumHeight(64);
    operation->setAnimation(
        new QMovie(QStringLiteral(":/TransmitWidget/sending"), QByteArray(), this));
    m_operation = operation;
    pictures->addWidget(m_operation);
    pictures->addStretch();
    m_pcIcon = transmitPictureLabel(this, QStringLiteral("pcIcon"),
                                    QStringLiteral(":/TransmitWidget/pc"));
    pictures->addWidget(m_pcIcon);
    pictures->addStretch();
    layout->addLayout(pictures);

    m_progressTable = new QTableWidget(this);
    m_progressTable->setObjectName(QStringLiteral("progressTable"));
    m_progressTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_progressTable->horizontalHeader()->setStretchLastSection(true);
    m_progressTable->verticalHeader()->hide();
    layout->addWidget(m_progressTable);

    auto *bottom = new QHBoxLayout;
    auto *state = new QVBoxLayout;
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("stateLabel"));
    QFont bold = m_stateLabel->font();
    bold.setBold(true);
    m_stateLabel->setFont(bold);
    state->addWidget(m_stateLabel);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setFont(bold);
    // The two reversals cancel out for the filling, so the bar still grows from left to right.
    m_progress->setLayoutDirection(Qt::RightToLeft);
    m_progress->setInvertedAppearance(true);
    m_progress->setValue(10);
    state->addWidget(m_progress);
    bottom->addLayout(state, 1);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->hide();
    bottom->addWidget(m_cancelButton);
    layout->addLayout(bottom);
    connect(m_cancelButton, &QPushButton::clicked, this, &SensorTransmitWidget::triggerCancel);

    m_waitTimer = new QTimer(this);
    m_waitTimer->setInterval(1000);
    connect(m_waitTimer, &QTimer::timeout, this, &SensorTransmitWidget::countSensorWaitInterval);
}

SensorTransmitWidget::~SensorTransmitWidget() = default;

// A null sensor leaves the current one in place, and setting the same one again returns early, or
// each link loss would be handled twice.
void SensorTransmitWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor || sensor == m_sensor)
        return;
    if (m_sensor) {
        // Only the two link signals are cut, so other connections between the old sensor and this
        // widget stay.
        disconnect(m_sensor, &KSensor::disconnected, this, nullptr);
        disconnect(m_sensor, &KSensor::connectionFailed, this, nullptr);
    }
    m_sensor = sensor;
    // A link the sensor drops is reported as failed, one closed from here as disconnected.
    connect(sensor, &KSensor::disconnected, this, &SensorTransmitWidget::failOnLinkLoss);
    connect(sensor, &KSensor::connectionFailed, this, &SensorTransmitWidget::failOnLinkLoss);
}

// Takes the context's present sensor at once and again on each change. The connection has the
// context as its sender, so the captured pointer is not used after the context is gone.
void SensorTransmitWidget::follow(const TransmitContext *context)
{
    const auto show = [this, context] { setSensor(context->sensor()); };
    show();
    connect(context, &TransmitContext::changed, this, show);
}

QString SensorTransmitWidget::failureText(StateType step)
{
    switch (step) {
    case WriteStartProcess:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while starting the communication.");
    case ParametersWrite:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while configuring the functional settings.");
    case ReferenceAreaWrite:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while configuring the reference area.");
    case ProtectAreaWrite:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while configuring the protection areas.");
    case WarningAreaWrite:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while configuring the warning areas.");
    case MutingAreaWrite:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while configuring the muting areas.");
    case WriteEndProcess:
        return SensorTransmitFailureTexts::tr(
            "Transmission failed while finishing the communication.");
    default:
        return SensorTransmitFailureTexts::tr("Transmission failed.");
    }
}

QString SensorTransmitWidget::linkLossText()
{
    return SensorTransmitFailureTexts::tr(
        "The connection to the sensor was lost during the transmission.");
}

// Marks the failure without emitting transmissionFailed: the configuration page tells the user
// about a lost link in its own message. Both link signals and that page may call this for the same
// loss, and only the first call has an effect.
void SensorTransmitWidget::failOnLinkLoss()
{
    // Once the write is confirmed the sensor restarts and its link goes down on purpose; a
    // failure already shown stays as it is.
    if (m_failed || isWriteConfirmed())
        return;
    m_failed = true;
    m_linkLost = true;
    // The step that was running can no longer end: its row must not go on showing its bar
    // as if the write were still under way, whoever reports the loss.
    for (StateType step : qAsConst(m_rowSteps)) {
        // At most one row is expected to be running, so the search stops at the first. If none is,
        // the state line still tells the loss, because showProgress puts the link's text before
        // that of a step.
        const ProgressState *cell = stepCell(step);
        if (cell && cell->pageIndex() == ProgressState::Loading) {
            m_failedStep = step;
            m_currentText = m_runningTexts.value(step);
            setStepState(step, ProgressState::Failure, m_currentText);
            break;
        }
    }
    showProgress();
}

// Changes the length of a tick, not their number: 10 ms makes the whole wait about 110 ms.
void SensorTransmitWidget::setRestartWaitInterval(int ms)
{
    m_waitTimer->setInterval(ms);
}

bool SensorTransmitWidget::isWaitingForRestart() const
{
    return m_waitTimer->isActive();
}

// The timer covers the time before the first tick, when the count is still 0; the count covers the
// time after the timer has stopped. The answer thus stays true after the wait until
// prepareTransmission resets both.
bool SensorTransmitWidget::isWriteConfirmed() const
{
    return isWaitingForRestart() || m_waitCount > 0;
}

int SensorTransmitWidget::rowOfStep(StateType step) const
{
    // A lookup from value to key: rows hold only the steps of this write, so a step's row differs
    // from one configuration to the next. A step left out gives -1.
    return m_rowSteps.key(step, -1);
}

// Null for a step this write does not have, and for all steps before the first preparation.
// Callers rely on it to ignore reports about a missing row.
ProgressState *SensorTransmitWidget::stepCell(StateType step) const
{
    const int row = rowOfStep(step);
    return row < 0 ? nullptr : qobject_cast<ProgressState *>(m_progressTable->cellWidget(row, 0));
}

QString SensorTransmitWidget::stateText() const
{
    return m_stateLabel->text();
}

int SensorTransmitWidget::overallProgress() const
{
    return m_progress->value();
}

// The three optional steps depend on flags that prepareTransmission works out; the other five
// belong to each write.
bool SensorTransmitWidget::isPresent(StateType step) const
{
    switch (step) {
    case ReferenceAreaWrite:
        return m_hasReference;
    case WarningAreaWrite:
        return m_hasWarning;
    case MutingAreaWrite:
        return m_hasMuting;
    default:
        return true;
    }
}

// Relies on the numeric order of the steps being the order of the write. With neither a reference
// nor a warning area, the step after ParametersWrite is ProtectAreaWrite, and the one after that
// is MutingAreaWrite or, without muting, WriteEndProcess.
StateType SensorTransmitWidget::nextStep(StateType step) const
{
    for (int next = step + 1; next < SensorRestart; ++next) {
        if (isPresent(StateType(next)))
            return StateType(next);
    }
    return SensorRestart;
}

// Has to run after the presence flags are set, because absent steps get no text, and the rows and
// the overall range are derived from these maps. The literals are also the lookup keys of the
// translations, so a changed one loses its translation until that is updated.
void SensorTransmitWidget::rebuildTexts()
{
    const QMap<int, QPair<QString, QString>> texts {
        { WriteStartProcess,
          { tr("Initiating the transmission process..."), tr("Transmission process initiated.") } },
        { ParametersWrite,
          { tr("Transmitting and verifying funtional settings..."),
            tr("Fuctional settings transmission completed.") } },
        { ReferenceAreaWrite,
          { tr("Transmitting and verifying reference area..."),
            tr("Reference area settings transmission completed.") } },
        { ProtectAreaWrite,
          { tr("Transmitting and verifying protection areas..."),
            tr("Protection area settings transmission completed.") } },
        { WarningAreaWrite,
          { tr("Transmitting and verifying warning areas..."),
            tr("Warning area settings transmission completed.") } },
        { MutingAreaWrite,
          { tr("Transmitting and verifying  muting areas..."),
            tr("Muting area settings transmission completed.") } },
        { WriteEndProcess,
          { tr("Completing the transmission process."), tr("Transmission process completed.") } },
        { SensorRestart,
          { tr("Restarting the sensor. Please wait."), tr("Sensor is restarted.") } },
    };
    m_runningTexts.clear();
    m_completionTexts.clear();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (!isPresent(StateType(it.key())))
            continue;
        m_runningTexts.insert(it.key(), it.value().first);
        m_completionTexts.insert(it.key(), it.value().second);
    }
}

void SensorTransmitWidget::prepareTransmission(SafetyData::SafetySensorSettings *settings,
                                               AreaTableModel *areaModel)
{
    // A wait left over from an earlier write would otherwise go on counting in the new table and
    // report success for it.
    m_waitTimer->stop();
    int protections = 0;
    int warnings = 0;
    bool muting = false;
    // Row 0 is the reference area.
    for (int row = 1; areaModel && row < areaModel->rowCount(); ++row) {
        // Only areas that are really written count. Two written areas, one with 1 protection and 2
        // warning regions and one with 1 protection region, give 2 protections and 2 warnings.
        // Without a model the loop does not run, and the warning and muting steps are left out.
        const QSharedPointer<AreaObject> area = areaModel->localArea(row);
        if (!AreasCommandMachine::isWrittenArea(area.data()))
            continue;
        protections += area->regionCount(RegionType::ProtectionRegionType);
        warnings += area->regionCount(RegionType::WarningRegionType);
        muting = muting || area->isMutingEnabled();
    }
    m_hasWarning = warnings > 0;
    m_hasMuting = muting;
    if (areaModel && !areaModel->profile().sensorImagePath().isEmpty())
        m_sensorIcon->setPixmap(QPixmap(areaModel->profile().sensorImagePath()));

    // The pointer is kept but not owned when it comes from the caller.
    m_settings = settings ? settings : m_ownSettings.data();
    m_hasReference
        = m_settings->referenceMonitorSetting() && m_settings->referenceMonitorSetting()->enabled();
    // All three presence flags are known only now, so the texts, the overall range and the rows
    // are built from here on, in that order.
    rebuildTexts();
    // One unit for each step: 8 with all optional steps, 5 with none of them.
    m_progress->setRange(0, m_runningTexts.size());
    m_progress->setValue(0);
    m_rowSteps.clear();
    // The map's keys come in step order and each new row number is the current size, so rows run
    // from 0 without gaps. With muting as the only optional step, MutingAreaWrite is row 3, right
    // after ProtectAreaWrite.
    for (int step : m_runningTexts.keys())
        m_rowSteps.insert(m_rowSteps.size(), StateType(step));

    // The region models count regions for their bars; the others count areas.
    const int model = areaModel ? areaModel->profile().model() : -1;
    const bool countsRegions
        = model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
    const int rows = areaModel ? areaModel->rowCount() : 0;
    // Three written areas with 2 protection regions each, in a table of 4 rows, give a bar of 6
    // for the region models and of 4 for the others.
    const int p = countsRegions ? protections : rows;
    const int w = countsRegions ? warnings : rows;
    // These are starting values. The parameters step gets its real maximum with each progress
    // report, while the area steps keep the one set here. WriteStartProcess has no entry because
    // it has no count to show.
    const QMap<int, int> maximums { { ParametersWrite, 105 },
                                    { ReferenceAreaWrite, 3 },
                                    { ProtectAreaWrite, p },
                                    { WarningAreaWrite, w },
                                    { MutingAreaWrite, p },
                                    { WriteEndProcess, 1 },
                                    { SensorRestart, RestartWaitTicks } };

    m_progressTable->clear();
    m_progressTable->setColumnCount(1);
    m_progressTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Details")));
    m_progressTable->setRowCount(m_rowSteps.size());
    for (auto it = m_rowSteps.cbegin(); it != m_rowSteps.cend(); ++it) {
        auto *cell = new ProgressState(m_runningTexts.value(it.value()));
        if (it.value() == WriteStartProcess) {
            // The first step is shown as running from the start, since the sensor's first report
            // is already about its end.
            cell->setState(ProgressState::Loading);
        } else {
            cell->setState(ProgressState::Waiting);
            cell->setEnabled(false);
            cell->setProgress(maximums.value(it.value()), 0);
        }
        // Darkens the odd rows to tell neighbours apart; cell widgets paint themselves, so each
        // needs its own palette.
        if (it.key() % 2 == 1) {
            QPalette palette = cell->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Dark));
            cell->setPalette(palette);
        }
        // The table takes ownership of the cell and deletes the one it replaces, so cells must not
        // be kept across preparations.
        m_progressTable->setCellWidget(it.key(), 0, cell);
    }

    // Must be the text of the row shown as running, because advanceStep compares against it to
    // recognise a repeated report.
    m_currentText = m_runningTexts.value(WriteStartProcess);
    m_progressCount = 0;
    // Clearing the count, with the timer stopped above, also makes isWriteConfirmed false again;
    // otherwise a link loss or an end failure in the new write would be ignored.
    m_waitCount = 0;
    m_failed = false;
    m_linkLost = false;
    showProgress();
}

// Sets a row's state, title and picture together so they cannot disagree. Waiting rows are greyed
// out, and a step without a row is skipped.
void SensorTransmitWidget::setStepState(StateType step, ProgressState::ProgressStateType state,
                                        const QString &text)
{
    ProgressState *cell = stepCell(step);
    if (!cell)
        return;
    cell->setState(state);
    cell->setTitle(text);
    cell->setEnabled(state != ProgressState::Waiting);
    if (state == ProgressState::Success)
        cell->showSuccessPicture();
    else if (state == ProgressState::Failure)
        cell->showFailurePicture();
}

void SensorTransmitWidget::showProgress()
{
    // Caps the count so that the bar is not asked for a value beyond its range.
    m_progress->setValue(qMin(m_progressCount, m_progress->maximum()));
    // A failed write says what ended it: the running text would read as if it went on.
    const QString text = !m_failed ? m_currentText
        : m_linkLost               ? linkLossText()
                                   : failureText(m_failedStep);
    m_stateLabel->setText(tr("Progress: ") + text);
}

// After the parameters are reported done, the current text is that of the following step. A second
// report of the same kind finds the two equal and returns, so the overall count rises once for
// each step.
void SensorTransmitWidget::advanceStep(StateType done, StateType next)
{
    // A repeated report of the same completion finds the next step already running; after a
    // failure nothing more is shown as done.
    if (m_failed || m_runningTexts.value(next) == m_currentText)
        return;
    m_currentText = m_runningTexts.value(next);
    setStepState(done, ProgressState::Success, m_completionTexts.value(done));
    setStepState(next, ProgressState::Loading, m_runningTexts.value(next));
    ++m_progressCount;
    showProgress();
}

// Marks the step as failed and puts the following row back to waiting. The first failure wins:
// later ones, such as those a cancelled rest of the write may raise, change neither the text nor
// the row and emit nothing.
void SensorTransmitWidget::failStep(StateType failed, StateType next)
{
    // A refused group is reported by the protocol and by the write's machine: the write
    // failed once, and is told once.
    if (m_failed)
        return;
    m_failed = true;
    m_failedStep = failed;
    // Told by what ended the write: a link that went down first is a loss, whatever the
    // write's machines make of it.
    m_linkLost = m_sensor && m_sensor->isWriteEndedByLinkLoss();
    m_currentText = m_runningTexts.value(failed);
    setStepState(failed, ProgressState::Failure, m_currentText);
    setStepState(next, ProgressState::Waiting, m_runningTexts.value(next));
    showProgress();
    emit transmissionFailed(failed);
}

// This and the methods below pair a finished step with the next one present, so a step that was
// left out never shows as running.
void SensorTransmitWidget::completeWriteStartProcess()
{
    advanceStep(WriteStartProcess, nextStep(WriteStartProcess));
}

void SensorTransmitWidget::completeParametersWrite()
{
    advanceStep(ParametersWrite, nextStep(ParametersWrite));
}

void SensorTransmitWidget::completeReferenceAreaWrite()
{
    advanceStep(ReferenceAreaWrite, nextStep(ReferenceAreaWrite));
}

void SensorTransmitWidget::completeProtectAreaWrite()
{
    advanceStep(ProtectAreaWrite, nextStep(ProtectAreaWrite));
}

void SensorTransmitWidget::completeWarningAreaWrite()
{
    advanceStep(WarningAreaWrite, nextStep(WarningAreaWrite));
}

// The final step is part of each write, so the one after muting is always WriteEndProcess.
void SensorTransmitWidget::completeMutingAreaWrite()
{
    advanceStep(MutingAreaWrite, nextStep(MutingAreaWrite));
}

// A confirmation starts the restart wait, while a discard ends the write without one: its end is
// marked as done, the restart row stays waiting, and the write does not count as confirmed.
void SensorTransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    // The discard that follows a failed step is no end of this write.
    if (m_failed)
        return;
    if (status == SafetyProtocolCommand::Confirm) {
        // A repeated confirmation must not close the link or start the wait again.
        const ProgressState *restart = stepCell(SensorRestart);
        // The restart text is current while the wait runs, and the row shows success once it is
        // over; together they cover a repeat at either time. Without a restart row nothing has
        // been prepared.
        if (!restart || m_currentText == m_runningTexts.value(SensorRestart)
            || restart->pageIndex() == ProgressState::Success)
            return;
        advanceStep(WriteEndProcess, SensorRestart);
        // The sensor restarts: its link goes down with it, once the write has ended.
        if (m_sensor)
            QMetaObject::invokeMethod(m_sensor, &KSensor::close, Qt::QueuedConnection);
        m_waitCount = 0;
        m_waitTimer->start();
        emit sensorWaitingStarted();
    } else if (status == SafetyProtocolCommand::Discard) {
        m_currentText = tr("Sensor restart was suspended.");
        setStepState(WriteEndProcess, ProgressState::Success,
                     m_completionTexts.value(WriteEndProcess));
        setStepState(SensorRestart, ProgressState::Waiting, m_currentText);
    }
}

// This and the fail methods below name the step that broke and the one after it, whose row goes
// back to waiting.
void SensorTransmitWidget::failWriteStartProcess()
{
    failStep(WriteStartProcess, nextStep(WriteStartProcess));
}

void SensorTransmitWidget::failParametersWrite()
{
    failStep(ParametersWrite, nextStep(ParametersWrite));
}

void SensorTransmitWidget::failReferenceAreaWrite()
{
    failStep(ReferenceAreaWrite, nextStep(ReferenceAreaWrite));
}

void SensorTransmitWidget::failProtectAreaWrite()
{
    failStep(ProtectAreaWrite, nextStep(ProtectAreaWrite));
}

void SensorTransmitWidget::failWarningAreaWrite()
{
    failStep(WarningAreaWrite, nextStep(WarningAreaWrite));
}

void SensorTransmitWidget::failMutingAreaWrite()
{
    failStep(MutingAreaWrite, nextStep(MutingAreaWrite));
}

// Unlike failStep this emits no signal, as the caller reports the failure, and it marks the end
// step as failed even if an earlier failure was already shown.
void SensorTransmitWidget::failWriteEndProcess()
{
    // The configuration page reports this failure with its own message. Once the sensor has
    // confirmed the write, the closing link is no failure of it.
    if (isWriteConfirmed())
        return;
    m_failed = true;
    m_failedStep = WriteEndProcess;
    m_linkLost = m_sensor && m_sensor->isWriteEndedByLinkLoss();
    m_currentText = m_runningTexts.value(WriteEndProcess);
    setStepState(WriteEndProcess, ProgressState::Failure, m_currentText);
    showProgress();
}

// The only counter that brings its own maximum, which replaces the one set in prepareTransmission.
void SensorTransmitWidget::updateParametersProgress(int max, int value)
{
    if (ProgressState *cell = stepCell(ParametersWrite))
        cell->setProgress(max, value);
}

// Sets only the value, against the maximum chosen in prepareTransmission. As with the counters
// below, a report for a step without a row is dropped.
void SensorTransmitWidget::updateReferenceAreasProgress(int count)
{
    if (ProgressState *cell = stepCell(ReferenceAreaWrite))
        cell->setProgressValue(count);
}

void SensorTransmitWidget::updateProtectionAreasProgress(int count)
{
    if (ProgressState *cell = stepCell(ProtectAreaWrite))
        cell->setProgressValue(count);
}

void SensorTransmitWidget::updateWarningAreasProgress(int count)
{
    if (ProgressState *cell = stepCell(WarningAreaWrite))
        cell->setProgressValue(count);
}

void SensorTransmitWidget::updateMutingAreasProgress(int count)
{
    if (ProgressState *cell = stepCell(MutingAreaWrite))
        cell->setProgressValue(count);
}

// Ticks 1 to 10 raise the count and the bar to 10, and tick 11 finishes. The full bar is thus seen
// for one interval before the row turns to success.
void SensorTransmitWidget::countSensorWaitInterval()
{
    if (m_waitCount >= RestartWaitTicks) {
        // Stopped before the end is handled, or ticks arriving while the message is open could
        // finish the wait again.
        m_waitTimer->stop();
        finishRestartWait();
        return;
    }
    ++m_waitCount;
    if (ProgressState *cell = stepCell(SensorRestart))
        cell->setProgressValue(m_waitCount);
}

void SensorTransmitWidget::finishRestartWait()
{
    m_currentText = tr("Sensor is restarted.");
    setStepState(SensorRestart, ProgressState::Success, m_currentText);
    // Nothing advances past the restart step, so the last unit is filled in here: with 8 steps the
    // count stands at 7 and goes to 8.
    m_progressCount = m_progress->maximum();
    showProgress();
    Prompts::information(this, QCoreApplication::applicationName(), tr("Transmission succeeded."));
    // Follows the message, so listeners that leave this page do so after the user has been told.
    emit transmissionSucceeded();
}

// Leaves the rows alone and only asks the sensor to stop; listeners hear of the cancel before that
// request goes out.
void SensorTransmitWidget::triggerCancel()
{
    emit cancelTriggered();
    if (m_sensor)
        m_sensor->cancelWriting();
}

void SensorTransmitWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_progressTable) {
        m_cancelButton->setText(tr("Cancel"));
        rebuildTexts();
        // Before the first preparation there is no column, so there is no heading to translate.
        if (m_progressTable->columnCount() > 0)
            m_progressTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Details")));
        for (StateType step : m_rowSteps) {
            ProgressState *cell = stepCell(step);
            // Finished rows get the completion text again; waiting, running and failed ones show
            // the running text.
            cell->setTitle(cell->pageIndex() == ProgressState::Success
                               ? m_completionTexts.value(step)
                               : m_runningTexts.value(step));
        }
        showProgress();
    }
    QWidget::changeEvent(event);
}
