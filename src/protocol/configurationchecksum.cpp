/*
 * Joins framed replies into one dump, renders its CRC-32 as text and cuts the records that do not
 * count out of a dump. The cutting walks from frame to frame by the length field, so codes that
 * happen to occur inside a payload are not matched.
 */
#include "configurationchecksum.h"

#include "link/hexfields.h"
#include "settings/kcrc32calculator.h"
#include "settings/settingtexts.h"

namespace {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr int LengthDigits = 4;
constexpr int PayloadAt = 1 + LengthDigits;
constexpr int Trailer = 5; // CRC digits and ETX
// 5 + 4 + 5 = 14: the smallest frame still holds a four-character code, which codeAt relies on.
constexpr int MinFrame = PayloadAt + 4 + Trailer;
constexpr int ChecksumTextSize = 128;
// From the payload start: letters, sub-header, status, then the configuration name.
constexpr int DateAt = 6 + ChecksumTextSize;
// 5 + 134 + 128 + 5 = 272 bytes, enough for the whole date field and the trailer.
constexpr int MinInformationFrame = PayloadAt + DateAt + ChecksumTextSize + Trailer;

// The length of the whole frame starting at `at`, or 0 when none starts there.
int frameLengthAt(const QByteArray &dump, int at)
{
    if (dump.size() - at < MinFrame || dump.at(at) != STX)
        return 0;
    bool ok = false;
    // The length field counts the whole frame from STX to ETX. Text that is not hexadecimal, a
    // length below 14 or one past the end of the dump gives 0, which ends the walk; a returned
    // length is thus positive and moves it forward.
    const int length = dump.mid(at + 1, LengthDigits).toInt(&ok, 16);
    if (!ok || length < MinFrame || length > dump.size() - at || dump.at(at + length - 1) != ETX)
        return 0;
    return length;
}

bool codeAt(const QByteArray &dump, int at, const char *code)
{
    return qstrncmp(dump.constData() + at + PayloadAt, code, 4) == 0;
}
} // namespace

QByteArray ConfigurationChecksum::dump(const QList<ReceivedEventArgs> &replies,
                                       const QByteArrayList &excluded, const Framer &frame)
{
    QByteArray result;
    for (const ReceivedEventArgs &reply : replies) {
        const QByteArray payload = reply.command + reply.data;
        bool left = false;
        for (const QByteArray &code : excluded)
            left = left || payload.startsWith(code);
        if (!left)
            result += frame(payload);
    }
    return result;
}

QString ConfigurationChecksum::crcText(const KCRC32Calculator &crc32, const QByteArray &dump)
{
    return withHexPrefix(QString::fromLatin1(crc32.calculate(dump, 8)));
}

QString ConfigurationChecksum::crcText(const KCRC32Calculator &crc32, quint32 reg)
{
    return withHexPrefix(QString::fromLatin1(crc32.finish(reg, 8)));
}

QByteArray ConfigurationChecksum::stripInformationRecords(const QByteArray &dump)
{
    QByteArray result;
    result.reserve(dump.size());
    bool addressSeen = false;
    bool informationSeen = false;
    int at = 0;
    for (int length = frameLengthAt(dump, at); length > 0; length = frameLengthAt(dump, at)) {
        const char *frame = dump.constData() + at;
        // Only the first address frame is left out, by appending nothing; a second one would be
        // kept. The same holds for the date of the project-information frame.
        if (!addressSeen && codeAt(dump, at, "SR09")) {
            addressSeen = true;
        } else if (!informationSeen && length >= MinInformationFrame && codeAt(dump, at, "SR01")) {
            informationSeen = true;
            const int dateAt = PayloadAt + DateAt;
            const int dateEnd = dateAt + ChecksumTextSize;
            // Bytes 0 to 138 are kept, the date at 139 to 266 is skipped, and the rest follows up
            // to the CRC. A frame of 272 bytes shrinks to 139 + 0 + 1 = 140, and its length field
            // keeps the old value.
            result.append(frame, dateAt);
            result.append(frame + dateEnd, length - Trailer - dateEnd);
            result.append(ETX);
        } else {
            result.append(frame, length);
        }
        at += length;
    }
    result.append(dump.constData() + at, dump.size() - at);
    return result;
}
