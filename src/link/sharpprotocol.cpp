/*
 * Runs the text protocol on top of AbstractProtocol: readValue() and writeValue() check and queue
 * request payloads, and the command object set by setProtocolCommand() reports the judged replies
 * as signals. Replies that carry lists or a mere success are passed straight on, while those to a
 * value read or write first leave their data in the base class through setReadData() and
 * setWrittenData().
 */
#include "sharpprotocol.h"

#include "protocolmanager.h"
#include "sharpprotocolcommand.h"
#include "sharpprotocolformat.h"

SharpProtocol::SharpProtocol(QObject *parent)
    : AbstractProtocol(parent)
{
    setFormat(new SharpProtocolFormat(&m_crc16));
}

void SharpProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    // Qt::UniqueConnection keeps a repeated call with the same manager from delivering each frame
    // twice.
    if (connection)
        connect(protocolManager(), &ProtocolManager::onSharpDataReceived, this,
                &SharpProtocol::ondataRecived, Qt::UniqueConnection);
}

void SharpProtocol::setProtocolCommand(SharpProtocolCommand *command)
{
    setCommand(command);
    if (!command)
        return;
    connect(command, &SharpProtocolCommand::SharpINReadCommandReady, this,
            &SharpProtocol::onSharpINCommandDone);
    connect(command, &SharpProtocolCommand::SharpCRReadCommandReady, this,
            &SharpProtocol::sharpCRReadCommand);
    connect(command, &SharpProtocolCommand::SharpCLReadCommandReady, this,
            &SharpProtocol::onSharpCLReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpGTReadCommandReady, this,
            &SharpProtocol::onSharpGTReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpPDReadCommandDone, this,
            &SharpProtocol::onSharpPDReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpPEReadCommandDone, this,
            &SharpProtocol::onSharpPEReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpCWReadCommandDone, this,
            &SharpProtocol::sharpCWReadCommand);
    connect(command, &AbstractProtocolCommand::errorDetected, this,
            &AbstractProtocol::onCommandErrorDetected);
}

bool SharpProtocol::isValidText(const QString &text)
{
    for (const QChar c : text) {
        // '=' and ':' are marks a reply is cut at, and toLatin1() cannot carry characters above
        // 0xFF. An empty text passes, so the callers check names for it themselves.
        if (c == QLatin1Char('=') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F || c.unicode() > 0xFF)
            return false;
    }
    return true;
}

QByteArray SharpProtocol::makeCRCommand(const QString &name)
{
    if (name.isEmpty() || !isValidText(name))
        return QByteArray();
    return "CR" + name.toLatin1();
}

QByteArray SharpProtocol::makeCWCommand(const QString &name, const QString &value)
{
    if (name.isEmpty() || !isValidText(name) || !isValidText(value))
        return QByteArray();
    // Name "A1" and value "5" give "CWA1=5"; an empty value is allowed and gives "CWA1=".
    return "CW" + name.toLatin1() + '=' + value.toLatin1();
}

bool SharpProtocol::queueChecked(const QByteArray &payload, const QString &what)
{
    // A valid payload starts with two command letters, so an empty one can only mean a refusal.
    if (payload.isEmpty()) {
        emit error(QStringLiteral("#"),
                   QStringLiteral("%1 refused: the name is empty, or a name or value holds a "
                                  "line feed, '=', ':' or another character the sensor cannot "
                                  "take.")
                       .arg(what));
        return false;
    }
    appendCommand(payload);
    return true;
}

bool SharpProtocol::readValue(const QString &name)
{
    return queueChecked(makeCRCommand(name), QStringLiteral("Read"));
}

bool SharpProtocol::writeValue(const QString &name, const QString &value)
{
    return queueChecked(makeCWCommand(name, value), QStringLiteral("Write"));
}

void SharpProtocol::sharpCWReadCommand()
{
    // The judge runs before the engine drops the awaited request.
    if (!awaitedReplies().isEmpty()) {
        // The value is taken from the request, as the reply signal carries none; a checked name
        // cannot hold '=', so the first one is the separator.
        const QByteArray &request = awaitedReplies().first();
        const int equals = request.indexOf('=');
        setWrittenData(equals < 0 ? QByteArray() : request.mid(equals + 1));
    }
    emit onSharpCWReadCommandDone();
}

void SharpProtocol::sharpCRReadCommand(const SharpGeneralData &sharpCRData)
{
    // Stored before the signal, so that a listener finds the new data in place.
    setReadData(sharpCRData.value.toLatin1());
    emit onSharpCRCommandDone(sharpCRData);
}
