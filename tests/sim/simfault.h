#ifndef SIMFAULT_H
#define SIMFAULT_H

#include <QByteArray>
#include <QString>

// One injected fault, applied to the next `count` replies to requests whose payload starts
// with `command` (any request when empty); count -1 keeps it for ever. Several
// deformations can be combined in one fault.
struct SimFault
{
    QByteArray command;
    int count = 1;
    int after = 0; // matching requests answered normally before the fault applies

    bool silent = false; // no reply at all
    bool drop = false; // close the link instead of replying
    bool hold = false; // keep the reply and write it together with the next one
    bool change = false; // the record read back with its last character changed ...
    int changeAt = -1; // ... or the one at this place
    bool mute = false; // silent from now on: neither this nor a later request answered
    bool wrongCrc = false; // a valid-looking but wrong CRC
    bool lowerCaseCrc = false;
    int lengthDelta = 0; // length field off by this much
    int recordDelta = 0; // the reply's record this many characters longer (or shorter)
    QByteArray status; // replaces the reply's status
    bool refuse = false; // the sensor refuses the request: keeps nothing, answers its refusal
    int pieces = 1; // written in this many pieces ...
    int pieceGapMs = 5; // ... this far apart
    int delayMs = 0; // before the first byte
    QByteArray stray; // bytes written just before the reply

    bool matches(const QByteArray &payload) const;

    // Text form, comma-separated: cmd=VR, count=5, after=2, silent, drop, hold, change,
    // changeat=3 (implies change), mute,
    // crc, lowercrc, length=1, record=-1, status=60, refuse, split=3, gap=5, delay=50,
    // stray=<hex bytes>.
    // Returns false (and leaves fault untouched) on an unknown or malformed item.
    static bool parse(const QString &text, SimFault &fault, QString *problem = nullptr);
};

#endif // SIMFAULT_H
