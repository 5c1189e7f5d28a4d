#ifndef CONFIGURATIONCHECKSUM_H
#define CONFIGURATIONCHECKSUM_H

#include "link/receivedeventargs.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>

class KCRC32Calculator;

// The configuration ID: a CRC-32 over the framed replies that carried a configuration.
class ConfigurationChecksum
{
public:
    using Framer = std::function<QByteArray(const QByteArray &payload)>;

    // Every reply framed and joined, leaving out those whose letters and body start with one
    // of the excluded codes.
    static QByteArray dump(const QList<ReceivedEventArgs> &replies, const QByteArrayList &excluded,
                           const Framer &frame);
    // "0x" and the 8 hexadecimal digits of the dump's CRC-32.
    static QString crcText(const KCRC32Calculator &crc32, const QByteArray &dump);
    // The same text for a register that has taken the dump piece by piece.
    static QString crcText(const KCRC32Calculator &crc32, quint32 reg);
    // The dump without the address frame and without the configuration date (and the CRC) of
    // the project-information frame. Codes count only at frame starts; a frame too short for
    // the date is kept whole, and bytes after the last whole frame are kept as they are.
    static QByteArray stripInformationRecords(const QByteArray &dump);
};

#endif // CONFIGURATIONCHECKSUM_H
