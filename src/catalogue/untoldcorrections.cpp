#include "untoldcorrections.h"

#include <map>

uint qHash(const FieldCorrection &correction, uint seed)
{
    uint hash = qHash(correction.field, seed);
    hash = 31 * hash + qHash(correction.found, seed);
    return 31 * hash + qHash(correction.now, seed);
}

bool UntoldCorrections::tell(const FieldCorrection &correction)
{
    if (m_order.contains(correction) || m_joined.contains(correction))
        return false;
    const auto last = m_lastOfField.constFind(correction.field);
    if (last == m_lastOfField.constEnd() || last->now != correction.found) {
        m_order.insert(correction, m_told++);
        m_lastOfField.insert(correction.field, correction);
        return true;
    }
    // The field's value goes on from where the last change left it: one change from the value
    // found first, at the place that change was told.
    const FieldCorrection before = *last;
    const int place = m_order.take(before);
    m_joined.insert(before);
    m_joined.insert(correction);
    const FieldCorrection joined { correction.field, before.found, correction.now };
    m_lastOfField.insert(correction.field, joined);
    // Back where it was found, the field holds what the sensor or the file holds: no change.
    if (joined.found != joined.now && !m_order.contains(joined))
        m_order.insert(joined, place);
    return true;
}

QVector<FieldCorrection> UntoldCorrections::take()
{
    std::map<int, FieldCorrection> ordered;
    for (auto it = m_order.cbegin(); it != m_order.cend(); ++it)
        ordered.emplace(it.value(), it.key());
    QVector<FieldCorrection> corrections;
    corrections.reserve(int(ordered.size()));
    for (const auto &told : ordered)
        corrections.append(told.second);
    m_order.clear();
    m_lastOfField.clear();
    m_joined.clear();
    m_told = 0;
    return corrections;
}
