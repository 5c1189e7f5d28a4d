/*
 * Turns the text of error-log and detection-log replies into log structures and keeps no state
 * between calls. Each decoder copies the reply, cuts fixed-size fields off the front of the copy
 * in the order they were sent, drops the empty ones and converts the rest. The time of reading and
 * the factor for ages come from the caller.
 */
#include "safetylogdecoder.h"

#include "replyfieldreader.h"

#include "link/hexfields.h"

namespace {
constexpr int ErrorFieldCount = 64;
constexpr int ErrorFieldSize = 4;
constexpr int ErrorTimeSize = 8;
constexpr int DetectionEntryCount = 30;
constexpr int DetectionEntrySize = 64;
constexpr int DeviceCount = 3;
const QByteArray EmptySlot = QByteArrayLiteral("FFFF");

// Up to count whole fields of the given size, taken off the front of text.
QList<QByteArray> takeFields(QByteArray &text, int count, int size)
{
    // The reader is bound to text itself, so each take shortens it and the loop's size test sees
    // what is left. An incomplete field stays behind: 10 characters at size 4 give two fields and
    // leave 2.
    ReplyFieldReader reader(&text);
    QList<QByteArray> fields;
    while (fields.size() < count && text.size() >= size)
        fields.append(reader.take(size));
    return fields;
}

int errorCode(const QByteArray &number)
{
    return hexFieldToInt(number) + SafetyLogDecoder::ErrorCodeOffset;
}

void appendUntimed(QVector<ErrorLogData::ErrorLog> &log, const QList<QByteArray> &fields)
{
    for (const QByteArray &field : fields) {
        // The age -1 marks an entry without a time. The field "0012" becomes code 18 + 64 = 82.
        if (field != "0000")
            log.append({ errorCode(field.right(2)), -1 });
    }
}

// Both logs are put in at once, so a log without entries is present as an empty list.
ErrorLogData emptyLogs(const QDateTime &now)
{
    ErrorLogData logs;
    logs.logs.insert(ErrorLogData::RamLog, {});
    logs.logs.insert(ErrorLogData::FlashLog, {});
    logs.updateTime = now;
    return logs;
}

// Output states travel as a decimal number: bit 1 output 1, bit 0 output 2.
QHash<int, bool> outputStates(const QByteArray &field)
{
    const int value = field.toInt(nullptr, 10);
    // The keys count from 0, so output 1 has key 0: "02" gives key 0 true and key 1 false. Text
    // that is no number converts to 0, which leaves both off.
    return { { 0, (value & 2) != 0 }, { 1, (value & 1) != 0 } };
}

int halfSteps(ReplyFieldReader &entry)
{
    // The shift halves and rounds down: a field of 0005 gives 2.
    return entry.value(4) >> 1;
}

// The reads add up to the 64 characters of an entry: 4 for area and outputs, 2 * 8 for the two
// outputs, 3 * 12 for the devices and 8 for the age.
DetectionLogData detectionEntry(const QByteArray &text, int multiple, const QDateTime &now)
{
    ReplyFieldReader entry(text);
    DetectionLogData data;
    ReplyFieldReader head(entry.take(4));
    data.detail.areaNumber = head.value(2) + 1;
    data.detail.outputStates = outputStates(head.take(2));
    for (int output = 0; output < 2; ++output) {
        data.detail.minimumDistances.insert(output, entry.value(4));
        data.detail.detectionSteps.insert(output, halfSteps(entry));
    }
    for (int device = 1; device <= DeviceCount; ++device) {
        DetectionLogDeviceDetail detail;
        detail.areaNumber = entry.value(2) + 1;
        detail.outputStates = outputStates(entry.take(2));
        detail.minimumDistance = entry.value(4);
        detail.detectionStep = halfSteps(entry);
        data.devices.insert(device, detail);
    }
    data.age = hexToLongLong(entry.take(8)) * multiple;
    data.readTime = now;
    return data;
}
} // namespace

ErrorLogData SafetyLogDecoder::decodeErrorLog01(const QByteArray &data, const QDateTime &now)
{
    ErrorLogData logs = emptyLogs(now);
    QByteArray rest = data;
    appendUntimed(logs.logs[ErrorLogData::RamLog],
                  takeFields(rest, ErrorFieldCount, ErrorFieldSize));
    appendUntimed(logs.logs[ErrorLogData::FlashLog],
                  takeFields(rest, ErrorFieldCount, ErrorFieldSize));
    return logs;
}

ErrorLogData SafetyLogDecoder::decodeErrorLog02(const QByteArray &data, int multiple,
                                                const QDateTime &now)
{
    ErrorLogData logs = emptyLogs(now);
    QByteArray rest = data;
    // The codes are held until the ages are read, because the flash block lies between the two in
    // the reply.
    const QList<QByteArray> codes = takeFields(rest, ErrorFieldCount, ErrorFieldSize);
    appendUntimed(logs.logs[ErrorLogData::FlashLog],
                  takeFields(rest, ErrorFieldCount, ErrorFieldSize));
    const QList<QByteArray> ages = takeFields(rest, ErrorFieldCount, ErrorTimeSize);
    QVector<ErrorLogData::ErrorLog> &ram = logs.logs[ErrorLogData::RamLog];
    // Code and age belong together by index, so empty codes are skipped only here and not while
    // the fields are taken. A reply cut short gives only the rows that have both.
    for (int i = 0; i < codes.size() && i < ages.size(); ++i) {
        const QByteArray number = codes.at(i).right(2);
        if (number != "00")
            ram.append({ errorCode(number), hexToLongLong(ages.at(i)) * multiple });
    }
    return logs;
}

QVector<DetectionLogData> SafetyLogDecoder::decodeDetectionLog(const QByteArray &data, int multiple,
                                                               const QDateTime &now)
{
    QVector<DetectionLogData> before;
    QVector<DetectionLogData> after;
    // Entries after the empty slot are the older ones. Slots A, B, FFFF, C, D give C, D, A, B;
    // without an empty slot the order stays as sent.
    bool emptySlotSeen = false;
    QByteArray rest = data;
    for (const QByteArray &entry : takeFields(rest, DetectionEntryCount, DetectionEntrySize)) {
        if (entry.startsWith(EmptySlot)) {
            emptySlotSeen = true;
            continue;
        }
        (emptySlotSeen ? after : before).append(detectionEntry(entry, multiple, now));
    }
    return after + before;
}
