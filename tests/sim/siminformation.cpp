#include "siminformation.h"

namespace {
QByteArray simInformationHex(qint64 value, int digits)
{
    const quint64 mask = digits >= 16 ? ~quint64(0) : (quint64(1) << (4 * digits)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(digits, '0');
}
} // namespace

QByteArray SimInformation::text() const
{
    QByteArray body = simInformationHex(operationMode, 1) + simInformationHex(area, 2)
        + simInformationHex(error, 1) + simInformationHex(lastError, 2);
    for (int flag : flags)
        body += simInformationHex(flag, 1);
    body += simInformationHex(outputWord, 4) + simInformationHex(inputWord, 4)
        + simInformationHex(stabilityWord, 4);
    for (int direction : directions)
        body += simInformationHex(direction, 1);
    body += simInformationHex(pattern, 1);
    for (int count : pulseCounts)
        body += simInformationHex(count, 4);
    for (int velocity : velocities)
        body += simInformationHex(velocity, 4);
    body += simInformationHex(speed, 4) + simInformationHex(angularSpeed, 4);
    for (int state : contamination)
        body += simInformationHex(state, 2);
    return body + simInformationHex(timestamp, 8);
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
        for (int c = 0; c < 8; ++c)
            reply.contamination[size_t(c)] = step / 6 > c ? 1 + (step / 6 - c > 2 ? 1 : 0) : 0;
        reply.timestamp = quint32(step * 30);
        script.append(reply.text());
    }
    return script;
}
