#ifndef MONITORTOOLBOX_H
#define MONITORTOOLBOX_H

#include "protocol/measurementresponse.h"
#include "protocol/safetylogdata.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/sensortypeinformation.h"

#include <QSharedPointer>
#include <QToolBox>
#include <QVector>

class AreaObject;
class AreaTableModel;
class EventLogRecorderWidget;
class LogPlayerWidget;
class LogRecorderWidget;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The monitor page's tool box of the three scan-log pages: the recorder, the event recorder
// and the player. It passes live scans and the monitored configuration to both recorders,
// forwards the player's signals, and keeps the pages from competing: the recorder disables
// the event recorder while it records, the event recorder disables the other two.
class MonitorToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit MonitorToolBox(QWidget *parent = nullptr);
    ~MonitorToolBox() override;

    void addData(const SafetyLogData &log);
    void stopRecording();
    bool isRecording() const;
    // A null sensor changes nothing.
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setPlayerEnabled(bool enabled);
    void setRecordersEnabled(bool enabled);
    void stopLogReplay();
    bool openFile(const QString &path);
    void setFirmwareVersion(const QString &text);
    void setSensorModel(const QString &text);
    void setSerialNumber(const QString &text);

    // How much higher the shown page's view must grow to show the page whole at its present
    // width (a page's wrapped texts are higher the narrower it is); 0 when it shows whole.
    int missingPageHeight() const;

    LogRecorderWidget *recorder() const { return m_recorder; }
    EventLogRecorderWidget *eventRecorder() const { return m_eventRecorder; }
    LogPlayerWidget *player() const { return m_player; }

public Q_SLOTS:
    void setErrDistLimit(long value);
    void setErrDistThreshold(int value);
    void setAreaModel(AreaTableModel *model);
    void setProtectionCount(int count);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);

Q_SIGNALS:
    void logReplayStopped();
    void measureFileOpened();
    void measurementStarted();
    void measurementStopped();
    void allAreasReady(QVector<QSharedPointer<AreaObject>> allAreas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void playerMeasurementReady(MeasurementResponse measurement,
                                SafetyData::SafetyOperatingStatus operating);
    void measSensorDataReady(QString contents);
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeNameChanged(QString type);
    void sensorModelNameChanged(QString model);
    void serialNumberChanged(QString num);
    void recordStarted();
    void recordStopped();
    // A live scan handed on to both recorders.
    void dataAdded(const SafetyLogData &log);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    LogPlayerWidget *m_player;
    LogRecorderWidget *m_recorder;
    EventLogRecorderWidget *m_eventRecorder;
};

#endif // MONITORTOOLBOX_H
