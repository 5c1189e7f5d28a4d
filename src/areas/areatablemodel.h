#ifndef AREATABLEMODEL_H
#define AREATABLEMODEL_H

#include "abstractareatablemodel.h"
#include "areatableitem.h"
#include "batchupdatesupport.h"

#include <functional>
#include <QSharedPointer>
#include <QVector>

// All areas of one sensor configuration, one row per area (row 0 the reference area), each row
// holding the project's and the sensor's version. Area-wide settings given here reach every
// area of both versions. The table answers for one firmware profile, given when it is made or
// by setVersionType, never by a change of the catalogue's current pair.
class AreaTableModel : public AbstractAreaTableModel, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY
                   rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(int resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
public:
    // A table of no pair yet: no rows can be laid out before setVersionType or setProfile.
    explicit AreaTableModel(QObject *parent = nullptr);
    // A table of one pair, with its region factory.
    explicit AreaTableModel(const FirmwareProfile &profile, QObject *parent = nullptr);
    ~AreaTableModel() override;

    const FirmwareProfile &profile() const { return m_profile; }

    // A load of the whole table (a file, a read, defaults): what reaches the areas of every row
    // until the outermost load ends, rows made meanwhile included, is part of the load and takes
    // no undo step; each area's history then starts at what was loaded. AreaTableLoad holds it.
    void beginLoad();
    void endLoad();
    // Another pair: a change of model keeps only the reference row (as setVersionType does);
    // another version of the same model keeps every row and hands its zones the new profile.
    void setProfile(const FirmwareProfile &profile);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Moves exactly one row; other counts are refused.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

    bool isChanged(int row) const override;
    bool isValid(int row) const override;
    bool isForceValid(int row) const override;
    bool hasError(int row) const override;
    int firstEnabledArea() const override;
    int lastEnabledArea() const;
    QString localContent(int row) const override;
    QString remoteContent(int row) const override;
    using AbstractAreaTableModel::localContent;
    using AbstractAreaTableModel::remoteContent;
    void setLocalContent(int row, const QString &text) override;
    void setRemoteContent(int row, const QString &text) override;
    // Loads the row's local area from another area's state, as from its text.
    void setLocalContentState(int row, const AreaContentState &state);
    void setRemoteContentState(int row, const AreaContentState &state);
    using AbstractAreaTableModel::setLocalContent;
    using AbstractAreaTableModel::setRemoteContent;
    bool canUndo(int row) const override;
    bool canRedo(int row) const override;
    bool isDraggable(int row) const override;
    bool isEmptyArea(int row) const override;
    bool isRegionChanged(int row) const override;
    bool isEnabled(int row) const override;
    int restRegions() const override { return m_restRegions; }
    int regionCount() const override { return m_regionCount; }
    AbstractRegionFactory *regionFactory() const override { return m_regionFactory; }
    QColor stateColor(int row) const override;
    QString stateText(int row) const override;

    virtual double rotationOffset() const { return m_rotationOffset; }
    virtual bool isMirrored() const { return m_isMirrored; }
    int resolution() const { return m_resolution; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel model() const { return m_model; }
    int noLaserAreaNumber() const { return m_noLaserAreaNumber; }
    bool isDualProtectionEnabled() const { return m_dualProtectionEnabled; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    bool isTransmitSlaveOssdEnabled() const { return m_transmitSlaveOssdEnabled; }
    bool getMasterSlave_VNCompatibleModeEnabled() const override
    {
        return m_vnCompatibleModeEnabled;
    }

    QSharedPointer<AreaObject> localArea(int row) const;
    QSharedPointer<AreaObject> remoteArea(int row) const;
    // The zones of a kind over the local areas of every row but the reference area's.
    int localZoneCount(RegionType::RegionTypeEnum type) const;
    // The item of a row, null outside the table.
    QSharedPointer<AreaTableItem> item(int row) const;
    // Area types of all rows and the label of the reference row.
    void updateAreaTypes(bool verticalLabel);

public Q_SLOTS:
    void setRestRegions(int count) override { m_restRegions = count; }
    void setRegionCount(int count) override;
    void deleteLocalArea(int index) override;
    void deleteRemoteArea(int index) override;
    void undo(int index) override;
    void redo(int index) override;
    void setMaxUndoSize(int value) override;
    void setTolerance(int tolerance) override;
    void setFieldOfView(const QPainterPath &field) override;
    void setProtectionRange(double range) override;
    void setMinDetectionWidth(int areaNum, int value) override;
    void setMinDetectionWidth(int value) override;
    // The width a read or a file brings: a load, so the rows take no undo snapshots and their
    // histories start at the loaded width.
    void loadMinDetectionWidth(int value);
    // The width that loaded settings bring to areas loaded with their zones' own widths (a
    // file, a read, the defaults): areas and zones made later take it, the zones held keep
    // theirs.
    void loadDefaultMinDetectionWidth(int value);
    void setIsRainFilter(int areaNum, bool isEnable) override;
    void setIsRainFilter(bool isEnable);
    void setWarningRange(double range) override;
    void setMutingEnabled(bool enabled) override;
    void setMutingItemEnabled(int index, bool enabled) override;
    void setMasterSlaveEnabled(bool enabled) override;
    void setVersionType(int type, SensorTypeInformation::SensorModel model) override;
    void setMasterSlaveCurrentDevice(int index) override;
    void setMasterSlave_SlaveOutputsUsed(bool enabled) override;
    void setMasterSlave_TrasmitSlaveOSSDEnabled(bool isEnable) override;
    void setMasterSlave_VNCompatibleModeEnabled(bool isEnable) override;
    void setEnabled(int id, bool enabled) override;
    void setMinRange(double range) override;
    void setMaxRange(double range) override;
    void setSupportsDetached(bool state) override;
    void cleanArea(int id) override;
    void cleanAreas() override;
    void resetAreas() override;
    void resetArea(int index) override;
    void setAreaId(int index, int id) override;
    void resetUndoState() override;
    void setError(int index, bool state) override;
    void clearErrors() override;
    void updateRegionFactory() override;

    bool getMasterSlaveEnabled() const { return m_masterSlaveEnabled; }
    void setResolution(int resolution);
    void setRotationOffset(double offset);
    void setMirrored(bool state);
    void setNoLaserAreaNumber(int id);
    void setScanSkipCount(int count);
    void setChangeState(bool state);
    void setDualProtectionEnabled(bool enabled);
    void setForceValid(int id, bool enabled);
    // Every row's mark off at once: one change of the column, not one per row.
    void clearForceValid();
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setOnDelay(int areaNum, int delay);
    void setOffDelay(int areaNum, int delay);
    void resetDefaultOnOffDelay(int areaNum);
    void resetDefaultMinDetection(int areaNum);
    void setPreviewDisabledCondition(const AreaPreview::DisabledCondition &func);
    void forEach(const std::function<void(AreaTableItem *)> &func);
    void forEachLocal(const std::function<void(AreaObject *)> &func);
    void forEachRemote(const std::function<void(AreaObject *)> &func);

Q_SIGNALS:
    // The user changed the project's version of an area (AreaObject::edited).
    void localAreasEdited();
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void resolutionChanged(int resolution);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;
    void editLocalContent(int row, const QString &text) override;

private:
    bool isRow(int row) const { return row >= 0 && row < m_items.size(); }
    // What a new row with area number `id` takes from the table.
    AreaSettings rowSettings(int id) const;
    void connectItem(AreaTableItem *item);
    // Both versions of a row join the load under way.
    void joinLoad(const AreaTableItem &item);
    int rowOf(const AreaTableItem *item) const;
    void renumber(int from);
    void announceRow(int row);
    void forEachItem(const std::function<void(AreaTableItem *)> &func) const;
    // Hands a value to both versions of every row.
    template<typename T, typename Setter> void handDown(const T &value, Setter setter) const
    {
        for (const auto &item : m_items)
            (item.data()->*setter)(value, AreaTableItem::AllAreaType);
    }
    // Stores a value and hands it down, only when it changed.
    template<typename T, typename Setter>
    void handDownIfChanged(T &member, const T &value, Setter setter)
    {
        if (member == value)
            return;
        member = value;
        handDown(value, setter);
    }

    double m_rotationOffset = 0.0;
    bool m_isMirrored = false;
    QVector<QSharedPointer<AreaTableItem>> m_items;
    // The areas the load under way began, each ended once when it ends.
    QVector<QSharedPointer<AreaObject>> m_loading;
    int m_loadNesting = 0;
    FirmwareProfile m_profile;
    AbstractRegionFactory *m_regionFactory = nullptr;
    AreaPreview::DisabledCondition m_previewDisabledCondition;
    int m_noLaserAreaNumber = -1;
    bool m_dualProtectionEnabled = false;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    int m_onDelay = AreaObject::DefaultOnDelay;
    int m_offDelay = AreaObject::DefaultOffDelay;
    bool m_transmitSlaveOssdEnabled = false;
    bool m_vnCompatibleModeEnabled = false;
    bool m_masterSlaveEnabled = false;
    int m_resolution = 0;
    int m_restRegions = 0;
    int m_regionCount = 0;
};

#endif // AREATABLEMODEL_H
