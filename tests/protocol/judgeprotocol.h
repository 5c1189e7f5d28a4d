#ifndef JUDGEPROTOCOL_H
#define JUDGEPROTOCOL_H

#include "link/abstractprotocol.h"
#include "protocol/commands/safetyprotocolcommand.h"

#include <QPointer>

// The engine of the link with the safety frame format, judging replies with one reply judge,
// as a safety protocol holds it.
class JudgeProtocol : public AbstractProtocol
{
    Q_OBJECT
public:
    // Takes the judge as its child.
    explicit JudgeProtocol(SafetyProtocolCommand *judge, QObject *parent = nullptr);

    void setConnection(KConnection *connection) override;
    SafetyProtocolCommand *judge() const { return m_judge; }

private:
    QPointer<SafetyProtocolCommand> m_judge;
};

#endif // JUDGEPROTOCOL_H
