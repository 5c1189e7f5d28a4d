#ifndef SENSORMONITORWIDGET_H
#define SENSORMONITORWIDGET_H

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/ksensor.h"
#include "protocol/safetylogdata.h"
#include "settings/sensortypeinformation.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class GeneralSetting;
class MonitorToolBox;
class QMainWindow;
class QMenu;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the monitor page until it is built: the interface the main window drives.
// Every operation is virtual so that tests of the main window can record the calls. It
// already holds the scan-log tool box: live scans reach both recorders, and logs open in
// the player.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor);
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    // Puts the page's dock panels on the window and their toggles into the menu.
    virtual void createDocks(QMainWindow *window, QMenu *windowMenu);
    virtual void setDockPanelsVisible(bool visible) { Q_UNUSED(visible) }
    virtual void applyMonitorModel(const QJsonObject &model) { Q_UNUSED(model) }
    virtual void setVersionInfo(const GeneralSetting &info) { Q_UNUSED(info) }
    virtual void clearIfPlayerShown() { }
    virtual int zoomLevel() const { return 50; }
    virtual void setZoomLevel(int level) { Q_UNUSED(level) }
    // Opens a scan log in the player; false when it cannot be read.
    virtual bool openMeasurementFile(const QString &path);
    virtual void setLogPlayerOpenEnabled(bool enabled);
    virtual void measurementReady(const SafetyLogData &log);

    // Sensor session.
    virtual void startMonitoring(bool fromConfiguration, bool second)
    {
        Q_UNUSED(fromConfiguration)
        Q_UNUSED(second)
    }
    virtual void stopMonitorMachine() { }
    virtual void stopRecording();
    virtual bool isRecording() const;
    virtual void setRecordersEnabled(bool enabled);
    virtual void clearMonitor() { }
    virtual void clearAreaView() { }
    virtual void resetIndicators() { }
    virtual void cancelReadOperation() { }
    virtual SafetyData::SafetySensorSettings *sensorSettings() const { return nullptr; }
    virtual QVector<QSharedPointer<AreaObject>> allAreas() const { return {}; }
    virtual int protectionCount() const { return 1; }

public Q_SLOTS:
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model)
    {
        Q_UNUSED(version)
        Q_UNUSED(model)
    }
    virtual void setErrDistThreshold(int threshold);
    virtual void setErrDistLimit(long limit);
    virtual void setSensorRotation(double degrees) { Q_UNUSED(degrees) }
    virtual void setSensorFlipped(bool flipped) { Q_UNUSED(flipped) }

Q_SIGNALS:
    void measFileOpened();
    void monitorModeChangeReady(KSensor::ActionMode mode);
    void recordStarted();
    void recordStopped();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void monitorTransitionFinished();
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeChanged(int version);
    void sensorModelNameChanged(QString name);
    void versionTypeNameChanged(QString name);
    void serialNumberChanged(QString number);
    void sensorRotationChanged(double degrees);
    void sensorFlipped(bool flipped);

private:
    void askForMeasurementFile();

    MonitorToolBox *m_toolBox;
    SafetySensor *m_sensor = nullptr;
};

#endif // SENSORMONITORWIDGET_H
