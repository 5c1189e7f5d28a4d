#ifndef MEASURELOGFORMAT_H
#define MEASURELOGFORMAT_H

#include "measurementrecord.h"
#include "measuremodeltag.h"

#include <functional>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class MeasureLines;

// The text of a scan log's records: the tags ("[timestamp]", "[ossd1Status]", ...) and for each
// variant how many OSSD and warning outputs a record carries, whether it has detection steps,
// which model tags follow and which tag ends it. Records are written as lines and read from
// the log's lines.
class MeasureLogFormat
{
public:
    using Status = SafetyData::SafetyOperatingStatus;

    explicit MeasureLogFormat(MeasureLines *lines);

    // The tag text of a key ("[timestamp]" for "timestamp"); empty for an unknown key.
    QString tagText(const QString &key) const { return m_tags.value(key); }

    void setOutputCounts(int protection, int warning);
    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    void setRecordEndTag(const QString &key) { m_recordEndTag = key; }
    QString recordEndTag() const { return m_recordEndTag; }
    void setDetectionStepsEnabled(bool enabled) { m_detectionStepsEnabled = enabled; }
    void setModelTags(const QVector<MeasureModelTag> &tags);

    QStringList recordLines(const MeasurementRecord &record) const;
    // Reads the next record into `record` and its outputs and time stamp into `status`; false
    // when it ended before its end tag or a line failed.
    bool readRecord(MeasurementRecord *record, Status *status);

private:
    struct RecordOutputs;

    void statusLines(const Status &status, QStringList &lines) const;
    void detectionStepLines(const Status &status, QStringList &lines) const;
    void modelTagLines(const Status &status, QStringList &lines) const;
    bool parseRecordLine(const QString &line, MeasurementRecord *record, Status *status,
                         RecordOutputs *outputs, bool *valueRead, bool *failed);
    void parseOutputLine(const QString &line, RecordOutputs *outputs,
                         const std::function<QString()> &value) const;
    void readDetectionSteps(Status *status, bool *failed);
    void parseModelTags(const QString &line, Status *status, bool *failed);
    void finishRecord(const MeasurementRecord &record, const RecordOutputs &outputs,
                      Status *status) const;

    MeasureLines *m_lines;
    QHash<QString, QString> m_tags;
    QVector<MeasureModelTag> m_modelTags;
    QString m_recordEndTag = QStringLiteral("resetRequest2");
    int m_protectionCount = 2;
    int m_warningCount = 2;
    bool m_detectionStepsEnabled = false;
};

#endif // MEASURELOGFORMAT_H
