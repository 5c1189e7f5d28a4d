/*
 * Keeps the values handed to the confirm step and announces their changes, so that a sheet can
 * read them at any time and follow them afterwards. Setters store first and emit second, because
 * the connected code reads the new value back through the getters. They do not compare with the
 * old value, so setting the same one again also makes the sheets redo their work.
 */
#include "confirmsheetsstate.h"

#include "areas/areatablemodel.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QJsonObject>

ConfirmSheetsState::ConfirmSheetsState(QObject *parent)
    : QObject(parent),
      m_ownSettings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel))
{ }

// Defined here, where GeneralSetting is a complete type, as destroying the unique_ptr requires.
ConfirmSheetsState::~ConfirmSheetsState() = default;

QVector<QJsonObject> ConfirmSheetsState::widgetModels(const QString &name) const
{
    QVector<QJsonObject> found;
    for (const QJsonValue &value : qAsConst(m_widgetModel)) {
        const QJsonObject element = value.toObject();
        // The stored name is trimmed and lowered but the argument is not, so a name passed with a
        // capital finds nothing.
        if (element.value(QStringLiteral("widget_name")).toString().trimmed().toLower() == name)
            found.append(element);
    }
    return found;
}

SafetySensor *ConfirmSheetsState::sensor() const
{
    return m_sensor;
}

AreaTableModel *ConfirmSheetsState::sharedAreaModel() const
{
    return m_sharedAreaModel;
}

SafetyData::SafetySensorSettings *ConfirmSheetsState::settings() const
{
    // The QPointer is null before the first setSettings() and once the configuration is destroyed.
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ConfirmSheetsState::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    // Copied, so the name remains when the sensor is gone and the QPointer reads null.
    m_productName = sensor->information()->productName();
    emit sensorChanged();
}

void ConfirmSheetsState::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    m_versionType = versionType;
    m_sensorModel = model;
    emit versionChanged();
}

void ConfirmSheetsState::setWidgetModel(const QJsonArray &model)
{
    m_widgetModel = model;
    emit widgetModelChanged();
}

void ConfirmSheetsState::setProtectionCount(int count)
{
    m_protectionCount = count;
    emit protectionCountChanged();
}

void ConfirmSheetsState::setSettings(SafetyData::SafetySensorSettings *settings)
{
    // Otherwise the later destruction of a configuration no longer shown would replace its
    // successor with the blank one.
    if (m_settings && m_settings != m_ownSettings)
        disconnect(m_settings, &QObject::destroyed, this, nullptr);
    m_settings = settings ? settings : m_ownSettings;
    // The sheets keep plain pointers: when the configuration goes, they show the blank one.
    if (m_settings != m_ownSettings)
        connect(m_settings, &QObject::destroyed, this, [this] { setSettings(nullptr); });
    emit settingsChanged();
}

void ConfirmSheetsState::setSharedAreaModel(AreaTableModel *model)
{
    m_sharedAreaModel = model;
    emit sharedAreaModelChanged();
}

void ConfirmSheetsState::setAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    emit areasChanged();
}

void ConfirmSheetsState::setVersionInfo(const GeneralSetting &info)
{
    m_versionInfo = std::make_unique<GeneralSetting>(info);
    emit versionInfoChanged();
}

void ConfirmSheetsState::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    emit plotViewChanged();
}

void ConfirmSheetsState::setSensorFlipped(bool flipped)
{
    m_sensorFlipped = flipped;
    emit plotViewChanged();
}

void ConfirmSheetsState::setZoomLevel(int level)
{
    m_zoomLevel = level;
    emit plotViewChanged();
}

void ConfirmSheetsState::setCenterPos(QPointF pos)
{
    m_centerPos = pos;
    emit plotViewChanged();
}
