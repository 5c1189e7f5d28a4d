/*
 * Replays a scan log on a worker thread and keeps the slider, the position box and the buttons in
 * step with it. A log is opened in two halves: readFile scans it while a local event loop keeps
 * the window alive, then showReadFile takes it over and starts the replay, or discardReadFile
 * drops it. The reading loop and the single steps of the GUI thread share m_manager and its
 * position, so Pause, First, Last and a slider drag wait for the loop to end first. The loop
 * reports by signals, which can still arrive on the GUI thread after it has ended.
 */
#include "logplayerwidget.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "logwidgettexts.h"
#include "measurementmanager.h"
#include "platform/prompts.h"
#include "settings/safetysensorsettings.h"
#include "thread.h"
#include "widgets/operationprogress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

using SafetyData::SafetyOperatingStatus;

namespace {
const char PlayerWhiteField[] = "background-color: rgb(255, 255, 255);";
// Counting from 0, eleven failed reads are passed over and the twelfth ends the replay; a good
// read of the loop in between does not set the count back.
const int PlayerEndFailedReads = 10;

QToolButton *playerToolButton(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    button->setAutoRaise(true);
    return button;
}
} // namespace

LogPlayerWidget::LogPlayerWidget(QWidget *parent, const FirmwareProfile &profile)
    : QWidget(parent),
      m_readingThread(new Thread(&LogPlayerWidget::readingLoop, this)),
      m_profile(profile),
      m_manager(new MeasurementManager(nullptr, profile)),
      m_progress(new OperationProgress)
{
    m_progress->setObjectName(QStringLiteral("logPlayerProgress"));
    m_progress->setOwner(this);
    LogWidgetTexts::initResources();
    // Both types travel in measurementAvailable, which the reading thread emits, so a queued
    // connection needs them registered.
    qRegisterMetaType<MeasurementResponse>();
    SafetyOperatingStatus::registerMetaTypes();
    buildForm();
    retranslate();

    connect(m_progress, &OperationProgress::operationCanceled, this,
            &LogPlayerWidget::openFileCancelled);
    connect(m_openButton, &QToolButton::clicked, this, &LogPlayerWidget::openButtonClicked);
    connect(m_playButton, &QToolButton::clicked, this, &LogPlayerWidget::playButtonClicked);
    connect(m_pauseButton, &QToolButton::clicked, this, &LogPlayerWidget::pauseButtonClicked);
    connect(m_stopButton, &QToolButton::clicked, this, &LogPlayerWidget::triggerStopButton);
    connect(m_startButton, &QToolButton::clicked, this, &LogPlayerWidget::startButtonClicked);
    connect(m_endButton, &QToolButton::clicked, this, &LogPlayerWidget::endButtonClicked);
    connect(m_progressSlider, &QSlider::sliderReleased, this, &LogPlayerWidget::sliderReleased);
    connect(m_progressSlider, &QSlider::sliderPressed, this, &LogPlayerWidget::sliderPressed);
    // The slot runs inside setValue(), so code that merely follows the replay, such as updateUI,
    // has to block the slider's signals or it would move the log.
    connect(m_progressSlider, &QSlider::valueChanged, this, &LogPlayerWidget::sliderValueChanged,
            Qt::DirectConnection);
    connect(m_positionBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LogPlayerWidget::positionChanged);
    // The reading loop emits these four from its own thread; the slots run on the GUI thread in
    // the order of the emits, so readingStopped comes after the loop's last position.
    connect(this, &LogPlayerWidget::readingStarted, this, &LogPlayerWidget::receivingThreadStarted);
    connect(this, &LogPlayerWidget::readingUpdate, this, &LogPlayerWidget::updateUI);
    connect(this, &LogPlayerWidget::logTimeUpdate, this, &LogPlayerWidget::updateLogTime);
    connect(this, &LogPlayerWidget::readingStopped, this, &LogPlayerWidget::onReadingStopped);

    connect(m_manager, &MeasurementManager::loadProgress, this, &LogPlayerWidget::updateProgress);
    connect(m_manager, &MeasurementManager::allAreasChanged, this, &LogPlayerWidget::allAreasReady);
    connect(m_manager, &MeasurementManager::sensorSettingsChanged, this,
            &LogPlayerWidget::sensorSettingsReady);
    connect(m_manager, &MeasurementManager::sensorModelNameChanged, this,
            &LogPlayerWidget::sensorModelNameChanged);
    connect(m_manager, &MeasurementManager::versionTypeNameChanged, this,
            &LogPlayerWidget::versionTypeNameChanged);
    connect(m_manager, &MeasurementManager::serialNumberChanged, this,
            &LogPlayerWidget::serialNumberChanged);
    connect(m_manager, &MeasurementManager::versionTypeChanged, this,
            &LogPlayerWidget::versionTypeChanged);
    connect(m_manager, &MeasurementManager::measSensorDataReady, this,
            &LogPlayerWidget::measSensorDataReady);
    resetControls();
}

LogPlayerWidget::~LogPlayerWidget()
{
    // The loop reads through m_manager, so it has to end before the manager is deleted.
    m_readingThread->wait();
    delete m_readingThread;
    delete m_manager;
    delete m_progress;
}

void LogPlayerWidget::buildForm()
{
    setObjectName(QStringLiteral("LogPlayerWidget"));
    resize(342, 269);
    auto *layout = new QVBoxLayout(this);
    // Compact: the page must fit the monitor's log dock beside three other docks, and its
    // tool box already frames it.
    layout->setContentsMargins(2, 2, 2, 2);
    // At 1280 x 900 the dock is no higher than the page with these spacings: the Controls row
    // would otherwise be cut below the replay's time.
    layout->setSpacing(0);

    auto *fileGroup = new QGroupBox(this);
    fileGroup->setObjectName(QStringLiteral("groupBox"));
    auto *fileRow = new QHBoxLayout(fileGroup);
    fileRow->setContentsMargins(6, 1, 6, 1);
    m_filenameLine = new QLineEdit(fileGroup);
    m_filenameLine->setObjectName(QStringLiteral("filenameLine"));
    m_filenameLine->setReadOnly(true);
    m_filenameLine->setStyleSheet(QLatin1String(PlayerWhiteField));
    m_openButton = playerToolButton(fileGroup, "openButton",
                                    QStringLiteral(":/LogPlayerWidget/img/folder.png"));
    m_openButton->setText(QStringLiteral("..."));
    fileRow->addWidget(m_filenameLine);
    fileRow->addWidget(m_openButton);
    layout->addWidget(fileGroup);

    auto *progressGroup = new QGroupBox(this);
    progressGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *progressLayout = new QVBoxLayout(progressGroup);
    progressLayout->setContentsMargins(6, 1, 6, 1);
    progressLayout->setSpacing(0);
    m_loadingLabel = new QLabel(progressGroup);
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    m_loadingLabel->setMinimumHeight(20);
    m_loadingLabel->setScaledContents(true);
    auto *loading
        = new QMovie(QStringLiteral(":/LogPlayerWidget/loading"), QByteArray(), m_loadingLabel);
    m_loadingLabel->setMovie(loading);
    m_loadingLabel->hide();
    progressLayout->addWidget(m_loadingLabel);
    m_progressWidget = new QWidget(progressGroup);
    m_progressWidget->setObjectName(QStringLiteral("progressWidget"));
    auto *positionLayout = new QVBoxLayout(m_progressWidget);
    // The inner containers add no margins of their own to the group's.
    positionLayout->setContentsMargins(0, 0, 0, 0);
    positionLayout->setSpacing(0);
    m_logTime = new QLabel(m_progressWidget);
    m_logTime->setObjectName(QStringLiteral("logTime"));
    m_logTime->setMinimumHeight(5);
    m_logTime->setAlignment(Qt::AlignCenter);
    m_logTime->setWordWrap(true);
    positionLayout->addWidget(m_logTime);
    auto *controlWidget = new QWidget(m_progressWidget);
    controlWidget->setObjectName(QStringLiteral("progressControlWidget"));
    auto *sliderRow = new QHBoxLayout(controlWidget);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    m_progressSlider = new QSlider(Qt::Horizontal, controlWidget);
    m_progressSlider->setObjectName(QStringLiteral("progressSlider"));
    m_positionBox = new QSpinBox(controlWidget);
    m_positionBox->setObjectName(QStringLiteral("positionBox"));
    m_positionBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_positionBox->setStyleSheet(QLatin1String(PlayerWhiteField));
    m_positionBox->setMaximum(999999999);
    sliderRow->addWidget(m_progressSlider);
    sliderRow->addWidget(m_positionBox);
    positionLayout->addWidget(controlWidget);
    progressLayout->addWidget(m_progressWidget);
    layout->addWidget(progressGroup);

    auto *controlGroup = new QGroupBox(this);
    controlGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *buttons = new QHBoxLayout(controlGroup);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_startButton = playerToolButton(controlGroup, "startButton",
                                     QStringLiteral(":/LogPlayerWidget/img/start.png"));
    m_startButton->setText(QStringLiteral("..."));
    m_playButton = playerToolButton(controlGroup, "playButton",
                                    QStringLiteral(":/LogPlayerWidget/img/play.png"));
    m_pauseButton = playerToolButton(controlGroup, "pauseButton",
                                     QStringLiteral(":/LogPlayerWidget/img/pause.png"));
    m_stopButton = playerToolButton(controlGroup, "stopButton",
                                    QStringLiteral(":/LogPlayerWidget/img/stop.png"));
    m_endButton = playerToolButton(controlGroup, "endButton",
                                   QStringLiteral(":/LogPlayerWidget/img/end.png"));
    m_endButton->setIconSize(QSize(20, 20));
    for (QToolButton *button : { m_startButton.data(), m_playButton.data(), m_pauseButton.data(),
                                 m_stopButton.data(), m_endButton.data() })
        buttons->addWidget(button);
    layout->addWidget(controlGroup);
    layout->addStretch(1);
    // The order has to match the titles in retranslate, which go by index.
    m_groups = { fileGroup, progressGroup, controlGroup };
}

void LogPlayerWidget::retranslate()
{
    const QStringList titles = { tr("File"), tr("Progress"), tr("Controls") };
    for (int i = 0; i < m_groups.size(); ++i) {
        if (auto *group = qobject_cast<QGroupBox *>(m_groups.at(i).data()))
            group->setTitle(titles.at(i));
    }
    m_openButton->setToolTip(tr("Open"));
    m_startButton->setToolTip(tr("First"));
    m_playButton->setToolTip(tr("Play"));
    m_pauseButton->setToolTip(tr("Pause"));
    m_stopButton->setToolTip(tr("Stop"));
    m_endButton->setToolTip(tr("Last"));
}

void LogPlayerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LogPlayerWidget::closeEvent(QCloseEvent *event)
{
    // Leaving the page stops the replay at the last scan.
    if (isReadOpen())
        endButtonClicked();
    QWidget::closeEvent(event);
}

void LogPlayerWidget::hideEvent(QHideEvent *event)
{
    if (isReadOpen())
        endButtonClicked();
    QWidget::hideEvent(event);
}

bool LogPlayerWidget::isReadOpen() const
{
    return m_manager->isOpen(MeasurementManager::ReadFile);
}

bool LogPlayerWidget::isReplaying() const
{
    return m_readingThread->isRunning();
}

// Locked because the reading loop fetches the converter for its scans while the GUI thread may set
// a new one. currentConverter hands out a copy, so the lock is not held while it is used.
void LogPlayerWidget::setConverter(const Converter &converter)
{
    QMutexLocker lock(&m_converterMutex);
    m_converter = converter;
}

Converter LogPlayerWidget::currentConverter() const
{
    QMutexLocker lock(&m_converterMutex);
    return m_converter;
}

// Kept for the next readFile, which hands it to the manager; it is not passed on for a log already
// open.
void LogPlayerWidget::setAreaModel(AreaTableModel *model)
{
    if (m_areaModel != model)
        m_areaModel = model;
}

bool LogPlayerWidget::openFile(const QString &path)
{
    return readFile(path, m_profile) && showReadFile();
}

// Returns true once the log is scanned but not yet shown. Open then stays disabled and an earlier
// replay stopped until showReadFile or discardReadFile follows; a failed or cancelled read puts
// both back itself.
bool LogPlayerWidget::readFile(const QString &path, const FirmwareProfile &profile)
{
    // The local event loop below lets clicks and signals through, so a second call can arrive
    // while the first is still inside.
    if (m_opening)
        return false;
    m_manager->discardOpen();
    // Noted before the wait below, which stops the thread and would lose the answer.
    m_replayedBefore = m_readingThread->isRunning();
    // The reads of the earlier log and the new one do not compete; the earlier replay goes on
    // if this read ends without a log to show.
    m_readingThread->wait();
    // Open was enabled before, or pressed for this read.
    m_openWasEnabled = m_openButton->isEnabled() || m_openPressed;
    m_openPressed = false;
    m_readPath = path;
    m_opening = true;
    m_openCancelled = false;
    m_openButton->setEnabled(false);

    m_progress->updateSensorImage();
    m_progress->setPeerType(OperationProgress::StoragePeer);
    m_progress->setTitle(tr("Retrieving the sensor settings from file..."));
    m_progress->setCancelable(true);
    m_progress->setDirection(OperationProgress::Receiving);
    m_progress->setTotal(100);
    m_progress->setValue(0);
    m_progress->show();
    m_manager->setFileProfile(profile);
    m_manager->setAreaModel(m_areaModel.data());

    // The log is read once on a worker thread; the window goes on answering meanwhile, and the
    // panel's Cancel ends the read.
    bool scanned = false;
    if (m_manager->startOpen(path, true)) {
        // scanDone is connected after startOpen, so it has to arrive through the event loop:
        // emitted within startOpen it would be missed and exec() would not return. The loop object
        // is also the connection's context, so the lambda cannot run once its captured locals are
        // gone.
        QEventLoop reading;
        connect(m_manager, &MeasurementManager::scanDone, &reading, [&](bool done) {
            scanned = done;
            reading.quit();
        });
        reading.exec();
        // Left without an end of the read (the application quits): the read ends with it.
        m_manager->abort();
    }
    m_opening = false;
    // The panel is gone before the outcome is told: its Cancel has nothing left to end.
    m_progress->hide();
    if (scanned)
        return true;
    if (!m_openCancelled) {
        QString text = tr("Measurement file could not be opened.");
        if (!m_manager->problem().isEmpty())
            text += QLatin1Char('\n') + m_manager->problem();
        Prompts::warning(this, QCoreApplication::applicationName(), text);
    }
    resumeEarlierReplay();
    return false;
}

// Puts the scanned log in the place of the earlier one; it has to follow a readFile that returned
// true.
bool LogPlayerWidget::showReadFile()
{
    m_readingThread->wait();
    const bool opened = m_manager->finishOpen();
    if (!opened) {
        resetControls();
        // resetControls has just enabled Open, so its state from before the read is put back.
        m_openButton->setEnabled(m_openWasEnabled);
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Measurement file could not be opened."));
        return false;
    }
    m_filenameLine->setText(m_readPath);
    setConverter(m_manager->converter());
    // Positions count from 0: 500 records give 499. A log without records gives -1, which qMax
    // turns into 0 for both controls.
    const int last = m_manager->totalRecords() - 1;
    {
        // Unblocked, a changed value would run stepTo and read a record here.
        const QSignalBlocker block(m_positionBox);
        m_positionBox->setMaximum(qMax(0, last));
        m_positionBox->setValue(0);
    }
    {
        const QSignalBlocker block(m_progressSlider);
        m_progressSlider->setMaximum(qMax(0, last));
        m_progressSlider->setValue(0);
    }
    m_isEndData = false;
    // A recording stopped by a crash or a full disk ends within a scan; the replay shows what
    // the file holds, and the user learns why its last scan looks cut.
    if (m_manager->endsEarly())
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("The measurement file ends within its last scan: %1 scans are shown, "
                            "the last one incomplete.")
                             .arg(m_manager->totalRecords()));
    startReading();
    // The loop's readingStarted is queued and handled after this method has returned, so it has
    // the last word: it disables Play and enables Pause and Stop.
    m_startButton->setEnabled(true);
    m_playButton->setEnabled(true);
    m_endButton->setEnabled(true);
    m_progressWidget->setEnabled(true);
    m_openButton->setEnabled(false);
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    return true;
}

void LogPlayerWidget::discardReadFile()
{
    m_manager->discardOpen();
    resumeEarlierReplay();
}

// The earlier replay goes on only if it was running before the read and its log is still open. The
// flag is then cleared, so a second call does not start it again.
void LogPlayerWidget::resumeEarlierReplay()
{
    m_openButton->setEnabled(m_openWasEnabled);
    if (m_replayedBefore && isReadOpen())
        startReading();
    m_replayedBefore = false;
}

void LogPlayerWidget::enableOpenButton()
{
    m_openPressed = false;
    m_openButton->setEnabled(true);
}

void LogPlayerWidget::stopReplay()
{
    // The loop has to be over before the file is closed under it.
    m_readingThread->wait();
    resetControls();
    m_manager->close(MeasurementManager::ReadFile);
}

void LogPlayerWidget::resetControls()
{
    m_progressWidget->setEnabled(false);
    {
        const QSignalBlocker block(m_progressSlider);
        m_progressSlider->setValue(0);
        m_progressSlider->setMaximum(0);
    }
    {
        const QSignalBlocker block(m_positionBox);
        m_positionBox->setMaximum(0);
    }
    m_openButton->setEnabled(true);
    for (QToolButton *button : { m_startButton.data(), m_playButton.data(), m_pauseButton.data(),
                                 m_stopButton.data(), m_endButton.data() })
        button->setEnabled(false);
    m_filenameLine->clear();
    m_logTime->clear();
}

int LogPlayerWidget::readingLoop(void *data)
{
    static_cast<LogPlayerWidget *>(data)->runReading();
    return 0;
}

void LogPlayerWidget::runReading()
{
    MeasurementResponse response;
    SafetyOperatingStatus status;
    emit readingStarted();
    while (!m_readingThread->isStopRequested()) {
        if (!isReadOpen())
            break;
        const int index = m_manager->readNext(&response, &status);
        if (index < 0) {
            if (m_failedReads > PlayerEndFailedReads)
                break;
            ++m_failedReads;
            continue;
        }
        // Position and time are sent for a record without distances too; such a record is not
        // judged or emitted and takes no pause.
        emit readingUpdate(index);
        emit logTimeUpdate(response.logTime());
        response.setConverter(currentConverter());
        if (response.distances().isEmpty())
            continue;
        judgeDistances(response);
        emit measurementAvailable(response, status);
        QThread::msleep(m_replayPauseMs);
    }
    m_failedReads = 0;
    // Set before the signal, so that onReadingStopped can tell this finished run, whose thread may
    // still be winding up, from a newer one.
    m_loopEnded = true;
    emit readingStopped();
}

// A scan is valid while fewer than m_errDistThreshold of its distances are at or over the limit.
// With a limit of 10000 and a threshold of 3, the distances 500, 10000 and 12000 hold two errors
// and pass; a third would fail the scan.
void LogPlayerWidget::judgeDistances(MeasurementResponse &response) const
{
    const long limit = m_errDistLimit;
    int errors = 0;
    for (const int distance : response.distances())
        errors += distance >= limit ? 1 : 0;
    response.setDistancesValid(errors < m_errDistThreshold);
}

// Reads and shows one record on the calling thread. Emitted from the GUI thread, the signals call
// the widget's slots directly, and updateUI blocks both controls, so the step does not set off
// another.
void LogPlayerWidget::replayProcess()
{
    if (!isReadOpen())
        return;
    MeasurementResponse response;
    SafetyOperatingStatus status;
    const int index = m_manager->readNext(&response, &status);
    if (index < 0)
        return;
    // A good single step gives the next run its full number of failed reads again.
    m_failedReads = 0;
    response.setConverter(currentConverter());
    if (!response.distances().isEmpty()) {
        // A stepped scan is judged as the reading loop judges it.
        judgeDistances(response);
        emit measurementAvailable(response, status);
    }
    emit readingUpdate(index);
    emit logTimeUpdate(response.logTime());
}

// Just announces the wish: until readFile or enableOpenButton follows, Open stays disabled.
// m_openPressed tells readFile that the button counted as enabled before the press.
void LogPlayerWidget::openButtonClicked()
{
    m_openPressed = true;
    m_openButton->setEnabled(false);
    emit measurementFileOpened();
}

void LogPlayerWidget::openFileCancelled()
{
    m_progress->hide();
    // readFile is still in its event loop: the abort ends the scan, readFile itself clears up, and
    // the flag keeps it from showing a warning.
    if (m_opening) {
        // Open is enabled again once the aborted open has returned.
        m_openCancelled = true;
        m_manager->abort();
        return;
    }
    m_openButton->setEnabled(true);
}

void LogPlayerWidget::playButtonClicked()
{
    if (isReadOpen())
        startReading();
}

void LogPlayerWidget::pauseButtonClicked()
{
    if (!m_readingThread->isRunning())
        return;
    m_readingThread->wait();
    // The loop has ended by now, so one more record can be read here and stays on display.
    replayProcess();
    updatePlayEnabled();
}

void LogPlayerWidget::triggerStopButton()
{
    receivingThreadStopped();
    m_openButton->setEnabled(true);
    emit stopButtonTriggered();
}

void LogPlayerWidget::startButtonClicked()
{
    const bool wasRunning = m_readingThread->isRunning();
    m_isEndData = false;
    if (wasRunning) {
        m_readingThread->wait();
    } else {
        // From a value other than 0 this already steps to the first record. At 0 the controls stay
        // silent, so the jump below is needed as well.
        m_progressSlider->setValue(0);
        m_positionBox->setValue(0);
        updatePlayEnabled();
    }
    if (isReadOpen() && m_manager->setPosition(0) >= 0)
        replayProcess();
    // The step above has shown record 0, so the loop goes on after it.
    if (wasRunning)
        startReading();
}

void LogPlayerWidget::endButtonClicked()
{
    if (m_readingThread->isRunning())
        m_readingThread->wait();
    if (isReadOpen() && m_manager->setPosition(m_manager->totalRecords() - 1) >= 0)
        replayProcess();
    // Position updates of the ended loop may still be queued and would move the controls back;
    // with the flag set, updatePlayEnabled puts them at the end again when readingStopped arrives.
    m_isEndData = true;
    m_playButton->setEnabled(false);
}

// Shows the record at the index. Play needs something after it: with a maximum of 499, index 498
// enables it and 499 disables it.
void LogPlayerWidget::stepTo(int index, int maximum)
{
    m_playButton->setEnabled(index < maximum);
    if (isReadOpen() && m_manager->setPosition(index) >= 0) {
        replayProcess();
        // The user has moved, so updatePlayEnabled must no longer force the controls to the end.
        m_isEndData = false;
    }
}

// A change in the box moves the log, and the slider follows through updateUI without a step of its
// own; sliderValueChanged does the same the other way round.
void LogPlayerWidget::positionChanged(int value)
{
    stepTo(value, m_positionBox->maximum());
}

void LogPlayerWidget::sliderValueChanged()
{
    stepTo(m_progressSlider->value(), m_progressSlider->maximum());
}

// The loop is stopped for the drag, as its position updates would pull the slider from under the
// mouse. The property keeps for sliderReleased whether it ran.
void LogPlayerWidget::sliderPressed()
{
    const bool running = m_readingThread->isRunning();
    if (running)
        m_readingThread->wait();
    m_progressSlider->setProperty("Started", running);
}

void LogPlayerWidget::sliderReleased()
{
    // Shows the record under the slider even if the drag ended where it began and no value
    // changed.
    sliderValueChanged();
    if (m_progressSlider->property("Started").toBool())
        startReading();
}

void LogPlayerWidget::receivingThreadStarted()
{
    m_playButton->setEnabled(false);
    m_pauseButton->setEnabled(true);
    m_stopButton->setEnabled(true);
}

// The values follow the log here; with the signals unblocked each change would come back as a
// step. Both controls pull a value into their range, so -1, before a first record is read, shows
// as 0.
void LogPlayerWidget::updateUI(long pos)
{
    const QSignalBlocker blockSlider(m_progressSlider);
    const QSignalBlocker blockBox(m_positionBox);
    m_progressSlider->setValue(int(pos));
    m_positionBox->setValue(int(pos));
}

void LogPlayerWidget::updateLogTime(const QString &time)
{
    m_logTime->setText(time);
}

void LogPlayerWidget::startReading()
{
    // Cleared before the start: an end of the last run that is still queued then finds the thread
    // running and the flag unset, and is ignored.
    m_loopEnded = false;
    m_readingThread->start();
}

void LogPlayerWidget::onReadingStopped()
{
    // The end of a run that a newer one has followed (Play right after Last) leaves that run
    // alone.
    if (m_readingThread->isRunning() && !m_loopEnded)
        return;
    receivingThreadStopped();
}

void LogPlayerWidget::receivingThreadStopped()
{
    if (m_readingThread->isRunning())
        m_readingThread->wait();
    updatePlayEnabled();
    m_pauseButton->setEnabled(false);
    // The manager's position is taken as the next record to read: after record 41 it is 42, and
    // the controls show 41.
    updateUI(m_manager->position() - 1);
}

void LogPlayerWidget::updatePlayEnabled()
{
    if (m_isEndData) {
        const QSignalBlocker blockSlider(m_progressSlider);
        const QSignalBlocker blockBox(m_positionBox);
        m_positionBox->setValue(m_positionBox->maximum());
        m_progressSlider->setValue(m_progressSlider->maximum());
    }
    // One control below its maximum is enough; a log without records has both at 0 and leaves Play
    // disabled.
    m_playButton->setEnabled(m_progressSlider->value() < m_progressSlider->maximum()
                             || m_positionBox->value() < m_positionBox->maximum());
}

void LogPlayerWidget::updateProgress(int progress, qlonglong left)
{
    // A negative progress would become a huge number in the unsigned cast: -1 would be
    // 18446744073709551615 against a total of 100.
    m_progress->setValue(quint64(qMax(0, progress)));
    m_progress->setRemainingTime(left);
}
