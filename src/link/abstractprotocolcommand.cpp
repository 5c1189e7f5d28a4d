/*
 * Registers the types carried by the judge's error signal with Qt's meta-type system and turns
 * error codes into the names they are reported under.
 */
#include "abstractprotocolcommand.h"

AbstractProtocolCommand::AbstractProtocolCommand(QObject *parent)
    : QObject(parent)
{
    // A function-local static runs this once, at the first construction; queued connections need
    // both types registered by name.
    static const int registered = [] {
        qRegisterMetaType<ReceivedEventArgs>("ReceivedEventArgs");
        return qRegisterMetaType<CommandErrorType>("AbstractProtocolCommand::CommandErrorType");
    }();
    Q_UNUSED(registered)
}

QString AbstractProtocolCommand::errorName(CommandErrorType error)
{
    switch (error) {
    case StatusError:
        return QStringLiteral("StatusError");
    case CommandLengthError:
        return QStringLiteral("CommandLengthError");
    case ParameterWrong:
        return QStringLiteral("ParameterWrong");
    case MismatchAreaCrc:
        return QStringLiteral("MismatchAreaCrc");
    case UnknownSubHeader:
        return QStringLiteral("UnknownSubHeader");
    case UnknownCommand:
        return QStringLiteral("UnknownCommand");
    case NoError:
        // Shares the empty result below with values outside the enum.
        break;
    }
    return QString();
}
