/*
 * Cuts event files out of a live stream of scans. addData takes each scan into a mutex-guarded
 * queue that holds the time before a switch-off; when the watched protection lamps go from 0 to 1
 * it starts the write thread, which empties the queue into a new file until addData sets
 * m_stopWriting. The update thread only polls the clock. Both loops reach the widgets through
 * signals, which Qt queues to the GUI thread. A recording ends when recordStopped reaches
 * resetRecordUi, which comes after the press of Stop if an event is still being written.
 */
#include "eventlogrecorderwidget.h"

#include "elapsedclock.h"
#include "files/projectfilesuffixes.h"
#include "link/kconnection.h"
#include "logwidgettexts.h"
#include "measurementmanager.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/resourceicon.h"
#include "protocol/safetysensor.h"
#include "thread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

using SafetyData::SafetyOperatingStatus;

namespace {
const char EventWhiteField[] = "background-color: rgb(255, 255, 255);";
// An event file takes no more scans than this.
const int EventFileScanLimit = 100000;
const int EventSecondsChoices = 15;
} // namespace

EventLogRecorderWidget::EventLogRecorderWidget(QWidget *parent)
    : QWidget(parent),
      m_writeThread(new Thread(&EventLogRecorderWidget::writeLoop, this)),
      m_updateThread(new Thread(&EventLogRecorderWidget::updateLoop, this)),
      m_clock(new ElapsedClock)
{
    LogWidgetTexts::initResources();
    // Needed before a FileErrorResponse can cross from the write thread to the GUI thread in a
    // queued signal.
    FileErrorResponse::registerMetaType();
    buildForm();
    retranslate();
    resetUpdateUi();
    resetEventCounters();
    resetRecordUi();
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    m_secondsBox->setCurrentIndex(0);

    connect(m_startButton, &QPushButton::clicked, this,
            &EventLogRecorderWidget::startRecordProcess);
    connect(m_stopButton, &QPushButton::clicked, this, &EventLogRecorderWidget::stopRecordProcess);
    // The worker loops can emit the signals from here on; their slots then run queued on the GUI
    // thread, where the widget lives.
    connect(this, &EventLogRecorderWidget::elapsedUpdated, this,
            &EventLogRecorderWidget::updateElapseTime);
    connect(this, &EventLogRecorderWidget::updateThreadUiReset, this,
            &EventLogRecorderWidget::resetUpdateUi);
    connect(this, &EventLogRecorderWidget::recordStopped, this,
            &EventLogRecorderWidget::resetRecordUi);
    connect(this, &EventLogRecorderWidget::setRecordingLabelVisibleSignal, this,
            &EventLogRecorderWidget::setRecordingLabelVisible);
}

EventLogRecorderWidget::~EventLogRecorderWidget()
{
    // Both loops work on this object's members, so they have to be over before any of these is
    // destroyed.
    m_updateThread->wait();
    m_writeThread->wait();
    delete m_updateThread;
    delete m_writeThread;
}

void EventLogRecorderWidget::buildForm()
{
    setObjectName(QStringLiteral("EventLogRecorderWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QFont normal = font();
    normal.setWeight(QFont::Normal);

    auto *folderRow = new QWidget(this);
    auto *folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setContentsMargins(2, 2, 2, 2);
    folderLayout->setSpacing(2);
    m_folderEdit = new QLineEdit(folderRow);
    m_folderEdit->setObjectName(QStringLiteral("folderEdit"));
    m_folderEdit->setEnabled(false);
    m_folderEdit->setFont(normal);
    m_folderEdit->setStyleSheet(QLatin1String(EventWhiteField));
    m_startButton = new QPushButton(folderRow);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setIcon(resourceIcon(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    m_stopButton = new QPushButton(folderRow);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    m_stopButton->setIcon(resourceIcon(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    folderLayout->addWidget(m_folderEdit);
    folderLayout->addWidget(m_startButton);
    folderLayout->addWidget(m_stopButton);
    layout->addWidget(folderRow);

    m_durationLabel = new QLabel(this);
    m_durationLabel->setObjectName(QStringLiteral("durationLabel"));
    // Wrapped where the dock is narrower than a translation's line (German): one long line
    // would widen the page past the dock, which then cut the row ends and scrolled.
    m_durationLabel->setWordWrap(true);
    layout->addWidget(m_durationLabel);

    auto *secondsRow = new QHBoxLayout;
    secondsRow->setContentsMargins(2, 2, 2, 2);
    secondsRow->setSpacing(2);
    m_secondsBox = new QComboBox(this);
    m_secondsBox->setObjectName(QStringLiteral("secondsBox"));
    m_secondsBox->setFont(normal);
    m_secondsBox->setStyleSheet(QLatin1String(EventWhiteField));
    m_secondsBox->setMaxVisibleItems(5);
    secondsRow->addWidget(m_secondsBox, 1);
    secondsRow->addWidget(new QLabel(QStringLiteral("[1-15]"), this));
    layout->addLayout(secondsRow);

    auto *elapsedRow = new QHBoxLayout;
    elapsedRow->setContentsMargins(2, 2, 2, 2);
    elapsedRow->setSpacing(2);
    m_elapsedCaption = new QLabel(this);
    m_elapsedLabel = new QLabel(this);
    m_elapsedLabel->setObjectName(QStringLiteral("elapsedLabel"));
    elapsedRow->addWidget(m_elapsedCaption);
    elapsedRow->addWidget(m_elapsedLabel, 1);
    layout->addLayout(elapsedRow);

    m_recordingLabel = new QLabel(this);
    m_recordingLabel->setObjectName(QStringLiteral("recordingLabel"));
    m_recordingLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    m_recordingLabel->setFont(bold);
    m_recordingLabel->hide();
    layout->addWidget(m_recordingLabel);
    layout->addStretch(1);
}

void EventLogRecorderWidget::retranslate()
{
    // The field shows the chosen folder while recording; the folder itself is kept apart.
    m_folderEdit->setPlaceholderText(tr("Please specify a folder!"));
    m_startButton->setToolTip(tr("Start recording"));
    m_stopButton->setToolTip(tr("Stop recording"));
    m_durationLabel->setText(tr("Log duration before and after\n the Protection output is off")
                             + QLatin1Char(':'));
    m_elapsedCaption->setText(tr("Elapsed time") + QLatin1Char(':'));
    m_recordingLabel->setText(tr("Log recording."));
    // clear() below loses the choice, so its index is kept; on the first call there is none (-1)
    // and the first item is taken.
    const int current = qMax(0, m_secondsBox->currentIndex());
    const QSignalBlocker block(m_secondsBox);
    m_secondsBox->clear();
    // The seconds also go in as item data, which addData reads, so the text is free to change with
    // the language.
    for (int i = 1; i <= EventSecondsChoices; ++i)
        m_secondsBox->addItem(QStringLiteral("%0 [%1]").arg(i).arg(tr("sec")), i);
    m_secondsBox->setCurrentIndex(current);
}

void EventLogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Replaces the clock only while neither thread runs, as the update loop reads m_clock without a
// lock. A refused clock stays with the caller.
void EventLogRecorderWidget::setClock(ElapsedClock *clock)
{
    if (clock && !m_updateThread->isRunning() && !m_writeThread->isRunning())
        m_clock.reset(clock);
}

void EventLogRecorderWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_startButton->setEnabled(sensor != nullptr && !m_recording);
}

// The pointer is handed on to the write thread as it is, so the settings have to outlive an event
// being written.
void EventLogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

bool EventLogRecorderWidget::isWritingEvent() const
{
    return m_writeThread->isRunning();
}

int EventLogRecorderWidget::queuedScans() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size();
}

void EventLogRecorderWidget::clearQueue()
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.clear();
}

// -1 stands for "none yet", as 0 is a valid lamp state and a valid trigger time. The write loop
// calls this too, at its end.
void EventLogRecorderWidget::resetEventCounters()
{
    m_lastProtectionOff = -1;
    m_triggerTime = -1;
    m_writtenCount = 0;
    m_windowTime = 0;
}

void EventLogRecorderWidget::startRecordProcess()
{
    if (m_recording || !m_sensor)
        return;
    // The measurement rests while the folder dialog is open and starts again before the answer is
    // looked at, so a cancelled dialog leaves it running too.
    m_sensor->pauseMeasurement();
    const QString chosen = Prompts::instance()->existingFolder(this, tr("Save measurement file"),
                                                               CurrentFolder::path());
    m_sensor->startMeasurement();
    if (chosen.isEmpty())
        return;
    CurrentFolder::follow(chosen);
    // An event still being finished from the last recording ends first.
    m_writeThread->wait();
    emit recordStarted();
    resetUpdateUi();
    resetEventCounters();
    m_folder = chosen;
    m_folderEdit->setText(QDir::toNativeSeparators(chosen));
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    m_secondsBox->setEnabled(false);
    clearQueue();
    // What the update loop starts with, set here so that the first scans already count.
    m_clock->restart();
    m_stopWriting = false;
    // No scan has come yet, so the first one adds no time to the window.
    m_lastElapsed = -1;
    m_recording = true;
    m_updateThread->start();
}

int EventLogRecorderWidget::updateLoop(void *data)
{
    static_cast<EventLogRecorderWidget *>(data)->runUpdate();
    return 0;
}

// Reports the clock when its value has changed and sleeps otherwise. A 0 at the start is not sent,
// as resetUpdateUi already shows it.
void EventLogRecorderWidget::runUpdate()
{
    int shown = 0;
    while (!m_updateThread->isStopRequested()) {
        const int now = m_clock->elapsed();
        if (now == shown) {
            QThread::msleep(m_pollMs);
            continue;
        }
        emit elapsedUpdated(now);
        shown = now;
    }
    // Queued behind the last elapsedUpdated, so a late time cannot overwrite the reset display.
    emit updateThreadUiReset();
}

// The clock wraps to 0 after 24 hours, so a value below the last one counts as one more day:
// 86399990 followed by 20 raises m_dayCount. From then on the day count stands before the time.
void EventLogRecorderWidget::updateElapseTime(int value)
{
    if (m_lastShownElapsed >= 0 && value < m_lastShownElapsed)
        ++m_dayCount;
    m_lastShownElapsed = value;
    const QString time = LogWidgetTexts::elapsedText(value);
    if (m_dayCount < 1)
        m_elapsedLabel->setText(time);
    else
        m_elapsedLabel->setText(
            QStringLiteral("%0 %1").arg(m_dayCount, 2, 10, QLatin1Char(' ')).arg(time));
}

void EventLogRecorderWidget::resetUpdateUi()
{
    m_elapsedLabel->setText(LogWidgetTexts::elapsedText(0));
    m_dayCount = 0;
    m_lastShownElapsed = -1;
}

// Stops at the area's count or at the end of the list, whichever comes first: with a count of 2,
// the lamps 0, 0, 1 give 0.
int EventLogRecorderWidget::protectionOff(const SafetyOperatingStatus &status)
{
    const int count = status.logLastAreaUseProtectionCount();
    const QList<int> lamps = status.monitorProtectionLamp();
    for (int i = 0; i < count && i < lamps.size(); ++i) {
        if (lamps.at(i) == 1)
            return 1;
    }
    return 0;
}

// Sorts one scan into the window. Before a trigger the queue fills to W of scan time and then
// slides; after it, m_windowTime runs on until W past the trigger. With W = 5 s the time stops
// just above 5000, say at 5040; a trigger there sets the limit to 10040, and the first scan past
// that ends the event.
void EventLogRecorderWidget::addData(const SafetyLogData &log)
{
    if (!m_recording)
        return;
    SafetyLogData copy = log;
    copy.status.setMaxProtectionCount(m_protectionCount);
    const int window = m_secondsBox->currentData().toInt() * 1000;
    const int trigger = m_triggerTime;
    // A trigger at 2000 with a window of 5000 gives 7000: an early event has a shorter lead but
    // its full time afterwards.
    const int limit = trigger >= 0 ? trigger + window : 2 * window;
    // Stamped on arrival, as the write thread may get to the scan much later.
    copy.response.setLogTime(LogWidgetTexts::logTimeStamp());
    const bool writing = m_writeThread->isRunning();
    // With the window full and no event being written, the time stands still and the oldest scan
    // leaves for the new one. The scan that first crosses the window still adds its time and
    // removes nothing.
    const bool hold = !writing && m_windowTime > window;
    const int now = m_clock->elapsed();
    if (m_lastElapsed >= 0 && !hold) {
        // Negative across the clock's wrap: from 86399990 to 20 it is -86399970, and adding a day
        // gives 30.
        int step = now - m_lastElapsed;
        if (step < 0)
            step += ElapsedClock::Day;
        m_windowTime += step;
    }
    // Kept up while the window is held too; otherwise the first step after a trigger would take in
    // the whole waiting time.
    m_lastElapsed = now;
    // The time after the trigger is over, or the file is full. The scan at hand is then not
    // queued, and the write loop ends once the queue is empty.
    m_stopWriting = m_windowTime > limit || m_writtenCount >= EventFileScanLimit;
    if (m_stopWriting)
        return;
    {
        QMutexLocker lock(&m_queueMutex);
        m_queue.append(copy);
        if (hold)
            m_queue.removeFirst();
    }
    const int off = protectionOff(copy.status);
    // Only the step from 0 to 1 triggers. After a start or a finished event the last state is -1,
    // so a lamp that is already on has to go off first.
    if (m_lastProtectionOff == 0 && off == 1) {
        m_triggerTime = int(m_windowTime);
        // An event already being written gets no second file: the later trigger time extends the
        // one in progress.
        if (!m_writeThread->isRunning()) {
            m_fileSetup.folder = m_folder;
            m_fileSetup.profile = m_sensor
                ? FirmwareProfile::of(m_sensor->versionType(), m_sensor->model())
                : FirmwareProfile::current();
            m_fileSetup.versionType = m_sensor ? m_sensor->versionType() : -1;
            m_fileSetup.model = m_sensor ? int(m_sensor->model()) : -1;
            m_fileSetup.settings = m_settings;
            m_fileSetup.allAreas = m_allAreas;
            m_fileSetup.firmwareVersion = m_firmwareVersion;
            m_fileSetup.sensorModel = m_sensorModel;
            m_fileSetup.serialNumber = m_serialNumber;
            m_writeThread->start();
        }
    }
    m_lastProtectionOff = off;
}

int EventLogRecorderWidget::writeLoop(void *data)
{
    static_cast<EventLogRecorderWidget *>(data)->runWrite();
    return 0;
}

void EventLogRecorderWidget::runWrite()
{
    emit setRecordingLabelVisibleSignal(true);
    const EventFileSetup &setup = m_fileSetup;
    const QString path = setup.folder + QLatin1Char('/') + LogWidgetTexts::fileStamp()
        + QLatin1Char('.') + dsxSuffix();
    // Made and deleted on this thread, and without a parent, since a QObject's parent has to live
    // on the same thread.
    auto *manager = new MeasurementManager(nullptr, setup.profile);
    if (setup.settings)
        manager->setSensorSettings(setup.settings);
    manager->setVersionTypeName(setup.firmwareVersion);
    manager->setModelName(setup.sensorModel);
    manager->setSerialNumber(setup.serialNumber);
    manager->setAllAreas(setup.allAreas);
    manager->setVersion(setup.versionType, setup.model);
    connect(manager, &MeasurementManager::measFileErrorDetected, this,
            &EventLogRecorderWidget::logFileErrorDetected);
    manager->save(path, true);
    m_writtenCount = 0;
    while (!m_writeThread->isStopRequested()) {
        if (!manager->isOpen(MeasurementManager::WriteFile))
            break;
        SafetyLogData scan;
        bool taken = false;
        {
            // The end is tested together with the empty queue under one lock, so scans queued
            // before the end are still written.
            QMutexLocker lock(&m_queueMutex);
            if (m_stopWriting && m_queue.isEmpty())
                break;
            if (!m_queue.isEmpty()) {
                scan = m_queue.takeFirst();
                taken = true;
            }
        }
        if (!taken) {
            QThread::msleep(m_pollMs);
            continue;
        }
        manager->writeScan(scan);
        ++m_writtenCount;
    }
    // Stop was pressed during this event and left the end of the recording to this thread. With
    // the update thread still running, the recording goes on and waits for the next event.
    if (!m_updateThread->isRunning())
        emit recordStopped();
    clearQueue();
    manager->close(MeasurementManager::WriteFile);
    delete manager;
    resetEventCounters();
    emit setRecordingLabelVisibleSignal(false);
}

// Stops the time display at once but lets an event being written run on: m_recording stays set, so
// addData goes on feeding it, and the write loop then emits recordStopped.
void EventLogRecorderWidget::stopRecordProcess()
{
    m_startButton->setEnabled(!m_writeThread->isRunning() && m_sensor);
    m_stopButton->setEnabled(false);
    clearQueue();
    if (m_updateThread->isRunning())
        m_updateThread->wait();
    else
        resetUpdateUi();
    // From a disconnected sensor no scans come that could carry the window to its limit, so the
    // write thread is then stopped here.
    if (!m_writeThread->isRunning())
        emit recordStopped();
    else if (m_sensor && !m_sensor->isConnected())
        m_writeThread->wait();
}

// Also ends the recording itself: with m_recording cleared, addData drops the scans that follow.
void EventLogRecorderWidget::resetRecordUi()
{
    m_startButton->setEnabled(m_sensor != nullptr);
    m_recordingLabel->hide();
    m_secondsBox->setEnabled(true);
    m_folderEdit->clear();
    m_recording = false;
}

void EventLogRecorderWidget::setRecordingLabelVisible(bool isVisible)
{
    m_recordingLabel->setVisible(isVisible);
}

void EventLogRecorderWidget::logFileErrorDetected(const FileErrorResponse &response)
{
    Prompts::warning(this, QCoreApplication::applicationName(),
                     LogWidgetTexts::fileErrorText(response.code()));
}
