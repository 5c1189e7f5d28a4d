#ifndef MEASURERECORDINDEX_H
#define MEASURERECORDINDEX_H

#include <atomic>
#include <QMutex>
#include <QObject>
#include <QVector>
#include <QWaitCondition>

class MeasureLines;

// Where each record of a scan log begins: counted by a background job over the log's lines,
// which reports its progress and the count from the job's thread. The destructor waits for it.
//
// A log holds at most MaxRecords records (some 35 hours of scans at 30 ms; the recorder stops a
// log at 100000): a file with more is no log this program writes, and keeping where each of its
// records begins could take any amount of memory.
class MeasureRecordIndex : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRecords = 1 << 22;

    explicit MeasureRecordIndex(MeasureLines *lines, QObject *parent = nullptr);
    ~MeasureRecordIndex() override;

    // Starts the count unless one runs or there is no device.
    void start();
    // Ends a running count early; it then reports the records found so far.
    void abort();
    // Blocks until no count job runs any more.
    void wait();

    // Another bound than MaxRecords (tests).
    void setMaxRecords(int count) { m_maxRecords = count; }
    int count() const { return m_positions.size(); }
    // The byte offset of record i's "[timestamp]" line.
    qint64 position(int index) const { return m_positions.at(index); }

Q_SIGNALS:
    // Once per percent: the percent done and the milliseconds likely left.
    void progressChanged(int progress, qlonglong left);
    // The number of records; -1 for a file of more than MaxRecords, whose index is dropped.
    void countReady(qlonglong count);

private:
    void countRecords();

    MeasureLines *m_lines;
    int m_maxRecords = MaxRecords;
    QVector<qint64> m_positions;
    // Running while a job is queued or runs.
    QMutex m_mutex;
    QWaitCondition m_done;
    bool m_running = false;
    std::atomic<bool> m_aborted { false };
};

#endif // MEASURERECORDINDEX_H
