/*
 * Holds the data behind the report page and signals each change to its readers. Setters store
 * their values first and emit afterwards, so a slot that reads back through the getters finds the
 * new state. Signals go out even if the value is unchanged. The settings getter falls back to an
 * own configuration, so it does not return null.
 */
#include "reportpagestate.h"

#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

// The own settings are a child of this object and live as long as it does; m_settings is
// initialised from them and so must stay declared after them.
ReportPageState::ReportPageState(QObject *parent)
    : QObject(parent),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings)
{ }

SafetySensor *ReportPageState::sensor() const
{
    return m_sensor;
}

SafetyData::SafetySensorSettings *ReportPageState::settings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ReportPageState::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    emit sensorChanged();
}

void ReportPageState::setSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        settings = m_ownSettings;
    // Handing in the same configuration again skips this block, which keeps a single destroyed
    // connection for it.
    if (m_settings != settings) {
        // When called from the destroyed signal, the QPointer is already null and there is nothing
        // to disconnect.
        if (m_settings && m_settings != m_ownSettings)
            disconnect(m_settings, &QObject::destroyed, this, nullptr);
        m_settings = settings;
        // The readers keep plain pointers: they go back to the own configuration.
        if (settings != m_ownSettings)
            connect(settings, &QObject::destroyed, this, [this] { setSettings(nullptr); });
    }
    emit settingsChanged();
}

void ReportPageState::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    // Both values are set before the one signal, so readers do not see a new type with an old
    // model.
    m_versionType = versionType;
    m_sensorModel = model;
    emit versionChanged();
}

void ReportPageState::setAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    emit areasChanged();
}

void ReportPageState::setProtectionCount(int count)
{
    m_protectionCount = count;
    emit protectionCountChanged();
}

void ReportPageState::setLogProfile(const ReportLogProfile &profile)
{
    m_logProfile = profile;
    emit logProfileChanged();
}

void ReportPageState::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    emit plotViewChanged();
}

void ReportPageState::setSensorFlipped(bool flipped)
{
    m_sensorFlipped = flipped;
    emit plotViewChanged();
}

void ReportPageState::setDetectionLog(const QVector<DetectionLogData> &logs, bool read)
{
    m_detectionLogs = logs;
    m_detectionLogRead = read;
    // The time is taken for a clear as well as for a read.
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    emit detectionLogChanged();
}
