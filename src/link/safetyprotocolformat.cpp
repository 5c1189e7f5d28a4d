#include "safetyprotocolformat.h"

#include "hexfields.h"
#include "ksecretmask.h"

#include "kconnection.h"

#include "settings/crcexemption.h"

namespace {
constexpr int MinSafetyFrame = 12; // length digits, command, status, CRC

// Where the product and firmware texts of a version reply stand in a frame without its CRC.
constexpr int VersionReplyMin = 117;
constexpr int VersionReplyMax = 125;
constexpr int VersionFieldsAt = 10;
constexpr int VersionFieldsSize = 59;
} // namespace

SafetyProtocolFormat::SafetyProtocolFormat(KCRC16Calculator *calculator)
    : AbstractProtocolFormat(QByteArray(1, STX), QByteArray(1, ETX), calculator)
{ }

QByteArray SafetyProtocolFormat::buildFrame(const QByteArray &payload)
{
    if (payload.size() > MaxPayloadSize || payload.contains(STX) || payload.contains(ETX)) {
        emit error(QStringLiteral("Commandsize error"),
                   QStringLiteral("payload of %1 bytes cannot be framed").arg(payload.size()));
        return QByteArray();
    }
    const QByteArray body = toPaddedHex(payload.size() + FrameOverhead, LengthDigits) + payload;
    return header() + body + crcOf(body) + footer();
}

ReceivedEventArgs SafetyProtocolFormat::parseFrame(const QByteArray &frame)
{
    if (frame.size() < MinSafetyFrame) {
        emit errorDetected(CommandMinError, KSecretMask::maskUnverified(frame));
        return ReceivedEventArgs();
    }
    // The checks read the frame where it stands: a zone reply is thousands of bytes, and only
    // its command letters and body are copied out, once.
    const QByteArray body = QByteArray::fromRawData(frame.constData(), frame.size() - CrcDigits);
    bool verified = false;
    if (!checkCrc(frame, body, verified) || !checkLength(body, verified))
        return ReceivedEventArgs();
    return ReceivedEventArgs(body.mid(LengthDigits, 2), body.mid(LengthDigits + 2));
}

namespace {
// Texts of a frame that failed its checks never show its CRC digits: beside a masked
// password they would narrow it down.
QString safetyFrameCrcTexts(const QByteArray &received, const QByteArray &computed)
{
    return QStringLiteral("raw:%1, correct:%2")
        .arg(QString::fromLatin1(KSecretMask::maskUnverified(received)),
             QString::fromLatin1(KSecretMask::maskUnverified(computed)));
}
} // namespace

bool SafetyProtocolFormat::checkCrc(const QByteArray &frame, const QByteArray &body, bool &verified)
{
    const QByteArray received = frame.right(CrcDigits);
    const QByteArray computed = crcOf(body);
    if (!isCrcCheckRequired(body)) {
        // The exempted sensor sends no valid CRC; every frame taken without one is traced.
        emit warn(QStringLiteral("CRC not checked"), safetyFrameCrcTexts(received, computed));
        return true;
    }
    if (!computed.isEmpty() && received == computed) {
        verified = true;
        return true;
    }
    const QByteArray masked = KSecretMask::maskUnverified(frame);
    emit error(QStringLiteral("data"), QString::fromLatin1(masked));
    emit error(QStringLiteral("CRC error"), safetyFrameCrcTexts(received, computed));
    emit errorDetected(CRCError, masked);
    return false;
}

bool SafetyProtocolFormat::checkLength(const QByteArray &body, bool verified)
{
    const int value = hexFieldToInt(body.left(LengthDigits));
    if (value == body.size() + 6)
        return true;
    // Only a frame whose CRC held has command letters and a length field to trust.
    const QByteArray masked = verified ? KSecretMask::maskCarrierWhole(body, LengthDigits)
                                       : KSecretMask::maskUnverified(body);
    const QString text = QString::fromLatin1(masked);
    const QString hidden = QStringLiteral("*");
    emit error(QStringLiteral("data"), text);
    emit error(QStringLiteral("Commandsize error"),
               QStringLiteral("cmd:%1 raw:%2 correct:%3")
                   .arg(text, verified ? QString::number(value) : hidden,
                        verified ? QString::number(value - 6) : hidden));
    emit errorDetected(CommandSizeError, masked);
    return false;
}

bool SafetyProtocolFormat::isCrcCheckRequired(const QByteArray &frame) const
{
    // A frame that belongs to no link (a stored reply) is always checked.
    const KConnection *link = connection();
    if (!link)
        return true;
    if (!link->isFirmwareCompatible())
        return false;
    if (link->connectionType() != KEthernetConnectionType)
        return true;
    if (frame.mid(LengthDigits, 2) != "VR" || frame.size() < VersionReplyMin
        || frame.size() > VersionReplyMax)
        return true;
    const QList<QByteArray> parts = frame.mid(VersionFieldsAt, VersionFieldsSize).split(',');
    QStringList texts;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty())
            texts.append(QString::fromLatin1(part).trimmed());
    }
    if (texts.size() < 2)
        return true;
    return CrcExemption::isCompatible(texts.at(0), texts.at(1));
}
