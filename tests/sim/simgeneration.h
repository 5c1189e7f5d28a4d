#ifndef SIMGENERATION_H
#define SIMGENERATION_H

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// What one firmware generation of the simulated sensor stores and answers: its setting
// records by sub-header with their data lengths, its zone records, scans, logs and tables,
// and the statuses it gives. The generation is chosen by the identity the sensor announces
// (product and firmware line of its version reply); a later generation is one more entry.
struct SimGeneration
{
    // How protection and warning zones are addressed and stored.
    enum ZoneLayout {
        PlainZones, // zone (1) + area (2); 1081 steps
        ResolutionZones, // zone (1) + area (2) + resolution digit 0, 1, 2: 1081, 541, 271 steps
        DelayZones, // zone (1) + area (2) + "0"; 7 value characters, then 1081 steps
        // Zones of one kind numbered over all areas: the running index (2) framed as "0" +
        // index + "0", or alone; zoneValues header characters, then 1081 steps.
        FramedIndexZones,
        IndexZones
    };

    struct Value // one "#" configuration value
    {
        QByteArray name;
        QByteArray type; // one character
        int width = 4; // hexadecimal digits
        QByteArray value;
    };

    QString name; // "VN 2.4"
    QByteArray product; // product of the version reply
    int major = -1; // firmware line
    int minor = -1;
    QByteArray informationProduct; // product name of the "#" device information
    QByteArray sensorType; // sensor type code of the version reply

    QMap<QByteArray, int> settings; // "SR"/"SW" sub-header -> data characters
    QMap<QByteArray, int> responseTimes; // "OR"/"OW" sub-header -> data characters
    ZoneLayout zones = PlainZones;
    int zoneValues = 0; // header characters of an indexed zone: totals, delays, width
    int referenceCenterFields = 0; // characters before the steps of reference type 00
    int areas = 32;
    int scanData = 4363; // "AR00"
    int pdData = 0; // "PD00"; 0: none
    int pdLockout = 6; // place of the lockout flag in the "PD00" status ("AR00": 6 throughout)
    int detectionLog = 1920; // "DL00"
    QByteArray errorLog = "01"; // "ER" sub-header
    QByteArrayList collectionTables = { "10" }; // "CR"/"CW" table ids
    int sensorInformation = 0; // "SI00"; 0: none
    int contaminationVersion = 0; // "CV00"; 0: none
    bool reboot = false; // "SB00"
    QList<Value> values; // "#" configuration values

    // Widths of the comma-separated fields of the version reply: product, firmware,
    // password, sensor type, reserved, serial number, extra text.
    QVector<int> versionFieldWidths = { 20, 20, 8, 2, 8, 20, 27 };
    QByteArray okStatus = "00";
    QByteArray refusedPasswordStatus = "60";
    QByteArray unknownRecordStatus = "01";
    QByteArray wrongLengthStatus = "02";
    QByteArray unknownValueStatus = "01";
    // A request the sensor will not carry out (a value it does not take, a record it keeps).
    QByteArray refusedStatus = "03";

    // Data characters of the record a read request names (the request's whole text, such as
    // "SR04" or "PR0051"); -1 when this generation has no such record.
    int recordLength(const QByteArray &readRequest) const;
    // The read requests of every record but the zones, then one of each zone kind (and of
    // each resolution).
    QByteArrayList sampleReadRequests() const;
    bool knowsCommand(const QByteArray &letters) const;
    // Characters after the write letters that name the record ("SW04": 2, "PW0051": 4).
    int headerLength(const QByteArray &writeLetters) const;

    // The generation of a product and firmware text ("02.04.05"); the unknown generation,
    // which answers only the version read, when none matches.
    static const SimGeneration &identify(const QByteArray &product, const QByteArray &firmware);
    static const QList<SimGeneration> &all();
    static const SimGeneration &unknown();
};

#endif // SIMGENERATION_H
