#ifndef SIMFRAMING_H
#define SIMFRAMING_H

#include <QByteArray>
#include <QList>

// Frames as the sensor writes and reads them, with the deformations the fault injection
// asks for.
class SimFraming
{
public:
    enum Kind { Safety, Sharp };
    enum CrcMode { GoodCrc, WrongCrc, LowerCaseCrc };

    struct Request
    {
        Kind kind = Safety;
        QByteArray payload;
        bool valid = false; // length and CRC as they must be
    };

    static QByteArray build(Kind kind, const QByteArray &payload, CrcMode crc = GoodCrc,
                            int lengthDelta = 0);

    // Cuts every complete request out of buffer (in arrival order); incomplete bytes stay.
    static QList<Request> cut(QByteArray &buffer);

private:
    static Request checkSafety(const QByteArray &inner);
    static Request checkSharp(const QByteArray &inner);
};

#endif // SIMFRAMING_H
