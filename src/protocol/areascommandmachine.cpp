/*
 * Drives the write of a configuration's areas as a Qt state machine in which a kind of region has
 * one state, re-entered until its regions run out. An entry hands one write and its read-back to
 * the single command machine, whose finished signal brings the next entry. When a kind is done,
 * currentTaskFinished leads on, by way of a preparation state that resets the cursors where
 * another kind follows. An entry that finds the protocol busy waits for its idle signal.
 * setProtocol has to come before a start, since it makes the request builder and the graph; a
 * start with an empty area list ends in the error state.
 */
#include "areascommandmachine.h"

#include "guardedsignaltransition.h"
#include "protocolgeneration.h"
#include "singlecommandmachine.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"

#include <QFinalState>

namespace {
using Model = SafetyProtocol::SensorModel;

// Turns the zero-based region id into the number a user sees, while row is the list index and goes
// in as it is: a protection region with id 0 in row 2 becomes "The protection region 1 of area 2".
QString regionText(RegionType::RegionTypeEnum type, int id, int row)
{
    static const QMap<int, const char *> kinds = {
        { RegionType::ProtectionRegionType, "protection" },
        { RegionType::WarningRegionType, "warning" },
        { RegionType::MutingRegionType, "muting" },
    };
    return QStringLiteral("The %1 region %2 of area %3")
        .arg(QString::fromLatin1(kinds.value(type, "")))
        .arg(id + 1)
        .arg(row);
}
} // namespace

bool AreasCommandMachine::isWrittenArea(const AreaObject *area)
{
    // The page shows the laser-off area disabled, as nothing to edit; the zones it holds (as
    // loaded, wherever the configuration has it) go out all the same.
    return area && (area->isEnabled() || area->isNoLaserArea())
        && area->areaType() == AreaObject::SafetyArea;
}

AreasCommandMachine::AreasCommandMachine(QObject *parent) : CommandStateMachine(parent)
{
    // The inner machine is no part of this graph, so a stop() here would leave it running with its
    // command. The check covers a stop before setProtocol has made it.
    connect(this, &QStateMachine::stopped, this, [this] {
        if (m_single)
            m_single->stop();
    });
}

// Defaulted here and not in the header because the unique_ptr needs the complete
// SingleCommandMachine to delete it.
AreasCommandMachine::~AreasCommandMachine() = default;

SafetyCommandGenerator *AreasCommandMachine::createBuilder(Model model, int versionType,
                                                           QObject *parent)
{
    return ProtocolGeneration::findOrFirst(versionType, model).makeAreaBuilder(parent);
}

void AreasCommandMachine::setProtocol(SafetyProtocol *protocol)
{
    if (!protocol)
        return;
    m_protocol = protocol;
    // The graph's transitions listen to this object, so replacing it obliges buildStates to run
    // again below.
    m_single.reset(new SingleCommandMachine);
    m_single->setProtocol(protocol);
    delete m_generator;
    // A child that is no state: only states may be children of a state machine's graph.
    m_generator = createBuilder(protocol->model(), protocol->versionType(), nullptr);
    m_generator->setParent(this);
    // setAreas may have been called before there was a builder, in which case the totals were not
    // passed on yet.
    updateTotals();
    buildStates();
}

void AreasCommandMachine::setAreas(const AreaList &areas)
{
    m_areas = areas;
    updateTotals();
}

void AreasCommandMachine::updateTotals()
{
    if (!m_generator)
        return;
    // Only the regions the machine writes, so that the totals in the zone headers match them.
    int protection = 0;
    int warning = 0;
    // Index 0 is the reference area and does not count. With two written areas of 2 and 1
    // protection regions and a disabled one of 3, the protection total is 3.
    for (int i = 1; i < m_areas.size(); ++i) {
        if (!isWrittenArea(m_areas.at(i).data()))
            continue;
        protection += m_areas.at(i)->regionCount(RegionType::ProtectionRegionType);
        warning += m_areas.at(i)->regionCount(RegionType::WarningRegionType);
    }
    m_generator->setTotalProtectionCount(protection);
    m_generator->setTotalWarningCount(warning);
}

// A dry run over the same areas and numbers as the write: a read request that comes back empty
// shows that the builder cannot encode the number. Nothing is sent and no cursor moves.
QString AreasCommandMachine::unaddressableZone() const
{
    if (!m_generator)
        return QString();
    // The kinds and areas in the order the machine writes them.
    for (const auto type : { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
                             RegionType::MutingRegionType }) {
        int running = 0;
        for (int row = 1; row < m_areas.size(); ++row) {
            const AreaObject *area = m_areas.at(row).data();
            if (!isWrittenArea(area))
                continue;
            for (int id = 0; id < area->regionCount(type); ++id, ++running) {
                const bool perKind = numbersZonesPerKind();
                // Per-kind numbers are counted locally, because zoneAddress would then answer from
                // a counter that advances only during a real write. Otherwise a warning region
                // with id 0 in row 3 is tried as number 1 of area 2.
                const int number = perKind ? running : zoneAddress(type, id, row - 1).region;
                if (m_generator->zoneReadCommand(number, perKind ? 0 : row - 1, type, 1).isEmpty())
                    return regionText(type, id, row);
            }
        }
    }
    return QString();
}

void AreasCommandMachine::halt()
{
    CommandStateMachine::halt();
    if (m_single)
        m_single->halt();
}

void AreasCommandMachine::buildStates()
{
    removeStates();
    auto *start = new QState(this);
    auto *reference = new QState(this);
    auto *protection = new QState(this);
    auto *warning = new QState(this);
    auto *muting = new QState(this);
    // One preparation state for each change of kind: all three leave on the same signal, so a
    // shared state could not tell which kind comes next.
    QState *preparations[] = { new QState(this), new QState(this), new QState(this) };
    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);
    setInitialState(start);

    connect(start, &QState::entered, this, &AreasCommandMachine::enterStartState);
    connect(reference, &QState::entered, this, &AreasCommandMachine::enterReferAreaState);
    connect(protection, &QState::entered, this, &AreasCommandMachine::enterProtectAreaState);
    connect(warning, &QState::entered, this, &AreasCommandMachine::enterWarningAreaState);
    connect(muting, &QState::entered, this, &AreasCommandMachine::enterMutingAreaState);
    for (QState *preparation : preparations)
        connect(preparation, &QState::entered, this, &AreasCommandMachine::enterPreparationState);
    connect(end, &QState::entered, this, &AreasCommandMachine::enterEndState);
    connect(cancel, &QState::entered, this, &AreasCommandMachine::enterCancelState);
    connect(error, &QState::entered, this, &AreasCommandMachine::enterErrorState);

    start->addTransition(this, &AreasCommandMachine::areasReady, reference);
    QState *kinds[] = { reference, protection, warning, muting };
    QAbstractState *afterKind[] = { preparations[0], preparations[1], preparations[2], end };
    for (int i = 0; i < 4; ++i) {
        QState *kind = kinds[i];
        // A transition from a state to itself leaves and enters it again, so entered fires once
        // more and the next payload is taken.
        kind->addTransition(m_single.get(), &QStateMachine::finished, kind);
        kind->addTransition(this, &AreasCommandMachine::currentTaskFinished, afterKind[i]);
        // The protocol can also report idle when no entry is waiting. Without m_waiting in the
        // guard, that signal could bring an entry in addition to the one that finished brings.
        auto *idle = new GuardedSignalTransition(
            m_protocol.data(), &AbstractProtocol::allCommandsReceived,
            [this] { return m_waiting && !isHalted() && isReady(); }, kind);
        idle->setTargetState(kind);
        // Muting is the last kind and goes straight to the end state, so it has no preparation
        // after it.
        if (i < 3)
            preparations[i]->addTransition(this, &AreasCommandMachine::preparationFinished,
                                           kinds[i + 1]);
    }
    // Cancelling or an error can come in any phase, so every state that is not final gets the same
    // ways out.
    for (QState *state : { start, reference, protection, warning, muting, preparations[0],
                           preparations[1], preparations[2] }) {
        state->addTransition(m_single.get(), &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(m_single.get(), &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(this, &AreasCommandMachine::jumpToErrorState, error);
        // Whatever the engine gives up ends the run; the write machine above tells why.
        state->addTransition(m_protocol.data(), &AbstractProtocol::exchangeEnded, error);
    }
}

// Uses both pointers unchecked. mayGoOn tests them first, and the idle guard gets here only after
// mayGoOn has set m_waiting.
bool AreasCommandMachine::isReady() const
{
    return !m_single->isRunning() && m_protocol->isIdle();
}

// A false result has three forms: halted, where the state simply stays; a missing part, which goes
// to the error state; and busy, where m_waiting lets the idle signal enter the state again.
// Callers must return at once and leave their counters alone, so that the next entry takes the
// same payload.
bool AreasCommandMachine::mayGoOn()
{
    if (isHalted())
        return false;
    if (!m_protocol || !m_generator || !m_single) {
        emit jumpToErrorState();
        return false;
    }
    // Also clears the flag on an entry that may go on; left set, it would let a later idle signal
    // enter the state again.
    m_waiting = !isReady();
    return !m_waiting;
}

void AreasCommandMachine::enterStartState()
{
    m_succeeded = false;
    m_referenceCounter = 0;
    // With -1, a failure before the first kind raises the general failed signal without naming a
    // kind.
    m_type = -1;
    m_waiting = false;
    // Counts again at the start, as areas may have been enabled or given other regions since
    // setAreas.
    updateTotals();
    if (m_areas.isEmpty())
        emit jumpToErrorState();
    else
        emit areasReady();
}

RegionObject *AreasCommandMachine::referenceRegion() const
{
    // value() gives a default entry for an empty list, which the null test then catches.
    const AreaObject *area = m_areas.value(0).data();
    if (!area || !area->isEnabled() || !area->isReferenceArea())
        return nullptr;
    auto *region = qobject_cast<RegionObject *>(area->region(RegionType::ReferenceRegionType, 0));
    return region && region->isEnabled() ? region : nullptr;
}

void AreasCommandMachine::enterReferAreaState()
{
    // Set before mayGoOn, so that an error raised there is already reported under this kind.
    m_type = RegionType::ReferenceRegionType;
    if (!mayGoOn())
        return;
    RegionObject *region = referenceRegion();
    // The counter runs from 0 to Max over successive entries, and going past Max means that all
    // payloads are done. A configuration without a reference region to write takes the same way
    // out and counts as a success.
    if (!region || m_referenceCounter > SafetyCommandGenerator::Max) {
        emit currentTaskFinished();
        emit referenceAreaWriteSucceeded();
        return;
    }
    // Advanced as the payload is handed over, so the entry after its run takes the next one.
    // Progress counts from 1: payload 0 reports 1.
    const int type = m_referenceCounter++;
    m_single->runVerified(m_generator->referenceZoneWriteCommand(region, type, false),
                          m_generator->referenceZoneReadCommand(type),
                          QStringLiteral("The reference area"));
    emit referenceAreaCountUpdated(type + 1);
}

void AreasCommandMachine::enterPreparationState()
{
    // Starts behind the reference area. Each later kind walks the whole list anew, so both cursors
    // have to go back before it begins.
    m_areaCursor = 1;
    m_regionCursor = 0;
    emit preparationFinished();
}

void AreasCommandMachine::enterProtectAreaState()
{
    writeNextRegion(RegionType::ProtectionRegionType);
}

void AreasCommandMachine::enterWarningAreaState()
{
    writeNextRegion(RegionType::WarningRegionType);
}

void AreasCommandMachine::enterMutingAreaState()
{
    writeNextRegion(RegionType::MutingRegionType);
}

// Moves the cursor past areas that are not written or have no region left, and leaves it on the
// area returned. If area 1 has no muting region and area 2 has one, the cursor goes from area 1 to
// area 2, region 0.
AreaObject *AreasCommandMachine::areaAtCursor(RegionType::RegionTypeEnum type)
{
    while (m_areaCursor < m_areas.size()) {
        AreaObject *area = m_areas.at(m_areaCursor).data();
        if (isWrittenArea(area) && m_regionCursor < area->regionCount(type))
            return area;
        ++m_areaCursor;
        m_regionCursor = 0;
    }
    return nullptr;
}

void AreasCommandMachine::writeNextRegion(RegionType::RegionTypeEnum type)
{
    m_type = type;
    if (!mayGoOn())
        return;
    AreaObject *area = areaAtCursor(type);
    if (!area) {
        emit currentTaskFinished();
        if (type == RegionType::ProtectionRegionType)
            emit protectAreaWriteSucceeded();
        else if (type == RegionType::WarningRegionType)
            emit warningAreaWriteSucceeded();
        else
            emit mutingAreaWriteSucceeded();
        return;
    }
    // Kept before the cursors step on, since the requests and the error text below still need this
    // region's place.
    const int row = m_areaCursor;
    const int id = m_regionCursor;
    // For an area with two regions, id 0 leaves the cursor at region 1 of the same area, and id 1
    // moves it to region 0 of the next.
    if (++m_regionCursor >= area->regionCount(type)) {
        ++m_areaCursor;
        m_regionCursor = 0;
    }
    auto *region = qobject_cast<RegionObject *>(area->region(type, id));
    if (!region || !region->isEnabled()) {
        // The enabled regions of a kind are numbered from 0 without a gap; one that is not
        // there cannot be written.
        m_protocol->reportError(
            QStringLiteral("Write error:"),
            QStringLiteral("%1 cannot be written to this sensor.").arg(regionText(type, id, row)));
        emit jumpToErrorState();
        return;
    }
    // Row 1, the first ordinary area, travels as area 0.
    writeRegion(region, type, row - 1);
}

AreasCommandMachine::ZoneAddress AreasCommandMachine::zoneAddress(RegionType::RegionTypeEnum type,
                                                                  int regionId,
                                                                  int areaNumber) const
{
    // A warning region with id 0 in row 3 gets number 1, area 2 and progress 2.
    const int number = type == RegionType::WarningRegionType ? regionId + 1 : regionId;
    return { number, areaNumber, areaNumber };
}

void AreasCommandMachine::writeRegion(RegionObject *region, RegionType::RegionTypeEnum type,
                                      int areaNumber)
{
    // Worked out once, before regionWritten, which may change what zoneAddress returns; the write,
    // the read-back and the progress signal must all carry the same number.
    const ZoneAddress address = zoneAddress(type, region->id(), areaNumber);
    m_single->runVerified(
        m_generator->zoneWriteCommand(address.region, address.area, region, false),
        m_generator->zoneReadCommand(address.region, address.area, region->zoneType(),
                                     region->stepsFactor()),
        regionText(type, region->id(), areaNumber + 1));
    regionWritten();
    // Regions with an id outside 0 to 4 are written like the others but raise no progress signal.
    if (region->id() < 0 || region->id() > 4)
        return;
    if (type == RegionType::ProtectionRegionType)
        emit protectionAreaCountUpdated(address.progress);
    else if (type == RegionType::WarningRegionType)
        emit warningAreaCountUpdated(address.progress);
    else
        emit mutingAreaCountUpdated(address.progress);
}

void AreasCommandMachine::enterEndState()
{
    m_succeeded = true;
    emit succeeded();
}

void AreasCommandMachine::enterCancelState()
{
    m_succeeded = false;
    emit machineCancelled();
}

// m_type still holds the kind last entered, so an error during a preparation state is reported
// under the kind just finished.
void AreasCommandMachine::enterErrorState()
{
    m_succeeded = false;
    switch (m_type) {
    case RegionType::ReferenceRegionType:
        emit referenceAreaWriteFailed();
        break;
    case RegionType::ProtectionRegionType:
        emit protectAreaWriteFailed();
        break;
    case RegionType::WarningRegionType:
        emit warningAreaWriteFailed();
        break;
    case RegionType::MutingRegionType:
        emit mutingAreaWriteFailed();
        break;
    default:
        break;
    }
    // Follows the signal of the kind, so a listener knows which kind failed by the time the run is
    // reported as failed.
    emit failed();
}
