/*
 * Wraps request payloads into text frames and checks received ones before a reply is made of them.
 * parseFrame() takes a frame without its "#" and line feed; checkData() puts the "#" back, since
 * the CRC covers it. A failed check yields a default ReceivedEventArgs after the error signals.
 */
#include "sharpprotocolformat.h"

#include "ksecretmask.h"

namespace {
constexpr char LF = '\n';
constexpr int MinSharpFrame = 8; // command, status, CRC
} // namespace

SharpProtocolFormat::SharpProtocolFormat(KCRC16Calculator *calculator)
    : AbstractProtocolFormat(QByteArray("#"), QByteArray(1, LF), calculator)
{
}

QByteArray SharpProtocolFormat::buildFrame(const QByteArray &payload)
{
    // A line feed ends a frame, so one in the payload would cut it short.
    if (payload.contains(LF)) {
        emit error(QStringLiteral("CheckData"),
                   QStringLiteral("a request holding a line feed cannot be framed"));
        return QByteArray();
    }
    const QByteArray text = header() + payload;
    return text + crcOf(text) + footer();
}

ReceivedEventArgs SharpProtocolFormat::parseFrame(const QByteArray &frame)
{
    // A frame that fails its checks may have been cut out of a safety frame at a '#' and a
    // line feed inside it, so its texts are masked whole.
    if (frame.size() < MinSharpFrame) {
        emit errorDetected(CommandMinError, KSecretMask::maskUnverified(frame));
        return ReceivedEventArgs();
    }
    if (!checkData(frame)) {
        emit errorDetected(CRCError, KSecretMask::maskUnverified(frame));
        return ReceivedEventArgs();
    }
    return ReceivedEventArgs(frame.left(2), frame);
}

bool SharpProtocolFormat::checkData(const QByteArray &frame)
{
    const QByteArray text = header() + frame;
    // For "PD00" and its CRC digits, the CRC is computed over "#PD00".
    const QByteArray received = text.right(CrcDigits);
    const QByteArray body = text.left(text.size() - CrcDigits);
    const QByteArray computed = crcOf(body);
    // The digits are compared as text, so their letter case counts; an empty computed CRC fails.
    if (!computed.isEmpty() && received == computed)
        return true;
    // The "#" stays readable; only the text behind it is masked.
    emit error(
        QStringLiteral("CheckData"),
        QString::fromLatin1(header() + KSecretMask::maskUnverified(body.mid(header().size()))));
    emit error(QStringLiteral("CRC error"),
               QStringLiteral("raw:%1, correct:%2")
                   .arg(QString::fromLatin1(KSecretMask::maskUnverified(received)),
                        QString::fromLatin1(KSecretMask::maskUnverified(computed))));
    return false;
}
