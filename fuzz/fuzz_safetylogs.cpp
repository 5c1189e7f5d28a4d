// The error-log ("ER01", "ER02") and detection-log ("DL") replies. The first byte chooses the
// decoder (bits 0-1: ER01, ER02, DL) and the time multiple (bits 2-7: 1 to 64); the rest is
// the reply text. A log never holds more entries than the reply has whole fields for.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/safetylogdecoder.h"

VAROLAN_FUZZ_TARGET(safetylogs)
{
    if (size < 1)
        return 0;
    const int multiple = (data[0] >> 2) + 1;
    const QByteArray text = FuzzApplication::bytes(data + 1, size - 1);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(0);
    switch (data[0] & 0x03) {
    case 0:
    case 1: {
        const ErrorLogData logs = (data[0] & 0x03) == 0
            ? SafetyLogDecoder::decodeErrorLog01(text, now)
            : SafetyLogDecoder::decodeErrorLog02(text, multiple, now);
        for (const auto &log : logs.logs) {
            if (log.size() > 64)
                qFatal("an error log holds more than its 64 fields");
        }
        break;
    }
    default:
        if (SafetyLogDecoder::decodeDetectionLog(text, multiple, now).size() > 30)
            qFatal("a detection log holds more than its 30 entries");
        break;
    }
    return 0;
}
