/*
 * Reads a log's device once from its start and collects the project text, the header values, the
 * byte offset of each record and whether the end tag occurs. claim() and release() bracket every
 * pass, so the pooled job of start() and the direct call of ensure() cannot overlap. The mutex
 * guards only the running flag, not the results, so these are to be read once wait() or ensure()
 * has returned. The tags have to be set before a pass begins, since scanLines() copies them at its
 * start.
 */
#include "measurelogscan.h"

#include "blocklinereader.h"
#include "files/projectfilelines.h"
#include "measurelines.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QMutexLocker>
#include <QStringList>
#include <QThreadPool>

MeasureLogScan::MeasureLogScan(MeasureLines *lines, QObject *parent)
    : QObject(parent), m_lines(lines)
{ }

MeasureLogScan::~MeasureLogScan()
{
    // The pooled job uses this object, so it has to end before the members go; the abort keeps the
    // wait short.
    abort();
    wait();
}

void MeasureLogScan::setTags(const QHash<QString, QString> &headerTags, const QString &endTag)
{
    m_headerKeys.clear();
    // Turned round to text by key, so that scanLines() can look a line up directly.
    for (auto tag = headerTags.constBegin(); tag != headerTags.constEnd(); ++tag)
        m_headerKeys.insert(tag.value().toLower(), tag.key());
    m_endTag = endTag.toLower();
}

void MeasureLogScan::reset()
{
    wait();
    m_outcome = NotScanned;
    m_positions.clear();
    m_projectText.clear();
    m_headerValues.clear();
    m_holdsEndTag = false;
}

bool MeasureLogScan::claim()
{
    QMutexLocker locker(&m_mutex);
    // An abort() made before this point is forgotten, while one made after it counts even if the
    // pass has not begun to read.
    if (m_running || !m_lines->device())
        return false;
    m_running = true;
    m_aborted = false;
    return true;
}

void MeasureLogScan::release()
{
    QMutexLocker locker(&m_mutex);
    m_running = false;
    m_done.wakeAll();
}

void MeasureLogScan::start()
{
    // Claimed before the job is queued, so a wait() right after start() blocks even while the pool
    // has not begun it.
    if (!claim())
        return;
    QThreadPool::globalInstance()->start([this]() {
        scan();
        release();
    });
}

void MeasureLogScan::ensure()
{
    wait();
    // An aborted or refused pass counts as made too; only reset() lets ensure() read again.
    if (m_outcome != NotScanned || !claim())
        return;
    scan();
    release();
}

void MeasureLogScan::abort()
{
    m_aborted = true;
}

void MeasureLogScan::wait()
{
    QMutexLocker locker(&m_mutex);
    // A loop, as a wait condition may wake without cause or after another pass was claimed.
    while (m_running)
        m_done.wait(&m_mutex);
}

void MeasureLogScan::scan()
{
    m_outcome = scanLines();
    // Offsets of a part of the log would pass for a whole count, so they are dropped and their
    // reserved memory is given back.
    if (m_outcome != Scanned) {
        m_positions.clear();
        m_positions.squeeze();
        m_projectText.clear();
    }
    // Only a whole pass reaches its end: a cancelled or refused one stops where it stood.
    if (m_outcome == Scanned)
        emit progressChanged(100, -1);
    QIODevice *device = m_lines->device();
    device->reset();
    device->seek(0);
    emit countReady(m_outcome == Scanned ? m_positions.size() : -1);
}

MeasureLogScan::Outcome MeasureLogScan::scanLines()
{
    QIODevice *device = m_lines->device();
    const qint64 size = device->size();
    QElapsedTimer timer;
    timer.start();
    device->reset();
    device->seek(0);
    m_positions.clear();
    m_projectText.clear();
    m_headerValues.clear();
    m_holdsEndTag = false;
    m_lastProgress = -1;
    // A log of 104,000,000 bytes reserves 10,000 entries. The cap keeps the size of a huge log
    // within an int; a low estimate only makes the vector grow.
    m_positions.reserve(int(qMin<qint64>(size / 10400, m_maxRecords)));

    const qint64 largestProject = largestFileOfSuffix(kzxSuffix());
    const int recordStart = m_lines->recordStartLength();
    const int tagLine = m_lines->storedLength(TagLineLength);
    QHash<QString, QString> wanted = m_headerKeys;
    QStringList pending;
    bool inProject = true;
    bool inHeader = true;
    // An abort ends the pass within a block, also in the middle of a line of gigabytes.
    BlockLineReader reader(device, &m_aborted);
    QByteArray line;
    line.reserve(4096);
    while (!m_aborted) {
        // Project lines are kept whole, a header value up to the bound of a value, of any other
        // line only what tells whether it is a tag or begins a record.
        const qint64 keep = inProject ? ProjectFileLines::LargestLine
            : pending.isEmpty()       ? qMax(recordStart, tagLine)
                                      : MeasureLines::MaxLineLength;
        const qint64 length = reader.next(&line, keep, inProject);
        if (length < 0)
            break;
        const qint64 position = reader.lineStart();
        // The line that ends the project part is still tested here, as inProject is cleared
        // further down.
        if (inProject && position >= largestProject)
            return ProjectTooLarge;
        if (inProject && length > keep)
            return LongProjectLine;
        if (!pending.isEmpty()) {
            const HeaderValue value = length > keep ? HeaderValue { QString(), true }
                                                    : HeaderValue { m_lines->decoded(line), false };
            for (const QString &key : qAsConst(pending))
                m_headerValues.insert(key, value);
            pending.clear();
        }
        // A value line goes through this test as well, so a tag right after another tag is both
        // the first one's value and a tag itself. Once the end tag is found and no header tag is
        // sought, short lines are no longer decoded.
        if (length <= tagLine && (!m_holdsEndTag || (inHeader && !wanted.isEmpty()))) {
            const QString tag = m_lines->decoded(line).trimmed().toLower();
            m_holdsEndTag = m_holdsEndTag || tag == m_endTag;
            // take() removes the tag, so a later line with the same text does not replace the
            // first value.
            const QString key = inHeader ? wanted.take(tag) : QString();
            if (!key.isEmpty()) {
                pending.append(key);
                inProject = false;
            }
        }
        if (m_lines->startsRecord(line.constData(), qMin(line.size(), recordStart))) {
            inProject = false;
            inHeader = false;
            // Tested before appending: with a bound of 3, three records pass and the fourth
            // refuses the log.
            if (m_positions.size() >= m_maxRecords)
                return TooManyRecords;
            m_positions.append(position);
        }
        if (inProject) {
            m_projectText += line;
            m_projectText += '\n';
        }
        reportProgress(position, size, timer);
    }
    // A tag on the last line has an empty value, as a read at the end of the file gives.
    for (const QString &key : qAsConst(pending))
        m_headerValues.insert(key, HeaderValue());
    return m_aborted ? Aborted : Scanned;
}

void MeasureLogScan::reportProgress(qint64 position, qint64 size, const QElapsedTimer &timer)
{
    if (size <= 0)
        return;
    // Position 0 gives 1 and position 995 of 1000 gives 100, so the division by progress below is
    // never by zero. At 20 percent after 2000 ms, 2000 / 20 * 80 leaves 8000 ms.
    const int progress = int(double(position) / double(size) * 100.0) + 1;
    // Once per percent: the receivers are on the GUI thread.
    if (progress == m_lastProgress)
        return;
    m_lastProgress = progress;
    const qint64 elapsed = timer.elapsed();
    emit progressChanged(progress, progress > 0 ? elapsed / progress * (100 - progress) : elapsed);
}
