#ifndef TESTSAFETYPROTOCOL_H
#define TESTSAFETYPROTOCOL_H

#include "link/abstractprotocol.h"

class TestStatusJudge;

// The smallest safety-frame protocol on the engine: its own format, the safety frames of
// the demultiplexer, and a status judge.
class TestSafetyProtocol : public AbstractProtocol
{
    Q_OBJECT
public:
    explicit TestSafetyProtocol(QObject *parent = nullptr);

    void setConnection(KConnection *connection) override;
    void startStoringReplies() override;
    void stopStoringReplies() override { m_storeReplies = false; }

    TestStatusJudge *judge() const { return m_judge; }

private:
    TestStatusJudge *m_judge;
};

#endif // TESTSAFETYPROTOCOL_H
