/*
 * Translates between request group numbers and project file keys in both directions from one
 * table. keyOf() and groupOf() scan its rows and return the first match, and groups() expands the
 * same rows into a list. A row added to the table is therefore picked up by all three.
 */
#include "heldrecordkeys.h"

#include "protocol/commands/safetycommandgenerator.h"

#include <algorithm>

namespace {
using G = SafetyCommandGenerator;

// A key names one group, or `count` groups from `group` on, numbered from 1 after the name.
struct HeldRecordKeyRow
{
    const char *name;
    int group;
    // Zero marks a single group whose key has no number; a count of 1 would be different, as its
    // key would end in "1".
    int count;
};

// The file format's table. Never rename a row: a file written with the old name would lose
// its records.
constexpr HeldRecordKeyRow HeldRecordKeyTable[] = {
    { "EncoderInput", G::EncoderInput, 0 },
    { "ExtendedEncoderInput", G::ExtendedEncoderInput1, 3 },
    { "GeneralVexEncoderInput", G::GeneralVexEncoderInput, 0 },
    { "Vex2EncoderInputSetting", G::Vex2EncoderInputSetting1, 4 },
    { "Vex4EncoderInputSetting", G::Vex4EncoderInputSetting1, 4 },
    { "RTVQ_Encoder1234MinVelocity", G::RTVQ_Encoder1234MinVelocity1, 4 },
    { "RTVQ_Encoder1234MaxVelocity", G::RTVQ_Encoder1234MaxVelocity1, 4 },
    { "RTVQ_EncoderAngularVelocity", G::RTVQ_EncoderAngularVelocity, 0 },
    { "RTVQ_2EncoderDynamicArea", G::RTVQ_2EncoderDynamicArea1, 2 },
    { "RTVQ_4EncoderDynamicArea", G::RTVQ_4EncoderDynamicArea1, 32 },
    { "EncoderBasic", G::EncoderBasic, 0 },
    { "EncoderSpeedLow", G::EncoderSpeedLow1, 8 },
    { "EncoderSpeedHigh", G::EncoderSpeedHigh1, 8 },
};
} // namespace

QString HeldRecordKeys::keyOf(int group)
{
    for (const HeldRecordKeyRow &row : HeldRecordKeyTable) {
        if (row.count == 0 && group == row.group)
            return QLatin1String(row.name);
        // The third group of the EncoderSpeedLow row is EncoderSpeedLow1 + 2, so 2 + 1 gives
        // "EncoderSpeedLow3"; EncoderSpeedLow1 + 8 lies past its 8 groups and does not match.
        if (row.count > 0 && group >= row.group && group < row.group + row.count)
            return QLatin1String(row.name) + QString::number(group - row.group + 1);
    }
    return QString();
}

int HeldRecordKeys::groupOf(const QString &key)
{
    for (const HeldRecordKeyRow &row : HeldRecordKeyTable) {
        const QLatin1String name(row.name);
        if (row.count == 0) {
            if (key == name)
                return row.group;
            continue;
        }
        if (!key.startsWith(name))
            continue;
        // Only the numbers the format writes: no sign, no leading zero.
        const QString number = key.mid(name.size());
        bool ok = false;
        const int index = number.toInt(&ok, 10);
        // "EncoderSpeedLow08" parses as 8, which is in range, but "08" differs from "8" and is
        // refused; "EncoderSpeedLow9" fails the range of 1 to 8. A refused number moves on to the
        // next row.
        if (ok && index >= 1 && index <= row.count && number == QString::number(index))
            return row.group + index - 1;
    }
    return -1;
}

QVector<int> HeldRecordKeys::groups()
{
    QVector<int> groups;
    for (const HeldRecordKeyRow &row : HeldRecordKeyTable) {
        // qMax turns a count of 0 into one pass, so single groups are listed too.
        for (int i = 0; i < qMax(1, row.count); ++i)
            groups.append(row.group + i);
    }
    // Rows need not stand in ascending group order, so the promised order comes from this sort.
    std::sort(groups.begin(), groups.end());
    return groups;
}
