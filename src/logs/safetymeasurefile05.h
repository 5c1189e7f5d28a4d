#ifndef SAFETYMEASUREFILE05_H
#define SAFETYMEASUREFILE05_H

#include "catalogue/firmwareprofile.h"
#include "isafetymeasurefile.h"
#include "measurelines.h"
#include "measurelogformat.h"
#include "measurelogscan.h"

#include <QHash>
#include <QMutex>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class SafetyProjectFile05;

// The scan log of the VN layout, and the base of the other models' logs. The project section
// goes through a project-file object of the file's kind; the header is written and read here,
// the records through the log's format (MeasureLogFormat), all on the log's lines
// (MeasureLines). One pass over the file (MeasureLogScan, the count) finds the project part, the
// header's values and where records begin; reading the header or the project makes that pass
// first where the count has not.
//
// Outside input is bounded: a line longer than MaxLineLength fails the header value or the
// record it belongs to, and reading goes on at the next record; no line costs more memory than
// its length. The end of the file always ends a record.
class SafetyMeasureFile05 : public ISafetyMeasureFile
{
    Q_OBJECT

public:
    static constexpr qint64 MaxLineLength = MeasureLines::MaxLineLength;

    explicit SafetyMeasureFile05(int mode = ReadMode, QObject *parent = nullptr,
                                 const FirmwareProfile &profile = FirmwareProfile::current());
    ~SafetyMeasureFile05() override;

    int protectionCount() const { return m_format.protectionCount(); }
    int warningCount() const { return m_format.warningCount(); }
    bool writtenByOldApplication() const { return m_writtenByOldApplication; }
    QString recordEndTag() const { return m_format.tagText(m_format.recordEndTag()); }
    // The tag text of a key ("[timestamp]" for "timestamp"); empty for an unknown key.
    QString tagText(const QString &key) const { return m_format.tagText(key); }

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
    qint64 recordCount() const override;
    QString problem() const override;
    void seek(qint64 index) override;
    bool lastRecordComplete() override;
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

    // Lamp values of output states: onValue for an output that is on.
    static QList<int> lampValues(const QList<bool> &states, int onValue);

    // Set by the variants' constructors.
    void setOutputCounts(int protection, int warning)
    {
        m_format.setOutputCounts(protection, warning);
    }
    void setRecordEndTag(const QString &key) { m_format.setRecordEndTag(key); }
    void setDetectionStepsEnabled(bool enabled) { m_format.setDetectionStepsEnabled(enabled); }
    void setModelTags(const QVector<MeasureModelTag> &tags) { m_format.setModelTags(tags); }

    virtual void fillMonitorLamps(Status *status) const;
    virtual void fillMonitorAreaNumber(Status *status) const;
    virtual void fillMonitorPatternNumber(Status *status) const;
    virtual void fillMonitorErrorNumber(Status *status) const;

private:
    // The keys of the header's tags, in their order.
    static const QStringList &headerKeys();
    QString headerText(const QString &key, bool required, bool *ok, QString *lastValue);
    int headerNumber(const QString &key, bool required, bool *ok, QString *lastValue, int current);
    // The project part found by the pass, for the project-file object to read.
    void holdScannedProject();

    int m_mode;
    QHash<QString, QSharedPointer<SafetyProjectFile05>> m_projectFiles;
    QSharedPointer<SafetyProjectFile05> m_projectFile;
    MeasureLines m_lines;
    MeasureLogFormat m_format;
    MeasureLogScan m_scan;
    QString m_fileName;
    bool m_projectHeld = false;
    MeasurementFileHeader m_header;
    MeasurementRecord m_currentRecord;
    qint64 m_currentIndex = 0;
    QString m_errorText;
    // Keeps the device where a record read or a seek leaves it.
    QMutex m_mutex;
    bool m_writtenByOldApplication = false;
};

#endif // SAFETYMEASUREFILE05_H
