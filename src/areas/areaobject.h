#ifndef AREAOBJECT_H
#define AREAOBJECT_H

#include "abstractregionobject.h"
#include "areacontentstate.h"
#include "batchupdatesupport.h"
#include "contentsupport.h"
#include "regiontype.h"
#include "safetyareaparams.h"
#include "settings/sensortypeinformation.h"
#include "undoredosupport.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class AbstractRegionFactory;

// One switchable detection area: the vector of its zones (protection zones by id, then their
// muting partners, then the warning zones; the reference zone in the reference area), the
// settings every zone of the area shares, and an undo history of the area's text content.
class AreaObject : public QObject,
                   public ContentSupport,
                   public UndoRedoSupport,
                   public BatchUpdateSupport,
                   public QVector<QSharedPointer<AbstractRegionObject>>
{
    Q_OBJECT
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(
        QPainterPath fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY
                   supportsDetachedChanged)
public:
    enum AreaType { ReferenceArea = 1, SafetyArea = 2 };
    Q_ENUM(AreaType)

    using RegionPointer = QSharedPointer<AbstractRegionObject>;
    using RegionList = QVector<RegionPointer>;

    static constexpr double DefaultTotalSteps = 1440.0;
    static constexpr double DefaultStepsCount = 1081.0;
    static constexpr int DefaultTolerance = 100;
    static constexpr int DefaultOnDelay = 9;
    static constexpr int DefaultOffDelay = 2;
    // Most zones of one type a text may ask for; no sensor holds nearly as many.
    static constexpr int MaxZonesPerType = 16;

    // The area answers for the firmware profile of its region factory (the catalogue's current
    // one when it has none): zone layout, parameter models and, through its zones, validation.
    AreaObject(QObject *parent, AbstractRegionFactory *factory);
    ~AreaObject() override;

    // Copies the other version of an area over this one: number, separators, enabled flag,
    // field of view, ranges, label, factory, layout and zones (see the implementation).
    virtual AreaObject &operator=(const AreaObject &other);
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;
    UndoRedoSupport &operator=(const UndoRedoSupport &other) override;

    QString content() const override;
    // What content() writes, without writing it.
    AreaContentState contentState() const;
    // Reads a state as setContent reads its text, without writing the text (a copy of another
    // area): the zones take their steps as they are held.
    void setContentState(const AreaContentState &state);
    // Whether the other area writes the same text; most often answered without writing it.
    bool hasSameContent(const AreaObject &other) const;

    // A load sets the area's whole content (a file, a sensor read, a new row's defaults): its
    // changes take no undo snapshots, and when the outermost load ends the history starts
    // again at the loaded state, with nothing to undo.
    void beginLoad();
    void endLoad();
    bool isLoading() const { return m_loadNesting > 0; }
    // An area that is never edited by hand (the sensor's version of a row) takes no undo
    // snapshots of its own; a history assigned to it is kept.
    void setUndoRecorded(bool recorded) { m_undoRecorded = recorded; }
    bool isUndoRecorded() const { return m_undoRecorded; }

    // Area-wide settings.
    int id() const { return m_id; }
    QString fieldSeparator() const { return m_fieldSeparator; }
    QString paramSeparator() const { return m_paramSeparator; }
    QString valueSeparator() const { return m_valueSeparator; }
    bool isEnabled() const { return m_enabled; }
    double totalSteps() const { return m_totalSteps; }
    double stepsCount() const { return m_stepsCount; }
    int stepsFactor() const { return m_stepsFactor; }
    double maxRange() const { return m_maxRange; }
    double minRange() const { return m_minRange; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    bool isDualProtectionEnabled() const { return m_dualProtection; }
    bool isMutingEnabled() const { return m_mutingEnabled; }
    bool isMutingItemEnabled(int index) const { return m_mutingItemEnabled.value(index, false); }
    bool isMasterSlaveEnabled() const { return m_masterSlaveEnabled; }
    int currentDevice() const { return m_currentDevice; }
    bool isSlaveOutputsUsed() const { return m_slaveOutputsUsed; }
    bool isVNCompatibleModeEnabled() const { return m_vnCompatibleMode; }
    AreaType areaType() const { return m_areaType; }
    AbstractRegionFactory *regionFactory() const { return m_regionFactory; }
    const FirmwareProfile &profile() const { return m_profile; }
    // Counts the zones of a kind over every area edited together with this one; with the
    // factory's limit of zones per kind, addRegion refuses zones the sensor could not number.
    using ZoneTally = std::function<int(RegionType::RegionTypeEnum)>;
    void setZoneTally(ZoneTally tally) { m_zoneTally = std::move(tally); }
    QPainterPath fieldOfView() const { return m_fieldOfView; }
    bool supportsDetached() const { return m_supportsDetached; }
    // The label, or the decimal area number while the label is empty.
    QString label() const;
    SafetyAreaParams *params() { return &m_params; }
    const SafetyAreaParams *params() const { return &m_params; }
    QString comment() const { return m_params.comment(); }
    int scanSkipCount() const { return m_params.scanSkipCount(); }
    int noLaserAreaNumber() const { return m_noLaserAreaNumber; }
    // Cached counts of enabled zones, refreshed by updateRegionCount and the layout operations.
    int protectionCount() const { return m_protectionCount; }
    int mutingCount() const { return m_mutingCount; }
    int warningCount() const { return m_warningCount; }
    int minDetectionWidth() const { return m_minDetectionWidth; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel model() const { return m_model; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }

    // Zones.
    // With NoRegionType the size of the vector, else the number of enabled zones of the type.
    int regionCount(RegionType::RegionTypeEnum type = RegionType::NoRegionType) const;
    AbstractRegionObject *region(RegionType::RegionTypeEnum type, int id) const;
    RegionPointer sharedRegion(RegionType::RegionTypeEnum type, int id) const;
    AbstractRegionObject *regionAt(int index) const;
    RegionPointer sharedRegionAt(int index) const;
    // Vector position of the first zone of a type (warning and muting; 0 for the others).
    int regionOffset(RegionType::RegionTypeEnum type) const;
    int regionIndexForPage(int page) const;

    bool isReferenceArea() const { return m_areaType == ReferenceArea; }
    bool isNoLaserArea() const { return m_id == m_noLaserAreaNumber; }
    bool isNoLaserAreaNumber(int number) const;
    bool isValid() const;
    bool validate(QStringList *errors) const;
    // Writes the detection width shared by the protection zones (-1 when there is none) and
    // answers false when they disagree.
    bool commonMinDetectionWidth(int *width) const;
    bool isRainFilterUsed() const;
    bool isEmptyArea() const;
    // The area's thumbnail picture (501 x 501) for the transmission page and the report.
    QPixmap toPixmap() const;
    bool isRegionChanged() const;

    // Empties the area: comment, zones, detection widths and scan skip count back to their
    // initial state. The argument is kept for callers and not used.
    void reset(int unused = 0);

public Q_SLOTS:
    void setTotalSteps(double steps);
    void setStepsCount(double stepsCount);
    void setStepsFactor(int stepsFactor);
    void setMaxRange(double maxRange);
    void setMinRange(double minRange);
    void setWarningRange(double range);
    void setProtectionRange(double range);
    void setTolerance(int tolerance);
    void setResponseTime(int value);
    void setMinDetectionWidth(int value);
    // The width zones added later take (and a reset gives every zone); the zones the area holds
    // keep their own.
    void setDefaultMinDetectionWidth(int value) { m_minDetectionWidth = value; }
    void setRainFilterEnable(bool isEnable);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setSupportsDetached(bool state);
    void setFieldOfView(const QPainterPath &field);

    void setChangeState(bool state);
    void setRegionsEnabled(bool enabled);
    void setComment(const QString &text);
    void setScanSkipCount(int count);
    void setMasterSlaveEnabled(bool enabled);
    void setCurrentDevice(int index);
    void setSlaveOutputsUsed(bool enabled);
    void setVNCompatibleModeEnabled(bool enabled);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setRegionParametersModel();
    void updateRegionParamsModel();
    void updateTranslation();
    void paramsChanged();
    void onRegionChanged();
    void onParametersChanged();
    void setRegionColor(int id, const QColor &color);
    void setNoLaserAreaNumber(int id);
    void setLabel(const QString &arg);
    void setId(int id);
    void setRegionFactory(AbstractRegionFactory *factory);
    void setFieldSeparator(const QString &fieldSeparator);
    void setParamSeparator(const QString &paramSeparator);
    void setEnabled(bool enabled);
    void setAreaType(AreaType type);

    // Layout of the zone list.
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool enabled);
    void setDualProtectionEnabled(bool enabled);
    void setRegionCount(int count);
    void setRegionsCount(RegionType::RegionTypeEnum type, int count);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    // Null when the factory makes no such zone or the sensor could not number one more.
    QSharedPointer<AbstractRegionObject> addRegion(RegionType::RegionTypeEnum type);
    void addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject);
    void removeRegion(int id);
    void removeRegion(RegionType::RegionTypeEnum type, int id);
    int updateRegionCount(RegionType::RegionTypeEnum type);

    void setContent(const QString &content, const QStringList &exceptions) override;
    void setContent(const QString &content) { setContent(content, QStringList()); }

Q_SIGNALS:
    void undoStackChanged();
    // The user changed the area: its history took a new state, or an undo or redo; never a load.
    void edited();
    void areaChanged();
    void onLabelChanged(QString arg);
    void enabledChanged(bool state);
    void fieldOfViewChanged(QPainterPath field);
    void supportsDetachedChanged(bool state);
    void onStepsFactorChanged(int stepsFactor);
    void onTotalStepsChanged(double arg);
    void onToleranceChanged(int arg);
    void isValidChanged(bool state);

protected:
    void snapshot(QString &state) override;
    void restore(const QString &state) override;
    bool isUndoRedoAllowed() const override;
    void onUndoStackChanged() override;
    void onEdited() override;
    void onBeginUpdate() override;
    void onEndUpdate() override;
    HeldStatePointer stateHeld() const override;
    bool isInHeldState(const HeldState &state) const override;

private Q_SLOTS:
    void onAreaChanged();
    void onRegionRainFilterChanged(bool enabled);

private:
    // Zone enabling by area type and muting.
    void applyRegionEnabling();
    // The master/slave facts that choose the zones' response-time table.
    FirmwareProfile::MasterSlave masterSlave() const;
    // Parameter model of the current scan skip count for every zone (outside a batch).
    void refreshParametersModels();
    void refreshParametersModel(AbstractRegionObject *region, bool rainFilter);
    // Whether a zone type takes the area's detection width and rain filter.
    static bool isDetectionType(RegionType::RegionTypeEnum type);
    enum ZoneGroup { AllZones, WarningZones, ProtectiveZones, DetectionZones };
    static bool isInGroup(RegionType::RegionTypeEnum type, ZoneGroup group);
    // Applies a setter to the zones of a group in one batch.
    void applyToZones(ZoneGroup group, const std::function<void(AbstractRegionObject *)> &apply);
    // The maximum range of the zones of a group, muting zones before their protection zones.
    void applyMaxRange(ZoneGroup group, double range);
    void setZonesMaxRange(ZoneGroup group, double range);
    int cachedCount(RegionType::RegionTypeEnum type) const;
    void connectRegion(AbstractRegionObject *region);
    // Muting zones without a master follow the protection zone of their id; each takes the
    // ranges of its protection zone.
    void linkMutingRegions();
    void copyArea(const AreaObject &other);
    // Adding or removing a muting zone restarts the undo history; inside a batch the restart
    // waits for the batch to end, so that the history starts at the finished layout.
    void restartUndoHistory();

    ZoneTally m_zoneTally;
    int m_id = 0;
    QString m_fieldSeparator = QStringLiteral("\n");
    QString m_paramSeparator = QStringLiteral("|");
    QString m_valueSeparator = QStringLiteral("=");
    bool m_enabled = false;
    double m_totalSteps = DefaultTotalSteps;
    double m_stepsCount = DefaultStepsCount;
    int m_stepsFactor = 1;
    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    int m_tolerance = DefaultTolerance;
    int m_responseTime = 0;
    bool m_dualProtection = false;
    bool m_mutingEnabled = false;
    bool m_masterSlaveEnabled = false;
    int m_currentDevice = 0;
    bool m_slaveOutputsUsed = true;
    bool m_vnCompatibleMode = false;
    AreaType m_areaType = SafetyArea;
    AbstractRegionFactory *m_regionFactory = nullptr;
    FirmwareProfile m_profile;
    QPainterPath m_fieldOfView;
    bool m_supportsDetached = false;
    QString m_label;
    SafetyAreaParams m_params;
    QHash<int, bool> m_mutingItemEnabled;
    int m_noLaserAreaNumber = -1;
    int m_protectionCount = 0;
    int m_mutingCount = 0;
    int m_warningCount = 0;
    int m_minDetectionWidth = 0;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    int m_onDelay = DefaultOnDelay;
    int m_offDelay = DefaultOffDelay;
    bool m_undoRestartPending = false;
    int m_loadNesting = 0;
    bool m_undoRecorded = true;
};

#endif // AREAOBJECT_H
