#ifndef SETTINGSIMAGE_H
#define SETTINGSIMAGE_H

#include "safetyprotocol.h"

class SafetyProtocol_t05;

// The settings image a sensor takes from an SD card or an EtherCAT file transfer: the device
// records, then the framed write sequence of a whole configuration, scrambled byte by byte
// with the image key and closed by the CRC-16 of the scrambled body as 4 hexadecimal digits.
namespace SettingsImage {
// Each record followed by its CRC-16 text.
SafetyProtocol::RecordJoin recordCrcJoin();
// Each request framed as the protocol frames it.
SafetyProtocol::RecordJoin frameJoin(AbstractProtocol *protocol);
// The CRC-16 text of bytes, as frames and the image trailer carry it.
QByteArray crcText(const QByteArray &bytes);

// "FS00", the version record when there is one, the group records, the area records and
// "FE00": the write sequence of the image. Empty without a builder.
QByteArrayList writeSequence(SafetyProtocol_t05 &protocol, const QByteArray &versionRecord,
                             const QByteArrayList &groupRecords, const QByteArrayList &areaRecords);
// The protocol's device records and the sequence joined, scrambled and closed.
QByteArray build(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &infoJoin,
                 const SafetyProtocol::RecordJoin &requestJoin, const QByteArrayList &sequence);
} // namespace SettingsImage

#endif // SETTINGSIMAGE_H
