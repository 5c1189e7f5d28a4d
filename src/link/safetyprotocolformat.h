#ifndef SAFETYPROTOCOLFORMAT_H
#define SAFETYPROTOCOLFORMAT_H

#include "abstractprotocolformat.h"

// The safety frame: STX, 4 hexadecimal length digits (whole frame size), payload, CRC-16 of
// length and payload as 4 hexadecimal digits, ETX.
class SafetyProtocolFormat : public AbstractProtocolFormat
{
    Q_OBJECT
public:
    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;
    static constexpr int LengthDigits = 4;
    static constexpr int MaxFrameSize = 0xFFFF;
    static constexpr int FrameOverhead = 10; // STX, length, CRC, ETX
    static constexpr int MaxPayloadSize = MaxFrameSize - FrameOverhead;

    explicit SafetyProtocolFormat(KCRC16Calculator *calculator = nullptr);

    // Empty when the payload cannot be framed: too long for the length field, or holding a
    // frame marker.
    QByteArray buildFrame(const QByteArray &payload) override;
    ReceivedEventArgs parseFrame(const QByteArray &frame) override;

private:
    // body: the frame without its CRC digits.
    bool checkCrc(const QByteArray &frame, const QByteArray &body, bool &verified);
    bool checkLength(const QByteArray &body, bool verified);
    bool isCrcCheckRequired(const QByteArray &frame) const;
};

#endif // SAFETYPROTOCOLFORMAT_H
