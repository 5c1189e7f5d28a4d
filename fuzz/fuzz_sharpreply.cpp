// The "#" frame and the records of its replies (IN, CR, CL, GT, PD, PE, CW). The first byte
// chooses between the input as received bytes (even) and as a reply text that the target
// frames with its CRC first (odd), so that the reply parsers see it; a framed text must come
// back whole.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "link/sharpprotocolcommand.h"
#include "link/sharpprotocolformat.h"
#include "settings/kcrc16calculator.h"

VAROLAN_FUZZ_TARGET(sharpreply)
{
    if (size < 1)
        return 0;
    static KCRC16Calculator calculator;
    SharpProtocolFormat format(&calculator);
    SharpProtocolCommand judge;
    const QByteArray input = FuzzApplication::bytes(data + 1, size - 1);
    QByteArray buffer = input;
    if (data[0] & 1) {
        buffer = format.buildFrame(input);
        if (buffer.isEmpty())
            return 0;
    }
    for (int frames = 0; frames <= buffer.size(); ++frames) {
        const QByteArray frame = format.extractFrame(buffer, true);
        if (frame.isEmpty() && !buffer.contains(format.footer()))
            break;
        const ReceivedEventArgs reply = format.parseFrame(frame);
        if ((data[0] & 1) && frames == 0 && input.size() >= 4 && !input.contains('#')
            && reply.data != frame)
            qFatal("a framed reply did not come back whole");
        if (!reply.isEmpty())
            judge.judgeReply(reply);
    }
    return 0;
}
