#ifndef MEASURELOGSCAN_H
#define MEASURELOGSCAN_H

#include "files/projectfilesuffixes.h"

#include <atomic>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <QWaitCondition>

class MeasureLines;
class QElapsedTimer;

// One pass over a scan log, as a background job or on the caller's thread: the project part at
// its start (its lines as stored), the header's values, whether its records end with the end
// tag, and where each record begins. The job reports its progress and its end from its own
// thread; the destructor waits for it.
//
// The project part ends at the first header tag or record. The header's tags are sought until
// the records begin: each tag's value is the line after the first line that is the tag (blanks
// trimmed, any case). Outside input is bounded: the project part takes at most what a project
// file takes, with lines no longer than a project's; a log holds at most MaxRecords records;
// a line longer than TagLineLength characters is never taken for a tag.
class MeasureLogScan : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRecords = largestScanLogRecords;
    static constexpr int TagLineLength = 64;

    enum Outcome { NotScanned, Scanned, Aborted, TooManyRecords, ProjectTooLarge, LongProjectLine };

    struct HeaderValue
    {
        QString text;
        bool tooLong = false;
    };

    explicit MeasureLogScan(MeasureLines *lines, QObject *parent = nullptr);
    ~MeasureLogScan() override;

    // The header's tags (their texts, as written) by key, and the record end tag's text.
    void setTags(const QHash<QString, QString> &headerTags, const QString &endTag);
    // Another bound than MaxRecords (tests).
    void setMaxRecords(int count) { m_maxRecords = count; }

    // Forgets the last pass (a new device).
    void reset();
    // Starts the pass as a background job unless one runs or there is no device.
    void start();
    // Makes sure a pass has been made: runs it on the calling thread unless one has run or
    // runs, and waits for a running one.
    void ensure();
    // Ends a running pass early.
    void abort();
    // Blocks until no pass runs any more.
    void wait();

    // After the pass:
    Outcome outcome() const { return m_outcome; }
    int count() const { return m_positions.size(); }
    // The byte offset of record i's "[timestamp]" line.
    qint64 position(int index) const { return m_positions.at(index); }
    // The project part's lines as stored, each ended by an LF.
    QByteArray projectText() const { return m_projectText; }
    // The header's values by key; a key without a value had no tag.
    const QHash<QString, HeaderValue> &headerValues() const { return m_headerValues; }
    bool holdsEndTag() const { return m_holdsEndTag; }

Q_SIGNALS:
    // Once per percent: the percent done and the milliseconds likely left.
    void progressChanged(int progress, qlonglong left);
    // The number of records; -1 when the pass was aborted or the file is refused (outcome).
    void countReady(qlonglong count);

private:
    bool claim();
    void release();
    void scan();
    Outcome scanLines();
    void reportProgress(qint64 position, qint64 size, const QElapsedTimer &timer);

    MeasureLines *m_lines;
    int m_maxRecords = MaxRecords;
    // By the tag's text in lower case.
    QHash<QString, QString> m_headerKeys;
    QString m_endTag;

    Outcome m_outcome = NotScanned;
    QVector<qint64> m_positions;
    QByteArray m_projectText;
    QHash<QString, HeaderValue> m_headerValues;
    bool m_holdsEndTag = false;
    int m_lastProgress = -1;

    // Running while a pass is queued or runs.
    QMutex m_mutex;
    QWaitCondition m_done;
    bool m_running = false;
    std::atomic<bool> m_aborted { false };
};

#endif // MEASURELOGSCAN_H
