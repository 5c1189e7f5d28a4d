// AreaObject: the whole area as one text (undo snapshots, copy and paste, drag and drop, and
// the comparison of the project's and the sensor's version of an area).
#include "areaobject.h"

#include "regionobject.h"

#include "settings/escapedlinetext.h"

namespace {

// A step count or factor read from text: a whole positive number, else nothing.
bool positiveWholeNumber(const QString &text, int *value)
{
    // Text that is no whole number, such as "1.5" or an empty string, leaves ok false and value at
    // 0; "0" and "-3" convert but are refused by the sign test.
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok && *value > 0;
}

} // namespace

AreaContentState AreaObject::contentState() const
{
    AreaContentState state;
    state.id = m_id;
    state.areaType = int(m_areaType);
    state.enabled = m_enabled;
    state.comment = m_params.comment();
    state.scanSkipCount = m_params.scanSkipCount();
    state.muting = m_mutingEnabled;
    state.totalSteps = m_totalSteps;
    state.stepsCount = m_stepsCount;
    state.stepsFactor = m_stepsFactor;
    state.minRange = m_minRange;
    state.maxRange = m_maxRange;
    // These two counts cover enabled zones only, while the regions below get one entry for each
    // element of the vector, so the two can differ.
    state.protectionCount = regionCount(RegionType::ProtectionRegionType);
    state.warningCount = regionCount(RegionType::WarningRegionType);
    state.dualProtection = m_dualProtection;
    state.fieldSeparator = m_fieldSeparator;
    state.paramSeparator = m_paramSeparator;
    state.valueSeparator = m_valueSeparator;
    state.regions.reserve(size());
    for (const RegionPointer &region : *this) {
        if (const RegionObject *zone = qobject_cast<const RegionObject *>(region.data())) {
            state.regions.append(zone->contentState());
        } else {
            // A zone that is no RegionObject is kept as its finished text. A null pointer also
            // lands here and gives an empty text, so entry i of the state still belongs to vector
            // position i.
            RegionContentState written;
            written.isWritten = true;
            written.writtenText = region ? region->content() : QString();
            state.regions.append(written);
        }
    }
    return state;
}

QString AreaObject::content() const
{
    return contentState().text();
}

// The first line holds the area's own fields, and each line after it belongs to one zone in vector
// order. Fields are applied in the order they stand in the text, and the exceptions have no
// effect.
void AreaObject::setContent(const QString &content, const QStringList &exceptions)
{
    Q_UNUSED(exceptions)
    updateRegionParamsModel();
    // The layout changes and the zone contents form one batch. Nothing between here and endUpdate
    // may return early, or the batch stays open.
    beginUpdate();
    // Views into the text: only the lines of the area's own zones are copied.
    const QVector<QStringRef> lines = content.splitRef(m_fieldSeparator, Qt::SkipEmptyParts);
    const QStringList fields = lines.isEmpty()
        ? QStringList()
        : lines.first().toString().split(m_paramSeparator, Qt::SkipEmptyParts);
    for (const QString &field : fields) {
        const QStringList pieces = field.split(m_valueSeparator, Qt::SkipEmptyParts);
        // Skipping empty parts turns "Comment=" into a single piece, so an empty comment has to be
        // caught here, before the test for two pieces drops the field.
        if (pieces.size() == 1 && pieces.first() == QLatin1String("Comment")) {
            setComment(QString());
            continue;
        }
        if (pieces.size() < 2)
            continue;
        const QString &key = pieces.at(0);
        const QString &value = pieces.at(1);
        // Text that is not a number gives 0, which matches neither area type and reads as off for
        // the flags.
        const int number = value.toInt(nullptr, 10);
        int steps = 0;
        if (key == QLatin1String("Type")) {
            if ((number == ReferenceArea || number == SafetyArea) && number != m_areaType)
                setAreaType(AreaType(number));
        } else if (key == QLatin1String("Comment")) {
            setComment(unescapedLineText(value));
        } else if (key == QLatin1String("ScanSkipCount")) {
            setScanSkipCount(number);
        } else if (key == QLatin1String("Enabled")) {
            // The flag is written directly, zones are re-enabled only when it is on, and the
            // signal goes out even if the value stayed the same.
            m_enabled = number == 1;
            if (m_enabled)
                applyRegionEnabling();
            emit enabledChanged(m_enabled);
        } else if (key == QLatin1String("Muting")) {
            setMutingEnabled(number == 1);
        } else if (key == QLatin1String("TotalSteps")) {
            if (positiveWholeNumber(value, &steps))
                setTotalSteps(steps);
        } else if (key == QLatin1String("StepsCount")) {
            if (positiveWholeNumber(value, &steps))
                setStepsCount(steps);
        } else if (key == QLatin1String("StepsFactor")) {
            if (positiveWholeNumber(value, &steps))
                setStepsFactor(steps);
        } else if (key == QLatin1String("ProtectionCount")) {
            // A count outside 0 to MaxZonesPerType is ignored and the present layout stays: 16 is
            // taken, 17 is not.
            if (number >= 0 && number <= MaxZonesPerType)
                setProtectionCount(number);
        } else if (key == QLatin1String("WarningCount")) {
            if (number >= 0 && number <= MaxZonesPerType)
                setWarningCount(number);
        } else if (key == QLatin1String("DualProtection")) {
            setDualProtectionEnabled(number == 1);
        }
    }
    // Linking waits until the fields have settled the layout, and comes before the zones read
    // their own lines.
    linkMutingRegions();
    for (int i = 0; i + 1 < lines.size() && i < size(); ++i) {
        if (at(i))
            at(i)->setContent(lines.at(i + 1).toString(), QStringList());
    }
    endUpdate();
}

void AreaObject::setContentState(const AreaContentState &state)
{
    // The fields are taken in the order setContent reads them from the state's text. Other
    // separators than the usual ones, or a zone kept as text, go through the text itself.
    bool writtenZone = false;
    for (const RegionContentState &region : state.regions)
        writtenZone = writtenZone || region.isWritten;
    const bool usualSeparators = m_fieldSeparator == QLatin1String("\n")
        && m_paramSeparator == QLatin1String("|") && m_valueSeparator == QLatin1String("=");
    // The direct route needs the usual separators on both sides: the area's are tested first, then
    // the state's must equal them.
    if (writtenZone || !usualSeparators || state.fieldSeparator != m_fieldSeparator
        || state.paramSeparator != m_paramSeparator || state.valueSeparator != m_valueSeparator) {
        // This returns before beginUpdate because setContent opens and closes a batch of its own.
        setContent(state.text());
        return;
    }
    updateRegionParamsModel();
    beginUpdate();
    if ((state.areaType == ReferenceArea || state.areaType == SafetyArea)
        && state.areaType != m_areaType)
        setAreaType(AreaType(state.areaType));
    m_enabled = state.enabled;
    if (m_enabled)
        applyRegionEnabling();
    emit enabledChanged(m_enabled);
    // The text holds the comment escaped, and reads it back as it was; empty reads as none.
    setComment(state.comment.isEmpty() ? QString() : state.comment);
    setScanSkipCount(state.scanSkipCount);
    setMutingEnabled(state.muting);
    bool ok = false;
    // Steps are held as double, but the text route accepts whole numbers only. When ok comes back
    // false, the area keeps its present value.
    const int totalSteps = RegionContentState::writtenWholeNumber(state.totalSteps, &ok);
    if (ok && totalSteps > 0)
        setTotalSteps(totalSteps);
    const int stepsCount = RegionContentState::writtenWholeNumber(state.stepsCount, &ok);
    if (ok && stepsCount > 0)
        setStepsCount(stepsCount);
    if (state.stepsFactor > 0)
        setStepsFactor(state.stepsFactor);
    if (state.protectionCount >= 0 && state.protectionCount <= MaxZonesPerType)
        setProtectionCount(state.protectionCount);
    if (state.warningCount >= 0 && state.warningCount <= MaxZonesPerType)
        setWarningCount(state.warningCount);
    setDualProtectionEnabled(state.dualProtection);
    linkMutingRegions();
    // A zone that writes nothing has no line in the text: the next zone's line takes its place.
    int line = 0;
    // The line index advances only for entries with a type. If the second of three entries has
    // none, the third goes to zone 1, not zone 2.
    for (const RegionContentState &region : state.regions) {
        if (!region.hasType)
            continue;
        // The state may list more zones than the area now holds; the rest are dropped.
        if (line >= size())
            break;
        // A zone of another class cannot take the state directly and reads the same entry as text.
        // A null zone is passed over but still uses up its entry.
        if (auto *zone = qobject_cast<RegionObject *>(at(line).data()))
            zone->setContentState(region);
        else if (at(line))
            at(line)->setContent(region.text(), QStringList());
        ++line;
    }
    endUpdate();
}
