/*
 * Records replies and accepts or refuses them by a two-character status.
 */
#include "teststatusjudge.h"

bool TestStatusJudge::judgeReply(const ReceivedEventArgs &reply)
{
    // Recorded before the check, so refused replies are listed too.
    judged.append(reply);
    const bool statusFirst = reply.command == "VR" || reply.command == "SR";
    const QByteArray status = statusFirst ? reply.data.mid(2, 2) : reply.data.right(2);
    if (!acceptedStatuses.contains(status)) {
        emit errorDetected(StatusError, reply, status);
        return false;
    }
    emit replyAccepted(reply);
    return true;
}
