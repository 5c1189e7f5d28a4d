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
        Encoder4Input
    };
    static constexpr int UnansweredWrite = -1;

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
};

#endif // REPLYJUDGETABLE_H
