#ifndef SIMLOGS_H
#define SIMLOGS_H

#include <QByteArray>
#include <QList>

// The sensor's error logs (since power-up in RAM, and in flash) and its detection log, kept as
// events and written out in the layouts of the "ER01", "ER02" and "DL00" replies.
struct SimLogs
{
    struct Error
    {
        int number; // the sensor's error number, two hexadecimal digits on the wire
        quint32 age = 0; // seconds; only the RAM log of "ER02" carries it
        int detail = 1; // the field's first two digits, which carry no error
    };

    struct Sighting // one protection event as one device saw it
    {
        int area = 1; // 1 to 128; written as area - 1
        int outputs = 0; // bit 1: output 1 ON, bit 0: output 2 ON; written in decimal
        int distance = 0; // mm
        int halfSteps = 0; // detection step in half steps
    };

    struct Detection
    {
        Sighting own;
        int distance2 = 0; // the sensor's output 2
        int halfSteps2 = 0;
        Sighting devices[3];
        quint32 age = 0; // seconds
    };

    // One slot of the EtherCAT models' detection log; an unused slot is written "FFFF...".
    struct ZoneEvent
    {
        bool used = false;
        int area = 1; // RTV: written as area - 1; RTVQ: as it is
        int outputs = 0; // bit k: output k (0 to 4) ON
        int distances[5] = {}; // mm, per zone
        int steps[5] = {}; // per zone; written doubled
        quint32 time = 0;
    };

    static constexpr int ErrorFields = 64;
    static constexpr int DetectionSlots = 30;
    static constexpr int DetectionLogLength = DetectionSlots * 64;

    QList<Error> ram;
    QList<Error> flash;
    // A ring of slots: events in the order they happened (at most 29), the newest just before
    // the empty slot where the next one goes; -1: no empty slot, 30 events from slot 0.
    QList<Detection> detections;
    int emptySlot = 0;

    // The data of an "ER" reply by sub-header ("01": 512 characters, "02": 1024).
    QByteArray errorLog(const QByteArray &subHeader) const;
    QByteArray detectionLog() const; // DetectionLogLength characters
    // The 30 zone-event slots in the layout of a model's entries: 76 characters (RTV: output k
    // in bit 7 - k, three unused zone pairs) or 52 (RTVQ: output k in bit 4 - k).
    QByteArray zoneEventLog(int entryWidth) const;
    QList<ZoneEvent> zoneEvents; // slot by slot; missing slots are unused

    // Detections of the kind a report prints: output 1 ON with output 2 OFF beyond 20000 mm,
    // seen by two slaves (slave 1 ON, slave 2 OFF); then output 1 OFF at 1500 mm.
    static QList<Detection> reportDetections();

    void clearErrors();
    void clearDetections();
};

#endif // SIMLOGS_H
