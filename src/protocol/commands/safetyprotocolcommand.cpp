/*
 * Judges sensor replies and announces the outcome through signals. Each judge checks length and
 * status, then emits a done signal or calls a fault function, which emits errorDetected and
 * returns false. The result tells whether the reply counts as an answer, not whether the command
 * succeeded: a refused password returns true. In the other direction, readBackRequest turns a
 * write request into the reply that reading it back should give.
 */
#include "safetyprotocolcommand.h"

#include "protocolmetatypes.h"

namespace {
const QByteArray OkStatus("00");

struct ReadBack
{
    const char *write;
    const char *read;
    int statusPosition; // the length of the record's header
};
const ReadBack ReadBacks[] = {
    { "SW", "SR", 2 }, { "PW", "PR", 3 }, { "WW", "WR", 3 }, { "RW", "RR", 2 }, { "MW", "MR", 3 },
};

// Both bounds are allowed lengths of the whole reply data, including the four characters before
// the version text.
constexpr int VersionReplyMin = 111;
constexpr int VersionReplyMax = 119;
} // namespace

SafetyProtocolCommand::SafetyProtocolCommand(QObject *parent) : AbstractProtocolCommand(parent)
{
    registerProtocolMetaTypes();
}

QByteArray SafetyProtocolCommand::measurementCommand() const
{
    return QByteArrayLiteral("AR00");
}

QString SafetyProtocolCommand::statusCode(int index)
{
    static const char *const codes[] = { "66", "67", "60", "90", "61" };
    // An index outside 0 to 4 gives a null string, which equals no two-character status.
    if (index < 0 || index >= int(sizeof codes / sizeof codes[0]))
        return QString();
    return QString::fromLatin1(codes[index]);
}

bool SafetyProtocolCommand::checkStatus(const QByteArray &status, bool strict)
{
    const QString text = QString::fromLatin1(status);
    // Strict checking accepts 00, 66, 67 and 61. Without it only 60 is refused, so even 90 or an
    // unknown code passes.
    bool accepted = status == OkStatus || text == statusCode(1) || text == statusCode(0)
        || text == statusCode(4);
    if (!strict && text != statusCode(2))
        accepted = true;
    if (!accepted)
        emit error(QStringLiteral("status error"), text);
    return accepted;
}

bool SafetyProtocolCommand::lengthFault(const ReceivedEventArgs &reply)
{
    // The status argument stays empty, because in a reply of the wrong length its position is not
    // certain.
    emit errorDetected(CommandLengthError, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand::statusFault(const ReceivedEventArgs &reply, const QByteArray &status)
{
    emit errorDetected(StatusError, reply, status);
    return false;
}

bool SafetyProtocolCommand::subHeaderFault(const ReceivedEventArgs &reply, const QByteArray &status)
{
    emit errorDetected(UnknownSubHeader, reply, status);
    return false;
}

bool SafetyProtocolCommand::commandFault(const ReceivedEventArgs &reply)
{
    emit errorDetected(UnknownCommand, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand::checkShortReply(const ReceivedEventArgs &reply, int length)
{
    // The length comes first, since the status is taken from the end of the reply.
    if (reply.data.size() != length)
        return lengthFault(reply);
    const QByteArray status = reply.data.right(2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    return true;
}

bool SafetyProtocolCommand::judgeShortReply(const ReceivedEventArgs &reply, ShortReply kind)
{
    // A password change answers with 12 characters, the other kinds with 4; the last two are the
    // status.
    if (!checkShortReply(reply, kind == PasswordChange ? 12 : 4))
        return false;
    switch (kind) {
    case NormalMode:
        emit normalModeCommandDone();
        break;
    case PasswordChange:
        emit passwordChangeCommandDone();
        break;
    case Defaults:
        emit defaultSensorCommandDone();
        break;
    case FlashStart:
        emit flashStartCommandDone();
        break;
    case ErrorClear:
        emit errorClearCommandDone();
        break;
    case CrcCalculation:
        emit crcCalculationCommandDone();
        break;
    case DetectionLogClear:
        emit detectionLogClearCommandDone();
        break;
    }
    return true;
}

bool SafetyProtocolCommand::judgeNormalModeReply(const ReceivedEventArgs &reply)
{
    // "47" and "49" are answers of a sensor already on its way back to normal operation:
    // accepted without the status error the accept rule would announce for them.
    const QByteArray status = reply.data.right(2);
    // The length is tested here too, so a longer reply that happens to end in 47 still becomes a
    // length fault.
    if (reply.data.size() == 4 && (status == "47" || status == "49")) {
        emit normalModeCommandDone();
        return true;
    }
    return judgeShortReply(reply, NormalMode);
}

bool SafetyProtocolCommand::judgeSettingModeReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != 10)
        return lengthFault(reply);
    const QByteArray status = reply.data.right(2);
    // This check is not strict, so 60 is the one refusal. checkStatus has then already emitted its
    // own error signal.
    if (!checkStatus(status, false)) {
        // A refused password is an answer, not a reception failure: no repeat.
        emit settingModeCommandFailed();
        return true;
    }
    const QString text = QString::fromLatin1(status);
    // The flag is true for 66 and 61; other accepted codes, 67 among them, give false.
    emit settingModeCommandDone(text == statusCode(0) || text == statusCode(4));
    return true;
}

bool SafetyProtocolCommand::judgePasswordChangeReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, PasswordChange);
}

bool SafetyProtocolCommand::judgeDefaultParameterReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, Defaults);
}

bool SafetyProtocolCommand::judgeFlashStartReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, FlashStart);
}

bool SafetyProtocolCommand::judgeFlashEndReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply, 4))
        return false;
    // A code that is not one of the four (or no number at all) is never taken as "complete".
    bool ok = false;
    const int code = reply.data.left(2).toInt(&ok, 16);
    // An unknown code is reported, but the false from subHeaderFault is dropped: the reply itself
    // was well formed, so the result is true.
    if (ok && code >= Complete && code <= Abort)
        emit flashEndCommandDone(ConfirmStatus(code));
    else
        subHeaderFault(reply, reply.data.right(2));
    return true;
}

bool SafetyProtocolCommand::judgeErrorClearReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, ErrorClear);
}

bool SafetyProtocolCommand::judgeErrorLogReply(const ReceivedEventArgs &reply)
{
    // The status follows the sub-header here instead of ending the reply. It is checked before the
    // length, so a short refusal is reported by its status.
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    const QByteArray subHeader = reply.data.left(2);
    if (subHeader == "01") {
        // Four leading characters and 512 of log data; sub-header 02 has 1024, hence 1028.
        if (reply.data.size() != 516)
            return lengthFault(reply);
        emit error01ReadCommandDone(reply.data.mid(4));
        return true;
    }
    if (subHeader == "02") {
        if (reply.data.size() != 1028)
            return lengthFault(reply);
        emit error02ReadCommandDone(reply.data.mid(4));
        return true;
    }
    return subHeaderFault(reply, status);
}

bool SafetyProtocolCommand::judgeCrcCalculationReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, CrcCalculation);
}

bool SafetyProtocolCommand::judgeDetectionLogClearReply(const ReceivedEventArgs &reply)
{
    return judgeShortReply(reply, DetectionLogClear);
}

bool SafetyProtocolCommand::handleVersionReply(const ReceivedEventArgs &reply)
{
    const QByteArray &body = reply.data;
    const QByteArray status = body.size() > 3 ? body.mid(2, 2) : QByteArray();
    if (body.size() < VersionReplyMin || body.size() > VersionReplyMax) {
        // Status 90 is looked for only in a reply outside the length range. It is an answer, so
        // the result is true.
        if (QString::fromLatin1(status) == statusCode(3)) {
            emit versionTypeInvalid();
            return true;
        }
        return lengthFault(reply);
    }
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    const QString text = QString::fromLatin1(status);
    // These states are announced before the version data, which is still delivered afterwards.
    if (text == statusCode(0) || text == statusCode(1))
        emit flashUpdateIncompleted();
    else if (text == statusCode(4))
        emit passwordCorruptionError();
    // Empty fields between commas are kept, so later fields hold their index.
    emit versionReadCommandDone(body.mid(4).split(','));
    return true;
}

ReceivedEventArgs SafetyProtocolCommand::readBackRequest(const ReceivedEventArgs &request) const
{
    for (const ReadBack &entry : ReadBacks) {
        if (request.command == entry.write)
            return expectedReply(request.command, request.data, entry.read, entry.statusPosition);
    }
    // A command without an entry in the table is returned unchanged.
    return request;
}

// Inserts the OK status behind the header: SW with 0C0305 becomes SR with 0C000305. If the data is
// shorter than the header, the status goes at its end.
ReceivedEventArgs SafetyProtocolCommand::expectedReply(QByteArray command, QByteArray data,
                                                       const QByteArray &replyCommand,
                                                       const int &statusPosition) const
{
    Q_UNUSED(command)
    data.insert(qBound(0, statusPosition, data.size()), OkStatus);
    return ReceivedEventArgs(replyCommand, data);
}
