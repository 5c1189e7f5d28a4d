#ifndef SAFETYMEASUREFILE05_H
#define SAFETYMEASUREFILE05_H

#include "catalogue/firmwareprofile.h"
#include "isafetymeasurefile.h"

#include <atomic>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QVector>
#include <QWaitCondition>

class SafetyProjectFile05;

// The scan log of the VN layout, and the base of the other models' logs. The project section
// goes through a project-file object of the file's kind; header and records are written and
// read here. Lines are Latin-1, end in CR LF on disk and are scrambled one by one when the
// file is; record positions are byte offsets of each record's "[timestamp]" line.
//
// Outside input is bounded: a line longer than MaxLineLength fails the header value or the
// record it belongs to, and reading goes on at the next record; no line costs more memory than
// its length. The end of the file always ends a record.
class SafetyMeasureFile05 : public ISafetyMeasureFile
{
    Q_OBJECT

public:
    static constexpr qint64 MaxLineLength = 1024 * 1024;

    explicit SafetyMeasureFile05(int mode = ReadMode, QObject *parent = nullptr,
                                 const FirmwareProfile &profile = FirmwareProfile::current());
    ~SafetyMeasureFile05() override;

    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    bool writtenByOldApplication() const { return m_writtenByOldApplication; }
    QString recordEndTag() const { return tagText(m_recordEndTag); }
    // The tag text of a key ("[timestamp]" for "timestamp"); empty for an unknown key.
    QString tagText(const QString &key) const { return m_tags.value(key); }

    // Whether a version text such as "Ver_3.9.1:Rev_100" names an application of major
    // version 3 or lower.
    static bool isOldApplicationVersion(const QString &appVersion);

public Q_SLOTS:
    void setMode(int mode) override { m_mode = mode; }
    void writeSettings(SafetyData::SafetySensorSettings *settings) override;
    void writeAreas(const Areas &areas) override;
    void writeAreas(AreaTableModel *model, bool remote) override;
    SafetyData::SafetySensorSettings *readSettings() override;
    Areas readAreas() override;
    bool open(const QString &fileName, bool scrambled) override;
    QIODevice *openDevice(const QString &fileName, bool scrambled) override;
    bool isOpen() const override;
    bool close() override;
    Areas parseAreas() override;
    void parseAreaSequence(SafetyData::SafetySensorSettings *settings) override;
    void parseEncoderInput(SafetyData::SafetySensorSettings *settings) override;

    void startCount() override;
    void abortCount() override;
    void waitForCount() override;
    void seek(qint64 index) override;
    void writeHeader(const MeasurementFileHeader &header) override;
    void writeRecord(const MeasurementRecord &record) override;
    MeasurementFileHeader header() override;
    MeasurementRecord nextRecord() override;
    void setAreaModel(AreaTableModel *model) override;
    void setDetectAreaOnly(bool detectAreaOnly) override;
    void setAreaFilter(const QVector<int> &areaNumbers) override;

    virtual bool parseRecord();
    virtual bool readHeader();

protected:
    using Status = SafetyData::SafetyOperatingStatus;

    // One model tag of a variant: its value lines are written from and read into the status.
    // A list is written with exactly as many lines as the reader takes, so that a list of
    // another length cannot shift the values after it.
    struct ModelTag
    {
        enum Kind { BoolList, IntList, IntValues, BoolValue };
        QString key;
        Kind kind = IntValues;
        int count = 1;
        QList<bool> (Status::*boolList)() const = nullptr;
        void (Status::*setBoolList)(const QList<bool> &) = nullptr;
        QList<int> (Status::*intList)() const = nullptr;
        void (Status::*setIntList)(const QList<int> &) = nullptr;
        QVector<int (Status::*)() const> ints;
        QVector<void (Status::*)(int)> setInts;
        bool (Status::*boolValue)() const = nullptr;
        void (Status::*setBoolValue)(bool) = nullptr;
    };
    static ModelTag boolListTag(const QString &key, int count, QList<bool> (Status::*get)() const,
                                void (Status::*set)(const QList<bool> &));
    static ModelTag intListTag(const QString &key, int count, QList<int> (Status::*get)() const,
                               void (Status::*set)(const QList<int> &));
    static ModelTag intValuesTag(const QString &key, QVector<int (Status::*)() const> get,
                                 QVector<void (Status::*)(int)> set);
    // The rows both safety-bus variants share.
    static ModelTag encoderDirectionTag();
    static ModelTag encoderPulseCountTag();
    // Lamp values of output states: onValue for an output that is on.
    static QList<int> lampValues(const QList<bool> &states, int onValue);
    static QString boolText(bool value)
    {
        return value ? QStringLiteral("1") : QStringLiteral("0");
    }
    // A trimmed decimal number; 0 for text that is none.
    static int numberValue(const QString &text);
    static ModelTag boolValueTag(const QString &key, bool (Status::*get)() const,
                                 void (Status::*set)(bool));

    // Set by the variants' constructors.
    void setOutputCounts(int protection, int warning);
    void setRecordEndTag(const QString &key) { m_recordEndTag = key; }
    void setDetectionStepsEnabled(bool enabled) { m_detectionStepsEnabled = enabled; }
    void setModelTags(const QVector<ModelTag> &tags);

    virtual void parseModelTags(const QString &line, Status *status);
    virtual void writeDetectionStepLines(QStringList &lines) const;
    virtual void writeModelTags(QStringList &lines) const;
    virtual void fillMonitorLamps(Status *status) const;
    virtual void fillMonitorAreaNumber(Status *status) const;
    virtual void fillMonitorPatternNumber(Status *status) const;
    virtual void fillMonitorErrorNumber(Status *status) const;

private:
    struct RecordOutputs;

    struct HeaderValue
    {
        QString text;
        bool tooLong = false;
    };

    // Reads one line into `line` without its line end, keeping at most `keep` bytes of it;
    // returns the whole line's length, -1 at the end of the device.
    static qint64 readRawLine(QIODevice *device, QByteArray *line, qint64 keep);
    QString readTextLine(bool *failed = nullptr);
    QString readValue(bool *failed);
    bool writeLines(const QStringList &lines);
    // Whether a line that begins with `lineStart` (as stored) begins a record, and how many
    // stored bytes that takes.
    bool startsRecord(const QByteArray &lineStart) const;
    int recordStartLength() const;
    void skipToNextRecord();
    void scanHeaderTags(const QStringList &keys);
    QString headerText(const QString &key, bool required, bool *ok, QString *lastValue);
    int headerNumber(const QString &key, bool required, bool *ok, QString *lastValue, int current);
    bool fileHoldsTag(const QString &key) const;
    void readDetectionSteps(Status *status, bool *failed);
    void countRecords();
    bool parseRecordLine(const QString &line, Status *status, RecordOutputs *outputs,
                         bool *valueRead, bool *failed);
    void finishRecord(Status *status, const RecordOutputs &outputs) const;
    void statusLines(const Status &status, QStringList &lines) const;

    int m_mode;
    QHash<QString, QSharedPointer<SafetyProjectFile05>> m_projectFiles;
    QSharedPointer<SafetyProjectFile05> m_projectFile;
    QPointer<QIODevice> m_device;
    MeasurementFileHeader m_header;
    MeasurementRecord m_currentRecord;
    QVector<qint64> m_recordPositions;
    qint64 m_currentIndex = 0;
    QHash<QString, QString> m_tags;
    QVector<ModelTag> m_modelTags;
    bool m_scrambled = false;
    QByteArray m_lineKey;
    QString m_errorText;
    QHash<QString, HeaderValue> m_headerValues;
    QMutex m_mutex;
    QString m_recordEndTag = QStringLiteral("resetRequest2");
    bool m_writtenByOldApplication = false;
    int m_protectionCount = 2;
    int m_warningCount = 2;
    bool m_detectionStepsEnabled = false;

    // The background count: running while a job is queued or runs; the destructor waits.
    QMutex m_countMutex;
    QWaitCondition m_countDone;
    bool m_countRunning = false;
    std::atomic<bool> m_countAborted { false };
};

#endif // SAFETYMEASUREFILE05_H
