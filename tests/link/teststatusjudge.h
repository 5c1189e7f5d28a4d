#ifndef TESTSTATUSJUDGE_H
#define TESTSTATUSJUDGE_H

#include "link/abstractprotocolcommand.h"

#include <QList>

// A judge for engine tests: accepts a reply whose status is one of `acceptedStatuses`
// (at positions 2 and 3 for read and version replies, the last two characters otherwise).
class TestStatusJudge : public AbstractProtocolCommand
{
    Q_OBJECT
public:
    using AbstractProtocolCommand::AbstractProtocolCommand;

    bool judgeReply(const ReceivedEventArgs &reply) override;

    QList<QByteArray> acceptedStatuses = {QByteArray("00")};
    QList<ReceivedEventArgs> judged;

Q_SIGNALS:
    void replyAccepted(ReceivedEventArgs reply);
};

#endif // TESTSTATUSJUDGE_H
