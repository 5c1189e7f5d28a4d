#ifndef SENDDATA_H
#define SENDDATA_H

#include <QByteArray>
#include <QMetaType>

// What an accepted write reply echoes back: the written record's header and data. `reserved`
// and `spare` stay empty; `tail` is filled only where a zone write echoes more than its data.
struct SendData
{
    QByteArray reserved;
    QByteArray header;
    QByteArray spare;
    QByteArray data;
    QByteArray tail;

    bool operator==(const SendData &other) const
    {
        return reserved == other.reserved && header == other.header && spare == other.spare
            && data == other.data && tail == other.tail;
    }
    bool operator!=(const SendData &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(SendData)

#endif // SENDDATA_H
