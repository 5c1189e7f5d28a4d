#ifndef RECEIVEDEVENTARGS_H
#define RECEIVEDEVENTARGS_H

#include <QByteArray>
#include <QMetaType>

// One parsed reply: its two command letters and the rest of its payload. A rejected frame
// gives a record whose both parts are empty.
struct ReceivedEventArgs
{
    ReceivedEventArgs() = default;
    ReceivedEventArgs(const QByteArray &commandLetters, const QByteArray &body)
        : command(commandLetters)
        , data(body)
    {
    }

    bool isEmpty() const { return command.isEmpty(); }
    bool operator==(const ReceivedEventArgs &other) const
    {
        return command == other.command && data == other.data;
    }
    bool operator!=(const ReceivedEventArgs &other) const { return !(*this == other); }

    QByteArray command;
    QByteArray data;
};

Q_DECLARE_METATYPE(ReceivedEventArgs)

#endif // RECEIVEDEVENTARGS_H
