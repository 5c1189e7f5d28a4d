#ifndef REGIONOBJECT_H
#define REGIONOBJECT_H

#include "abstractregionobject.h"
#include "regioncontentstate.h"
#include "regionparams.h"
#include "regionpoint.h"
#include "regiontype.h"
#include "stepsloadmemo.h"

#include <QPair>
#include <QPoint>
#include <QSharedPointer>
#include <QVector>

// One zone stored as one range per scan step. The geometry strategy of its zone type does the
// shape work; the region keeps the steps within its ranges, its vertex list and outlines up to
// date, follows its master zone (muting) and carries its parameter set.
class RegionObject : public AbstractRegionObject
{
    Q_OBJECT
    Q_PROPERTY(RegionType::RegionTypeEnum zoneType READ zoneType WRITE setZoneType NOTIFY
                   onZoneTypeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(double stepCount READ stepCount WRITE setStepCount NOTIFY onStepCountChanged)
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(QPoint center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(QPainterPath minRangePath READ minRangePath WRITE setMinRangePath NOTIFY
                   minRangePathChanged)
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(double fieldOfView READ fieldOfViewAngle WRITE setFieldOfView)
public:
    enum FloatingTypeChar { ATTACHED_TYPE_CHAR = 88, DETACHED_TYPE_CHAR = 89 };
    Q_ENUM(FloatingTypeChar)

    static constexpr double DefaultTotalSteps = 1440.0;
    static constexpr double DefaultStepCount = 1081.0;
    static constexpr double DefaultFieldOfView = 270.0;
    static constexpr int DefaultTolerance = 100;
    // Finest and coarsest geometry the sensors use; other values are refused.
    static constexpr double MaximumTotalSteps = 1440.0;
    static constexpr double MaximumFieldOfView = 360.0;
    static constexpr int MaximumStepsFactor = 4;

    // A zone answers for the firmware profile it was made with (colours, reset defaults,
    // validation), by default the catalogue's current one.
    explicit RegionObject(QObject *parent = nullptr,
                          const FirmwareProfile &profile = FirmwareProfile::current());
    ~RegionObject() override;

    const FirmwareProfile &profile() const { return m_profile; }
    // Another firmware version of the same model (the area table's version change).
    void setProfile(const FirmwareProfile &profile);

    // Copy of another region's zone (see copyFrom(const RegionObject *)).
    void copyFrom(const AbstractRegionObject *other) override;
    virtual void copyFrom(const RegionObject *other);

    QPainterPath path() const override;
    QPainterPath passingPath() const override;
    QPainterPath fullPath() const;
    bool isDefault() const override;
    void reset() override;
    QStringList parametersContent() const override;
    bool isEnabled() const override { return m_enabled; }
    RegionType::RegionTypeEnum zoneType() const override { return m_zoneType; }
    bool changeState() const override { return m_changeState; }

    QString content() const override;
    // What content() writes, without writing it.
    RegionContentState contentState() const;
    // Reads a state as setContent reads its text, without writing the text: the steps are
    // taken as they are held, and kept shared where they come out unchanged.
    void setContentState(const RegionContentState &state);

    QString label() const { return m_label; }
    double stepCount() const { return m_stepCount; }
    double totalSteps() const { return m_totalSteps; }
    int stepsFactor() const { return m_stepsFactor; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    QPoint center() const { return m_center; }
    QPainterPath minRangePath() const { return m_minRangePath; }
    double resolution() const { return m_resolution; }
    double fieldOfViewAngle() const { return m_fieldOfViewAngle; }
    using AbstractRegionObject::fieldOfView;
    using AbstractRegionObject::setFieldOfView;
    QString fieldSeparator() const { return m_fieldSeparator; }
    QVector<QPair<QPointF, QPointF>> rangePoints() const { return m_rangePoints; }

    RegionSteps steps() const { return m_points; }
    int pointCount() const { return m_points.size(); }
    RegionPoint pointAt(int step) const;
    // Takes the other zone's step array when it holds the same steps: two versions of a zone
    // read from one text keep one array between them.
    void shareEqualSteps(const RegionObject &other);
    // Writable step record for callers that fill a zone step by step; they finish with
    // updateVertexIndexes. The index must be valid.
    RegionPoint &pointRef(int step) { return m_points[step]; }
    int vertexCount() const { return m_vertexIndexes.size(); }
    QVector<int> vertexIndexes() const { return m_vertexIndexes; }
    QPointF vertex(int index) const;
    bool isEmpty() const;
    int maxStepRange() const;
    QSharedPointer<RegionType> regionType() const { return m_regionType; }
    QSharedPointer<AbstractRegionObject> masterRegion() const
    {
        return m_masterRegion.toStrongRef();
    }
    bool isMutingWithMaster() const;
    RegionParams *parametersManager() const { return m_parametersManager.data(); }
    // For editors that keep the set alive while they show it.
    QSharedPointer<RegionParams> sharedParametersManager() const { return m_parametersManager; }
    int onDelay() const;
    int offDelay() const;

    // Step geometry.
    void relayoutSteps();
    RegionSteps upsamplePoints(int intervals, const RegionSteps &steps) const;
    RegionSteps downsamplePoints(int intervals, const RegionSteps &steps) const;
    RegionSteps upsampleForValidation(int intervals, const RegionSteps &steps) const;
    // Also gives an array of empty steps back for the shared one (see ClearedSteps).
    void rebuildVertexIndexes();
    void updateVertexIndexes();
    void updatePoints();

    // Editing through the zone type; without one nothing changes.
    void addVertex(const QPointF &point);
    // The points added one after another as addVertex adds them, announced as one change.
    void addVertices(const QVector<QPointF> &points);
    void addLine(const QLineF &line);
    void addPolygon(const QPolygonF &polygon);
    void addCircle(const QPointF &centre, double radius);
    void addArc(const QPointF &centre, double radius, double startAngle, double endAngle);
    void deleteVertexAt(const QPointF &point);
    void deleteVertex(int index);
    void removeLine(const QLineF &line);
    void removePolygon(const QPolygonF &polygon);
    void removeCircle(const QPointF &centre, double radius);
    void removeArc(const QPointF &centre, double radius, double startAngle, double endAngle);
    void setSelectedVertex(int index);
    void moveVertex(int index, const QPointF &point);
    int setVertex(int index, const QPointF &point);
    int vertexPositionOfStep(int step) const;
    QPointF snapPoint(const QPointF &point) const;
    QPointF snapToStep(const QPointF &point) const;
    void clear();
    bool validate(QStringList *errors);

    void installRegionType(RegionType::RegionTypeEnum type);

public Q_SLOTS:
    void setContent(const QString &content, const QStringList &exceptions) override;
    void setContent(const QString &content) { setContent(content, QStringList()); }
    void paramsChanged();
    void setCenter(const QPoint &center);
    void setDirty();
    void setMinRangePath(const QPainterPath &minRangePath);
    void setMasterRegion(QSharedPointer<AbstractRegionObject> master) override;
    void setFieldSeparator(const QString &separator) { m_fieldSeparator = separator; }
    bool setOnDelay(int value) override;
    bool setOffDelay(int value) override;
    void setOnDelayDefault(int value) override;
    void setOffDelayDefault(int value) override;
    void setPoints(const QVector<RegionPoint> &points);
    void setRangePoints(const QVector<QPair<QPointF, QPointF>> &points);
    void setNamedColor(const QString &name);
    void setZoneType(RegionType::RegionTypeEnum type);
    void setZoneLabel(RegionType::RegionTypeEnum type);
    void setLabel(const QString &label);
    void setTotalSteps(double steps) override;
    void setStepsFactor(int stepsFactor) override;
    void setTolerance(int tolerance) override;
    void setResponseTime(int index) override;
    void setStepCount(double stepCount) override;
    void setEnabled(bool enabled);
    void setId(int id) override;
    // Takes ownership of a set that has no other owner.
    void setParametersManager(RegionParams *manager);
    void setParametersContent(const QStringList &content) override;
    void setChangeState(bool state) override { m_changeState = state; }
    void setResolution(double resolution);
    void setFieldOfView(double fieldOfView);

Q_SIGNALS:
    void onZoneTypeChanged(RegionType::RegionTypeEnum type);
    void onLabelChanged();
    void onStepCountChanged(double stepCount);
    void onTotalStepsChanged(double arg);
    void onToleranceChanged(int arg);
    void centerChanged(QPoint center);
    void minRangePathChanged(QPainterPath minRangePath);
    void parametersManagerChanged(RegionParams *manager);
    void onStepsFactorChanged(int stepsFactor);
    void resolutionChanged(double resolution);
    void fieldOfViewChanged(double fieldOfView);

protected Q_SLOTS:
    void masterRegionChanged();

private:
    // The translated word that starts the label of a zone of the type.
    static QString zoneWord(RegionType::RegionTypeEnum type);
    void applyZoneColor(RegionType::RegionTypeEnum type);
    // Hands the region's own settings to its strategy.
    void configureRegionType();
    void passRangesToRegionType();
    void passMasterToRegionType();
    RegionObject *masterRegionObject() const;
    void replaceSteps(const RegionSteps &steps);
    void rebuildPath() const;
    QPainterPath buildPath() const;
    void applyField(const QStringRef &key, const QStringRef &value, bool preserve,
                    bool &rangesApply);
    // The state a read of steps into this zone depends on besides the steps themselves; the
    // ranges are passed to the region type first.
    bool stepsMemoApplies() const;
    StepsLoadMemo::Key stepsLoadKey();
    StepsLoadMemo::Entry memoEntry() const;
    // Takes what the memo holds for the key; false when it holds nothing.
    bool takeMemoEntry(const StepsLoadMemo::Key &key);
    void applyPoints(const QStringRef &value);
    void readPoints(const QStringRef &value);
    void takeSteps(const RegionSteps &steps);
    bool readsAsHeld(const RegionSteps &steps) const;
    // The end of every read of steps: ranges to the strategy, normal form, outlines. Placed:
    // every point follows from its step's range and angle, which the normal form then trusts.
    void normalizeReadSteps(bool placed);

    FirmwareProfile m_profile;
    RegionSteps m_points;
    RegionSteps m_snapshotPoints;
    QVector<int> m_snapshotVertexIndexes;
    QVector<int> m_vertexIndexes;
    QString m_label;
    QVector<QPair<QPointF, QPointF>> m_rangePoints;
    mutable QPainterPath m_path;
    mutable QPainterPath m_fullPath;
    QPoint m_center;
    // Not owned: the area holds its zones, and two zones may each name the other.
    QWeakPointer<AbstractRegionObject> m_masterRegion;
    QSharedPointer<RegionParams> m_parametersManager;
    QString m_recordSeparator = QStringLiteral("\n");
    QString m_fieldSeparator = QStringLiteral(":");
    QString m_valueSeparator = QStringLiteral(",");
    QString m_pointSeparator = QStringLiteral("|");
    mutable bool m_dirty = false;
    bool m_followingMaster = false;
    QSharedPointer<RegionType> m_regionType;
    RegionType::RegionTypeEnum m_zoneType = RegionType::NoRegionType;
    double m_totalSteps = DefaultTotalSteps;
    double m_stepCount = DefaultStepCount;
    int m_stepsFactor = 1;
    int m_tolerance = DefaultTolerance;
    int m_responseTime = 0;
    bool m_enabled = false;
    QPainterPath m_minRangePath;
    bool m_changeState = false;
    double m_resolution = RegionType::DefaultResolution;
    double m_fieldOfViewAngle = DefaultFieldOfView;
};

#endif // REGIONOBJECT_H
