#ifndef FUNCTIONMODEL_H
#define FUNCTIONMODEL_H

#include "settings/sensortypeinformation.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>

class AreaTableModel;
class FunctionItem;
class FunctionTreeRows;
class QJsonObject;
namespace SafetyData {
class SafetySensorSettings;
}

// The monitor's read-only tree of the monitored function settings: sensing, safety functions
// and the response times of the area active in the scans. Rows come from the settings and the
// sensor-side areas; which optional rows show is decided by the profile's visibility flags.
// The model keeps the tree and its resets; FunctionTreeRows builds the rows.
class FunctionModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum FunctionListColums { FunctionName = 0, FunctionValue = 1, ColumnCount = 2 };

    explicit FunctionModel(QObject *parent = nullptr);
    ~FunctionModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);
    void setWidgetModel(const QJsonObject &model);
    bool visibleFlag(const QString &name) const;
    int currentArea() const { return m_currentArea; }
    int protectionCount() const { return m_protectionCount; }

public Q_SLOTS:
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setArea(int areaId);
    void setAreaModel(AreaTableModel *model);
    void updateModel();
    void clear();

Q_SIGNALS:
    void responseTimeUpdated();

private:
    FunctionItem *itemOf(const QModelIndex &index) const;
    FunctionTreeRows treeRows() const;
    void rebuildAll();
    void updateFunctionRows();
    // Rebuilds the rows of the current area under "Area configuration"; false when there is no
    // tree to hold them. Announced to views as row removals and insertions unless the caller
    // wraps it in a model reset.
    bool updateAreaConfiguration(bool announce);

    QPointer<SafetyData::SafetySensorSettings> m_settings;
    SafetyData::SafetySensorSettings *m_defaultSettings = nullptr;
    FunctionItem *m_root = nullptr;
    int m_protectionCount = 0;
    QPointer<AreaTableModel> m_areaModel;
    int m_currentArea = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    QHash<QString, bool> m_flags;
};

#endif // FUNCTIONMODEL_H
