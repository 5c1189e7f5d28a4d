#ifndef ETHERCATREPLIES_H
#define ETHERCATREPLIES_H

#include "detectionlogdata.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QVector>

class ReplyFieldReader;
class SafetyProtocol_t05;

// The reply bodies the two EtherCAT models decode alike. Each decoder keeps the body as the
// protocol's last read reply and takes its fields off the front, left to right; a field that
// is not hexadecimal reads as 0.
namespace EtherCatReplies {
// How a 128-character text field is held: padded with blanks, or right-justified behind
// the fill byte 0x08.
enum TextLayout { BlankPadded, FillPadded };

// Where the detection log of a model differs: entry width, the area number's offset, the
// bit of output key 0 (key k is the bit k below it) and the zone pairs of an entry.
struct DetectionLayout
{
    int entryWidth;
    int areaOffset;
    int firstOutputBit;
    int pairs;
};
extern const DetectionLayout RtvDetections; // 76 characters, 8 pairs
extern const DetectionLayout RtvqDetections; // 52 characters, 5 pairs

// Protection, warning and scan-skip counts of areas 1 to 176, applied to the rows the area
// model has.
void decodeAreaCounts(SafetyProtocol_t05 &protocol, const QByteArray &data);
// Ten destinations per area: FE first means every recorded area, codes below 176 are areas.
void decodeAreaSequence(SafetyProtocol_t05 &protocol, const QByteArray &data);
// The general setting starts afresh with the slave address.
void decodeSlaveAddress(SafetyProtocol_t05 &protocol, const QByteArray &data);
// channels records of 8 characters; the other channels keep their values.
void decodeInterlocks(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels);
// channels records of 16 characters; then the protocol's muting list is set.
void decodeMutings(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels);
// The RTV keeps its UDP setting and reads a gateway; the RTVQ starts it afresh without one.
void decodeUdp(SafetyProtocol_t05 &protocol, const QByteArray &data, bool rtvLayout);
void decodeProjectInfo(SafetyProtocol_t05 &protocol, const QByteArray &data, TextLayout layout);
// The comments of areas start + 1 to start + 32 that the area model has.
void decodeComments(SafetyProtocol_t05 &protocol, const QByteArray &data, int start,
                    TextLayout layout);
QString takeText(ReplyFieldReader &rest, TextLayout layout);

// True, keeping the written data, when a write acknowledgement names a group of the
// protocol's group list.
bool acknowledgeGroupWrite(SafetyProtocol_t05 &protocol, const QByteArray &subHeader,
                           const QByteArray &data);

// The stored reply frames of a configuration without the UDP addresses, the project date and
// the CRCs of the two frames that held them.
QByteArray stripInformationRecords(const QByteArray &dump);
// n one-character flags, "1" true.
QList<bool> parseFlagList(QByteArray &data, int n);
// 30 entries; those behind the first empty slot ("FFFF") come first.
QVector<DetectionLogData> decodeDetectionLog(const QByteArray &data, const DetectionLayout &layout,
                                             int multiple, const QDateTime &now);
} // namespace EtherCatReplies

#endif // ETHERCATREPLIES_H
