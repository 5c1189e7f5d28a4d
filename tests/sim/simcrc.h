#ifndef SIMCRC_H
#define SIMCRC_H

#include <QByteArray>

// The simulated sensor's own CRC-16 (reflected polynomial 0x8408, initial value 0), computed
// bit by bit, written as 4 upper-case hexadecimal digits.
class SimCrc
{
public:
    static quint16 compute(const QByteArray &data);
    static QByteArray text(const QByteArray &data);
};

#endif // SIMCRC_H
