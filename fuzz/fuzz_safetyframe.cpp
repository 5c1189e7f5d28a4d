// The safety frame: received bytes are cut into frames and each frame is checked and split.
// The first byte chooses between the input as received bytes (even) and as a payload that the
// target frames first (odd); a framed payload must come back whole.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "link/safetyprotocolformat.h"
#include "settings/kcrc16calculator.h"

VAROLAN_FUZZ_TARGET(safetyframe)
{
    if (size < 1)
        return 0;
    static KCRC16Calculator calculator;
    SafetyProtocolFormat format(&calculator);
    const QByteArray input = FuzzApplication::bytes(data + 1, size - 1);
    if (data[0] & 1) {
        QByteArray frame = format.buildFrame(input);
        if (frame.isEmpty() || input.size() < 4)
            return 0;
        const ReceivedEventArgs reply = format.parseFrame(format.extractFrame(frame, true));
        if (reply.command + reply.data != input || !frame.isEmpty())
            qFatal("a framed payload did not come back whole");
        return 0;
    }
    QByteArray buffer = input;
    for (int frames = 0; frames <= buffer.size(); ++frames) {
        const QByteArray frame = format.extractFrame(buffer, true);
        if (frame.isEmpty() && !buffer.contains(format.footer()))
            break;
        format.parseFrame(frame);
    }
    return 0;
}
