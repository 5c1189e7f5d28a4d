#ifndef SAFETYLOGDECODER_H
#define SAFETYLOGDECODER_H

#include "detectionlogdata.h"
#include "errorlogdata.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

// Decoders of the error-log and detection-log replies shared by the VN and VNQ models. Only
// whole fields are read: a shorter text gives fewer entries, never a made-up one. Times
// are in seconds and multiplied by `multiple`.
class SafetyLogDecoder
{
public:
    // Error numbers travel as two hex digits and are shown offset by 64.
    static constexpr int ErrorCodeOffset = 0x40;

    // "ER01": 64 RAM fields, then 64 flash fields, 4 characters each, without times.
    static ErrorLogData decodeErrorLog01(const QByteArray &data, const QDateTime &now);
    // "ER02": RAM codes (64 x 4), flash fields (64 x 4), RAM ages (64 x 8).
    static ErrorLogData decodeErrorLog02(const QByteArray &data, int multiple,
                                         const QDateTime &now);
    // "DL": 30 entries of 64 characters in a ring whose empty slot ("FFFF") is where the next
    // event goes; the result starts with the oldest event.
    static QVector<DetectionLogData> decodeDetectionLog(const QByteArray &data, int multiple,
                                                        const QDateTime &now);
};

#endif // SAFETYLOGDECODER_H
