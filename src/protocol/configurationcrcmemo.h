#ifndef CONFIGURATIONCRCMEMO_H
#define CONFIGURATIONCRCMEMO_H

#include "areas/areacontentstate.h"

#include <QByteArrayList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <optional>

class AreaObject;

// The configuration identifiers computed last and everything they were computed from: the
// protocol and its request builder, the group records each identifier covers, and the content
// state of every area (from which its zone records are written). The same configuration asked
// for again is answered from here; any change of a group, an area or a zone misses and is
// computed anew.
class ConfigurationCrcMemo
{
public:
    using Identifiers = QPair<QString, QString>;

    struct Key
    {
        QPointer<QObject> protocol;
        const void *builder = nullptr;
        QByteArrayList fullRecords;
        QByteArrayList partialRecords;
        // Null areas count as areas without content.
        QVector<std::optional<AreaContentState>> areas;

        bool operator==(const Key &other) const;
    };

    static Key keyOf(QObject *protocol, const void *builder, const QByteArrayList &fullRecords,
                     const QByteArrayList &partialRecords,
                     const QVector<QSharedPointer<AreaObject>> &areas);

    // The identifiers remembered for `key`; nothing when another configuration came last.
    std::optional<Identifiers> find(const Key &key) const;
    void remember(Key key, const Identifiers &identifiers);
    void clear();

private:
    std::optional<Key> m_key;
    Identifiers m_identifiers;
};

#endif // CONFIGURATIONCRCMEMO_H
