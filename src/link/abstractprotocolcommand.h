#ifndef ABSTRACTPROTOCOLCOMMAND_H
#define ABSTRACTPROTOCOLCOMMAND_H

#include "receivedeventargs.h"

#include <QObject>

// A reply judge: decides whether a reply answers the awaited request and announces what it
// carries through signals of its own.
class AbstractProtocolCommand : public QObject
{
    Q_OBJECT
public:
    enum CommandErrorType {
        NoError = -1,
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5
    };
    Q_ENUM(CommandErrorType)

    explicit AbstractProtocolCommand(QObject *parent = nullptr);

    // True: the reply answered the request and was handled. False: the engine counts a
    // reception failure and repeats the request.
    virtual bool judgeReply(const ReceivedEventArgs &reply) = 0;
    // The periodic measurement request; none here.
    virtual QByteArray measurementCommand() const { return QByteArray(); }

    // The name under which an error travels on, empty for NoError or an unknown value.
    static QString errorName(CommandErrorType error);

Q_SIGNALS:
    void errorDetected(AbstractProtocolCommand::CommandErrorType error,
                       ReceivedEventArgs receiveData, QByteArray status);
};

Q_DECLARE_METATYPE(AbstractProtocolCommand::CommandErrorType)

#endif // ABSTRACTPROTOCOLCOMMAND_H
