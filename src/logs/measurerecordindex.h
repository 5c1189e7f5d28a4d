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
class MeasureRecordIndex : public QObject
{
    Q_OBJECT

public:
    explicit MeasureRecordIndex(MeasureLines *lines, QObject *parent = nullptr);
    ~MeasureRecordIndex() override;

    // Starts the count unless one runs or there is no device.
    void start();
    // Ends a running count early; it then reports the records found so far.
    void abort();
    // Blocks until no count job runs any more.
    void wait();

    int count() const { return m_positions.size(); }
    // The byte offset of record i's "[timestamp]" line.
    qint64 position(int index) const { return m_positions.at(index); }

Q_SIGNALS:
    // Once per percent: the percent done and the milliseconds likely left.
    void progressChanged(int progress, qlonglong left);
    void countReady(qlonglong count);

private:
    void countRecords();

    MeasureLines *m_lines;
    QVector<qint64> m_positions;
    // Running while a job is queued or runs.
    QMutex m_mutex;
    QWaitCondition m_done;
    bool m_running = false;
    std::atomic<bool> m_aborted { false };
};

#endif // MEASURERECORDINDEX_H
