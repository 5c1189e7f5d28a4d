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
    for (const AreaSequenceDestination &row : found) {
        const int area = row.areaId();
        if (holdsArea(area) && !listed.at(area)) {
            listed[area] = true;
            kept.append(row);
        } else {
            rowsCut = rowsCut || row.allAssigned() || !row.destination().isEmpty();
        }
    }
    // Rows dropped without a word are dropped all the same: a model's write and what its
    // pages show hold no row of an area it does not have.
    bool changed = kept.size() != found.size();
    if (rowsCut)
        corrections.append({ tr("Area sequence rows"), QString::number(found.size()),
                             QString::number(kept.size()) });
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
