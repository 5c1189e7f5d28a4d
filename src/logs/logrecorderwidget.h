#ifndef LOGRECORDERWIDGET_H
#define LOGRECORDERWIDGET_H

#include "files/fileerrorresponse.h"
#include "protocol/safetylogdata.h"

#include <atomic>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class MeasurementManager;
class OperationProgress;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class SafetySensor;
class Thread;
namespace SafetyData {
class SafetySensorSettings;
}

// The "Recorder" page of the monitor tool box: records every live scan into a new scan log
// until the scan limit is reached or the user stops. Scans wait in a queue filled on the GUI
// thread; a writer thread drains it through a manager made for each recording.
class LogRecorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LogRecorderWidget(QWidget *parent = nullptr);
    // Stops and joins the writer thread first.
    ~LogRecorderWidget() override;

    // The start button is enabled exactly when there is a sensor.
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_allAreas = areas; }
    void setFirmwareVersion(const QString &text) { m_firmwareVersion = text; }
    void setSensorModel(const QString &text) { m_sensorModel = text; }
    void setSerialNumber(const QString &text) { m_serialNumber = text; }
    bool isRecording() const { return m_recording; }
    // How long the writer sleeps on an empty queue.
    void setPollInterval(int ms) { m_pollMs = ms; }
    int queuedScans() const;

public Q_SLOTS:
    void setAreaModel(AreaTableModel *model) { m_areaModel = model; }
    // Queues a copy of the scan while recording; ignored otherwise.
    void addData(const SafetyLogData &log);
    void recordStopPressed();

Q_SIGNALS:
    void recordStarted();
    void recordStopped();
    void recordProcessStopped();
    void recorderProgress(int value);
    void recorderElapseTime(int value);
    void recorderScanCount(int value);
    void error(QString header, QString message);
    void information(QString header, QString message);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void recordStartPressed();
    void recordProgress(int value);
    void recordElapseTime(int value);
    void recordScanCount(int value);
    void onMeasFileErrorDetected(const FileErrorResponse &response);

private:
    static int writerLoop(void *data);
    void runWriter();
    void buildForm();
    void retranslate();
    void resetCounters();
    void clearQueue();
    void resumeMeasurement();
    // The chosen name with the log suffix, or empty when the user keeps an existing file.
    QString logPathFor(const QString &chosen);

    QPointer<SafetySensor> m_sensor;
    MeasurementManager *m_manager = nullptr;
    std::atomic<bool> m_recording { false };
    Thread *m_writerThread;
    std::atomic<int> m_scanLimit { 0 };
    std::atomic<int> m_pollMs { 10 };
    SafetyData::SafetySensorSettings *m_sensorSettings;
    AreaTableModel *m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_allAreas;
    mutable QMutex m_queueMutex;
    QList<SafetyLogData> m_queue;
    OperationProgress *m_progress;
    QString m_firmwareVersion;
    QString m_sensorModel;
    QString m_serialNumber;

    QPointer<QLineEdit> m_recordFilenameLine;
    QPointer<QPushButton> m_recordStartButton;
    QPointer<QPushButton> m_recordStopButton;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLabel> m_limitLabel;
    QPointer<QSpinBox> m_recordLimitBox;
    QPointer<QLabel> m_elapsedCaption;
    QPointer<QLabel> m_elapsedTime;
    QPointer<QLabel> m_countCaption;
    QPointer<QLabel> m_scansCount;
};

#endif // LOGRECORDERWIDGET_H
