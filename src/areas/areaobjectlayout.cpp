// AreaObject: the operations that shape the zone list. The list keeps protection zones by id,
// then their muting partners by id, then the warning zones; ids count from 0 per zone type.
#include "areaobject.h"

#include "abstractregionfactory.h"
#include "regionobject.h"

namespace {

// Zones of these types get running ids and a kept count. addRegion gives a zone of another type id
// 0 and applies no limit to it.
bool isCountedType(RegionType::RegionTypeEnum type)
{
    return type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType
        || type == RegionType::MutingRegionType;
}

bool isVnLayout(int model)
{
    return model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ;
}

bool isRtvLayout(int model)
{
    return model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
}

} // namespace

void AreaObject::connectRegion(AbstractRegionObject *region)
{
    // Qt::UniqueConnection makes a second call for the same zone harmless: each handler still runs
    // once per signal. It relies on the slots being member function pointers, as Qt can't
    // recognise a repeated lambda.
    connect(region, &AbstractRegionObject::regionChanged, this, &AreaObject::onRegionChanged,
            Qt::UniqueConnection);
    connect(region, &AbstractRegionObject::onRainFilterEnableChanged, this,
            &AreaObject::onRegionRainFilterChanged, Qt::UniqueConnection);
}

// Makes a zone through the factory, hands it the area's settings and puts it at its place in the
// list. The result is null when the limit is reached or no zone could be made. It can also be a
// zone that was already in the list, so work with the returned pointer and don't expect size() to
// grow.
QSharedPointer<AbstractRegionObject> AreaObject::addRegion(RegionType::RegionTypeEnum type)
{
    // Without a factory the limit is 0, which counts as no limit; the call then ends further down
    // with a null zone.
    const int limit = m_regionFactory ? m_regionFactory->zonesPerKindLimit() : 0;
    if (isCountedType(type) && limit > 0 && m_zoneTally && m_zoneTally(type) >= limit)
        return RegionPointer();
    // The count before the insertion serves as the new id: with protection zones 0 and 1 present,
    // the next one gets 2.
    const int id = isCountedType(type) ? updateRegionCount(type) : 0;
    RegionPointer region;
    if (m_regionFactory)
        region = RegionPointer(m_regionFactory->createRegion(id, type));
    if (!region) {
        updateRegionCount(type);
        return region;
    }

    region->setFieldOfView(m_fieldOfView);
    region->setTotalSteps(m_totalSteps);
    region->setStepCount(m_stepsCount);
    region->setStepsFactor(m_stepsFactor);
    // Muting and reference zones get no response time model and no delays here. Each delay is set
    // both as default and as current value, so a new zone starts at its defaults.
    if (type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType) {
        region->setParametersModel(
            m_profile.responseTimeData(m_params.scanSkipCount(), masterSlave()));
        region->setOnDelayDefault(m_onDelay);
        region->setOffDelayDefault(m_offDelay);
        region->setOnDelay(m_onDelay);
        region->setOffDelay(m_offDelay);
    }
    // With zones present, a protection or muting zone copies the reach of the first zone, and
    // other types take the area's own. If the first zone reaches 4000 and the area 9000, a new
    // warning zone gets 9000 and a new protection zone 4000.
    if (!isEmpty()) {
        const RegionPointer &firstRegion = first();
        const bool protective
            = type == RegionType::ProtectionRegionType || type == RegionType::MutingRegionType;
        region->setMaxRange(protective ? firstRegion->maxRange() : m_maxRange);
        region->setMinRange(firstRegion->minRange());
        if (isCountedType(type))
            region->setMinDetectionWidth(m_minDetectionWidth);
    } else if (type == RegionType::WarningRegionType || type == RegionType::ProtectionRegionType) {
        // The first zone of an empty area: a warning zone reaches as far as the area, as every
        // later one does; a protection zone as far as the area's detection width lets it (its
        // muting zone takes that reach). Left at no reach, its steps would all be written as 0.
        region->setMaxRange(m_maxRange);
        region->setMinRange(m_minRange);
        if (type == RegionType::ProtectionRegionType)
            region->setMinDetectionWidth(m_minDetectionWidth);
    }
    // Connected after the setters above, so that signals they send don't reach the area's handlers
    // while the zone is still being set up.
    connectRegion(region.data());

    switch (type) {
    case RegionType::ProtectionRegionType: {
        // Protection zones lead the list, so the new id is also the position to look at.
        const RegionPointer occupant = sharedRegionAt(id);
        if (occupant && occupant->zoneType() == RegionType::ProtectionRegionType
            && !occupant->isEnabled()) {
            // A disabled protection zone holds the place: it takes over the new zone, and the
            // caller and the muting partner get the zone that stays in the area.
            occupant->setContent(region->content(), QStringList());
            // The new zone has passed on its content and is let go here; the area must no longer
            // listen to it.
            disconnect(region.data(), nullptr, this, nullptr);
            region = occupant;
        } else {
            // With protection zones 0 and 1 followed by their muting zones, id 2 goes to position
            // 2, ahead of the first muting zone. qMin keeps the position inside a list that is
            // shorter than the id.
            insert(qMin(id, size()), region);
        }
        // This has to come before addMutingRegion, which works out its insert position from the
        // protection count.
        updateRegionCount(RegionType::ProtectionRegionType);
        addMutingRegion(region);
        break;
    }
    case RegionType::MutingRegionType:
        // Linked at once, so that the change handler has nothing left to announce.
        region->setMasterRegion(sharedRegion(RegionType::ProtectionRegionType, id));
        // The place behind the last muting zone and ahead of the warning zones: two protection
        // zones and one muting zone give position 3.
        insert(qMin(regionCount(RegionType::ProtectionRegionType)
                        + regionCount(RegionType::MutingRegionType),
                    size()),
               region);
        restartUndoHistory();
        break;
    // Warning zones close the list, so appending them keeps the order.
    default:
        append(region);
        break;
    }

    beginUpdate();
    endUpdate();
    updateRegionCount(type);
    return region;
}

// Gives a protection zone its muting partner while muting is on; otherwise it does nothing. The
// partner takes its range from its master and not from the first zone. addRegion calls this before
// its own closing update, so no update is opened here.
void AreaObject::addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject)
{
    if (!m_mutingEnabled || !m_regionFactory)
        return;
    const int id = regionCount(RegionType::MutingRegionType);
    const RegionPointer region(m_regionFactory->createRegion(id, RegionType::MutingRegionType));
    if (!region)
        return;
    region->setMasterRegion(masterObject);
    region->setFieldOfView(m_fieldOfView);
    region->setTotalSteps(m_totalSteps);
    region->setStepCount(m_stepsCount);
    region->setStepsFactor(m_stepsFactor);
    if (masterObject) {
        region->setMaxRange(masterObject->maxRange());
        region->setMinRange(masterObject->minRange());
    }
    connectRegion(region.data());
    // For a second protection zone the counts are 1 muting and 2 protection, so the partner lands
    // at position 3, behind muting zone 0.
    insert(qMin(regionCount(RegionType::MutingRegionType)
                    + regionCount(RegionType::ProtectionRegionType),
                size()),
           region);
    restartUndoHistory();
    updateRegionCount(RegionType::MutingRegionType);
}

// The argument is a position in the whole list, not a zone id; the overload with a type takes the
// id. A position outside the list is ignored.
void AreaObject::removeRegion(int id)
{
    if (id < 0 || id >= size())
        return;
    const int index = id;
    const RegionPointer region = takeAt(index);
    const RegionType::RegionTypeEnum type = region->zoneType();
    bool mutingRemoved = type == RegionType::MutingRegionType;

    // The position of a protection zone equals its id, so the same number finds the muting
    // partner. The nested call goes no deeper, since only protection zones have a partner to take
    // along.
    if (m_mutingEnabled && type == RegionType::ProtectionRegionType
        && sharedRegion(RegionType::MutingRegionType, index)) {
        // The nested call returns nothing, so the list size tells whether the partner really went.
        const int before = size();
        removeRegion(RegionType::MutingRegionType, index);
        mutingRemoved = mutingRemoved || size() < before;
    }

    // Close the gap in the ids of the type, quietly: the area announces the change once.
    const int count = regionCount(type);
    // Turns the list position back into an id. With two protection and two muting zones ahead,
    // position 5 is warning zone 1.
    const int removedId = index - regionOffset(type);
    for (const RegionPointer &other : qAsConst(*this)) {
        RegionObject *zone = qobject_cast<RegionObject *>(other.data());
        // Only later zones of the same type move down: when id 1 goes, 2 becomes 1 and 3 becomes
        // 2, while 0 stays.
        if (!zone || zone->zoneType() != type || zone->id() <= removedId || zone->id() > count)
            continue;
        const bool blocked = zone->blockSignals(true);
        zone->beginUpdate();
        zone->setId(zone->id() - 1);
        zone->setZoneLabel(type);
        zone->abortUpdate();
        // Puts back the earlier state instead of plain false, so a zone that was blocked before
        // stays blocked.
        zone->blockSignals(blocked);
    }

    // Disconnected before the reset, so that the reset of a zone that has left the list doesn't
    // reach the area's handlers.
    disconnect(region.data(), nullptr, this, nullptr);
    region->reset();
    updateRegionCount(type);

    if (mutingRemoved)
        restartUndoHistory();

    // The renumbering ran with signals blocked, so the remaining zones of the type announce
    // themselves now. Muting zones are left out, and so is the area's own update for them.
    if (type != RegionType::MutingRegionType) {
        for (const RegionPointer &other : qAsConst(*this)) {
            if (other->zoneType() == type)
                emit other->regionChanged();
        }
        beginUpdate();
        endUpdate();
    }
}

void AreaObject::removeRegion(RegionType::RegionTypeEnum type, int id)
{
    const int count = regionCount(type);
    if (id < 0 || id >= count)
        return;
    int index = id + regionOffset(type);
    const RegionPointer expected = sharedRegionAt(index);
    // Trusting the position alone could remove a zone of another type or id, so type and id are
    // both checked first.
    if (!expected || expected->zoneType() != type || expected->id() != id) {
        // The position rule missed the zone (disabled zones in the list): find it by its id.
        index = indexOf(sharedRegion(type, id));
    }
    // indexOf gives -1 for a zone that isn't in the list, and the overload ignores that position.
    removeRegion(index);
}

void AreaObject::setRegionsCount(RegionType::RegionTypeEnum type, int count)
{
    // Removes the highest id first, so no other zone needs a new id. The break ends the loop when
    // a removal changes nothing, as with a negative count: at 0 zones removeRegion ignores id -1.
    for (int current = regionCount(type); current > count; current = regionCount(type)) {
        removeRegion(type, current - 1);
        if (regionCount(type) >= current)
            break;
    }
    // Stops at the first zone that is refused or doesn't raise the count; without this check a
    // reached limit would loop forever.
    for (int current = regionCount(type); current < count; current = regionCount(type)) {
        if (!addRegion(type) || regionCount(type) <= current)
            break;
    }
    if (isCountedType(type))
        updateRegionCount(type);
}

// While muting is on, each protection zone added or removed this way brings or takes its muting
// partner, as setRegionsCount goes through addRegion and removeRegion.
void AreaObject::setProtectionCount(int count)
{
    if (count == m_protectionCount)
        return;
    setRegionsCount(RegionType::ProtectionRegionType, count);
    m_protectionCount = count;
}

void AreaObject::setWarningCount(int count)
{
    if (count == m_warningCount)
        return;
    setRegionsCount(RegionType::WarningRegionType, count);
    m_warningCount = count;
}

// Here count is the size of the whole list, all types together. Surplus zones go from the end, so
// warning zones leave before muting zones and protection zones last.
void AreaObject::setRegionCount(int count)
{
    if (size() == count)
        return;
    beginUpdate();
    while (size() > qMax(count, 0)) {
        const RegionPointer region = takeLast();
        if (region)
            disconnect(region.data(), nullptr, this, nullptr);
    }
    const int model = m_profile.model();
    while (size() < count) {
        const int before = size();
        if (isRtvLayout(model)) {
            if (!addRegion(m_id == 0 ? RegionType::ReferenceRegionType
                                     : RegionType::ProtectionRegionType))
                break;
        } else if (isVnLayout(model)) {
            if (m_id == 0) {
                if (!addRegion(RegionType::ReferenceRegionType))
                    break;
            } else {
                // One round adds a whole set, so the list can end longer than count: from an empty
                // list without muting, count 1 gives one protection and two warning zones.
                if (!addRegion(RegionType::ProtectionRegionType))
                    break;
                if (m_dualProtection) {
                    addRegion(RegionType::ProtectionRegionType);
                } else {
                    addRegion(RegionType::WarningRegionType);
                    addRegion(RegionType::WarningRegionType);
                }
            }
        } else {
            break;
        }
        // An added zone can be taken over by a disabled one without the list growing; this check
        // then ends the loop.
        if (size() <= before)
            break;
    }
    // takeLast bypasses removeRegion, so the counts are brought up to date here.
    for (RegionType::RegionTypeEnum type :
         { RegionType::ProtectionRegionType, RegionType::MutingRegionType,
           RegionType::WarningRegionType })
        updateRegionCount(type);
    if (m_regionFactory && !isEmpty()) {
        m_regionFactory->initRegion(m_id, *this);
        // The re-initialised zone has a new parameter set: give it its model now, as reading
        // a text would, so that an untouched area reads back its own text unchanged.
        refreshParametersModel(first().data(), first()->isRainFilterEnable());
    }
    endUpdate();
}

void AreaObject::setDualProtectionEnabled(bool enabled)
{
    if (!isVnLayout(m_profile.model()) || enabled == m_dualProtection)
        return;
    beginUpdate();
    m_dualProtection = enabled;
    const bool referenceRow = m_id == 0;
    // Area 0 holds one reference zone in either mode. Another area holds two protection zones in
    // dual mode, or one protection and two warning zones otherwise.
    const int protections = referenceRow ? 0 : (enabled ? 2 : 1);
    const int warnings = referenceRow || enabled ? 0 : 2;
    const int references = referenceRow ? 1 : 0;
    const struct
    {
        RegionType::RegionTypeEnum type;
        int target;
    } targets[] = { { RegionType::ProtectionRegionType, protections },
                    { RegionType::WarningRegionType, warnings },
                    { RegionType::ReferenceRegionType, references } };
    // The order of the table matters: protection zones are settled first, so first() is one of
    // them when new warning zones copy its detection width and rain filter.
    for (const auto &target : targets) {
        for (int count = regionCount(target.type); count > target.target; --count) {
            removeRegion(target.type, count - 1);
            if (regionCount(target.type) >= count)
                break;
        }
        for (int count = regionCount(target.type); count < target.target; ++count) {
            const RegionPointer added = addRegion(target.type);
            if (!added)
                break;
            if (target.type == RegionType::WarningRegionType && !isEmpty()) {
                added->setMinDetectionWidth(first()->minDetectionWidth());
                added->setRainFilterEnable(first()->isRainFilterEnable());
            }
        }
    }
    applyRegionEnabling();
    endUpdate();
}

void AreaObject::setMutingEnabled(bool enabled)
{
    if (enabled == m_mutingEnabled)
        return;
    beginUpdate();
    m_mutingEnabled = enabled;
    // Reads the positions from the list itself and afresh for each removal, since every removal
    // shifts the list.
    const auto mutingPositions = [this]() {
        QVector<int> positions;
        for (int i = 0; i < size(); ++i) {
            if (at(i)->zoneType() == RegionType::MutingRegionType)
                positions.append(i);
        }
        return positions;
    };
    if (enabled) {
        if (mutingPositions().isEmpty()) {
            const int protections = regionCount(RegionType::ProtectionRegionType);
            // addRegion links each new zone to the protection zone with the same id: for two
            // protection zones, muting zones 0 and 1 end at positions 2 and 3.
            for (int i = 0; i < protections; ++i) {
                if (!addRegion(RegionType::MutingRegionType))
                    break;
            }
        }
    } else {
        // Highest position first, so that no id needs closing up.
        for (QVector<int> positions = mutingPositions(); !positions.isEmpty();
             positions = mutingPositions())
            removeRegion(positions.last());
    }
    applyRegionEnabling();
    endUpdate();
}

void AreaObject::setMutingItemEnabled(int index, bool enabled)
{
    // An index without an entry counts as disabled, so disabling it does nothing.
    if (m_mutingItemEnabled.value(index, false) == enabled)
        return;
    m_mutingItemEnabled.insert(index, enabled);
    beginUpdate();
    if (m_areaType == SafetyArea && !enabled) {
        const RegionPointer partner
            = sharedRegionAt(regionCount(RegionType::ProtectionRegionType) + index);
        // The position is protection count plus index, 3 for index 1 behind two protection zones.
        // The type check spares a warning zone that may stand there when there are fewer muting
        // zones.
        if (partner && partner->zoneType() == RegionType::MutingRegionType)
            partner->reset();
    }
    applyRegionEnabling();
    endUpdate();
}

void AreaObject::reset(int unused)
{
    Q_UNUSED(unused)
    beginUpdate();
    m_params.setComment(QString());
    setChangeState(true);
    // Area 0 keeps its set of zones. For the others in this layout, the zones that remain are
    // settled before the loop below resets them.
    if (m_id != 0 && isRtvLayout(m_model)) {
        setRegionsCount(RegionType::WarningRegionType, 0);
        setRegionsCount(RegionType::ProtectionRegionType, 1);
    }
    setMinDetectionWidth(m_minDetectionWidth);
    // The parameter models go back to skip count 0 before the zones are reset, so that the
    // zones end at the defaults of that model and not at values carried over from another.
    if (m_params.scanSkipCount() != 0) {
        m_params.setScanSkipCount(0);
        refreshParametersModels();
    }
    for (const RegionPointer &region : qAsConst(*this))
        region->reset();
    endUpdate();
}
