#ifndef BLOCKLINEREADER_H
#define BLOCKLINEREADER_H

#include <atomic>
#include <QByteArray>

class QIODevice;

// The lines of a device read in large blocks, for one pass over a file of gigabytes: a line
// costs a search for its end and a copy of what is kept of it, not reads of its own.
class BlockLineReader
{
public:
    // Reads from the device's position on; nothing else reads the device meanwhile. Once
    // `stop` is set, the next block is not read: the device ends there, also within a line
    // (a damaged log's line may run for gigabytes).
    explicit BlockLineReader(QIODevice *device, const std::atomic<bool> *stop = nullptr);

    // As InputFile::readLine: the next line without its line end (LF or CR LF), at most `keep`
    // bytes of it in `line`; returns the line's length, -1 at the end of the device. With
    // `stopOverBound` the read stops once the line is known to be longer than `keep`.
    qint64 next(QByteArray *line, qint64 keep, bool stopOverBound = false);
    // The offset in the device of the line last read.
    qint64 lineStart() const { return m_lineStart; }

private:
    bool fill();

    QIODevice *m_device;
    const std::atomic<bool> *m_stop;
    QByteArray m_block;
    qint64 m_blockStart;
    int m_position = 0;
    int m_end = 0;
    qint64 m_lineStart = 0;
};

#endif // BLOCKLINEREADER_H
