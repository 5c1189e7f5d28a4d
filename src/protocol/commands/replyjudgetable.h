#ifndef REPLYJUDGETABLE_H
#define REPLYJUDGETABLE_H

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>

// What the replies of one firmware generation look like where only sizes and sub-headers
// change: the setting groups by sub-header with their lengths and result signals, and the
// lengths of the other data replies. A generation's table is its parent's with a few rows
// changed.
struct ReplyJudgeTable
{
    // The result signal of a setting read; Unanswered rows are judged false without a signal
    // (sub-headers the judge names but the generation does not have).
    enum SettingSignal {
        Unanswered,
        GeneralSetting,
        ProjectInfo,
        AreaSequence,
        AreaSequenceBlock,
        Edm,
        Interlock,
        ReferenceMonitor,
        Muting,
        MasterSlave,
        EncoderInput,
        Address,
        NanoSegLaserOff,
        ExtendedEncoder,
        ExtendedEncoder1,
        AuxiliaryOutput,
        ConfigurationId,
        EncoderPatternComment,
        GeneralEncoderInput,
        Encoder2Input,
        Encoder4Input,
        AreaCount,
        Udp,
        SlaveAddress,
        Comment,
        CatEncoder,
        Encoder1234Velocity,
        EncoderAngularVelocity,
        TwoEncoderVelocity,
        FourEncoderVelocity
    };
    static constexpr int UnansweredWrite = -1;

    // Zone replies of the EtherCAT sensors: the zone's running index, its status and a header
    // of zone totals and delays before 1081 steps. Positions count characters of the body.
    struct ZoneRecord
    {
        bool used = false; // false: the area records of the VN line
        int statusAt = 0;
        int numberAt = 0; // two hexadecimal digits
        // The header value each kind reports: protection, warning, muting; -1: none.
        int valueAt[3] = { -1, -1, -1 };
        int headerAt = 0; // the header, and the content from here on
        int headerLength = 0;
        int writeHeader = 0; // header of a zone write: index and values
        int writeTail = 0; // where the echoed tail of a zone write starts
    };

    struct SettingRead
    {
        SettingSignal signal = Unanswered;
        int length = 0; // whole reply body
        int block = 0; // first area of the block, or the encoder table, passed with the data
    };

    void setRead(const QByteArray &subHeader, SettingSignal signal, int length, int block = 0)
    {
        reads.insert(subHeader, SettingRead { signal, length, block });
    }
    void setWrite(const QByteArray &subHeader, int dataLength)
    {
        writes.insert(subHeader, dataLength);
    }
    // count groups from sub-header first on, read and written with dataLength data characters;
    // group i passes the block i * step with its data.
    void setRun(int first, int count, SettingSignal signal, int dataLength, int step = 0)
    {
        for (int i = 0; i < count; ++i) {
            const QByteArray subHeader
                = QByteArray::number(first + i, 16).toUpper().rightJustified(2, '0');
            setRead(subHeader, signal, dataLength + 4, i * step);
            setWrite(subHeader, dataLength);
        }
    }

    // The setting groups of the EtherCAT sensors, in place of all others: zone counts, slave
    // address, project texts, area comments, area sequence and configuration ID alike, and
    // sensing, UDP output, interlock and muting of the given lengths.
    void setEtherCatGroups(int sensing, int udp, int interlocks, int mutings)
    {
        reads.clear();
        writes.clear();
        setRun(0x00, 1, GeneralSetting, sensing);
        setRun(0x01, 1, AreaCount, 1056);
        setRun(0x02, 1, Udp, udp);
        setRun(0x03, 1, SlaveAddress, 4);
        setRun(0x04, 1, Interlock, interlocks);
        setRun(0x06, 1, Muting, mutings);
        setRun(0x07, 1, ProjectInfo, 384);
        setRun(0x08, 6, Comment, 4096, 32); // blocks of 32 areas, the last one of 16
        setRun(0x10, 1, AreaSequence, 3522);
        setRun(0x18, 1, ConfigurationId, 16);
    }

    QHash<QByteArray, SettingRead> reads; // "SR" sub-header
    QHash<QByteArray, int> writes; // "SW" sub-header -> data characters
    int responseTimeData = 256; // "OR" and "OW"
    int scanData = 4363; // "AR"
    int pdData = 0; // "PD"; 0: not supported
    int sensorInformationData = 0; // "SI"; 0: not supported
    int contaminationVersionData = 0; // "CV"; 0: not supported
    bool reboot = false; // "SB"
    QByteArrayList collectionTables = { "10" }; // "CR" sub-headers
    QByteArray measurementCommand = "AR00";
    int detectionLogData = 1920; // "DL"
    ZoneRecord zoneRecord;
};

#endif // REPLYJUDGETABLE_H
