#ifndef REGIONTYPE_H
#define REGIONTYPE_H

#include "catalogue/firmwareprofile.h"
#include "regionpoint.h"

#include <QLineF>
#include <QObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QSharedPointer>
#include <QStringList>

// Geometry strategy of a zone: every operation takes the region's step array and returns the
// new one. This base changes nothing; the polygon type and the zone types do the work.
class RegionType
{
    Q_GADGET
public:
    enum RegionTypeEnum {
        NoRegionType = -1,
        PolygonRegionType = 1,
        ReferenceRegionType = 2,
        ProtectionRegionType = 3,
        WarningRegionType = 4,
        MutingRegionType = 19
    };
    Q_ENUM(RegionTypeEnum)
    // Set in the id of every strategy that follows a master region.
    static constexpr int MutingTypeBit = 0x10;

    static constexpr int DefaultTolerance = 100;
    static constexpr double DefaultResolution = 0.25;
    static constexpr double DefaultMaxRange = 20000.0;

    RegionType() = default;
    RegionType(const RegionType &) = default;
    RegionType &operator=(const RegionType &) = default;
    virtual ~RegionType();

    virtual RegionTypeEnum type() const;
    // By value: an array the caller hands over (std::move) is normalised in place.
    virtual RegionSteps normalize(RegionSteps steps) const;
    // The steps of a zone that was read (a sensor, a file, a copy) or whose master changed,
    // without an edit of its own: only what the zone may not hold changes.
    virtual RegionSteps normalizeRead(RegionSteps steps) const;
    // The steps of a zone whose master changed from `previousMaster` to the master steps held
    // now: as normalizeRead, for a strategy that follows no master.
    virtual RegionSteps followMaster(RegionSteps steps, const RegionSteps &previousMaster) const;
    // The same for read steps whose points all follow from their ranges and angles, as a read
    // lays them out: a step whose range stays keeps its point instead of being placed again.
    virtual RegionSteps normalizePlaced(RegionSteps steps) const;
    virtual RegionSteps insertVertex(const RegionSteps &steps, const QPointF &point) const;
    virtual RegionSteps addLine(const RegionSteps &steps, const QLineF &line) const;
    virtual RegionSteps addPolygon(const RegionSteps &steps, const QPolygonF &polygon) const;
    virtual RegionSteps addCircle(const RegionSteps &steps, const QPointF &centre,
                                  double radius) const;
    virtual RegionSteps addArc(const RegionSteps &steps, const QPointF &centre, double radius,
                               double startAngle, double endAngle) const;
    virtual RegionSteps moveVertex(const RegionSteps &steps, int &step, const QPointF &point) const;
    virtual RegionSteps deleteVertex(const RegionSteps &steps, const QPointF &point) const;
    virtual RegionSteps removeLine(const RegionSteps &steps, const QLineF &line) const;
    virtual RegionSteps removePolygon(const RegionSteps &steps, const QPolygonF &polygon) const;
    virtual RegionSteps removeCircle(const RegionSteps &steps, const QPointF &centre,
                                     double radius) const;
    virtual RegionSteps removeArc(const RegionSteps &steps, const QPointF &centre, double radius,
                                  double startAngle, double endAngle) const;
    virtual RegionSteps passThrough(const RegionSteps &steps, const QVariant &argument) const;
    virtual QPainterPath path(const RegionSteps &steps) const;
    virtual bool validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                          double minRange, QStringList *errors) const;

    bool isMuting() const { return type() != NoRegionType && (type() & MutingTypeBit); }

    QSharedPointer<RegionType> masterType() const { return m_masterType.toStrongRef(); }
    void setMasterType(const QSharedPointer<RegionType> &type) { m_masterType = type; }
    RegionSteps masterSteps() const { return m_masterSteps; }
    void setMasterSteps(const RegionSteps &steps) { m_masterSteps = steps; }
    int tolerance() const { return m_tolerance; }
    void setTolerance(int tolerance) { m_tolerance = tolerance; }
    double resolution() const { return m_resolution; }
    void setResolution(double resolution) { m_resolution = resolution; }
    double maxRange() const { return m_maxRange; }
    void setMaxRange(double range) { m_maxRange = range; }
    double minRange() const { return m_minRange; }
    void setMinRange(double range) { m_minRange = range; }
    int stepsFactor() const { return m_stepsFactor; }
    void setStepsFactor(int factor) { m_stepsFactor = factor; }
    // The catalogue answers of validation (detection steps); the region gives its own.
    const FirmwareProfile &profile() const { return m_profile; }
    void setProfile(const FirmwareProfile &profile) { m_profile = profile; }

protected:
    // The maximum range as a whole number of millimetres.
    int maxRangeLimit() const;

private:
    QWeakPointer<RegionType> m_masterType; // the master's, held by the master zone
    RegionSteps m_masterSteps;
    int m_tolerance = DefaultTolerance;
    double m_resolution = DefaultResolution;
    double m_maxRange = DefaultMaxRange;
    double m_minRange = 0.0;
    int m_stepsFactor = 1;
    FirmwareProfile m_profile;
};

// A new strategy for a zone type with default settings; null for a type without one.
RegionType *createRegionType(const RegionType::RegionTypeEnum &type);

#endif // REGIONTYPE_H
