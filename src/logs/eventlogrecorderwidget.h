#ifndef EVENTLOGRECORDERWIDGET_H
#define EVENTLOGRECORDERWIDGET_H

#include "catalogue/firmwareprofile.h"
#include "files/fileerrorresponse.h"
#include "protocol/safetylogdata.h"

#include <atomic>
#include <memory>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class ElapsedClock;
class MeasurementManager;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SafetySensor;
class Thread;
namespace SafetyData {
class SafetySensorSettings;
}

// The "Event Recorder" page of the monitor tool box. While it records it keeps the last W
// seconds of live scans; when a protection output of the monitored area switches off, those
// scans, the event and the W seconds after it go into a new scan log of their own in the
// chosen folder. W is chosen from 1 to 15 seconds. An update thread ticks the elapsed time;
// a write thread writes one event file per run.
class EventLogRecorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EventLogRecorderWidget(QWidget *parent = nullptr);
    // Stops and joins both threads first.
    ~EventLogRecorderWidget() override;

    void setFirmwareVersion(const QString &text) { m_firmwareVersion = text; }
    void setSensorModel(const QString &text) { m_sensorModel = text; }
    void setSerialNumber(const QString &text) { m_serialNumber = text; }
    bool isRecording() const { return m_recording; }
    // Whether an event file is being written.
    bool isWritingEvent() const;
    QString folder() const { return m_folder; }
    // The time source of the windows and the display (owned); tests drive their own.
    void setClock(ElapsedClock *clock);
    // How long both loops sleep between polls.
    void setPollInterval(int ms) { m_pollMs = ms; }
    int queuedScans() const;

public Q_SLOTS:
    // The start button is enabled exactly when there is a sensor.
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_allAreas = areas; }
    void setProtectionCount(int count) { m_protectionCount = count; }
    void addData(const SafetyLogData &log);
    void startRecordProcess();
    void stopRecordProcess();

Q_SIGNALS:
    void recordStarted();
    void recordStopped();
    void elapsedUpdated(int value);
    void updateThreadUiReset();
    void setRecordingLabelVisibleSignal(bool isVisible);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void logFileErrorDetected(const FileErrorResponse &response);
    void updateElapseTime(int value);
    void resetUpdateUi();
    void resetRecordUi();
    void setRecordingLabelVisible(bool isVisible);

private:
    static int updateLoop(void *data);
    static int writeLoop(void *data);
    void runUpdate();
    void runWrite();
    void buildForm();
    void retranslate();
    void resetEventCounters();
    void clearQueue();
    // 1 when one of the first "LogLastAreaUseProtectionCount" protection lamps is on.
    static int protectionOff(const SafetyData::SafetyOperatingStatus &status);

    QPointer<SafetySensor> m_sensor;
    Thread *m_writeThread;
    Thread *m_updateThread;
    std::unique_ptr<ElapsedClock> m_clock;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    std::atomic<bool> m_recording { false };
    int m_dayCount = 0;
    mutable QMutex m_queueMutex;
    QList<SafetyLogData> m_queue;
    std::atomic<int> m_lastProtectionOff { -1 };
    std::atomic<int> m_windowTime { 0 };
    std::atomic<int> m_triggerTime { -1 };
    std::atomic<int> m_writtenCount { 0 };
    int m_lastElapsed = -1;
    int m_lastShownElapsed = -1;
    std::atomic<bool> m_stopWriting { false };
    std::atomic<int> m_pollMs { 10 };
    int m_protectionCount = 1;
    QVector<QSharedPointer<AreaObject>> m_allAreas;
    QString m_firmwareVersion;
    QString m_sensorModel;
    QString m_serialNumber;
    // The chosen folder; the field only shows it.
    QString m_folder;
    // What the write loop writes into an event file, taken on the GUI thread when the event
    // starts, before the thread does.
    struct EventFileSetup
    {
        QString folder;
        FirmwareProfile profile;
        int versionType = -1;
        int model = -1;
        SafetyData::SafetySensorSettings *settings = nullptr;
        QVector<QSharedPointer<AreaObject>> allAreas;
        QString firmwareVersion;
        QString sensorModel;
        QString serialNumber;
    };
    EventFileSetup m_fileSetup;

    QPointer<QLineEdit> m_folderEdit;
    QPointer<QPushButton> m_startButton;
    QPointer<QPushButton> m_stopButton;
    QPointer<QLabel> m_durationLabel;
    QPointer<QComboBox> m_secondsBox;
    QPointer<QLabel> m_elapsedCaption;
    QPointer<QLabel> m_elapsedLabel;
    QPointer<QLabel> m_recordingLabel;
};

#endif // EVENTLOGRECORDERWIDGET_H
