/*
 * Gathers passed-by lines, given in ascending order, into runs of consecutive numbers, then lists
 * a run of ten or more as one entry and shorter runs line by line.
 */
#include "passedbylineruns.h"

namespace {
// A run of this many consecutive lines, or more, is named as one.
constexpr int PassedByRunNamedAsOne = 10;
} // namespace

void PassedByLineRuns::add(int index, const QString &line)
{
    const int number = index + 1;
    if (m_runs.isEmpty() || m_runs.last().last + 1 != number)
        m_runs.append({ number, number - 1, {} });
    Gathered &run = m_runs.last();
    run.last = number;
    // Beyond ten lines the text is dropped, as so long a run shows its first line alone; last
    // still counts on.
    if (run.lines.size() < PassedByRunNamedAsOne)
        run.lines.append(line);
}

QVector<PassedByLineRuns::Run> PassedByLineRuns::named() const
{
    QVector<Run> named;
    for (const Gathered &run : m_runs) {
        if (run.last - run.first + 1 >= PassedByRunNamedAsOne) {
            named.append({ run.first, run.last, run.lines.first() });
            continue;
        }
        for (int at = 0; at < run.lines.size(); ++at)
            named.append({ run.first + at, run.first + at, run.lines.at(at) });
    }
    return named;
}
