#ifndef CONFIRMSHEETSSTATE_H
#define CONFIRMSHEETSSTATE_H

#include "areas/areaobject.h"
#include "settings/sensortypeinformation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

class AreaTableModel;
class GeneralSetting;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// What the Confirm step's sheets show: the configuration and what was handed over with it. The
// step keeps it whether a sheet is made or not; a sheet reads it when it is made and again at
// every change, so one made late shows what one made with the step shows. Each part announces
// its own change, so a sheet redoes only the work that part asks for.
class ConfirmSheetsState : public QObject
{
    Q_OBJECT

public:
    explicit ConfirmSheetsState(QObject *parent = nullptr);
    ~ConfirmSheetsState() override;

    SafetySensor *sensor() const;
    // The product name of the sensor as it was handed over.
    QString productName() const { return m_productName; }
    // -1 until a pair is given.
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel sensorModel() const { return m_sensorModel; }
    // The sheets' part of the version's interface description named `name` (lower case), one
    // object per match.
    QVector<QJsonObject> widgetModels(const QString &name) const;
    // -1: none known.
    int protectionCount() const { return m_protectionCount; }
    // The configuration page's settings while they live, else a blank configuration of the
    // state's own.
    SafetyData::SafetySensorSettings *settings() const;
    // The area page's table, when the area sheet is to show it.
    AreaTableModel *sharedAreaModel() const;
    QVector<QSharedPointer<AreaObject>> areas() const { return m_areas; }
    // Null until the sensor's version information is given.
    const GeneralSetting *versionInfo() const { return m_versionInfo.get(); }
    // The plot as the user left it on the area page: turned and mirrored as it shows, zoomed and
    // moved once the user zoomed or moved it (before that the sheet keeps its own view).
    double sensorRotation() const { return m_sensorRotation; }
    bool isSensorFlipped() const { return m_sensorFlipped; }
    std::optional<int> zoomLevel() const { return m_zoomLevel; }
    std::optional<QPointF> centerPos() const { return m_centerPos; }

    // A null sensor is ignored.
    void setSensor(SafetySensor *sensor);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);
    void setWidgetModel(const QJsonArray &model);
    void setProtectionCount(int count);
    // Shown, not copied, not owned; null (or its destruction) gives the blank one back.
    void setSettings(SafetyData::SafetySensorSettings *settings);
    void setSharedAreaModel(AreaTableModel *model);
    void setAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setVersionInfo(const GeneralSetting &info);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool flipped);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

signals:
    void sensorChanged();
    void versionChanged();
    void widgetModelChanged();
    void protectionCountChanged();
    void settingsChanged();
    void sharedAreaModelChanged();
    void areasChanged();
    void versionInfoChanged();
    void plotViewChanged();

private:
    QPointer<SafetySensor> m_sensor;
    QString m_productName;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::SensorModel(-1);
    QJsonArray m_widgetModel;
    int m_protectionCount = -1;
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_sharedAreaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    std::unique_ptr<GeneralSetting> m_versionInfo;
    double m_sensorRotation = 0;
    bool m_sensorFlipped = false;
    std::optional<int> m_zoomLevel;
    std::optional<QPointF> m_centerPos;
};

#endif // CONFIRMSHEETSSTATE_H
