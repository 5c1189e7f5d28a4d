/*
 * Turns one reply into a run of fixed-width hexadecimal fields without separators, and builds a
 * list of changing replies for a demonstration. A field is found only by its offset, so the order
 * and widths in text() are the record's layout. demoScript() starts each step from a fresh object
 * and keeps only its text.
 */
#include "siminformation.h"

#include "simscanscript.h"

QByteArray SimInformation::text() const
{
    QByteArray body = SimScanScript::hex(operationMode, 1) + SimScanScript::hex(area, 2)
        + SimScanScript::hex(error, 1) + SimScanScript::hex(lastError, 2);
    for (int flag : flags)
        body += SimScanScript::hex(flag, 1);
    body += SimScanScript::hex(outputWord, 4) + SimScanScript::hex(inputWord, 4)
        + SimScanScript::hex(stabilityWord, 4);
    for (int direction : directions)
        body += SimScanScript::hex(direction, 1);
    body += SimScanScript::hex(pattern, 1);
    for (int count : pulseCounts)
        body += SimScanScript::hex(count, 4);
    for (int velocity : velocities)
        body += SimScanScript::hex(velocity, 4);
    body += SimScanScript::hex(speed, 4) + SimScanScript::hex(angularSpeed, 4);
    for (int state : contamination)
        body += SimScanScript::hex(state, 2);
    return body + SimScanScript::hex(timestamp, 8);
}

QList<QByteArray> SimInformation::demoScript()
{
    QList<QByteArray> script;
    for (int step = 0; step < 48; ++step) {
        SimInformation reply;
        reply.area = step % 4;
        reply.outputWord = step % 2 ? 0x30 : 0x03;
        reply.inputWord = (1 << (step % 12)) | (step % 3 ? 0x200 : 0);
        reply.pattern = step % 4;
        const bool turning = step < 36;
        for (int i = 0; i < 4; ++i) {
            reply.directions[size_t(i)] = turning ? (i % 2 ? 2 : 1) : 0;
            reply.pulseCounts[size_t(i)] = turning ? 40 + step + 3 * i : 0xFFFF;
            reply.velocities[size_t(i)] = (i % 2 ? -1 : 1) * (20 + step);
        }
        reply.speed = 20 + step;
        reply.angularSpeed = step % 5 - 2;
        // Channel c goes to 1 at step 6(c + 1) and to 2 at step 6(c + 3), so channel 0 changes at
        // steps 6 and 18. At the last step, 47, channels 0 to 4 are at 2, 5 and 6 at 1, and 7
        // still at 0.
        for (int c = 0; c < 8; ++c)
            reply.contamination[size_t(c)] = step / 6 > c ? 1 + (step / 6 - c > 2 ? 1 : 0) : 0;
        reply.timestamp = quint32(step * 30);
        script.append(reply.text());
    }
    return script;
}
