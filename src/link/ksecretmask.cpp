#include "ksecretmask.h"

#include "safetyprotocolformat.h"

#include "settings/kcrc16calculator.h"

#include <cstring>

namespace {
constexpr char STX = SafetyProtocolFormat::STX;
constexpr char ETX = SafetyProtocolFormat::ETX;
constexpr char Hidden = '*';
constexpr int LengthDigits = SafetyProtocolFormat::LengthDigits;
constexpr int CommandSize = 2;
constexpr int FrameOverhead = SafetyProtocolFormat::FrameOverhead;
constexpr int HeaderSize = LengthDigits + CommandSize;

// Frames that carry the sensor password, by command letters. Payload offsets count from the
// first command letter.
struct Carrier
{
    const char *command;
    int smallestPayload; // shorter payloads (requests that only ask) carry nothing
    int longestPayload; // a stated length beyond it marks a corrupt frame
    int offset;
    int fieldsBefore;
    int size; // 0: to the end of the payload
};

const Carrier s_carriers[] = {
    // Setting mode: "SM" and the password; the reply adds its status.
    { "SM", 0, 32, 2, 0, 8 },
    // Password change: "UW00" and the new password; the reply adds its status.
    { "UW", 0, 32, 4, 0, 8 },
    // Version reply: sub-header, status, then product, firmware, password and further texts
    // separated by ','. A ',' inside the product or firmware would move the password, so
    // everything from the second ',' on is hidden. The requests "VR00" and "VR42" carry none.
    { "VR", 5, 255, 6, 2, 0 },
};

// `letters` holds at least CommandSize characters; a stream asks this for every pair of
// capitals it sees, scan words included, so it allocates nothing.
const Carrier *findCarrier(const char *letters)
{
    for (const Carrier &carrier : s_carriers) {
        if (letters[0] == carrier.command[0] && letters[1] == carrier.command[1])
            return &carrier;
    }
    return nullptr;
}

const Carrier *findCarrier(const QByteArray &command)
{
    return command.size() == CommandSize ? findCarrier(command.constData()) : nullptr;
}

bool isCarrierSecondLetter(char c)
{
    for (const Carrier &carrier : s_carriers) {
        if (c == carrier.command[1])
            return true;
    }
    return false;
}

bool isUpperLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The secret of a well-formed payload as [from, to); false when the payload carries none.
// A carrier whose fields cannot be found is hidden from its offset on.
bool secretRange(const QByteArray &payload, int &from, int &to)
{
    const KSecretMask::SecretSpan span
        = KSecretMask::secretSpan(payload.left(CommandSize), payload.size());
    if (!span.isSet())
        return false;
    int at = span.offset;
    int passed = 0;
    while (passed < span.fieldsBefore && at < payload.size()) {
        if (payload.at(at++) == ',')
            ++passed;
    }
    if (passed < span.fieldsBefore) {
        from = span.offset;
        to = payload.size();
        return true;
    }
    from = qMin(at, payload.size());
    to = span.size > 0 ? qMin(at + span.size, payload.size()) : payload.size();
    return true;
}

const KCRC16Calculator &frameCrc()
{
    static const KCRC16Calculator calculator;
    return calculator;
}
} // namespace

KSecretMask::SecretSpan KSecretMask::secretSpan(const QByteArray &command, int payloadSize)
{
    const Carrier *carrier = findCarrier(command);
    if (!carrier || payloadSize < carrier->smallestPayload)
        return SecretSpan();
    SecretSpan span;
    span.offset = carrier->offset;
    span.fieldsBefore = carrier->fieldsBefore;
    span.size = carrier->size;
    return span;
}

int KSecretMask::longestCarrierPayload(const QByteArray &command)
{
    const Carrier *carrier = findCarrier(command);
    return carrier ? carrier->longestPayload : 0;
}

void KSecretMask::reset()
{
    m_held.clear();
    m_hidden.clear();
    m_heldFrom = 0;
    m_position = 0;
    m_hideUntil = 0;
    m_recentCount = 0;
    m_candidates.clear();
}

QByteArray KSecretMask::mask(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    int at = 0;
    while (at < bytes.size()) {
        if (m_candidates.isEmpty()) {
            at = passThrough(bytes, at, out);
            continue;
        }
        // A carrying frame is pending: its bytes wait, one by one, until it settles.
        append(bytes.at(at++));
        if (m_candidates.isEmpty())
            out += release(m_position);
    }
    qint64 keepFrom = m_position;
    for (const Candidate &candidate : qAsConst(m_candidates))
        keepFrom = qMin(keepFrom, candidate.start + HeaderSize);
    return out + release(keepFrom);
}

int KSecretMask::passThrough(const QByteArray &bytes, int from, QByteArray &out)
{
    const int end = carrierHeaderEnd(bytes, from);
    const int count = end - from;
    const int outAt = out.size();
    out.append(bytes.constData() + from, count);
    const qint64 hidden = qMin<qint64>(m_hideUntil - m_position, count);
    for (int i = 0; i < hidden; ++i)
        out[outAt + i] = Hidden;
    m_position += count;
    m_heldFrom = m_position;
    for (int i = qMax(from, end - RecentSize); i < end; ++i)
        remember(bytes.at(i));
    detectCandidate();
    return end;
}

// Only the second command letter of a carrier is looked for; the rest of a header is checked
// where one stands, so a chunk without a carrier costs one look at each byte.
int KSecretMask::carrierHeaderEnd(const QByteArray &bytes, int from) const
{
    const char *data = bytes.constData();
    // Bytes before `from` are the last ones remembered.
    const auto byteAt = [this, data, from](int index) {
        return index >= from ? data[index] : m_recent[m_recentCount - (from - index)];
    };
    const int earliest = from - m_recentCount;
    for (int at = qMax(from, earliest + HeaderSize - 1); at < bytes.size(); ++at) {
        if (!isCarrierSecondLetter(data[at]))
            continue;
        const char letters[CommandSize] = { byteAt(at - 1), data[at] };
        if (!findCarrier(letters))
            continue;
        bool lengthField = true;
        for (int i = at - HeaderSize + 1; i < at - 1 && lengthField; ++i)
            lengthField = isHexDigit(byteAt(i));
        if (lengthField)
            return at + 1;
    }
    return bytes.size();
}

QByteArray KSecretMask::flush()
{
    // The stream ended inside a carrying frame: nothing can confirm its layout.
    for (const Candidate &candidate : qAsConst(m_candidates))
        hideWhole(candidate.start + HeaderSize, candidate.bytes.mid(LengthDigits, CommandSize));
    m_candidates.clear();
    return release(m_position);
}

void KSecretMask::append(char byte)
{
    const qint64 index = m_position++;
    m_held.append(byte);
    m_hidden.append(index < m_hideUntil);
    for (int i = 0; i < m_candidates.size();) {
        m_candidates[i].bytes.append(byte);
        if (settle(m_candidates.at(i)))
            m_candidates.removeAt(i);
        else
            ++i;
    }
    remember(byte);
    detectCandidate();
}

void KSecretMask::remember(char byte)
{
    if (m_recentCount == RecentSize)
        std::memmove(m_recent, m_recent + 1, RecentSize - 1);
    else
        ++m_recentCount;
    m_recent[m_recentCount - 1] = byte;
}

// A frame is recognised by a length field followed by a carrying command, whatever precedes
// it: a lost STX must not let a password through.
void KSecretMask::detectCandidate()
{
    if (m_recentCount < HeaderSize || !isUpperLetter(m_recent[m_recentCount - 1])
        || !isUpperLetter(m_recent[m_recentCount - 2]))
        return;
    const char *headerAt = m_recent + m_recentCount - HeaderSize;
    const Carrier *carrier = findCarrier(headerAt + LengthDigits);
    if (!carrier || carrier->longestPayload == 0)
        return;
    for (int i = 0; i < LengthDigits; ++i) {
        if (!isHexDigit(headerAt[i]))
            return;
    }
    const QByteArray header(headerAt, HeaderSize);
    Candidate candidate;
    candidate.start = m_position - HeaderSize;
    candidate.length = header.left(LengthDigits).toInt(nullptr, 16);
    candidate.bytes = header;
    candidate.afterStx = m_recentCount > HeaderSize && m_recent[0] == STX;
    if (!settle(candidate))
        m_candidates.append(candidate);
}

bool KSecretMask::settle(const Candidate &candidate)
{
    const QByteArray command = candidate.bytes.mid(LengthDigits, CommandSize);
    const qint64 commandEnd = candidate.start + HeaderSize;
    const int payloadSize = candidate.length - FrameOverhead;
    if (payloadSize < CommandSize || payloadSize > longestCarrierPayload(command)) {
        hideWhole(commandEnd, command);
        return true;
    }
    const int frameSize = candidate.length - 1; // the candidate's bytes start after STX
    if (candidate.bytes.size() < frameSize)
        return false;
    const QByteArray body = candidate.bytes.left(LengthDigits + payloadSize);
    const bool wellFormed = candidate.afterStx && candidate.bytes.at(frameSize - 1) == ETX
        && candidate.bytes.mid(body.size(), AbstractProtocolFormat::CrcDigits)
            == frameCrc().calculate(body, AbstractProtocolFormat::CrcDigits);
    if (!wellFormed) {
        hideWhole(commandEnd, command);
        return true;
    }
    int from = 0;
    int to = 0;
    const qint64 payloadStart = candidate.start + LengthDigits;
    if (secretRange(body.mid(LengthDigits), from, to)) {
        hide(payloadStart + from, payloadStart + to);
        hide(payloadStart + payloadSize,
             payloadStart + payloadSize + AbstractProtocolFormat::CrcDigits);
    }
    return true;
}

void KSecretMask::hideWhole(qint64 commandEnd, const QByteArray &command)
{
    // Through the CRC digits of the longest frame the command can have.
    hide(commandEnd,
         commandEnd - CommandSize + longestCarrierPayload(command)
             + AbstractProtocolFormat::CrcDigits);
}

void KSecretMask::hide(qint64 from, qint64 to)
{
    for (qint64 index = qMax(from, m_heldFrom); index < qMin(to, m_position); ++index)
        m_hidden[int(index - m_heldFrom)] = true;
    m_hideUntil = qMax(m_hideUntil, to);
}

QByteArray KSecretMask::release(qint64 upTo)
{
    const int count = int(upTo - m_heldFrom);
    if (count <= 0)
        return QByteArray();
    QByteArray out = m_held.left(count);
    for (int i = 0; i < count; ++i) {
        if (m_hidden.at(i))
            out[i] = Hidden;
    }
    m_held.remove(0, count);
    m_hidden.remove(0, count);
    m_heldFrom = upTo;
    return out;
}

QByteArray KSecretMask::maskFrames(const QByteArray &bytes)
{
    KSecretMask mask;
    QByteArray out = mask.mask(bytes);
    return out + mask.flush();
}

QByteArray KSecretMask::maskPayload(const QByteArray &payload)
{
    QByteArray out = payload;
    int from = 0;
    int to = 0;
    if (secretRange(payload, from, to)) {
        for (int i = from; i < to; ++i)
            out[i] = Hidden;
    }
    return out;
}

QByteArray KSecretMask::maskCarrierWhole(const QByteArray &text, int commandAt)
{
    const int keep = commandAt + CommandSize;
    if (text.size() < keep)
        return maskUnverified(text);
    if (longestCarrierPayload(text.mid(commandAt, CommandSize)) == 0)
        return text;
    return text.left(keep) + QByteArray(text.size() - keep, Hidden);
}

QByteArray KSecretMask::maskUnverified(const QByteArray &text)
{
    return QByteArray(text.size(), Hidden);
}
