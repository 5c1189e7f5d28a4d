/*
 * Walks the log line by line on a pool thread and keeps the byte offset of each line that starts a
 * record, so that a reader can go straight to it. start() marks the job as running before queuing
 * it, abort() raises a flag the loop checks per line, and wait() blocks until the job clears its
 * mark. The offsets have no lock, so read them after wait() or countReady().
 */
#include "measurerecordindex.h"

#include "measurelines.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QMutexLocker>
#include <QThreadPool>

MeasureRecordIndex::MeasureRecordIndex(MeasureLines *lines, QObject *parent)
    : QObject(parent), m_lines(lines)
{ }

MeasureRecordIndex::~MeasureRecordIndex()
{
    abort();
    wait();
}

void MeasureRecordIndex::start()
{
    if (!m_lines->device())
        return;
    {
        QMutexLocker locker(&m_mutex);
        if (m_running)
            return;
        m_running = true;
    }
    // Cleared before the job is queued, so that an abort() after start() also stops a job that has
    // not begun.
    m_aborted = false;
    QThreadPool::globalInstance()->start([this]() {
        countRecords();
        QMutexLocker locker(&m_mutex);
        m_running = false;
        m_done.wakeAll();
    });
}

void MeasureRecordIndex::abort()
{
    m_aborted = true;
}

void MeasureRecordIndex::wait()
{
    QMutexLocker locker(&m_mutex);
    while (m_running)
        m_done.wait(&m_mutex);
}

void MeasureRecordIndex::countRecords()
{
    QIODevice *device = m_lines->device();
    const qint64 size = device->size();
    QElapsedTimer timer;
    timer.start();
    device->reset();
    device->seek(0);
    m_positions.clear();
    m_positions.reserve(int(qMin<qint64>(size / 10400, m_maxRecords)));
    // Only the start of each line is kept and decoded.
    const int keep = m_lines->recordStartLength();
    int lastProgress = -1;
    bool tooMany = false;
    QByteArray start;
    while (!device->atEnd() && !m_aborted) {
        const qint64 position = device->pos();
        if (MeasureLines::readRawLine(device, &start, keep) < 0)
            break;
        if (!m_lines->startsRecord(start))
            continue;
        if (m_positions.size() >= m_maxRecords) {
            tooMany = true;
            break;
        }
        m_positions.append(position);
        if (size <= 0)
            continue;
        const int progress = int(double(position) / double(size) * 100.0) + 1;
        // Once per percent: the receivers are on the GUI thread.
        if (progress == lastProgress)
            continue;
        lastProgress = progress;
        const qint64 elapsed = timer.elapsed();
        // At 25 percent after 5000 ms: 5000 / 25 * 75 = 15000 ms left.
        emit progressChanged(progress,
                             progress > 0 ? elapsed / progress * (100 - progress) : elapsed);
    }
    if (tooMany) {
        // A count of -1 goes with an empty index, so count() is 0 then.
        m_positions.clear();
        m_positions.squeeze();
    }
    emit progressChanged(100, -1);
    device->reset();
    device->seek(0);
    emit countReady(tooMany ? -1 : m_positions.size());
}
