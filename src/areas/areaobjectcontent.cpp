// AreaObject: the whole area as one text (undo snapshots, copy and paste, drag and drop, and
// the comparison of the project's and the sensor's version of an area).
#include "areaobject.h"

#include "regionobject.h"

namespace {

// The characters that would end the comment early, and the escape character itself, are
// written as %XX so that any comment reads back unchanged.
QString escapedComment(const QString &comment, const QString &reserved)
{
    QString text;
    text.reserve(comment.size());
    for (const QChar c : comment) {
        const bool escape = c == QLatin1Char('%') || reserved.contains(c);
        if (escape && c.unicode() <= 0xff)
            text += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return text;
}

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

QString AreaObject::content() const
{
    const QString reserved = m_fieldSeparator + m_paramSeparator + m_valueSeparator;
    const QStringList fields = {
        QStringLiteral("Area=%1").arg(m_id),
        QStringLiteral("Type=%1").arg(int(m_areaType)),
        QStringLiteral("Enabled=%1").arg(m_enabled ? 1 : 0),
        QStringLiteral("Comment=%1").arg(escapedComment(m_params.comment(), reserved)),
        QStringLiteral("ScanSkipCount=%1").arg(m_params.scanSkipCount()),
        QStringLiteral("Muting=%1").arg(m_mutingEnabled ? 1 : 0),
        QStringLiteral("TotalSteps=%1").arg(m_totalSteps),
        QStringLiteral("StepsCount=%1").arg(m_stepsCount),
        QStringLiteral("StepsFactor=%1").arg(m_stepsFactor),
        QStringLiteral("MinRange=%1").arg(m_minRange),
        QStringLiteral("MaxRange=%1").arg(m_maxRange),
        QStringLiteral("ProtectionCount=%1").arg(regionCount(RegionType::ProtectionRegionType)),
        QStringLiteral("WarningCount=%1").arg(regionCount(RegionType::WarningRegionType)),
        QStringLiteral("DualProtection=%1").arg(m_dualProtection ? 1 : 0),
    };
    QString text;
    for (const QString &field : fields)
        text += field + m_paramSeparator;
    text += m_fieldSeparator;
    QStringList regionLines;
    for (const RegionPointer &region : *this)
        regionLines.append(region ? region->content() : QString());
    text += regionLines.join(m_fieldSeparator);
    return text;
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
