/*
 * Writes and reads the two frame forms: STX, length, payload, CRC and ETX, or '#', payload, CRC
 * and LF. Building can spoil the CRC or the length on purpose, while cutting splits a receive
 * buffer into requests and marks each as valid or not.
 */
#include "simframing.h"

#include "simcrc.h"

namespace {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LF = '\n';

QByteArray deform(QByteArray crc, SimFraming::CrcMode mode)
{
    switch (mode) {
    case SimFraming::GoodCrc:
        break;
    case SimFraming::WrongCrc:
        // Another valid-looking text, so that only the comparison can find the fault.
        crc[3] = crc.at(3) == '0' ? '1' : '0';
        break;
    case SimFraming::LowerCaseCrc:
        crc = crc.toLower();
        break;
    }
    return crc;
}
} // namespace

QByteArray SimFraming::build(Kind kind, const QByteArray &payload, CrcMode crc, int lengthDelta)
{
    if (kind == Sharp) {
        const QByteArray text = "#" + payload;
        return text + deform(SimCrc::text(text), crc) + LF;
    }
    // The ten are STX, four length digits, four CRC digits and ETX: payload "SR00" gives 14,
    // written "000E". The CRC is taken over the altered length, so a lengthDelta spoils the length
    // alone.
    const QByteArray length = QByteArray::number(payload.size() + 10 + lengthDelta, 16)
                                  .toUpper()
                                  .rightJustified(4, '0');
    const QByteArray body = length + payload;
    return STX + body + deform(SimCrc::text(body), crc) + ETX;
}

QList<SimFraming::Request> SimFraming::cut(QByteArray &buffer)
{
    QList<Request> requests;
    for (;;) {
        const int etx = buffer.indexOf(ETX);
        const int lf = buffer.indexOf(LF);
        if (etx < 0 && lf < 0)
            break;
        // The terminator that comes first decides the form, which keeps requests of both forms in
        // arrival order.
        const bool safety = etx >= 0 && (lf < 0 || etx < lf);
        const int end = safety ? etx : lf;
        // Searching backwards takes the nearest start mark, so stray bytes or a broken-off frame
        // before it are dropped.
        const int start = buffer.lastIndexOf(safety ? STX : '#', end);
        if (start >= 0) {
            const QByteArray inner = buffer.mid(start + 1, end - start - 1);
            requests.append(safety ? checkSafety(inner) : checkSharp(inner));
        }
        // Also runs when no start mark was found, so each pass shortens the buffer and the loop
        // ends.
        buffer.remove(0, end + 1);
    }
    return requests;
}

SimFraming::Request SimFraming::checkSafety(const QByteArray &inner)
{
    Request request;
    request.kind = Safety;
    if (inner.size() < 8)
        return request;
    const QByteArray body = inner.left(inner.size() - 4);
    bool ok = false;
    const int length = body.left(4).toInt(&ok, 16);
    request.payload = body.mid(4);
    // The two added are STX and ETX, which inner lacks. The payload is filled in even when this
    // check fails.
    request.valid = ok && length == inner.size() + 2 && inner.right(4) == SimCrc::text(body);
    return request;
}

SimFraming::Request SimFraming::checkSharp(const QByteArray &inner)
{
    Request request;
    request.kind = Sharp;
    if (inner.size() < 4)
        return request;
    // The '#' is put back because the CRC covers it.
    const QByteArray text = "#" + inner.left(inner.size() - 4);
    request.payload = text.mid(1);
    request.valid = inner.right(4) == SimCrc::text(text);
    return request;
}
