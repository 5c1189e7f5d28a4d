// RegionObject: the whole zone as one line of text (undo snapshots, clipboard, area content).
#include "regionobject.h"

#include "clearedsteps.h"
#include "heldstepsload.h"
#include "regionsteplayout.h"
#include "stepsloadmemo.h"

#include <algorithm>
#include <vector>

namespace {
const QString PreserveException = QStringLiteral("preserve");

// One "|flag,range" item of a Points list, read in place: the first two non-empty parts of the
// item split at ",". An item with fewer parts is not applied.
struct PointItem
{
    bool applies = false;
    bool vertex = false;
    int range = 0;
};

// The range of an item, held to the sensor's range: plain decimal digits are read directly;
// any other form is read as a number.
int itemRange(const QChar *begin, const QChar *end)
{
    const QChar *c = begin;
    const bool negative = c != end && *c == QLatin1Char('-');
    if (negative)
        ++c;
    if (c != end && end - c <= 9) {
        int value = 0;
        const QChar *d = c;
        for (; d != end && d->unicode() >= '0' && d->unicode() <= '9'; ++d)
            value = value * 10 + (d->unicode() - '0');
        if (d == end)
            return RegionStepLayout::heldRange(negative ? -value : value);
    }
    return RegionStepLayout::heldRange(QString::fromRawData(begin, int(end - begin)).toDouble());
}

PointItem readPointItem(const QChar *begin, const QChar *end, QChar separator)
{
    PointItem item;
    const QChar *part[2] = {};
    const QChar *partEnd[2] = {};
    int parts = 0;
    for (const QChar *c = begin; c != end && parts < 2;) {
        const QChar *start = c;
        while (c != end && *c != separator)
            ++c;
        if (c != start) {
            part[parts] = start;
            partEnd[parts] = c;
            ++parts;
        }
        if (c != end)
            ++c;
    }
    if (parts < 2)
        return item;
    item.applies = true;
    item.vertex = partEnd[0] - part[0] == 1 && *part[0] == QLatin1Char('1');
    item.range = itemRange(part[1], partEnd[1]);
    return item;
}

// An item of the written form at begin ("0," or "1,", one to nine decimal digits, then the item
// separator or the end) goes into items; the position after it and its separator, or null for
// any other item, which is then read by readPointItem.
const QChar *readWrittenItem(const QChar *begin, const QChar *end, QChar itemSeparator,
                             QChar partSeparator, std::vector<PointItem> *items)
{
    if (end - begin < 3 || begin[1] != partSeparator)
        return nullptr;
    const ushort flag = begin[0].unicode();
    if (flag != '0' && flag != '1')
        return nullptr;
    const QChar *c = begin + 2;
    const QChar *const digitsEnd = end - c > 9 ? c + 9 : end;
    int value = 0;
    for (; c != digitsEnd && c->unicode() >= '0' && c->unicode() <= '9'; ++c)
        value = value * 10 + (c->unicode() - '0');
    if (c == begin + 2 || (c != end && *c != itemSeparator))
        return nullptr;
    PointItem item;
    item.applies = true;
    item.vertex = flag == '1';
    item.range = RegionStepLayout::heldRange(value);
    items->push_back(item);
    return c == end ? c : c + 1;
}

// A step as an item places it: its angle kept, the item's range and vertex mark.
RegionPoint placedStep(const RegionPoint &current, const PointItem &item)
{
    RegionPoint step = current;
    if (item.range >= 0)
        step.setPolar(item.range, step.angle);
    if (item.range <= 0)
        step.isVertex = false;
    step.setVertex(item.vertex);
    return step;
}

bool sameStep(const RegionPoint &a, const RegionPoint &b)
{
    return a.isVertex == b.isVertex && a.range == b.range && a.point.x() == b.point.x()
        && a.point.y() == b.point.y() && a.angle == b.angle;
}

// Lays read items over a zone's steps: each step keeps its angle and takes the item's range
// and vertex mark. Only a step that changes is written, so that an empty zone read as empty
// copies nothing; steps held with another array (the shared empty layout) go into a new one
// from the first step that changes, instead of copying the held array whole and writing over
// it. True when every point follows from its range and angle afterwards: the steps given
// were so (the shared empty layout is), or each of them was placed from an item.
template<typename ItemAt>
bool applyPointItems(RegionSteps &points, int count, ItemAt itemAt, bool pointsFollow)
{
    bool everyStepPlaced = count >= points.size();
    count = qMin(count, points.size());
    const RegionPoint *const held = points.constData();
    const int size = points.size();
    RegionSteps fresh;
    RegionPoint *out = nullptr; // the new array's steps, once building
    for (int i = 0; i < count; ++i) {
        const PointItem item = itemAt(i);
        everyStepPlaced = everyStepPlaced && item.applies && item.range >= 0;
        const RegionPoint &current = held[i];
        const RegionPoint step = item.applies ? placedStep(current, item) : current;
        if (out) {
            out[i] = step;
        } else if (!sameStep(step, current)) {
            if (points.isDetached()) {
                points[i] = step;
                continue;
            }
            fresh.reserve(size);
            fresh.resize(size);
            out = fresh.data();
            std::copy(held, held + i, out);
            out[i] = step;
        }
    }
    if (out) {
        std::copy(held + count, held + size, out + count);
        points = std::move(fresh);
    }
    return pointsFollow || everyStepPlaced;
}

RegionType::RegionTypeEnum knownRegionType(int number)
{
    switch (number) {
    case RegionType::PolygonRegionType:
    case RegionType::ReferenceRegionType:
    case RegionType::ProtectionRegionType:
    case RegionType::WarningRegionType:
    case RegionType::MutingRegionType:
        return RegionType::RegionTypeEnum(number);
    default:
        return RegionType::NoRegionType;
    }
}
} // namespace

RegionContentState RegionObject::contentState() const
{
    RegionContentState state;
    if (!m_regionType)
        return state;
    state.hasType = true;
    state.type = m_regionType->type();
    state.id = id();
    state.enabled = m_enabled;
    state.onDelay = onDelay();
    state.offDelay = offDelay();
    state.tolerance = m_tolerance;
    state.totalSteps = m_totalSteps;
    state.stepCount = m_stepCount;
    state.stepsFactor = m_stepsFactor;
    state.minRange = minRange();
    state.maxRange = maxRange();
    state.responseTime = m_responseTime;
    state.rainFilter = isRainFilterEnable();
    state.minDetectionWidth = minDetectionWidth();
    state.fieldSeparator = m_fieldSeparator;
    state.pointSeparator = m_pointSeparator.at(0);
    state.valueSeparator = m_valueSeparator.at(0);
    state.steps = m_points;
    return state;
}

QString RegionObject::content() const
{
    return contentState().text();
}

void RegionObject::setContent(const QString &content, const QStringList &exceptions)
{
    const bool preserve = exceptions.contains(PreserveException);
    bool rangesApply = false;
    beginUpdate();
    // Views into the text: the points field of a zone runs to thousands of characters.
    for (const QStringRef &field : content.splitRef(m_fieldSeparator, Qt::SkipEmptyParts)) {
        const QVector<QStringRef> pieces = field.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pieces.size() == 2)
            applyField(pieces.at(0), pieces.at(1), preserve, rangesApply);
    }
    endUpdate();
}

void RegionObject::applyField(const QStringRef &key, const QStringRef &value, bool preserve,
                              bool &rangesApply)
{
    const int number = value.toInt();
    if (key == QLatin1String("Id")) {
        if (!preserve)
            setId(number);
    } else if (key == QLatin1String("Type")) {
        if (!preserve) {
            // Only protection and muting texts carry ranges the region takes over.
            rangesApply = number == RegionType::ProtectionRegionType
                || number == RegionType::MutingRegionType;
            installRegionType(knownRegionType(number));
        }
    } else if (key == QLatin1String("Tolerance")) {
        setTolerance(number);
    } else if (key == QLatin1String("ResponseTime")) {
        setResponseTime(number);
    } else if (key == QLatin1String("OnDelay")) {
        setOnDelay(number);
    } else if (key == QLatin1String("OffDelay")) {
        setOffDelay(number);
    } else if (key == QLatin1String("Enabled")) {
        m_enabled = number == 1;
        m_dirty = true;
    } else if (key == QLatin1String("TotalSteps")) {
        setTotalSteps(number);
    } else if (key == QLatin1String("StepCount")) {
        setStepCount(number);
    } else if (key == QLatin1String("StepsFactor")) {
        setStepsFactor(number);
    } else if (key == QLatin1String("MinRange")) {
        if (rangesApply)
            setMinRange(qMax(0, RegionStepLayout::heldRange(number)));
    } else if (key == QLatin1String("MaxRange")) {
        if (rangesApply)
            setMaxRange(qMax(0, RegionStepLayout::heldRange(number)));
    } else if (key == QLatin1String("RainFilter")) {
        setRainFilterEnable(number == 1);
    } else if (key == QLatin1String("MinDetectionWidth")) {
        setMinDetectionWidth(number);
    } else if (key == QLatin1String("Points")) {
        applyPoints(value);
    }
}

void RegionObject::applyPoints(const QStringRef &value)
{
    // An empty zone of a load takes the steps another zone in the same state read from the
    // same list.
    const bool memo = stepsMemoApplies();
    StepsLoadMemo::Key key;
    if (memo)
        key = stepsLoadKey();
    const bool byText = memo && StepsLoadMemo::takeText(value, &key);
    if (byText && takeMemoEntry(key))
        return;
    const int layoutSize = m_points.size();
    readPoints(value);
    if (byText)
        StepsLoadMemo::remember(key, memoEntry());
    // A zone of the same geometry, type and ranges given these steps takes them as they are
    // (unless the read laid the zone's steps out anew).
    if (memo && m_points.size() == layoutSize) {
        // Keyed by the steps alone, the entry outlives the lines the list was lent from.
        key.text.clear();
        key.lent = false;
        key.steps = m_points.constData();
        StepsLoadMemo::remember(key, memoEntry());
    }
}

StepsLoadMemo::Entry RegionObject::memoEntry() const
{
    return StepsLoadMemo::Entry { m_points, m_vertexIndexes };
}

bool RegionObject::takeMemoEntry(const StepsLoadMemo::Key &key)
{
    StepsLoadMemo::Entry entry;
    if (!StepsLoadMemo::find(key, &entry))
        return false;
    // As updatePoints, but for the vertex list, which the zone that made the steps worked out
    // already: the steps are normal for this state, clamped and shared as they should be.
    m_points = entry.steps;
    setChangeState(true);
    if (!HeldStepsLoad::isActive())
        RegionStepLayout::clampRanges(m_points, maxRange());
    m_vertexIndexes = entry.vertexIndexes;
    m_dirty = true;
    return true;
}

bool RegionObject::stepsMemoApplies() const
{
    // During a load, for an empty zone other than a muting one: the cases the memo's keys hold.
    return StepsLoadMemo::isActive() && m_regionType && !m_regionType->isMuting()
        && ClearedSteps::isShared(m_points);
}

StepsLoadMemo::Key RegionObject::stepsLoadKey()
{
    passRangesToRegionType();
    StepsLoadMemo::Key key;
    key.input = m_points.constData();
    key.type = m_regionType->type();
    key.tolerance = m_regionType->tolerance();
    key.stepsFactor = m_regionType->stepsFactor();
    key.resolution = m_regionType->resolution();
    key.maxRange = m_regionType->maxRange();
    key.minRange = m_regionType->minRange();
    key.fieldOfView = m_fieldOfViewAngle;
    key.stepResolution = m_resolution;
    key.pointSeparator = m_pointSeparator.at(0);
    key.valueSeparator = m_valueSeparator.at(0);
    return key;
}

void RegionObject::readPoints(const QStringRef &value)
{
    // One pass over the list into items, then the steps. An item takes at least four
    // characters ("|0,0"), which bounds the room the items of a written list need.
    const QChar itemSeparator = m_pointSeparator.at(0);
    const QChar partSeparator = m_valueSeparator.at(0);
    // The zones of a thread pass one buffer on: a buffer per zone, freed between the zones'
    // step arrays, would take fresh memory each time. A nested read finds none and makes its own.
    static thread_local std::vector<PointItem> spare;
    std::vector<PointItem> items = std::move(spare);
    items.clear();
    items.reserve(size_t(value.size() / 4 + 1));
    const QChar *const end = value.unicode() + value.size();
    // Separators that could be part of a written item would split it otherwise.
    const bool writtenForm = itemSeparator != partSeparator && !itemSeparator.isDigit()
        && !partSeparator.isDigit();
    for (const QChar *c = value.unicode(); c != end;) {
        // The form every written item has, "0,<range>" or "1,<range>", read in one pass; any
        // other item takes the general way.
        if (const QChar *after = writtenForm
                ? readWrittenItem(c, end, itemSeparator, partSeparator, &items)
                : nullptr) {
            c = after;
            continue;
        }
        const QChar *start = c;
        while (c != end && *c != itemSeparator)
            ++c;
        if (c != start)
            items.push_back(readPointItem(start, c, partSeparator));
        if (c != end)
            ++c;
    }
    if (int(items.size()) != m_points.size())
        relayoutSteps();
    const bool placed = applyPointItems(
        m_points, int(items.size()), [&items](int i) { return items[size_t(i)]; },
        ClearedSteps::isShared(m_points));
    spare = std::move(items);
    normalizeReadSteps(placed);
}

void RegionObject::normalizeReadSteps(bool placed)
{
    // Held steps are not cut to the zone's reach, neither by the zone nor by its strategy.
    const bool held = HeldStepsLoad::isActive();
    if (m_regionType) {
        passRangesToRegionType();
        if (held)
            m_regionType->setMaxRange(RegionType::DefaultMaxRange);
        if (!ClearedSteps::isShared(m_points))
            m_points = placed ? m_regionType->normalizePlaced(std::move(m_points))
                              : m_regionType->normalizeRead(std::move(m_points));
        if (held)
            passRangesToRegionType();
    }
    if (!held) {
        updatePoints();
        return;
    }
    // As updatePoints, but the steps stay as held: the range rule names what lies beyond reach.
    setChangeState(true);
    rebuildVertexIndexes();
}

void RegionObject::setContentState(const RegionContentState &state)
{
    // The fields are taken in the order setContent reads them from the state's text. Other
    // separators than the usual ones, or a zone kept as text, go through the text itself.
    const bool usualSeparators = m_fieldSeparator == QLatin1String(":")
        && m_pointSeparator == QLatin1String("|") && m_valueSeparator == QLatin1String(",");
    if (!state.hasType || state.isWritten || !usualSeparators
        || state.fieldSeparator != m_fieldSeparator
        || state.pointSeparator != m_pointSeparator.at(0)
        || state.valueSeparator != m_valueSeparator.at(0)) {
        setContent(state.text());
        return;
    }
    const auto whole = [](double value) {
        bool ok = false;
        const int number = RegionContentState::writtenWholeNumber(value, &ok);
        return ok ? number : 0;
    };
    const int type = int(state.type);
    const bool rangesApply
        = type == RegionType::ProtectionRegionType || type == RegionType::MutingRegionType;
    beginUpdate();
    installRegionType(knownRegionType(type));
    setId(state.id);
    m_enabled = state.enabled;
    m_dirty = true;
    setOnDelay(state.onDelay);
    setOffDelay(state.offDelay);
    setTolerance(state.tolerance);
    setTotalSteps(whole(state.totalSteps));
    setStepCount(whole(state.stepCount));
    setStepsFactor(state.stepsFactor);
    if (rangesApply) {
        setMinRange(whole(state.minRange));
        setMaxRange(whole(state.maxRange));
    }
    setResponseTime(state.responseTime);
    if (type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType) {
        setRainFilterEnable(state.rainFilter);
        setMinDetectionWidth(state.minDetectionWidth);
    }
    // A text without steps has no points field that a reader would take.
    if (!state.steps.isEmpty())
        takeSteps(state.steps);
    endUpdate();
}

void RegionObject::takeSteps(const RegionSteps &steps)
{
    if (steps.size() != m_points.size())
        relayoutSteps();
    // Steps this load made normal for an empty zone like this one: laid over its steps and made
    // normal again they stay as they are (the areas of a file reach the page so, twice each).
    const bool memo = stepsMemoApplies();
    StepsLoadMemo::Key key;
    if (memo) {
        key = stepsLoadKey();
        key.steps = steps.constData();
        if (takeMemoEntry(key))
            return;
    }
    bool placed = true;
    if (readsAsHeld(steps)) {
        // The zone starts from the given array itself: it is copied only where the zone's
        // normal form changes a step, and stays shared otherwise.
        m_points = steps;
    } else {
        placed = applyPointItems(
            m_points, steps.size(),
            [&steps](int i) {
                const RegionPoint &step = steps.at(i);
                PointItem item;
                item.applies = true;
                item.vertex = step.isVertex;
                item.range = step.range;
                return item;
            },
            ClearedSteps::isShared(m_points));
    }
    normalizeReadSteps(placed);
    if (memo) {
        key.steps = m_points.constData();
        StepsLoadMemo::remember(key, memoEntry());
    }
}

bool RegionObject::readsAsHeld(const RegionSteps &steps) const
{
    // Laying the steps over the zone's own changes none of them: the same angles, ranges
    // that are taken as they are, vertex marks only where there is a range, and points that
    // follow from range and angle.
    if (steps.size() != m_points.size())
        return false;
    for (int i = 0; i < steps.size(); ++i) {
        const RegionPoint &step = steps.at(i);
        if (step.angle != m_points.at(i).angle || step.range < 0
            || (step.isVertex && step.range < 1))
            return false;
        // Bit for bit: a reader's point is never -0.
        const QPointF point = RegionPoint::polarPoint(step.range, step.angle);
        if (!RegionContentState::sameNumber(point.x(), step.point.x())
            || !RegionContentState::sameNumber(point.y(), step.point.y()))
            return false;
    }
    return true;
}
