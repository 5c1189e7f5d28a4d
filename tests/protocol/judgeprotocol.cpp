/*
 * Sets up a protocol engine around one judge, which becomes its child and its command.
 */
#include "judgeprotocol.h"

#include "link/protocolmanager.h"
#include "link/safetyprotocolformat.h"

JudgeProtocol::JudgeProtocol(SafetyProtocolCommand *judge, QObject *parent)
    : AbstractProtocol(parent), m_judge(judge)
{
    judge->setParent(this);
    setFormat(new SafetyProtocolFormat(&m_crc16));
    setCommand(judge);
    connect(judge, &AbstractProtocolCommand::errorDetected, this,
            &AbstractProtocol::onCommandErrorDetected);
}

void JudgeProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    // Needs the base call first, as the manager belongs to the link. The unique connection keeps a
    // repeated call from delivering data twice.
    if (connection)
        connect(protocolManager(), &ProtocolManager::onSafetyDataReceived, this,
                &AbstractProtocol::ondataRecived, Qt::UniqueConnection);
}
