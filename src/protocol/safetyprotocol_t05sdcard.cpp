/*
 * Turns a settings dump back into its serial-number records and its frames. The checksum at the
 * end is tested on the stored bytes first, and only then is the body decoded by XOR. What precedes
 * the first flash start frame is read as records of fixed size, the rest as frames up to each Etx.
 * A dump that fails an early test comes back without records or frames.
 */
#include "safetyprotocol_t05.h"

namespace {
constexpr int TrailerSize = 4;
constexpr int CrcSize = 4;
constexpr int ValueSize = 8;
// Serial numbers (7 characters) or product serial numbers (16), each with an 8-digit value.
constexpr int ShortRecordSize = 15;
constexpr int LongRecordSize = 24;
constexpr char Stx = 0x02;
constexpr char Etx = 0x03;
} // namespace

SDCardSettings SafetyProtocol_t05::applySdCardSettings(const QByteArray &dump)
{
    SDCardSettings settings;
    if (dump.size() < TrailerSize)
        return settings;
    const QByteArray body = dump.left(dump.size() - TrailerSize);
    if (body.isEmpty() || m_crc16.calculate(body, CrcSize) != dump.right(TrailerSize))
        return settings;

    const QByteArray plain = xorImageBytes(body);
    const int framesStart = plain.indexOf(flashStartFrame());
    // Not found (-1) and found at 0, which leaves no room for records, both end here.
    if (framesStart <= 0)
        return settings;
    const QByteArray header = plain.left(framesStart);

    // The first record decides the size for all: if its 15 characters match the 4 behind them,
    // records are 15 long, otherwise 24.
    const bool shortRecords = header.size() > ShortRecordSize + CrcSize - 1
        && m_crc16.calculate(header.left(ShortRecordSize), CrcSize)
            == header.mid(ShortRecordSize, CrcSize);
    const int recordSize = shortRecords ? ShortRecordSize : LongRecordSize;
    for (int at = 0; header.size() - at >= recordSize + CrcSize; at += recordSize + CrcSize) {
        const QByteArray record = header.mid(at, recordSize);
        // A record with a wrong checksum is left out and the walk goes on to the next.
        if (m_crc16.calculate(record, CrcSize) == header.mid(at + recordSize, CrcSize))
            settings.records.append(
                { record.left(recordSize - ValueSize), record.right(ValueSize) });
    }

    for (int at = framesStart; plain.indexOf(Stx, at) >= 0;) {
        const int end = plain.indexOf(Etx, at);
        if (end < 0)
            break;
        settings.frames.append(plain.mid(at, end + 1 - at));
        at = end + 1;
    }

    settings.valid = !settings.records.isEmpty() || !settings.frames.isEmpty();
    return settings;
}
