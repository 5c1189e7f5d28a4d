// AreaObject: the whole area as one text (undo snapshots, copy and paste, drag and drop, and
// the comparison of the project's and the sensor's version of an area).
#include "areaobject.h"

#include "regionobject.h"

namespace {

// The comment as written by AreaContentState, %XX escapes undone.
QString unescapedComment(const QString &text)
{
    QString comment;
    comment.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        bool ok = false;
        const ushort code = i + 2 < text.size() && text.at(i) == QLatin1Char('%')
            ? text.mid(i + 1, 2).toUShort(&ok, 16)
            : 0;
        if (ok) {
            comment += QChar(code);
            i += 2;
        } else {
            comment += text.at(i);
        }
    }
    return comment;
}

// A step count or factor read from text: a whole positive number, else nothing.
bool positiveWholeNumber(const QString &text, int *value)
{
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

void AreaObject::setContent(const QString &content, const QStringList &exceptions)
{
    Q_UNUSED(exceptions)
    updateRegionParamsModel();
    beginUpdate();
    const QStringList lines = content.split(m_fieldSeparator, Qt::SkipEmptyParts);
    const QStringList fields = lines.isEmpty()
        ? QStringList()
        : lines.first().split(m_paramSeparator, Qt::SkipEmptyParts);
    for (const QString &field : fields) {
        const QStringList pieces = field.split(m_valueSeparator, Qt::SkipEmptyParts);
        if (pieces.size() == 1 && pieces.first() == QLatin1String("Comment")) {
            setComment(QString());
            continue;
        }
        if (pieces.size() < 2)
            continue;
        const QString &key = pieces.at(0);
        const QString &value = pieces.at(1);
        const int number = value.toInt(nullptr, 10);
        int steps = 0;
        if (key == QLatin1String("Type")) {
            if ((number == ReferenceArea || number == SafetyArea) && number != m_areaType)
                setAreaType(AreaType(number));
        } else if (key == QLatin1String("Comment")) {
            setComment(unescapedComment(value));
        } else if (key == QLatin1String("ScanSkipCount")) {
            setScanSkipCount(number);
        } else if (key == QLatin1String("Enabled")) {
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
            if (number >= 0 && number <= MaxZonesPerType)
                setProtectionCount(number);
        } else if (key == QLatin1String("WarningCount")) {
            if (number >= 0 && number <= MaxZonesPerType)
                setWarningCount(number);
        } else if (key == QLatin1String("DualProtection")) {
            setDualProtectionEnabled(number == 1);
        }
    }
    linkMutingRegions();
    for (int i = 0; i + 1 < lines.size() && i < size(); ++i) {
        if (at(i))
            at(i)->setContent(lines.at(i + 1), QStringList());
    }
    endUpdate();
}
