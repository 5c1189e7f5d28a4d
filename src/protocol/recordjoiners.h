#ifndef RECORDJOINERS_H
#define RECORDJOINERS_H

#include "safetyprotocol.h"

// The joiners that turn record lists into settings images and checksum input.
class RecordJoiners
{
public:
    using ProtocolSource = std::function<SafetyProtocol *()>;

    // Each record followed by its CRC-16 as 4 upper-case hexadecimal digits.
    static QByteArray joinWithRecordCrc(const QByteArrayList &records);
    // Each record as a safety frame of the protocol; nothing without a protocol.
    static SafetyProtocol::RecordJoin joinAsFramesOf(SafetyProtocol *protocol);
    // The same with the protocol the source gives when the joiner runs.
    static SafetyProtocol::RecordJoin joinAsFramesOf(const ProtocolSource &source);
};

#endif // RECORDJOINERS_H
