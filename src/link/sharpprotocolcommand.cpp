/*
 * Checks replies and turns them into records or plain success signals. judgeReply() picks the
 * parser by the command letters; each parser checks length and status before it reads further, and
 * emits its ready or done signal only once it has accepted the reply. A reply that a parser
 * refuses leads to errorDetected and false instead, so the return value gives the verdict and the
 * signals carry the content.
 */
#include "sharpprotocolcommand.h"

#include "abstractprotocolformat.h"

namespace {
constexpr int MinReply = 8; // command, status, CRC
const QByteArray OkStatus("00");
} // namespace

SharpProtocolCommand::SharpProtocolCommand(QObject *parent)
    : AbstractProtocolCommand(parent)
{
    // The static makes the registration run once, however many objects are created. Queued signal
    // connections need these types registered under the names used in the signals.
    static const int registered = [] {
        qRegisterMetaType<SharpGeneralData>("SharpGeneralData");
        qRegisterMetaType<QVector<SharpGeneralData>>("QVector<SharpGeneralData>");
        return qRegisterMetaType<SharpGTData>("SharpGTData");
    }();
    Q_UNUSED(registered)
}

bool SharpProtocolCommand::judgeReply(const ReceivedEventArgs &reply)
{
    const QByteArray &command = reply.command;
    if (command == "IN")
        return parseINReply(reply);
    if (command == "CR")
        return parseCRReply(reply);
    if (command == "GT")
        return parseGTReply(reply);
    if (command == "PD")
        return parsePDReply(reply);
    if (command == "PE")
        return parsePEReply(reply);
    if (command == "CL")
        return parseCLReply(reply);
    if (command == "CW")
        return parseCWReply(reply);
    // An unknown command is refused without an errorDetected signal.
    return false;
}

bool SharpProtocolCommand::lengthFault(const ReceivedEventArgs &reply)
{
    // Returns false so that a parser can report the fault and leave in one statement.
    emit errorDetected(CommandLengthError, reply, QByteArray());
    return false;
}

bool SharpProtocolCommand::checkStatus(const ReceivedEventArgs &reply,
                                       const QList<QByteArray> &accepted)
{
    // In "PD00" followed by the CRC digits, bytes 2 and 3 are "00".
    const QByteArray status = reply.data.mid(2, 2);
    if (accepted.contains(status))
        return true;
    emit errorDetected(StatusError, reply, status);
    return false;
}

bool SharpProtocolCommand::parseStatusOnly(const ReceivedEventArgs &reply,
                                           const QList<QByteArray> &accepted)
{
    // Checked first, because in a shorter reply CRC digits could be read as the status.
    if (reply.data.size() < MinReply)
        return lengthFault(reply);
    return checkStatus(reply, accepted);
}

bool SharpProtocolCommand::parsePDReply(const ReceivedEventArgs &reply)
{
    if (!parseStatusOnly(reply, {OkStatus}))
        return false;
    emit SharpPDReadCommandDone();
    return true;
}

bool SharpProtocolCommand::parsePEReply(const ReceivedEventArgs &reply)
{
    if (!parseStatusOnly(reply, {OkStatus}))
        return false;
    emit SharpPEReadCommandDone();
    return true;
}

bool SharpProtocolCommand::parseCWReply(const ReceivedEventArgs &reply)
{
    // Three statuses count as a successful write, and the signal does not tell which one came.
    if (!parseStatusOnly(reply, {OkStatus, QByteArray("66"), QByteArray("67")}))
        return false;
    emit SharpCWReadCommandDone();
    return true;
}

bool SharpProtocolCommand::parseCRReply(const ReceivedEventArgs &reply)
{
    if (!parseStatusOnly(reply, {OkStatus}))
        return false;
    const QByteArray text = reply.data.left(reply.data.size() - AbstractProtocolFormat::CrcDigits);
    const int colon = text.indexOf(':');
    // The search starts behind the colon, so in "CR00:A1=5" the name is "A1" and the value "5"; a
    // later '=' would stay part of the value.
    const int equals = colon < 0 ? -1 : text.indexOf('=', colon + 1);
    if (equals < 0)
        return lengthFault(reply);
    const QByteArray name = text.mid(colon + 1, equals - colon - 1);
    const QByteArray value = text.mid(equals + 1);
    emit SharpCRReadCommandReady(SharpGeneralData(QString::fromLatin1(name),
                                                  QString::fromLatin1(value), QString(),
                                                  QString()));
    return true;
}

bool SharpProtocolCommand::parseList(const ReceivedEventArgs &reply, ListKind kind,
                                     QVector<SharpGeneralData> &records)
{
    if (reply.data.size() < MinReply || !reply.data.contains(':'))
        return lengthFault(reply);
    // The CRC digits are no part of the last record.
    const QByteArray text = reply.data.left(reply.data.size() - AbstractProtocolFormat::CrcDigits);
    const QList<QByteArray> parts = text.split(':');
    const QByteArray status = parts.first().right(2);
    if (status != OkStatus) {
        emit errorDetected(StatusError, reply, status);
        return false;
    }
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray &part = parts.at(i);
        const int comma = part.indexOf(',');
        // A part without a comma is skipped, not refused, so a list without entries gives an empty
        // result and still succeeds.
        if (comma < 0)
            continue;
        const QString name = QString::fromLatin1(part.left(comma));
        const QByteArray second = part.mid(comma + 1);
        if (kind == ValueList) {
            // "A1,H04" gives type "H" and width "04"; the value stays empty because this kind of
            // list holds none.
            records.append(SharpGeneralData(name, QString(), QString::fromLatin1(second.left(1)),
                                            QString::fromLatin1(second.mid(1, 2))));
            continue;
        }
        if (!part.contains('='))
            continue;
        // "SN,S=123" gives type "S" and value "123". An '=' only before the comma, as in "A=B,C",
        // passes the check above but is refused here.
        const int equals = second.indexOf('=');
        if (equals < 0)
            return lengthFault(reply);
        records.append(SharpGeneralData(name, QString::fromLatin1(second.mid(equals + 1)),
                                        QString::fromLatin1(second.left(equals)), QString()));
    }
    return true;
}

bool SharpProtocolCommand::parseINReply(const ReceivedEventArgs &reply)
{
    QVector<SharpGeneralData> records;
    // Records gathered before a fault are dropped with the local vector.
    if (!parseList(reply, InformationList, records))
        return false;
    emit SharpINReadCommandReady(records);
    return true;
}

bool SharpProtocolCommand::parseCLReply(const ReceivedEventArgs &reply)
{
    QVector<SharpGeneralData> records;
    if (!parseList(reply, ValueList, records))
        return false;
    emit SharpCLReadCommandReady(records);
    return true;
}

bool SharpProtocolCommand::parseGTReply(const ReceivedEventArgs &reply)
{
    if (!parseStatusOnly(reply, {OkStatus}))
        return false;
    const QList<QByteArray> parts = reply.data.split(':');
    // Command with status, two texts and the values make four parts.
    if (parts.size() < 4)
        return lengthFault(reply);
    SharpGTData block;
    block.firstText = QString::fromLatin1(parts.at(1));
    block.secondText = QString::fromLatin1(parts.at(2));
    // The values come in pairs of 4 digits; the CRC digits that end the part are left over.
    const QByteArray &values = parts.at(3);
    // "00010002" and 4 CRC digits are 12 bytes: the first pass takes "0001" and "0002", and the 4
    // bytes left end the loop. Each pass adds to both lists, so they stay equally long.
    for (int at = 0; values.size() - at > 8; at += 8) {
        block.firstList.append(QString::fromLatin1(values.mid(at, 4)));
        block.secondList.append(QString::fromLatin1(values.mid(at + 4, 4)));
    }
    emit SharpGTReadCommandReady(block);
    return true;
}
