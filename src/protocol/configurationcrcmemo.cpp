/*
 * Holds a single result with the key it was computed from. A caller builds a key with keyOf, asks
 * find and, on a miss, computes the identifiers and hands both to remember, which replaces the
 * entry before.
 */
#include "configurationcrcmemo.h"

#include "areas/areaobject.h"

#include <utility>

// A key whose protocol is null or already deleted equals nothing, not even itself, so such a
// lookup misses.
bool ConfigurationCrcMemo::Key::operator==(const Key &other) const
{
    // A protocol gone since counts as another one, whatever takes its address.
    return protocol && protocol == other.protocol && builder == other.builder
        && fullRecords == other.fullRecords && partialRecords == other.partialRecords
        && areas == other.areas;
}

ConfigurationCrcMemo::Key
ConfigurationCrcMemo::keyOf(QObject *protocol, const void *builder,
                            const QByteArrayList &fullRecords, const QByteArrayList &partialRecords,
                            const QVector<QSharedPointer<AreaObject>> &areas)
{
    Key key;
    key.protocol = protocol;
    key.builder = builder;
    key.fullRecords = fullRecords;
    key.partialRecords = partialRecords;
    key.areas.reserve(areas.size());
    for (const QSharedPointer<AreaObject> &area : areas) {
        // A null area still takes a place in the list, so the areas after it keep their positions
        // in the comparison.
        if (area)
            key.areas.append(area->contentState());
        else
            key.areas.append(std::nullopt);
    }
    return key;
}

std::optional<ConfigurationCrcMemo::Identifiers> ConfigurationCrcMemo::find(const Key &key) const
{
    if (m_key && *m_key == key)
        return m_identifiers;
    return std::nullopt;
}

void ConfigurationCrcMemo::remember(Key key, const Identifiers &identifiers)
{
    m_key = std::move(key);
    m_identifiers = identifiers;
}

void ConfigurationCrcMemo::clear()
{
    // Without a key find cannot match, so the identifiers are unreachable from here on.
    m_key.reset();
    m_identifiers = {};
}
