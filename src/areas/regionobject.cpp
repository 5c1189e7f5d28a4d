/*
 * Implements the state handling of a zone whose outline is held as an array of ranges, one per
 * scan step: its type, master, parameter set, settings, copying and clearing. Choosing a zone type
 * sets label and colour and installs a strategy object, which then receives the zone's tolerance,
 * resolution, steps factor and ranges. Changes to the steps run through updatePoints, which clamps
 * them to the maximum range, rebuilds the vertex list and marks the outlines dirty. A muting zone
 * also listens to its master and trims itself when that one changes. Setters mostly wrap their
 * writes in beginUpdate and endUpdate, and these pairs may nest, as in reset. Settings outside
 * their limits are ignored without an error.
 */
#include "regionobject.h"

#include "clearedsteps.h"
#include "languagechangenotifier.h"
#include "regionsteplayout.h"
#include "settings/sensortypeinformation.h"

#include <algorithm>
#include <cmath>

namespace {
const QString OnDelayKey = QStringLiteral("OnDelay");
const QString OffDelayKey = QStringLiteral("OffDelay");
} // namespace

RegionObject::RegionObject(QObject *parent, const FirmwareProfile &profile)
    : AbstractRegionObject(parent), m_profile(profile)
{
    RegionPoint::registerMetaTypes();
    // Runs before the connections below exist and while there is no strategy yet, so it works only
    // from the default field of view and resolution.
    relayoutSteps();
    // The strategy gets the new limit before the steps are clamped to it, and listeners are told
    // last, so they see ranges, vertex list and strategy in agreement.
    connect(this, &AbstractRegionObject::maxRangeChanged, this, [this] {
        passRangesToRegionType();
        updatePoints();
        emit regionChanged();
    });
    connect(this, &AbstractRegionObject::minRangeChanged, this, [this](double range) {
        passRangesToRegionType();
        QPainterPath disc;
        // The disc is centred on the origin with the minimum range as its radius: a range of 50
        // gives a square from -50 to 50, 100 wide.
        disc.addEllipse(QRectF(-range, -range, 2 * range, 2 * range));
        setMinRangePath(disc);
        updatePoints();
        emit regionChanged();
    });
    connect(this, &AbstractRegionObject::idChanged, this, &AbstractRegionObject::regionChanged);
}

RegionObject::~RegionObject() = default;

void RegionObject::setProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    if (m_regionType)
        m_regionType->setProfile(profile);
}

// Zone type, strategy and colour.

void RegionObject::setZoneType(RegionType::RegionTypeEnum type)
{
    // The first call for a new type runs through here twice. For a fresh warning zone,
    // applyZoneColor leads to installRegionType, which creates the strategy and calls setZoneType
    // again; that inner call finds the strategy in place, stores the type and emits the signal.
    // Back in the outer call the type already matches, so the signal goes out once. Listeners are
    // therefore called before configureRegionType has run on the new strategy.
    setZoneLabel(type);
    applyZoneColor(type);
    // Only the zone types that have a strategy are kept; anything else is no zone type.
    const RegionType::RegionTypeEnum kept = m_regionType ? type : RegionType::NoRegionType;
    if (kept != m_zoneType) {
        m_zoneType = kept;
        emit onZoneTypeChanged(kept);
    }
}

void RegionObject::setZoneLabel(RegionType::RegionTypeEnum type)
{
    QString label;
    switch (type) {
    case RegionType::ReferenceRegionType:
        label = zoneWord(type);
        break;
    case RegionType::ProtectionRegionType:
    case RegionType::WarningRegionType:
        // Ids count from zero and labels from one, so id 0 reads as number 1. Muting zones fall to
        // the default branch and get an empty label.
        label = zoneWord(type) + QLatin1Char(' ') + QString::number(id() + 1);
        break;
    default:
        break;
    }
    setLabel(label);
}

QString RegionObject::zoneWord(RegionType::RegionTypeEnum type)
{
    const auto translated = [](RegionType::RegionTypeEnum of) {
        switch (of) {
        case RegionType::ReferenceRegionType:
            return tr("Reference area");
        case RegionType::ProtectionRegionType:
            return tr("Protection");
        case RegionType::WarningRegionType:
            return tr("Warning");
        default:
            return QString();
        }
    };
    // Kept until the language changes: every zone of a loaded project is labelled, twice while
    // it is made, and a translation is a search through the catalogues. Off the application's
    // thread no notifier counts the changes, and the word is translated each time.
    static const RegionType::RegionTypeEnum labelled[]
        = { RegionType::ReferenceRegionType, RegionType::ProtectionRegionType,
            RegionType::WarningRegionType };
    constexpr int Kinds = int(sizeof labelled / sizeof labelled[0]);
    // The position in the table doubles as the index into the cached words; a type that is not
    // listed yields Kinds, one past the end, and must not reach the cache.
    const int kind = int(std::find(labelled, labelled + Kinds, type) - labelled);
    if (kind == Kinds || !LanguageChangeNotifier::instance())
        return translated(type);
    // The words are refilled together whenever the notifier's count differs from the one
    // remembered here, so a single number covers the whole cache.
    static int generation = -1;
    static QString words[Kinds];
    if (generation != LanguageChangeNotifier::generation()) {
        generation = LanguageChangeNotifier::generation();
        for (int i = 0; i < Kinds; ++i)
            words[i] = translated(labelled[i]);
    }
    return words[kind];
}

void RegionObject::applyZoneColor(RegionType::RegionTypeEnum type)
{
    const QColor orange(255, 170, 0);
    switch (type) {
    case RegionType::ReferenceRegionType:
        setColor(QColor(170, 255, 127));
        break;
    case RegionType::ProtectionRegionType:
        setColor(QColor(Qt::red));
        break;
    case RegionType::WarningRegionType: {
        const int model = m_profile.model();
        // Two sensor models show their warning zones in yellow whatever the id. On other models
        // only id 1, labelled as number 2, is yellow, and the rest are orange.
        if (model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ
            || id() == 1)
            setColor(QColor(Qt::yellow));
        else
            setColor(orange);
        break;
    }
    case RegionType::MutingRegionType:
        setColor(QColor(255, 170, 255));
        break;
    default:
        setColor(QColor(Qt::black));
        // Dropping the strategy is what makes setZoneType record NoRegionType afterwards. The
        // steps themselves are left in place.
        m_regionType.reset();
        return;
    }
    installRegionType(type);
}

void RegionObject::installRegionType(RegionType::RegionTypeEnum type)
{
    // This early return ends the recursion between setZoneType and this method, and it lets a
    // repeated call with the same type keep the strategy and the steps untouched.
    if (m_regionType && m_regionType->type() == type)
        return;
    m_regionType = QSharedPointer<RegionType>(createRegionType(type));
    // Only a muting zone follows a master.
    if (!m_regionType || !m_regionType->isMuting())
        setMasterRegion(QSharedPointer<AbstractRegionObject>());
    setZoneType(type);
    if (!m_regionType)
        return;
    configureRegionType();
    // A master set before the zone became a muting zone takes effect here: the zone starts out
    // with the master's steps in place of its own. The strategy must know the master before
    // normalize runs on them.
    if (isMutingWithMaster()) {
        passMasterToRegionType();
        if (RegionObject *master = masterRegionObject())
            m_points = master->steps();
    }
    // Every strategy keeps an empty array as it is.
    if (!ClearedSteps::isShared(m_points))
        m_points = m_regionType->normalize(m_points);
    updatePoints();
}

void RegionObject::configureRegionType()
{
    m_regionType->setProfile(m_profile);
    m_regionType->setTolerance(m_tolerance);
    m_regionType->setResolution(m_resolution);
    m_regionType->setStepsFactor(m_stepsFactor);
    passRangesToRegionType();
}

void RegionObject::passRangesToRegionType()
{
    if (!m_regionType)
        return;
    // A region without maximum range leaves its strategy the sensor's own limit.
    m_regionType->setMaxRange(maxRange() > 0.0 ? maxRange() : RegionType::DefaultMaxRange);
    m_regionType->setMinRange(minRange());
}

// Master region.

RegionObject *RegionObject::masterRegionObject() const
{
    // The result is null when there is no master, when it has been destroyed or when it is not a
    // RegionObject. The pointer does not keep the master alive, so use it at once and do not store
    // it.
    return qobject_cast<RegionObject *>(m_masterRegion.toStrongRef().data());
}

bool RegionObject::isMutingWithMaster() const
{
    return m_masterRegion && m_regionType && m_regionType->isMuting();
}

void RegionObject::passMasterToRegionType()
{
    RegionObject *master = masterRegionObject();
    if (!master || !m_regionType)
        return;
    m_regionType->setMasterSteps(master->steps());
    m_regionType->setMasterType(master->regionType());
}

void RegionObject::setMasterRegion(QSharedPointer<AbstractRegionObject> master)
{
    if (master == m_masterRegion || master.data() == this)
        return;
    // The old master may live on as a zone of its own, so its signals have to be cut here or this
    // zone would go on following it.
    if (const QSharedPointer<AbstractRegionObject> previous = m_masterRegion.toStrongRef())
        disconnect(previous.data(), nullptr, this, nullptr);
    m_masterRegion = master;
    if (!master)
        return;
    connect(master.data(), &AbstractRegionObject::regionChanged, this,
            &RegionObject::masterRegionChanged, Qt::UniqueConnection);
    // Brings the zone into line at once instead of at the master's next change. For a zone that is
    // not muting yet this does nothing, but the master stays recorded for installRegionType.
    masterRegionChanged();
}

void RegionObject::masterRegionChanged()
{
    // Regions following each other in a ring stop after one round.
    if (!isMutingWithMaster() || !masterRegionObject() || m_followingMaster)
        return;
    m_followingMaster = true;
    beginUpdate();
    // Has to be read before passMasterToRegionType overwrites it: followMaster needs the old
    // contour to tell which steps lay on it.
    const RegionSteps previousMaster = m_regionType->masterSteps();
    passMasterToRegionType();
    // The master changed, the zone did not: it only gives up what now lies beyond it, and what
    // it shared with the master's contour stays on it.
    if (!ClearedSteps::isShared(m_points))
        m_points = m_regionType->followMaster(m_points, previousMaster);
    updatePoints();
    // The flag stays set until the update has ended, so that a signal raised here and passed round
    // a ring of masters finds it and stops.
    endUpdate();
    m_followingMaster = false;
}

// Parameter set.

void RegionObject::setParametersManager(RegionParams *manager)
{
    if (manager == m_parametersManager.data())
        return;
    if (m_parametersManager) {
        // Both directions are cut before the pointer is replaced, because an editor holding
        // sharedParametersManager can keep the old set alive and its signals would still arrive
        // here.
        disconnect(m_parametersManager.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_parametersManager.data(), nullptr);
    }
    m_parametersManager.reset(manager);
    if (manager) {
        manager->setModel(parametersModel());
        connect(this, &AbstractRegionObject::parametersModelChanged, manager,
                &RegionParams::setModel);
        connect(manager, &RegionParams::parametersChanged, this,
                &AbstractRegionObject::regionChanged);
    }
    emit regionChanged();
    emit parametersManagerChanged(manager);
}

QStringList RegionObject::parametersContent() const
{
    return m_parametersManager ? m_parametersManager->parametersContent() : QStringList();
}

void RegionObject::setParametersContent(const QStringList &content)
{
    if (m_parametersManager)
        m_parametersManager->setParametersContent(content);
}

int RegionObject::onDelay() const
{
    // Without a parameter set the delay reads as -1, while the setters below report success and
    // store nothing.
    return m_parametersManager ? m_parametersManager->value(OnDelayKey).toInt() : -1;
}

int RegionObject::offDelay() const
{
    return m_parametersManager ? m_parametersManager->value(OffDelayKey).toInt() : -1;
}

bool RegionObject::setOnDelay(int value)
{
    return m_parametersManager ? m_parametersManager->setValue(OnDelayKey, value) : true;
}

bool RegionObject::setOffDelay(int value)
{
    return m_parametersManager ? m_parametersManager->setValue(OffDelayKey, value) : true;
}

void RegionObject::setOnDelayDefault(int value)
{
    if (m_parametersManager)
        m_parametersManager->setDefaultValue(OnDelayKey, value);
}

void RegionObject::setOffDelayDefault(int value)
{
    if (m_parametersManager)
        m_parametersManager->setDefaultValue(OffDelayKey, value);
}

void RegionObject::paramsChanged()
{
    beginUpdate();
    endUpdate();
}

// Plain setters.

void RegionObject::setId(int id)
{
    beginUpdate();
    // Label number and warning colour are derived from the id when the zone type is set and are
    // not worked out again here, so give a zone its id before its type.
    m_id = id;
    endUpdate();
}

void RegionObject::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    beginUpdate();
    m_label = label;
    endUpdate();
    emit onLabelChanged();
}

void RegionObject::setCenter(const QPoint &center)
{
    if (center == m_center)
        return;
    m_center = center;
    emit centerChanged(center);
}

void RegionObject::setResponseTime(int index)
{
    if (index == m_responseTime)
        return;
    beginUpdate();
    m_responseTime = index;
    m_dirty = true;
    endUpdate();
}

void RegionObject::setDirty()
{
    m_dirty = true;
    emit regionChanged();
}

void RegionObject::setMinRangePath(const QPainterPath &minRangePath)
{
    if (minRangePath == m_minRangePath)
        return;
    m_minRangePath = minRangePath;
    emit minRangePathChanged(minRangePath);
}

void RegionObject::setEnabled(bool enabled)
{
    // Unlike the neighbouring setters this one opens no update and emits nothing; it only marks
    // the outlines as outdated.
    m_enabled = enabled;
    m_dirty = true;
}

void RegionObject::setStepCount(double stepCount)
{
    if (stepCount == m_stepCount)
        return;
    beginUpdate();
    m_stepCount = stepCount;
    endUpdate();
    emit onStepCountChanged(stepCount);
}

void RegionObject::setNamedColor(const QString &name)
{
    if (name.isEmpty())
        return;
    QColor color;
    color.setNamedColor(name);
    setColor(color);
}

void RegionObject::setTolerance(int tolerance)
{
    if (tolerance == m_tolerance)
        return;
    beginUpdate();
    m_tolerance = tolerance;
    if (m_regionType)
        m_regionType->setTolerance(tolerance);
    m_dirty = true;
    endUpdate();
}

void RegionObject::setStepsFactor(int stepsFactor)
{
    // Accepts 1 to MaximumStepsFactor, which is 4; other values leave the current factor in place.
    if (stepsFactor == m_stepsFactor || stepsFactor < 1 || stepsFactor > MaximumStepsFactor)
        return;
    beginUpdate();
    m_stepsFactor = stepsFactor;
    if (m_regionType)
        m_regionType->setStepsFactor(stepsFactor);
    m_dirty = true;
    endUpdate();
    emit onStepsFactorChanged(stepsFactor);
}

void RegionObject::setTotalSteps(double steps)
{
    // Finer than the sensor's own step would only grow the array.
    if (steps == m_totalSteps || !(steps > 0.0) || steps > MaximumTotalSteps)
        return;
    beginUpdate();
    m_totalSteps = steps;
    // Converts steps per full turn into degrees per step: 1440 gives 0.25 and 720 gives 0.5. The
    // call also lays the steps out again, inside the update opened here.
    setResolution(360.0 / steps);
    endUpdate();
    emit onTotalStepsChanged(steps);
}

void RegionObject::setResolution(double resolution)
{
    // The lower limit is 360 / 1440 = 0.25 degrees. The fuzzy comparison lets through a value that
    // misses it only by rounding, while 0.2, zero and negative values are refused.
    const double finest = 360.0 / MaximumTotalSteps;
    if (qFuzzyCompare(resolution, m_resolution) || !std::isfinite(resolution)
        || (resolution < finest && !qFuzzyCompare(resolution, finest)))
        return;
    beginUpdate();
    m_resolution = resolution;
    if (m_regionType)
        m_regionType->setResolution(resolution);
    relayoutSteps();
    endUpdate();
    emit resolutionChanged(resolution);
}

void RegionObject::setFieldOfView(double fieldOfView)
{
    if (qFuzzyCompare(fieldOfView, m_fieldOfViewAngle) || !(fieldOfView > 0.0)
        || fieldOfView > MaximumFieldOfView)
        return;
    // Stores the angle without touching the steps; relayoutSteps uses it the next time it runs.
    m_fieldOfViewAngle = fieldOfView;
    emit fieldOfViewChanged(fieldOfView);
}

void RegionObject::setRangePoints(const QVector<QPair<QPointF, QPointF>> &points)
{
    m_rangePoints = points;
}

// Copies, defaults and reset.

void RegionObject::copyFrom(const AbstractRegionObject *other)
{
    // Sends a RegionObject to the fuller overload below. That one calls the base version by its
    // qualified name, so it does not come back here through the virtual call.
    if (const RegionObject *region = qobject_cast<const RegionObject *>(other))
        copyFrom(region);
    else
        AbstractRegionObject::copyFrom(other);
}

void RegionObject::copyFrom(const RegionObject *other)
{
    if (!other || other == this)
        return;
    AbstractRegionObject::copyFrom(other);
    beginUpdate();
    // Strategy and steps are taken over only when both zones have a strategy; otherwise this zone
    // keeps its own.
    if (m_regionType && other->m_regionType) {
        // A separate strategy object is made so that later settings on one zone do not reach the
        // other. The assignment brings the other zone's profile along, which is why this zone's
        // own is set again afterwards.
        QSharedPointer<RegionType> copy(createRegionType(other->m_regionType->type()));
        if (copy) {
            *copy = *other->m_regionType;
            copy->setProfile(m_profile);
            m_regionType = copy;
        }
        m_points = other->m_points;
        // The vertex list belongs to the steps.
        rebuildVertexIndexes();
    }
    if (m_parametersManager && other->m_parametersManager)
        m_parametersManager->copyFrom(other->m_parametersManager.data());
    m_fieldSeparator = other->m_fieldSeparator;
    m_valueSeparator = other->m_valueSeparator;
    m_pointSeparator = other->m_pointSeparator;
    m_label = other->m_label;
    m_rangePoints = other->m_rangePoints;
    m_center = other->m_center;
    m_dirty = true;
    endUpdate();
}

bool RegionObject::isDefault() const
{
    return isEmpty() && (!m_parametersManager || m_parametersManager->isDefault())
        && m_tolerance == DefaultTolerance && m_responseTime == 0;
}

void RegionObject::reset()
{
    beginUpdate();
    if (m_parametersManager)
        m_parametersManager->reset();
    // On other profiles tolerance and response time survive a reset, so a zone with a tolerance of
    // 150 still answers false to isDefault afterwards.
    if (m_profile.isReferenceSettingToArea()) {
        setTolerance(DefaultTolerance);
        setResponseTime(0);
    }
    setRainFilterEnable(false);
    clear();
    endUpdate();
}

// Read access.

RegionPoint RegionObject::pointAt(int step) const
{
    // A step outside the array gives a default-constructed point instead of failing, which vertex
    // relies on as well.
    return step >= 0 && step < m_points.size() ? m_points.at(step) : RegionPoint();
}

QPointF RegionObject::vertex(int index) const
{
    if (index < 0 || index >= m_vertexIndexes.size())
        return QPointF();
    // The vertex list holds step numbers, not points. With a list of 0, 40, 90, vertex 1 is the
    // point of step 40. An index outside the list returns the origin, so check against vertexCount
    // where that matters.
    return pointAt(m_vertexIndexes.at(index)).point;
}

bool RegionObject::isEmpty() const
{
    // The shared array stands for cleared steps, so the scan can be skipped. An array with no
    // steps also counts as empty.
    if (ClearedSteps::isShared(m_points))
        return true;
    for (const RegionPoint &step : m_points) {
        if (step.range != 0)
            return false;
    }
    return true;
}

int RegionObject::maxStepRange() const
{
    int largest = 0;
    if (!ClearedSteps::isShared(m_points)) {
        for (const RegionPoint &step : m_points)
            largest = qMax(largest, step.range);
    }
    // A reference zone reaches further by its tolerance, and the limit is applied after adding it:
    // a largest step of 4000 with tolerance 100 gives 4100, cut to 4050 if that is the maximum
    // range. An empty reference zone still reports its tolerance.
    if (m_zoneType == RegionType::ReferenceRegionType)
        largest += m_tolerance;
    if (maxRange() > 0.0 && largest > maxRange())
        largest = int(maxRange());
    return largest;
}

// The step array: its layout, vertex list, ranges and clearing.

void RegionObject::relayoutSteps()
{
    // Rounding keeps a division that lands just below a whole number from losing an interval; 270
    // degrees at 0.25 gives 1080. The vertex list is rebuilt only when relayout returns true.
    if (RegionStepLayout::relayout(m_points, qRound(m_fieldOfViewAngle / m_resolution),
                                   m_resolution))
        rebuildVertexIndexes();
}

void RegionObject::rebuildVertexIndexes()
{
    // The list is derived from the steps, so this must follow any change to them; stale entries
    // would make vertex return the wrong points.
    m_vertexIndexes = RegionStepLayout::vertexIndexes(m_points, m_resolution);
    m_dirty = true;
}

void RegionObject::updatePoints()
{
    // Marks the zone as changed on each call, even if no step differs. No signal is sent from
    // here: callers either emit regionChanged or wrap the call in an update. Clamping comes before
    // the rebuild so that the vertices are taken from the final ranges.
    setChangeState(true);
    RegionStepLayout::clampRanges(m_points, maxRange());
    // Without a maximum range nothing is clamped, but the vertex list and outlines still
    // follow the edit.
    rebuildVertexIndexes();
}

void RegionObject::clear()
{
    beginUpdate();
    // Steps already empty are left alone, so that clearing an empty zone copies nothing.
    RegionStepLayout::clear(m_points);
    m_dirty = true;
    // Runs for a zone that was already empty too, so clearing always sets the change state.
    updatePoints();
    endUpdate();
}
