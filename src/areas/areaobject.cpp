/*
 * Holds the zones of one area, hands common settings down to them and records undo steps. A setter
 * stores the area's value and passes it on between beginUpdate and endUpdate; the area's signals
 * are blocked meanwhile, and onEndUpdate then emits areaChanged. That signal runs onAreaChanged,
 * which ties muting zones to their protection zones before it saves an undo step. Zones are looked
 * up by type and id, not by position. Disabled zones stay in the list but are left out of the
 * counts by type, so applyRegionEnabling also affects the offsets and page indexes built on those
 * counts.
 */
#include "areaobject.h"

#include "abstractregionfactory.h"
#include "areathumbnail.h"
#include "regionobject.h"
#include "settings/storeifchanged.h"

#include <algorithm>

namespace {

// Gives null for a null region and for a zone that is not a RegionObject, so callers must test the
// result.
RegionObject *asRegionObject(AbstractRegionObject *region)
{
    return qobject_cast<RegionObject *>(region);
}

// An area's state held by its undo history until its text is needed.
class HeldAreaContent : public UndoRedoSupport::HeldState
{
public:
    // Keeps its own copy of the state, so later edits of the area do not reach it. The text is
    // written only when text() is called.
    explicit HeldAreaContent(AreaContentState state) : m_state(std::move(state)) { }
    QString text() const override { return m_state.text(); }
    const AreaContentState &state() const { return m_state; }

private:
    AreaContentState m_state;
};

} // namespace

// Without a factory the area takes the current firmware profile. onAreaChanged hangs on the area's
// own signal, so it runs after a finished update and also when setNoLaserAreaNumber emits
// areaChanged directly.
AreaObject::AreaObject(QObject *parent, AbstractRegionFactory *factory)
    : QObject(parent),
      m_regionFactory(factory),
      m_profile(factory ? factory->profile() : FirmwareProfile::current())
{
    connect(&m_params, &SafetyAreaParams::paramsChanged, this, &AreaObject::paramsChanged);
    connect(this, &AreaObject::areaChanged, this, &AreaObject::onAreaChanged);
}

AreaObject::~AreaObject()
{
    // The zones may outlive the area in other hands; they must not call back into it.
    for (const RegionPointer &region : qAsConst(*this)) {
        if (region)
            disconnect(region.data(), nullptr, this, nullptr);
    }
}

// Assignment

void AreaObject::copyArea(const AreaObject &other)
{
    if (&other == this)
        return;
    m_id = other.m_id;
    m_fieldSeparator = other.m_fieldSeparator;
    m_paramSeparator = other.m_paramSeparator;
    m_enabled = other.m_enabled;
    m_fieldOfView = other.m_fieldOfView;
    m_maxRange = other.m_maxRange;
    m_minRange = other.m_minRange;
    m_label = other.m_label;
    m_regionFactory = other.m_regionFactory;
    // The count is matched before the zones are copied in pairs by position. The smaller size and
    // the null tests below cover positions that have no partner.
    setRegionCount(other.regionCount());
    const int common = qMin(size(), other.size());
    for (int i = 0; i < common; ++i) {
        if (at(i) && other.at(i))
            at(i)->copyFrom(other.at(i).data());
    }
}

// Copies the undo part as well as the content. The update is opened first, so that areaChanged
// goes out only when both are in place.
AreaObject &AreaObject::operator=(const AreaObject &other)
{
    beginUpdate();
    UndoRedoSupport::operator=(other);
    copyArea(other);
    endUpdate();
    return *this;
}

// Copies the content but not the undo part, unlike the overload above. A source that is not an
// AreaObject changes nothing.
BatchUpdateSupport &AreaObject::operator=(const BatchUpdateSupport &other)
{
    if (const auto *area = dynamic_cast<const AreaObject *>(&other)) {
        beginUpdate();
        copyArea(*area);
        endUpdate();
    }
    return *this;
}

// Goes through the full assignment, so that an undo history is not taken over without the zones it
// describes.
UndoRedoSupport &AreaObject::operator=(const UndoRedoSupport &other)
{
    if (const auto *area = dynamic_cast<const AreaObject *>(&other))
        operator=(*area);
    return *this;
}

// Mixin hooks

void AreaObject::snapshot(QString &state)
{
    // An undo state is the text of content(); restore feeds the same text back through setContent.
    state = content();
}

void AreaObject::restore(const QString &state)
{
    setContent(state, QStringList());
}

bool AreaObject::isUndoRedoAllowed() const
{
    return !isNoLaserArea();
}

void AreaObject::onUndoStackChanged()
{
    emit undoStackChanged();
}

void AreaObject::onEdited()
{
    emit edited();
}

// Silences the area while several zones change, so that listeners do not see a half-changed area.
void AreaObject::onBeginUpdate()
{
    blockSignals(true);
}

// Signals must be freed before the emit: while blocked, areaChanged would be lost, and with it the
// linking of muting zones and the undo step made in onAreaChanged.
void AreaObject::onEndUpdate()
{
    blockSignals(false);
    emit areaChanged();
}

UndoRedoSupport::HeldStatePointer AreaObject::stateHeld() const
{
    return HeldStatePointer(new HeldAreaContent(contentState()));
}

// Compares the values without writing either text. A held state of another class counts as
// different.
bool AreaObject::isInHeldState(const HeldState &state) const
{
    const auto *held = dynamic_cast<const HeldAreaContent *>(&state);
    return held && held->state() == contentState();
}

// Equal states settle it without writing a text. Unequal ones can still write the same text,
// because arg() prints doubles with six significant digits: 1000.001 and 1000.002 both become
// 1000. So the texts have the last word.
bool AreaObject::hasSameContent(const AreaObject &other) const
{
    return contentState() == other.contentState() || content() == other.content();
}

void AreaObject::beginLoad()
{
    ++m_loadNesting;
}

// Loads may nest: after two beginLoad calls the first endLoad only lowers the count to 1, and the
// second restarts the history. An endLoad without a beginLoad does nothing. The pending restart is
// cleared because the reset here already serves it.
void AreaObject::endLoad()
{
    if (m_loadNesting <= 0 || --m_loadNesting > 0)
        return;
    m_undoRestartPending = false;
    resetUndoState();
}

void AreaObject::onAreaChanged()
{
    // Comes before any saving, so that ranges the muting zones take over here belong to the same
    // undo step as the change that caused them.
    linkMutingRegions();
    // The end of the load starts the history.
    if (m_loadNesting > 0)
        return;
    // A restart asked for during an update replaces the saving of a step: the state reached now
    // becomes the start of the history.
    if (m_undoRestartPending) {
        m_undoRestartPending = false;
        resetUndoState();
        return;
    }
    if (!m_undoRecorded || isEmpty())
        return;
    // While a zone reports continuous operation no step is saved; the first change after it ends
    // saves the whole result as one step.
    for (const RegionPointer &region : qAsConst(*this)) {
        if (region && region->continuousOperation())
            return;
    }
    saveUndoState();
}

void AreaObject::restartUndoHistory()
{
    if (m_loadNesting > 0)
        return; // the load's end restarts it
    // Inside an update the zones may be half changed, so the restart waits for the areaChanged
    // that ends it. Outside one the history restarts at once.
    if (updateNesting() > 0)
        m_undoRestartPending = true;
    else
        resetUndoState();
}

void AreaObject::linkMutingRegions()
{
    if (!m_mutingEnabled)
        return;
    const int muting = regionCount(RegionType::MutingRegionType);
    // Zones are paired by id, muting zone 2 with protection zone 2. The loop runs up to the number
    // of enabled muting zones, so it expects their ids to count up from 0 without gaps.
    for (int i = 0; i < muting; ++i) {
        RegionObject *partner = asRegionObject(region(RegionType::MutingRegionType, i));
        if (!partner)
            continue;
        const RegionPointer protection = sharedRegion(RegionType::ProtectionRegionType, i);
        // A muting zone spans the ranges of its protection zone. It takes them here, with
        // whatever changed the area (a load among others), not later when a page shows it:
        // that would be a change nobody made. It takes them before it follows the zone: cut
        // to a shorter reach, it keeps its own marks, where following the zone cut already
        // would empty its steps beyond it.
        if (protection) {
            partner->setMaxRange(protection->maxRange());
            partner->setMinRange(protection->minRange());
        }
        if (!partner->isMutingWithMaster())
            partner->setMasterRegion(protection);
    }
}

// Queries

QString AreaObject::label() const
{
    return m_label.isEmpty() ? QString::number(m_id) : m_label;
}

// NoRegionType gives the length of the whole list, including null and disabled entries; a real
// type counts only its enabled zones. The two are therefore not interchangeable as loop limits.
int AreaObject::regionCount(RegionType::RegionTypeEnum type) const
{
    if (type == RegionType::NoRegionType)
        return size();
    int count = 0;
    for (const RegionPointer &region : *this) {
        if (region && region->zoneType() == type && region->isEnabled())
            ++count;
    }
    return count;
}

// The plain pointer is kept alive only by the area's list or by another holder; a caller that
// needs the zone for longer should take sharedRegion.
AbstractRegionObject *AreaObject::region(RegionType::RegionTypeEnum type, int id) const
{
    return sharedRegion(type, id).data();
}

// The loop runs on after a match, so the last zone with this type and id wins. validate skips the
// earlier ones on the same rule. Disabled zones are found too, and a null pointer means there is
// no match.
AreaObject::RegionPointer AreaObject::sharedRegion(RegionType::RegionTypeEnum type, int id) const
{
    RegionPointer found;
    for (const RegionPointer &region : *this) {
        if (region && region->zoneType() == type && region->id() == id)
            found = region;
    }
    return found;
}

AbstractRegionObject *AreaObject::regionAt(int index) const
{
    return sharedRegionAt(index).data();
}

AreaObject::RegionPointer AreaObject::sharedRegionAt(int index) const
{
    return index >= 0 && index < size() ? at(index) : RegionPointer();
}

// Zones lie in the order protection, muting, warning, with as many muting as protection zones.
// With 3 protection zones, muting starts at 3 and warning at 6, or at 3 when muting is off.
int AreaObject::regionOffset(RegionType::RegionTypeEnum type) const
{
    const int protections = regionCount(RegionType::ProtectionRegionType);
    switch (type) {
    case RegionType::WarningRegionType:
        return m_mutingEnabled ? 2 * protections : protections;
    case RegionType::MutingRegionType:
        return protections;
    default:
        return 0;
    }
}

// Pages leave out the muting zones when there are warning zones. With 3 protection zones and
// muting on, pages 0 to 2 are positions 0 to 2, while page 3 jumps over the muting zones to
// position 6.
int AreaObject::regionIndexForPage(int page) const
{
    const int protections = regionCount(RegionType::ProtectionRegionType);
    if (!m_mutingEnabled || page < protections)
        return page;
    if (regionCount(RegionType::WarningRegionType) > 0)
        return page + protections;
    return page;
}

// -1 stands for no such area being set, so an area numbered -1 does not match by accident.
bool AreaObject::isNoLaserAreaNumber(int number) const
{
    return number == m_noLaserAreaNumber && m_noLaserAreaNumber != -1;
}

bool AreaObject::isValid() const
{
    return validate(nullptr);
}

bool AreaObject::validate(QStringList *errors) const
{
    // Every reader and writer finds a zone by its type and id, and so takes the last of the
    // zones that share them: the others are never sent, and an empty one of them (the
    // reference area of the wired models is laid out with three reference zones) must not
    // refuse a step.
    const auto shadowed = [this](int position, const RegionObject *zone) {
        // Only later positions are searched: of three zones with one type and id at positions 0, 1
        // and 2, the first two are skipped and the last is checked.
        for (int later = position + 1; later < size(); ++later) {
            const RegionObject *other = asRegionObject(at(later).data());
            if (other && other->zoneType() == zone->zoneType() && other->id() == zone->id())
                return true;
        }
        return false;
    };
    bool valid = true;
    for (int position = 0; position < size(); ++position) {
        RegionObject *zone = asRegionObject(at(position).data());
        if (!zone || !zone->isEnabled() || shadowed(position, zone))
            continue;
        QStringList zoneErrors;
        // The loop does not stop at the first bad zone, so that the caller gets the messages of
        // all of them. errors may be null when only the answer matters.
        if (!zone->validate(&zoneErrors))
            valid = false;
        if (errors)
            errors->append(zoneErrors);
    }
    return valid;
}

// Compares protection zones only. Widths 1, 1, 2 return false with *width set to 1, the first
// zone's value. With no protection zone, or for the no-laser area, the answer is true with -1.
// width may be null.
bool AreaObject::commonMinDetectionWidth(int *width) const
{
    int common = -1;
    bool agree = true;
    if (!isNoLaserArea()) {
        bool first = true;
        for (const RegionPointer &region : *this) {
            RegionObject *zone = asRegionObject(region.data());
            if (!zone || !zone->regionType()
                || zone->regionType()->type() != RegionType::ProtectionRegionType)
                continue;
            if (first) {
                common = zone->minDetectionWidth();
                first = false;
            } else if (zone->minDetectionWidth() != common) {
                agree = false;
                break;
            }
        }
    }
    if (width)
        *width = common;
    return agree;
}

bool AreaObject::isRainFilterUsed() const
{
    // Only the zones that setRainFilterEnable reaches: a flag on a reference zone (from pasted
    // text) could never be switched off, and the firmware check would report it every time.
    for (const RegionPointer &region : *this) {
        if (region && isInGroup(region->zoneType(), DetectionZones) && region->isRainFilterEnable())
            return true;
    }
    return false;
}

QPixmap AreaObject::toPixmap() const
{
    return AreaThumbnail::draw(*this);
}

// A zone at its defaults still counts as edited if its detection width differs from the area's; in
// a reference area the width is not compared. A null zone makes the area non-empty, while a list
// without zones leaves the decision to the comment and scan skip count.
bool AreaObject::isEmptyArea() const
{
    for (const RegionPointer &region : *this) {
        if (!region || !region->isDefault())
            return false;
        if (!isReferenceArea() && region->minDetectionWidth() != m_minDetectionWidth)
            return false;
    }
    return m_params.comment().isEmpty() && m_params.scanSkipCount() == 0;
}

bool AreaObject::isRegionChanged() const
{
    for (const RegionPointer &region : *this) {
        if (region && region->changeState())
            return true;
    }
    return false;
}

bool AreaObject::isDetectionType(RegionType::RegionTypeEnum type)
{
    return type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType
        || type == RegionType::MutingRegionType;
}

// Values handed to the zones

bool AreaObject::isInGroup(RegionType::RegionTypeEnum type, ZoneGroup group)
{
    switch (group) {
    case AllZones:
        return true;
    case WarningZones:
        return type == RegionType::WarningRegionType;
    case ProtectiveZones:
        return type == RegionType::ProtectionRegionType || type == RegionType::MutingRegionType;
    case DetectionZones:
        return isDetectionType(type);
    }
    return false;
}

// Runs a full update even if no zone belongs to the group, so areaChanged follows in any case.
// Setters that must stay quiet when nothing changes have to test for that before calling.
void AreaObject::applyToZones(ZoneGroup group,
                              const std::function<void(AbstractRegionObject *)> &apply)
{
    beginUpdate();
    for (const RegionPointer &region : qAsConst(*this)) {
        if (region && isInGroup(region->zoneType(), group))
            apply(region.data());
    }
    endUpdate();
}

void AreaObject::setTotalSteps(double steps)
{
    if (storeIfChanged(m_totalSteps, steps))
        applyToZones(AllZones, [steps](AbstractRegionObject *zone) { zone->setTotalSteps(steps); });
}

void AreaObject::setStepsCount(double stepsCount)
{
    if (storeIfChanged(m_stepsCount, stepsCount))
        applyToZones(AllZones,
                     [stepsCount](AbstractRegionObject *zone) { zone->setStepCount(stepsCount); });
}

void AreaObject::setStepsFactor(int stepsFactor)
{
    if (!storeIfChanged(m_stepsFactor, stepsFactor))
        return;
    applyToZones(AllZones,
                 [stepsFactor](AbstractRegionObject *zone) { zone->setStepsFactor(stepsFactor); });
    // Emitted after applyToZones has ended its update; inside it the signal would be blocked and
    // lost.
    emit onStepsFactorChanged(stepsFactor);
}

void AreaObject::setMaxRange(double maxRange)
{
    if (storeIfChanged(m_maxRange, maxRange))
        applyMaxRange(AllZones, maxRange);
}

void AreaObject::applyMaxRange(ZoneGroup group, double range)
{
    // Muting zones first: a protection zone cut to a shorter range makes its muting zone give
    // up every step beyond the new edge, with vertex marks nobody set around them; cut first,
    // the muting zone keeps its own marks and lies within its protection zone still.
    beginUpdate();
    // The first pass takes the muting zones and the second all others of the group. For the
    // warning group the first pass finds nothing.
    for (const bool muting : { true, false }) {
        for (const RegionPointer &region : qAsConst(*this)) {
            if (region && isInGroup(region->zoneType(), group)
                && (region->zoneType() == RegionType::MutingRegionType) == muting)
                region->setMaxRange(range);
        }
    }
    endUpdate();
}

void AreaObject::setMinRange(double minRange)
{
    if (storeIfChanged(m_minRange, minRange))
        applyToZones(AllZones,
                     [minRange](AbstractRegionObject *zone) { zone->setMinRange(minRange); });
}

void AreaObject::setZonesMaxRange(ZoneGroup group, double range)
{
    // Zones that have the range already change nothing: no change of the area, no undo step
    // (a replay sets the range of every area it may show).
    const bool changes = std::any_of(cbegin(), cend(), [group, range](const RegionPointer &zone) {
        return zone && isInGroup(zone->zoneType(), group) && zone->maxRange() != range;
    });
    if (changes)
        applyMaxRange(group, range);
}

void AreaObject::setWarningRange(double range)
{
    setZonesMaxRange(WarningZones, range);
}

void AreaObject::setProtectionRange(double range)
{
    setZonesMaxRange(ProtectiveZones, range);
}

void AreaObject::setTolerance(int tolerance)
{
    // Handed on even when the area already has this value, so that a zone that was set differently
    // comes back into line. The detection width, rain filter and delays work the same way.
    m_tolerance = tolerance;
    applyToZones(AllZones,
                 [tolerance](AbstractRegionObject *zone) { zone->setTolerance(tolerance); });
}

void AreaObject::setResponseTime(int value)
{
    if (storeIfChanged(m_responseTime, value))
        applyToZones(AllZones,
                     [value](AbstractRegionObject *zone) { zone->setResponseTime(value); });
}

void AreaObject::setMinDetectionWidth(int value)
{
    m_minDetectionWidth = value;
    applyToZones(DetectionZones,
                 [value](AbstractRegionObject *zone) { zone->setMinDetectionWidth(value); });
}

void AreaObject::setRainFilterEnable(bool isEnable)
{
    applyToZones(DetectionZones,
                 [isEnable](AbstractRegionObject *zone) { zone->setRainFilterEnable(isEnable); });
}

void AreaObject::setOnDelay(int delay)
{
    m_onDelay = delay;
    // Each zone gets the delay both as its current value and as its default.
    applyToZones(AllZones, [delay](AbstractRegionObject *zone) {
        zone->setOnDelay(delay);
        zone->setOnDelayDefault(delay);
    });
}

void AreaObject::setOffDelay(int delay)
{
    m_offDelay = delay;
    applyToZones(AllZones, [delay](AbstractRegionObject *zone) {
        zone->setOffDelay(delay);
        zone->setOffDelayDefault(delay);
    });
}

void AreaObject::setSupportsDetached(bool state)
{
    if (!storeIfChanged(m_supportsDetached, state))
        return;
    applyToZones(AllZones,
                 [state](AbstractRegionObject *zone) { zone->setSupportsDetached(state); });
    emit supportsDetachedChanged(state);
}

void AreaObject::setFieldOfView(const QPainterPath &field)
{
    if (!storeIfChanged(m_fieldOfView, field))
        return;
    applyToZones(AllZones, [&field](AbstractRegionObject *zone) { zone->setFieldOfView(field); });
    emit fieldOfViewChanged(field);
}

// Other slots

void AreaObject::setChangeState(bool state)
{
    for (const RegionPointer &region : qAsConst(*this))
        region->setChangeState(state);
}

void AreaObject::setRegionsEnabled(bool enabled)
{
    for (const RegionPointer &region : qAsConst(*this)) {
        if (RegionObject *zone = asRegionObject(region.data()))
            zone->setEnabled(enabled);
    }
}

void AreaObject::setComment(const QString &text)
{
    m_params.setComment(text);
    // isRegionChanged asks only the zones, so a new comment is made visible to it by marking every
    // zone as changed.
    setChangeState(true);
}

void AreaObject::setScanSkipCount(int count)
{
    if (count == m_params.scanSkipCount())
        return;
    // The skip count helps to choose the response time table. Storing it and refreshing the zones
    // in one update means areaChanged is not emitted between the two.
    beginUpdate();
    m_params.setScanSkipCount(count);
    refreshParametersModels();
    endUpdate();
}

void AreaObject::setMasterSlaveEnabled(bool enabled)
{
    if (storeIfChanged(m_masterSlaveEnabled, enabled))
        updateRegionParamsModel();
}

void AreaObject::setCurrentDevice(int index)
{
    if (storeIfChanged(m_currentDevice, index))
        updateRegionParamsModel();
}

void AreaObject::setSlaveOutputsUsed(bool enabled)
{
    if (storeIfChanged(m_slaveOutputsUsed, enabled))
        updateRegionParamsModel();
}

void AreaObject::setVNCompatibleModeEnabled(bool enabled)
{
    if (storeIfChanged(m_vnCompatibleMode, enabled))
        updateRegionParamsModel();
}

void AreaObject::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    beginUpdate();
    m_versionType = type;
    m_model = model;
    refreshParametersModels();
    endUpdate();
}

void AreaObject::setRegionParametersModel()
{
    updateRegionParamsModel();
}

void AreaObject::updateRegionParamsModel()
{
    beginUpdate();
    refreshParametersModels();
    endUpdate();
}

// Gathers the four settings that, with the scan skip count, select the response time table. Their
// setters each call updateRegionParamsModel, so that the zones do not keep the table of the old
// combination.
FirmwareProfile::MasterSlave AreaObject::masterSlave() const
{
    FirmwareProfile::MasterSlave state;
    state.enabled = m_masterSlaveEnabled;
    state.currentDevice = m_currentDevice;
    state.slaveOutputsUsed = m_slaveOutputsUsed;
    state.vnCompatibleMode = m_vnCompatibleMode;
    return state;
}

void AreaObject::refreshParametersModel(AbstractRegionObject *region, bool rainFilter)
{
    // The rain filter does not choose the table (the catalogue ignores that argument).
    Q_UNUSED(rainFilter)
    const QJsonArray model = m_profile.responseTimeData(m_params.scanSkipCount(), masterSlave());
    // An empty table is not passed on; the zone then keeps the model it had.
    if (region && !model.isEmpty())
        region->setParametersModel(model);
}

void AreaObject::refreshParametersModels()
{
    for (const RegionPointer &region : qAsConst(*this)) {
        if (region)
            refreshParametersModel(region.data(), region->isRainFilterEnable());
    }
}

// Relies on sender() to find the zone, so it has to be reached through a signal connection. A
// sender that is not a zone casts to null and is ignored further down.
void AreaObject::onRegionRainFilterChanged(bool enabled)
{
    refreshParametersModel(qobject_cast<AbstractRegionObject *>(sender()), enabled);
}

void AreaObject::updateTranslation()
{
    for (const RegionPointer &region : qAsConst(*this)) {
        if (RegionObject *zone = asRegionObject(region.data()))
            zone->setZoneLabel(zone->zoneType());
    }
}

// The empty update has no zones to change; it serves to reach onEndUpdate, which emits
// areaChanged. onRegionChanged does the same for a change within a zone.
void AreaObject::paramsChanged()
{
    beginUpdate();
    endUpdate();
}

void AreaObject::onRegionChanged()
{
    beginUpdate();
    endUpdate();
}

// The first zone leads: the others are given its parameters, and a differing value set in another
// zone is overwritten. Zones that already agree are left alone.
void AreaObject::onParametersChanged()
{
    if (isEmpty() || !first())
        return;
    const QStringList content = first()->parametersContent();
    for (const RegionPointer &region : qAsConst(*this)) {
        if (!region || region->parametersContent() == content)
            continue;
        // Keeps the copied values from being announced as new changes by each zone. The earlier
        // blocking state is put back afterwards, so a zone that was already silent stays so.
        const bool blocked = region->blockSignals(true);
        region->setParametersContent(content);
        region->blockSignals(blocked);
    }
}

void AreaObject::setRegionColor(int id, const QColor &color)
{
    // Here id is a position in the list, and position 0 is not accepted: with three zones only 1
    // and 2 can be recoloured.
    if (id >= 1 && id < size())
        at(id)->setColor(color);
}

void AreaObject::setNoLaserAreaNumber(int id)
{
    if (id == m_noLaserAreaNumber)
        return;
    m_noLaserAreaNumber = id;
    // Emitted without an update, since no zone changes; inside an open update it is blocked, and
    // the end of that update reports the change instead.
    emit areaChanged();
}

void AreaObject::setLabel(const QString &arg)
{
    if (arg == m_label)
        return;
    m_label = arg;
    emit onLabelChanged(arg);
}

void AreaObject::setId(int id)
{
    m_id = id;
}

void AreaObject::setRegionFactory(AbstractRegionFactory *factory)
{
    m_regionFactory = factory;
    // Without a factory the area keeps the profile it has. An equal profile needs no pass over the
    // zones.
    if (!factory || factory->profile() == m_profile)
        return;
    // The zones made so far answer for the new profile too.
    m_profile = factory->profile();
    for (const RegionPointer &region : qAsConst(*this)) {
        if (RegionObject *zone = asRegionObject(region.data()))
            zone->setProfile(m_profile);
    }
}

void AreaObject::setFieldSeparator(const QString &fieldSeparator)
{
    m_fieldSeparator = fieldSeparator;
}

void AreaObject::setParamSeparator(const QString &paramSeparator)
{
    m_paramSeparator = paramSeparator;
}

void AreaObject::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Switching the area on sets each zone by its type again, also undoing what setRegionsEnabled
    // did; switching it off leaves the zones' own flags as they are.
    if (enabled)
        applyRegionEnabling();
    emit enabledChanged(enabled);
}

void AreaObject::setAreaType(AreaType type)
{
    if (type == m_areaType)
        return;
    // The new type and the matching zone flags belong to one update, so areaChanged does not show
    // a reference area with protection zones still enabled.
    beginUpdate();
    m_areaType = type;
    applyRegionEnabling();
    endUpdate();
}

// In a reference area only the reference zones are on. Otherwise protection and warning zones are
// on, and muting zones only if muting is enabled. The counts by type follow at once, while the
// stored ones wait for updateRegionCount.
void AreaObject::applyRegionEnabling()
{
    const bool reference = isReferenceArea();
    for (const RegionPointer &region : qAsConst(*this)) {
        RegionObject *zone = asRegionObject(region.data());
        if (!zone)
            continue;
        switch (zone->zoneType()) {
        case RegionType::ReferenceRegionType:
            zone->setEnabled(reference);
            break;
        case RegionType::ProtectionRegionType:
        case RegionType::WarningRegionType:
            zone->setEnabled(!reference);
            break;
        case RegionType::MutingRegionType:
            zone->setEnabled(!reference && m_mutingEnabled);
            break;
        default:
            break;
        }
    }
}

// Counts the enabled zones of the type and stores the result for cachedCount. Reference zones have
// no stored count and give 0.
int AreaObject::updateRegionCount(RegionType::RegionTypeEnum type)
{
    switch (type) {
    case RegionType::ProtectionRegionType:
        return m_protectionCount = regionCount(type);
    case RegionType::WarningRegionType:
        return m_warningCount = regionCount(type);
    case RegionType::MutingRegionType:
        return m_mutingCount = regionCount(type);
    default:
        return 0;
    }
}

// Returns what updateRegionCount last stored without counting again, so it can differ from
// regionCount after zones have been enabled, disabled, added or removed.
int AreaObject::cachedCount(RegionType::RegionTypeEnum type) const
{
    switch (type) {
    case RegionType::ProtectionRegionType:
        return m_protectionCount;
    case RegionType::WarningRegionType:
        return m_warningCount;
    case RegionType::MutingRegionType:
        return m_mutingCount;
    default:
        return 0;
    }
}
