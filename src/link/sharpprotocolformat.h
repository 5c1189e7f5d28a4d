#ifndef SHARPPROTOCOLFORMAT_H
#define SHARPPROTOCOLFORMAT_H

#include "abstractprotocolformat.h"

// The "#" text frame: "#", payload, CRC-16 of "#" and payload as 4 hexadecimal digits, LF.
// A parsed reply keeps the whole frame text (command letters and CRC digits included) as
// its data; the reply parsers cut from it.
class SharpProtocolFormat : public AbstractProtocolFormat
{
    Q_OBJECT
public:
    explicit SharpProtocolFormat(KCRC16Calculator *calculator = nullptr);

    // Empty when the payload holds a line feed.
    QByteArray buildFrame(const QByteArray &payload) override;
    ReceivedEventArgs parseFrame(const QByteArray &frame) override;
    bool checkData(const QByteArray &frame);
};

#endif // SHARPPROTOCOLFORMAT_H
