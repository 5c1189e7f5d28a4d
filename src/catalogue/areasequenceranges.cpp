#include "areasequenceranges.h"

#include "settings/areasequencesetting.h"

#include <QStringList>

namespace {
// The areas of a row as the table shows them, counted from 1.
QString sequenceAreasText(const QVector<int> &areas)
{
    QStringList shown;
    for (const int area : areas)
        shown << QString::number(qint64(area) + 1);
    //: The areas an area may be followed by, when there are none.
    return shown.isEmpty() ? AreaSequenceRanges::tr("none") : shown.join(QStringLiteral(", "));
}

// The areas of the rows "all assigned": a file may list thousands, of which the first ones and
// their count are shown.
QString allAssignedAreasText(const QVector<int> &areas)
{
    constexpr int Shown = 16;
    if (areas.size() <= Shown)
        return sequenceAreasText(areas);
    //: The first areas of a long list, then how many it holds.
    return AreaSequenceRanges::tr("%1, ... (%2 areas)")
        .arg(sequenceAreasText(areas.mid(0, Shown)))
        .arg(areas.size());
}
} // namespace

QVector<FieldCorrection> AreaSequenceRanges::bringIntoRange(AreaSequenceSetting *sequence) const
{
    QVector<FieldCorrection> corrections;
    if (!sequence || m_modelAreas <= 0)
        return corrections;
    const QVector<AreaSequenceDestination> found = sequence->destination();
    QVector<AreaSequenceDestination> kept;
    kept.reserve(qMin(found.size(), m_modelAreas));
    // One pass: the areas already given a row are marked, not looked for.
    QVector<bool> listed(m_modelAreas, false);
    // The rows of a new configuration are one for each area of the largest model, none
    // leading anywhere: rows that lead nowhere are dropped without a word, unless there are
    // more rows than any model's areas.
    bool rowsCut = found.size() > AreaSequenceSetting::DefaultAreaCount;
    // A row "all assigned" is named by its area: it is no row a new configuration holds.
    QVector<int> allAssignedFound;
    QVector<int> allAssignedKept;
    for (const AreaSequenceDestination &row : found) {
        const int area = row.areaId();
        const bool keep = holdsArea(area) && !listed.at(area);
        if (row.allAssigned()) {
            allAssignedFound.append(area);
            if (keep)
                allAssignedKept.append(area);
        }
        if (keep) {
            listed[area] = true;
            kept.append(row);
        } else {
            rowsCut = rowsCut || !row.destination().isEmpty();
        }
    }
    // Rows dropped without a word are dropped all the same: a model's write and what its
    // pages show hold no row of an area it does not have.
    bool changed = kept.size() != found.size();
    if (rowsCut)
        corrections.append({ tr("Area sequence rows"), QString::number(found.size()),
                             QString::number(kept.size()) });
    if (allAssignedKept.size() != allAssignedFound.size())
        corrections.append({ tr("Area sequence rows all assigned"),
                             allAssignedAreasText(allAssignedFound),
                             allAssignedAreasText(allAssignedKept) });
    for (AreaSequenceDestination &row : kept) {
        const QVector<int> targets = row.destination();
        QVector<int> held;
        held.reserve(targets.size());
        for (const int target : targets) {
            if (holdsArea(target))
                held.append(target);
        }
        if (held.size() == targets.size())
            continue;
        corrections.append({ tr("Area sequence from area %1").arg(row.areaId() + 1),
                             sequenceAreasText(targets), sequenceAreasText(held) });
        row.setDestination(held);
        changed = true;
    }
    if (changed)
        sequence->setDestination(kept);
    return corrections;
}
