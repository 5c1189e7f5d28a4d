/*
 * Turns a configuration into one byte image. writeSequence() lists the requests in order, build()
 * puts the device records before them, each part wrapped by the join it is given, passes the whole
 * through the protocol's xorImageBytes() and appends the CRC text. The joins are function objects,
 * so the caller chooses how records and requests are wrapped.
 */
#include "settingsimage.h"

#include "safetyprotocol_t05.h"

#include "settings/kcrc16calculator.h"

namespace SettingsImage {

QByteArray crcText(const QByteArray &bytes)
{
    return KCRC16Calculator().calculate(bytes, 4);
}

SafetyProtocol::RecordJoin recordCrcJoin()
{
    return [](const QByteArrayList &records) {
        QByteArray joined;
        for (const QByteArray &record : records)
            joined += record + crcText(record);
        return joined;
    };
}

SafetyProtocol::RecordJoin frameJoin(AbstractProtocol *protocol)
{
    // The guarded pointer lets the join outlive the protocol; once that is gone the join returns
    // an empty array.
    const QPointer<AbstractProtocol> framer(protocol);
    return [framer](const QByteArrayList &records) {
        QByteArray joined;
        for (const QByteArray &record : records) {
            if (framer)
                joined += framer->makeFrame(record);
        }
        return joined;
    };
}

QByteArrayList writeSequence(SafetyProtocol_t05 &protocol, const QByteArray &versionRecord,
                             const QByteArrayList &groupRecords, const QByteArrayList &areaRecords)
{
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return {};
    QByteArrayList sequence { generator->flashStartCommand() };
    if (!versionRecord.isEmpty())
        sequence.append(versionRecord);
    sequence += groupRecords;
    // An empty area record is dropped, while the group records above go in as given.
    for (const QByteArray &record : areaRecords) {
        if (!record.isEmpty())
            sequence.append(record);
    }
    sequence.append(generator->flashEndCommand(SafetyProtocolCommand::Complete));
    return sequence;
}

QByteArray build(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &infoJoin,
                 const SafetyProtocol::RecordJoin &requestJoin, const QByteArrayList &sequence)
{
    // The CRC is taken over the scrambled bytes and stays unscrambled itself, so the body can be
    // checked without the key.
    const QByteArray body
        = protocol.xorImageBytes(infoJoin(protocol.sdCardInfo()) + requestJoin(sequence));
    return body + crcText(body);
}

} // namespace SettingsImage
