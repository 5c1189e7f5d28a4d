/*
 * Records live sensor scans into a log file from a small form with start and stop buttons, a scan
 * limit and counters. Starting picks a path, has a new manager save the settings, names and areas,
 * then starts a writer thread. Scans handed to addData pass through a mutex-guarded queue to that
 * thread, which stamps and writes them and reports count, progress and time by signals. The end of
 * the writer is signalled too, so a stop button press and a writer that ends by itself both go
 * through recordStopPressed. The manager belongs to the writer while it runs, so the thread must
 * be joined before the manager is replaced or deleted.
 */
#include "logrecorderwidget.h"

#include "catalogue/firmwareprofile.h"
#include "files/projectfilesuffixes.h"
#include "link/kconnection.h"
#include "logwidgettexts.h"
#include "measurementmanager.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/resourceicon.h"
#include "protocol/safetysensor.h"
#include "thread.h"
#include "widgets/operationprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

namespace {
const char RecorderWhiteField[] = "background-color: rgb(255, 255, 255);";
}

LogRecorderWidget::LogRecorderWidget(QWidget *parent)
    : QWidget(parent),
      m_writerThread(new Thread(&LogRecorderWidget::writerLoop, this)),
      m_sensorSettings(nullptr),
      m_areaModel(nullptr),
      m_progress(new OperationProgress)
{
    // The form uses resource icons and the manager's error signal carries a FileErrorResponse, so
    // both set-up calls come first. Qt can only queue a signal between threads when its argument
    // types are registered.
    LogWidgetTexts::initResources();
    FileErrorResponse::registerMetaType();
    m_progress->setOwner(this);
    // The form must exist before retranslate and resetCounters, which write to its labels and
    // buttons without null checks.
    buildForm();
    retranslate();
    resetCounters();
    // The range matches the whole percentages that runWriter sends through recorderProgress.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->hide();

    connect(m_progress, &OperationProgress::operationCanceled, this,
            &LogRecorderWidget::recordStopPressed);
    connect(m_recordStartButton, &QPushButton::clicked, this,
            &LogRecorderWidget::recordStartPressed);
    connect(m_recordStopButton, &QPushButton::clicked, this, &LogRecorderWidget::recordStopPressed);
    // The signal is emitted on the writer thread while this widget lives in the GUI thread, so Qt
    // queues the call. The slot therefore touches widgets, and joins the writer, from the GUI
    // thread only. The same holds for the three counter signals below.
    connect(this, &LogRecorderWidget::recordProcessStopped, this,
            &LogRecorderWidget::recordStopPressed);
    connect(this, &LogRecorderWidget::recorderElapseTime, this,
            &LogRecorderWidget::recordElapseTime);
    connect(this, &LogRecorderWidget::recorderProgress, this, &LogRecorderWidget::recordProgress);
    connect(this, &LogRecorderWidget::recorderScanCount, this, &LogRecorderWidget::recordScanCount);
    m_recordStartButton->setEnabled(false);
}

// The writer uses the manager, the queue and this object, so it is joined before anything is
// deleted. The progress panel was created without a parent and is deleted here by hand.
LogRecorderWidget::~LogRecorderWidget()
{
    m_writerThread->wait();
    delete m_writerThread;
    delete m_manager;
    delete m_progress;
}

void LogRecorderWidget::buildForm()
{
    setObjectName(QStringLiteral("LogRecorderWidget"));
    resize(240, 237);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *fileRow = new QHBoxLayout;
    fileRow->setSpacing(2);
    m_recordFilenameLine = new QLineEdit(this);
    m_recordFilenameLine->setObjectName(QStringLiteral("recordFilenameLine"));
    m_recordFilenameLine->setReadOnly(true);
    m_recordFilenameLine->setStyleSheet(QLatin1String(RecorderWhiteField));
    m_recordStartButton = new QPushButton(this);
    m_recordStartButton->setObjectName(QStringLiteral("recordStartButton"));
    m_recordStartButton->setIcon(resourceIcon(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    m_recordStartButton->setMaximumWidth(32);
    m_recordStopButton = new QPushButton(this);
    m_recordStopButton->setObjectName(QStringLiteral("recordStopButton"));
    m_recordStopButton->setIcon(resourceIcon(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    m_recordStopButton->setMaximumWidth(32);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(m_recordStartButton);
    buttons->addWidget(m_recordStopButton);
    fileRow->addWidget(m_recordFilenameLine);
    fileRow->addLayout(buttons);
    layout->addLayout(fileRow);

    // The bar shows only while a recording runs; its place is kept all the time, so that the
    // page does not grow when a recording starts and push its last rows out of the dock,
    // which was fitted to the page when it was chosen.
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    QSizePolicy barPolicy = m_progressBar->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    m_progressBar->setSizePolicy(barPolicy);
    layout->addWidget(m_progressBar);
    layout->addSpacing(6);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(6);
    m_limitLabel = new QLabel(this);
    form->addRow(m_limitLabel);
    m_recordLimitBox = new QSpinBox(this);
    m_recordLimitBox->setObjectName(QStringLiteral("recordLimitBox"));
    // The lower bound keeps the limit above zero: runWriter ends once the written count reaches
    // the limit, and with 0 that would hold before the first scan.
    m_recordLimitBox->setRange(1, 100000);
    // A first recording runs until the user stops it: at the box's lowest value it would end
    // with its first scan. The user lowers the limit for a recording of a set length.
    m_recordLimitBox->setValue(m_recordLimitBox->maximum());
    m_recordLimitBox->setStyleSheet(QLatin1String(RecorderWhiteField));
    form->addRow(m_recordLimitBox);
    m_elapsedCaption = new QLabel(this);
    m_elapsedTime = new QLabel(this);
    m_elapsedTime->setObjectName(QStringLiteral("elapsedTime"));
    form->addRow(m_elapsedCaption, m_elapsedTime);
    m_countCaption = new QLabel(this);
    m_scansCount = new QLabel(this);
    m_scansCount->setObjectName(QStringLiteral("scansCount"));
    form->addRow(m_countCaption, m_scansCount);
    layout->addLayout(form);
    layout->addStretch(1);
}

void LogRecorderWidget::retranslate()
{
    m_recordFilenameLine->setPlaceholderText(tr("Please specify a file!"));
    m_recordStartButton->setToolTip(tr("Start recording to Log file"));
    m_recordStopButton->setToolTip(tr("Stop recording"));
    m_limitLabel->setText(tr("Scan limit:"));
    m_elapsedCaption->setText(tr("Elapsed time:"));
    m_countCaption->setText(tr("Scan count:"));
}

void LogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The counters hold translated text and so must be set anew. During a recording they show
        // zero until the next written scan brings the current numbers back.
        resetCounters();
    }
    QWidget::changeEvent(event);
}

void LogRecorderWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_recordStartButton->setEnabled(sensor != nullptr);
}

// Keeps the pointer without taking ownership, and it is read when a recording starts. The caller
// must keep the object alive or pass another pointer, or null, before then.
void LogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_sensorSettings = settings;
}

void LogRecorderWidget::addData(const SafetyLogData &log)
{
    // Scans that arrive outside a recording are dropped. One that slips in just as the writer ends
    // stays in the queue until clearQueue, which runs at each stop and again before the next
    // start.
    if (!m_recording)
        return;
    QMutexLocker lock(&m_queueMutex);
    m_queue.append(log);
}

int LogRecorderWidget::queuedScans() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size();
}

void LogRecorderWidget::clearQueue()
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.clear();
}

void LogRecorderWidget::resumeMeasurement()
{
    if (m_sensor && !m_sensor->isMeasurementRunning())
        m_sensor->startMeasurement();
}

// Returns the path to write, or an empty string when the user declines to replace an existing
// file, which the caller treats like a cancelled dialog. Only the part after the last dot counts
// as the suffix, so "run.2" keeps its name and gets the log suffix added after it.
QString LogRecorderWidget::logPathFor(const QString &chosen)
{
    QString path = chosen;
    if (QFileInfo(path).suffix().toLower() == dsxSuffix())
        return path;
    path += QStringLiteral(".%1").arg(dsxSuffix());
    // The dialog confirmed the name it was given, not this one.
    if (QFileInfo::exists(path)
        && Prompts::question(this, QCoreApplication::applicationName(),
                             tr("%0 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path)))
            != QMessageBox::Yes)
        return QString();
    return path;
}

void LogRecorderWidget::recordStartPressed()
{
    if (m_recording || !m_sensor)
        return;
    // A writer that has just left its loop finishes closing the last log first.
    m_writerThread->wait();
    // Measurement rests while the dialog is open and the file is prepared. Both outcomes of save
    // start it again, and resumeMeasurement at the end covers a cancelled dialog; its running
    // check avoids a second start.
    m_sensor->pauseMeasurement();
    const QString proposed = CurrentFolder::proposal(LogWidgetTexts::fileStamp()
                                                     + QStringLiteral(".%1").arg(dsxSuffix()));
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save measurement file"), proposed, tr("Log File (*.%1)").arg(dsxSuffix()));
    const QString path = chosen.isEmpty() ? QString() : logPathFor(chosen);
    if (!path.isEmpty()) {
        if (QFileInfo::exists(path))
            QFile::remove(path);
        CurrentFolder::follow(path);

        m_progress->updateSensorImage();
        m_progress->setPeerType(OperationProgress::StoragePeer);
        m_progress->setTitle(tr("Saving the Sensor settings to file..."));
        m_progress->setDirection(0);
        m_progress->setIndeterminate();
        m_progress->show();
        m_recordLimitBox->setEnabled(false);

        // Each recording gets its own manager, built for the connected sensor's firmware and
        // model. The old one can go because the writer was joined above, and its error connection
        // goes with it, so the new one is connected again.
        delete m_manager;
        m_manager = new MeasurementManager(
            nullptr, FirmwareProfile::of(m_sensor->versionType(), m_sensor->model()));
        connect(m_manager, &MeasurementManager::measFileErrorDetected, this,
                &LogRecorderWidget::onMeasFileErrorDetected);
        resetCounters();
        m_recordFilenameLine->setText(path);
        m_manager->setVersionTypeName(m_firmwareVersion);
        m_manager->setModelName(m_sensorModel);
        m_manager->setSerialNumber(m_serialNumber);
        if (m_sensorSettings)
            m_manager->setSensorSettings(m_sensorSettings);
        m_manager->setAllAreas(m_allAreas);
        m_manager->setVersion(m_sensor->versionType(), m_sensor->model());
        if (m_manager->save(path, true)) {
            m_progress->hide();
            m_sensor->startMeasurement();
            emit recordStarted();
            // Read once, while the box is disabled, so the limit stays fixed for the whole
            // recording.
            m_scanLimit = m_recordLimitBox->value();
            m_progressBar->setVisible(m_scanLimit != 0);
            resetCounters();
            m_recordFilenameLine->setText(path);
            m_recordStartButton->setEnabled(false);
            m_recordStopButton->setEnabled(true);
            // Emptied before m_recording is set, so that no scan left from an earlier recording
            // lands in the new log.
            clearQueue();
            // Scans are taken from here on, not only once the writer has started.
            m_recording = true;
            // Started last, because the writer reads m_manager and m_scanLimit without a lock; the
            // mutex guards only the queue.
            m_writerThread->start();
        } else {
            emit error(QStringLiteral("LogRecorderWidget::recordStartPressed"),
                       QStringLiteral("File could not be saved."));
            m_progress->hide();
            m_sensor->startMeasurement();
        }
    }
    resumeMeasurement();
}

// Thread entry point: a static function taking the widget as the plain pointer given in the
// constructor.
int LogRecorderWidget::writerLoop(void *data)
{
    static_cast<LogRecorderWidget *>(data)->runWriter();
    return 0;
}

// Runs on the writer thread and touches no widget, only emitting signals.
void LogRecorderWidget::runWriter()
{
    QElapsedTimer elapsed;
    elapsed.start();
    m_recording = true;
    int written = 0;
    for (;;) {
        SafetyLogData scan;
        bool taken = false;
        {
            QMutexLocker lock(&m_queueMutex);
            // A stop request counts only once the queue is empty, so scans accepted before the
            // stop are still written.
            if (m_writerThread->isStopRequested() && m_queue.isEmpty())
                break;
            if (!m_queue.isEmpty()) {
                scan = m_queue.takeFirst();
                taken = true;
            }
        }
        // Checked outside the lock, as is the writing below, so that file work does not hold up
        // addData. When the log is no longer open the loop ends even with scans waiting;
        // recordStopPressed clears them.
        if (!m_manager->isOpen(MeasurementManager::WriteFile))
            break;
        if (!taken) {
            QThread::msleep(m_pollMs);
        } else if (!scan.response.isDiscarded()) {
            scan.response.setLogTime(LogWidgetTexts::logTimeStamp());
            m_manager->writeScan(scan);
            const int n = m_manager->writtenCount();
            emit recorderScanCount(n);
            // Doubling, adding one and halving rounds to the nearest percent. With a limit of 3,
            // the first scan gives 200 / 3 = 66, plus 1 is 67, halved 33; the second gives 133,
            // plus 1 is 134, halved 67.
            emit recorderProgress(m_scanLimit > 0 ? int(qint64(n) * 100 * 2 / m_scanLimit + 1) / 2
                                                  : 0);
            emit recorderElapseTime(int(elapsed.elapsed()));
            ++written;
        }
        if (written >= m_scanLimit)
            m_writerThread->wait();
    }
    // Cleared first so that addData stops queueing, then the log is closed, and only then is the
    // end announced.
    m_recording = false;
    m_manager->close(MeasurementManager::WriteFile);
    emit recordProcessStopped();
}

void LogRecorderWidget::recordStopPressed()
{
    // Read before the join, because the writer clears the flag as it leaves. The writer's own end
    // signal later calls this slot again, finds the flag false and so does not repeat the message.
    const bool wasRecording = m_recording;
    m_writerThread->wait();
    m_recordFilenameLine->clear();
    m_recordStartButton->setEnabled(true);
    m_recordStopButton->setEnabled(false);
    m_progressBar->hide();
    // The manager outlives its closed log until the next start, so its count can still be read
    // here.
    if (wasRecording && m_manager)
        emit information(QCoreApplication::applicationName(),
                         tr("%0 scans were saved.").arg(m_manager->writtenCount()));
    clearQueue();
    m_scanLimit = 0;
    m_recordLimitBox->setEnabled(true);
    resetCounters();
    emit recordStopped();
}

void LogRecorderWidget::recordProgress(int value)
{
    m_progressBar->setValue(value);
}

// The value is in milliseconds since the writer started. It arrives with each written scan, so the
// display stands still while no scans come.
void LogRecorderWidget::recordElapseTime(int value)
{
    m_elapsedTime->setText(LogWidgetTexts::elapsedText(value));
}

void LogRecorderWidget::recordScanCount(int value)
{
    m_scansCount->setText(tr("%0 scans").arg(value));
}

void LogRecorderWidget::resetCounters()
{
    m_elapsedTime->setText(LogWidgetTexts::elapsedText(0));
    m_scansCount->setText(tr("%1 scans").arg(0));
}

// Only informs the user. The recording ends through the writer's own check that the log is still
// open.
void LogRecorderWidget::onMeasFileErrorDetected(const FileErrorResponse &response)
{
    Prompts::warning(this, QCoreApplication::applicationName(),
                     LogWidgetTexts::fileErrorText(response.code()));
}
