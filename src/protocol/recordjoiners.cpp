/*
 * Joins records in list order, either with a checksum behind each or as frames made by a protocol
 * object.
 */
#include "recordjoiners.h"

#include "settings/kcrc16calculator.h"

namespace {
QByteArray framed(SafetyProtocol *protocol, const QByteArrayList &records)
{
    QByteArray joined;
    if (!protocol)
        return joined;
    for (const QByteArray &record : records)
        joined += protocol->makeFrame(record);
    return joined;
}
} // namespace

QByteArray RecordJoiners::joinWithRecordCrc(const QByteArrayList &records)
{
    const KCRC16Calculator crc;
    QByteArray joined;
    // The checksum covers one record alone, not the text joined so far.
    for (const QByteArray &record : records)
        joined += record + crc.calculate(record, 4);
    return joined;
}

SafetyProtocol::RecordJoin RecordJoiners::joinAsFramesOf(SafetyProtocol *protocol)
{
    // The guarded pointer turns null when the protocol is destroyed, so a joiner that outlives it
    // returns nothing.
    const QPointer<SafetyProtocol> fixed(protocol);
    return [fixed](const QByteArrayList &records) { return framed(fixed.data(), records); };
}

SafetyProtocol::RecordJoin RecordJoiners::joinAsFramesOf(const ProtocolSource &source)
{
    // The source is copied into the joiner and asked on each run; an empty source counts as no
    // protocol.
    return [source](const QByteArrayList &records) {
        return framed(source ? source() : nullptr, records);
    };
}
