/*
 * Joins a status judge and a CRC-based format to the protocol engine, and feeds the engine from
 * the protocol manager's safety data once a connection is set.
 */
#include "testsafetyprotocol.h"

#include "teststatusjudge.h"

#include "link/protocolmanager.h"
#include "link/safetyprotocolformat.h"

TestSafetyProtocol::TestSafetyProtocol(QObject *parent)
    : AbstractProtocol(parent)
    , m_judge(new TestStatusJudge(this))
{
    setFormat(new SafetyProtocolFormat(&m_crc16));
    setCommand(m_judge);
    connect(m_judge, &AbstractProtocolCommand::errorDetected, this,
            &AbstractProtocol::onCommandErrorDetected);
}

void TestSafetyProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    // The unique connection keeps a repeated call from delivering the same frame twice.
    if (connection)
        connect(protocolManager(), &ProtocolManager::onSafetyDataReceived, this,
                &AbstractProtocol::ondataRecived, Qt::UniqueConnection);
}

void TestSafetyProtocol::startStoringReplies()
{
    m_storeReplies = true;
    m_storedReplies.clear();
}
