#ifndef LOGPLAYERWIDGET_H
#define LOGPLAYERWIDGET_H

#include "catalogue/firmwareprofile.h"
#include "protocol/converter.h"
#include "protocol/measurementresponse.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/sensortypeinformation.h"

#include <atomic>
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
class QSlider;
class QSpinBox;
class QToolButton;
class Thread;
namespace SafetyData {
class SafetySensorSettings;
}

// The "Player" page of the monitor tool box: opens a scan log, hands its settings, areas and
// names on, and replays its scans, continuously on a reading thread with a pause after each
// scan, or one at a time from the slider, the position box, First, Last and Pause.
class LogPlayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LogPlayerWidget(QWidget *parent = nullptr,
                             const FirmwareProfile &profile = FirmwareProfile::current());
    // Stops and joins the reading thread first.
    ~LogPlayerWidget() override;

    // Reads the log at path for replay behind the progress panel, with the file classes and
    // settings of the log's model and firmware (profile); the window answers meanwhile and the
    // panel's Cancel ends the read. The log then waits for showReadFile or discardReadFile:
    // until then the log replayed before stays as it was. False when the user cancelled, or the
    // log cannot be read (a warning tells why).
    bool readFile(const QString &path, const FirmwareProfile &profile);
    // Shows the log read last: its names, areas and settings are announced and it is replayed
    // from its start; false (with a warning) when that fails.
    bool showReadFile();
    // Forgets the log read last; the log replayed before goes on as it was.
    void discardReadFile();
    // readFile with the player's own profile, then showReadFile.
    bool openFile(const QString &path);
    void enableOpenButton();
    // Stops the replay, closes the log and resets the controls.
    void stopReplay();
    // The pause after each replayed scan.
    void setReplayPause(int ms) { m_replayPauseMs = ms; }
    bool isReplaying() const;
    bool isEndData() const { return m_isEndData; }

public Q_SLOTS:
    void setConverter(const Converter &converter);
    void setIsEndData(bool value) { m_isEndData = value; }
    void setErrDistThreshold(int errDistThreshold) { m_errDistThreshold = errDistThreshold; }
    void setErrDistLimit(long errDistLimit) { m_errDistLimit = errDistLimit; }
    void setAreaModel(AreaTableModel *model);

Q_SIGNALS:
    void measurementFileOpened();
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void sensorModelNameChanged(QString model);
    void versionTypeNameChanged(QString type);
    void serialNumberChanged(QString num);
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void measSensorDataReady(QString contents);
    void measurementAvailable(MeasurementResponse response,
                              SafetyData::SafetyOperatingStatus operating);
    void readingStarted();
    void readingStopped();
    void readingUpdate(long pos);
    void logTimeUpdate(QString time);
    void stopButtonTriggered();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void openButtonClicked();
    void playButtonClicked();
    void pauseButtonClicked();
    void triggerStopButton();
    void startButtonClicked();
    void endButtonClicked();
    void positionChanged(int value);
    void sliderPressed();
    void sliderReleased();
    void sliderValueChanged();
    void replayProcess();
    void receivingThreadStarted();
    void updateUI(long pos);
    void updateLogTime(const QString &time);
    void receivingThreadStopped();
    void onReadingStopped();
    void updateProgress(int progress, qlonglong left);
    void openFileCancelled();

private:
    static int readingLoop(void *data);
    void runReading();
    void buildForm();
    void retranslate();
    void resetControls();
    void updatePlayEnabled();
    void stepTo(int index, int maximum);
    void startReading();
    // Back to the replay as it was before the read: Open as it was, the replay going on.
    void resumeEarlierReplay();
    // The valid flag: fewer distances at or above the limit than the threshold.
    void judgeDistances(MeasurementResponse &response) const;
    Converter currentConverter() const;
    bool isReadOpen() const;

    Thread *m_readingThread;
    std::atomic<int> m_failedReads { 0 };
    std::atomic<bool> m_isEndData { false };
    std::atomic<long> m_errDistLimit { 0xFFFFF };
    std::atomic<int> m_errDistThreshold { 10000 };
    std::atomic<int> m_replayPauseMs { 30 };
    // The last run of the reading loop has left its loop.
    std::atomic<bool> m_loopEnded { true };
    QPointer<AreaTableModel> m_areaModel;
    mutable QMutex m_converterMutex;
    Converter m_converter;
    FirmwareProfile m_profile;
    MeasurementManager *m_manager;
    OperationProgress *m_progress;
    bool m_opening = false;
    bool m_openCancelled = false;
    // The Open button's state and whether the replay ran before the log being read.
    bool m_openWasEnabled = true;
    // Open was pressed and its file is still to come (or to be given up by enableOpenButton).
    bool m_openPressed = false;
    bool m_replayedBefore = false;
    QString m_readPath;

    QPointer<QLineEdit> m_filenameLine;
    QPointer<QToolButton> m_openButton;
    QPointer<QLabel> m_loadingLabel;
    QPointer<QWidget> m_progressWidget;
    QPointer<QLabel> m_logTime;
    QPointer<QSlider> m_progressSlider;
    QPointer<QSpinBox> m_positionBox;
    QPointer<QToolButton> m_startButton;
    QPointer<QToolButton> m_playButton;
    QPointer<QToolButton> m_pauseButton;
    QPointer<QToolButton> m_stopButton;
    QPointer<QToolButton> m_endButton;
    QList<QPointer<QWidget>> m_groups;
};

#endif // LOGPLAYERWIDGET_H
