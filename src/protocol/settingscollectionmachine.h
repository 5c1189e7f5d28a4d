#ifndef SETTINGSCOLLECTIONMACHINE_H
#define SETTINGSCOLLECTIONMACHINE_H

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QTimer>
#include <QVector>

class AreaObject;
class KSensor;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Reads the whole configuration of the connected sensor for the main window: resets the
// configuration page's areas, stops the scan stream, waits, starts the sensor's read and
// records the settings object and the areas the sensor announces. The sensor's link errors,
// and a read that ends without success, end it in its error state.
class SettingsCollectionMachine : public QStateMachine
{
    Q_OBJECT
public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SettingsCollectionMachine(QObject *parent = nullptr);

    // Stores the sensor and builds the states; call once. A sensor that is not the
    // application's sensor object (or null) is ignored.
    void setSensor(KSensor *sensor);
    // The areas the sensor read: the remote area of every row of the active protocol's
    // area table, row 0 first; empty without sensor, protocol or table.
    AreaList areas() const;
    AreaList storedAreas() const { return m_areas; }
    // The last settings object the sensor announced (not owned); none before the first.
    SafetyData::SafetySensorSettings *sensorSettings() const;
    bool isCollected() const { return m_collected; }

    // Pause between the stopped scan stream and the read (1000 ms).
    void setReadWait(int ms) { m_readTimer.setInterval(ms); }
    int readWait() const { return m_readTimer.interval(); }
    bool isWaitingToRead() const { return m_readTimer.isActive(); }
    // The longest wait for the stopped scan stream; the read goes on after it, since a
    // stream with no scan in flight never reports its stop (the link's reply time-out).
    void setStopWait(int ms) { m_stopTimer.setInterval(ms); }
    int stopWait() const { return m_stopTimer.interval(); }

public Q_SLOTS:
    // The owner hands in the configuration page's areas before start().
    void setAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_areas = areas; }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void parameterInitialized();
    void measurementStopEntered();
    void settingReadEntered();
    void settingsCollectFinished();
    void settingsCollectError();
    void cancelStateMachine();

Q_SIGNALS:
    void jumpToNextTarget();
    // Emitted from outside, cancels a run.
    void stateMachineCancelled();
    void errorOccurred();

private:
    void startRead();
    bool readSucceeded() const;

    QPointer<SafetySensor> m_sensor;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    AreaList m_areas;
    bool m_collected = false;
    QTimer m_stopTimer;
    QTimer m_readTimer;
};

#endif // SETTINGSCOLLECTIONMACHINE_H
