/*
 * Renders the stored errors, detections and zone events as fixed-width log text. Small helpers
 * format single fields, and the log methods join them and pad unused places, so a log's length
 * does not depend on how much is stored. The detection list runs from oldest to newest and is laid
 * out as a ring, while zone events are looked up by slot number.
 */
#include "simlogs.h"

#include <QVector>

namespace {
QByteArray hex(quint32 value, int width)
{
    // Longer values lose their high digits, which keeps the later fields in place: 0x123 at width
    // 2 gives "23", and an area of 0 less 1 gives "FF".
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0').right(width);
}

QByteArray decimal(int value)
{
    return QByteArray::number(value).rightJustified(2, '0').right(2);
}

// Fields of 4 digits, one per error, "0000" after the last.
QByteArray errorFields(const QList<SimLogs::Error> &errors)
{
    QByteArray text;
    for (int i = 0; i < SimLogs::ErrorFields; ++i)
        text += i < errors.size() ? hex(errors.at(i).detail, 2) + hex(errors.at(i).number, 2)
                                  : QByteArray("0000");
    return text;
}

QByteArray errorAges(const QList<SimLogs::Error> &errors)
{
    QByteArray text;
    for (int i = 0; i < SimLogs::ErrorFields; ++i)
        text += hex(i < errors.size() ? errors.at(i).age : 0, 8);
    return text;
}

QByteArray sighting(const SimLogs::Sighting &s)
{
    return hex(s.area - 1, 2) + decimal(s.outputs) + hex(s.distance, 4) + hex(s.halfSteps, 4);
}

QByteArray entry(const SimLogs::Detection &d)
{
    // The length must equal the 64 characters of an unused slot: 12 + 8 for the own sighting and
    // second position, 12 for each of three devices, 8 for the age.
    QByteArray text = sighting(d.own) + hex(d.distance2, 4) + hex(d.halfSteps2, 4);
    for (const SimLogs::Sighting &device : d.devices)
        text += sighting(device);
    return text + hex(d.age, 8);
}
} // namespace

QByteArray SimLogs::errorLog(const QByteArray &subHeader) const
{
    if (subHeader == "01")
        return errorFields(ram) + errorFields(flash);
    if (subHeader == "02")
        return errorFields(ram) + errorFields(flash) + errorAges(ram);
    return QByteArray();
}

QByteArray SimLogs::detectionLog() const
{
    QVector<QByteArray> ring(DetectionSlots, QByteArray(64, 'F'));
    // With an empty slot set, one place stays free, and the oldest events beyond the limit are
    // left out.
    const int count = qMin(detections.size(), emptySlot < 0 ? DetectionSlots : DetectionSlots - 1);
    // The newest event stands just before the empty slot, the older ones before it.
    const int newest = emptySlot < 0 ? count - 1 : emptySlot - 1;
    for (int i = 0; i < count; ++i) {
        // The second remainder brings negative positions back into the ring: with the empty slot
        // at 0, newest is -1 and lands in the last slot.
        const int slot = ((newest - i) % DetectionSlots + DetectionSlots) % DetectionSlots;
        ring[slot] = entry(detections.at(detections.size() - 1 - i));
    }
    QByteArray text;
    for (const QByteArray &slot : ring)
        text += slot;
    return text;
}

QByteArray SimLogs::zoneEventLog(int entryWidth) const
{
    const bool rtv = entryWidth == 76;
    QByteArray text;
    for (int slot = 0; slot < DetectionSlots; ++slot) {
        const ZoneEvent event = zoneEvents.value(slot);
        if (!event.used) {
            text += QByteArray(entryWidth, 'F');
            continue;
        }
        int outputByte = 0;
        // The bit order is reversed: outputs 3 (keys 0 and 1) becomes C0 at width 76 and 18
        // otherwise.
        for (int key = 0; key < 5; ++key) {
            if (event.outputs & (1 << key))
                outputByte |= 1 << ((rtv ? 7 : 4) - key);
        }
        QByteArray entry = hex(rtv ? event.area - 1 : event.area, 2) + hex(outputByte, 2);
        for (int zone = 0; zone < 5; ++zone)
            entry += hex(event.distances[zone], 4) + hex(event.steps[zone] * 2, 4);
        if (rtv)
            entry += QByteArray(24, '0');
        text += entry + hex(event.time, 8);
    }
    return text;
}

void SimLogs::clearErrors()
{
    ram.clear();
    flash.clear();
}

void SimLogs::clearDetections()
{
    detections.clear();
    zoneEvents.clear();
}

QList<SimLogs::Detection> SimLogs::reportDetections()
{
    Detection first;
    first.own = { 3, 2, 800, 40 };
    first.distance2 = 21000;
    first.halfSteps2 = 60;
    first.devices[0] = { 3, 2, 700, 20 };
    first.devices[1] = { 3, 0, 900, 30 };
    first.age = 120;
    Detection second;
    second.own = { 5, 0, 1500, 80 };
    second.distance2 = 1600;
    second.halfSteps2 = 82;
    second.age = 60;
    return { first, second };
}
