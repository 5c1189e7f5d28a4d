#include "blocklinereader.h"

#include <QIODevice>

#include <cstring>

namespace {
constexpr int LineBlockBytes = 1024 * 1024;
} // namespace

BlockLineReader::BlockLineReader(QIODevice *device, const std::atomic<bool> *stop)
    : m_device(device), m_stop(stop), m_blockStart(device ? device->pos() : 0)
{ }

bool BlockLineReader::fill()
{
    m_blockStart += m_end;
    m_position = 0;
    m_end = 0;
    if (!m_device || (m_stop && m_stop->load()))
        return false;
    if (m_block.size() != LineBlockBytes)
        m_block.resize(LineBlockBytes);
    const qint64 count = m_device->read(m_block.data(), LineBlockBytes);
    m_end = int(qMax<qint64>(0, count));
    return m_end > 0;
}

qint64 BlockLineReader::next(QByteArray *line, qint64 keep, bool stopOverBound)
{
    // Emptied without letting its memory go: a line of every record passes through it.
    line->resize(0);
    if (m_position == m_end && !fill())
        return -1;
    m_lineStart = m_blockStart + m_position;
    // The bytes before the LF, the CR of a CR LF end among them.
    qint64 length = 0;
    char last = 0;
    for (;;) {
        const char *const from = m_block.constData() + m_position;
        const auto *const lineFeed
            = static_cast<const char *>(std::memchr(from, '\n', size_t(m_end - m_position)));
        const int count = lineFeed ? int(lineFeed - from) : m_end - m_position;
        if (length < keep)
            line->append(from, int(qMin<qint64>(count, keep - length)));
        if (count > 0)
            last = from[count - 1];
        length += count;
        m_position += count;
        if (lineFeed) {
            ++m_position;
            break;
        }
        // One byte over the bound may be the CR of a line of exactly the bound.
        if (stopOverBound && length > keep + 1)
            return length;
        if (!fill())
            break;
    }
    if (last == '\r') {
        if (length <= keep)
            line->chop(1);
        --length;
    }
    return length;
}
