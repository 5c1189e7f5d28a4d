#include "projecttextreader.h"

#include "projectfilelines.h"
#include "projectfileparsing.h"

#include <climits>
#include <cstring>

namespace {
// The trailer's "[CRC]" scrambled, its line feed and four digits: the longest end of the text
// the trailer is looked for in.
constexpr int TailLength = 15;
} // namespace

ProjectTextReader::ProjectTextReader(const ProjectLineCodec &codec)
    : m_codec(codec), m_register(m_crc.start())
{
    // Reserved, the line's buffer stays through resize(0): one buffer for every line.
    m_line.reserve(64 * 1024);
}

void ProjectTextReader::expect(qint64 fileSize)
{
    // Two digits a byte, and a line's end on disk at least as long as the zero after it: the
    // decoded lines take about half.
    m_decoded.reserve(int(qBound<qint64>(0, fileSize / 2 + 1, INT_MAX / 2)));
}

void ProjectTextReader::add(const char *data, qint64 size)
{
    if (m_overlong || size <= 0)
        return;
    const char *in = data;
    const char *const end = data + size;
    if (m_pendingCr) {
        m_pendingCr = false;
        if (*in != '\n')
            takeLineFeedText("\r", 1);
    }
    while (in != end && !m_overlong) {
        const auto *cr = static_cast<const char *>(std::memchr(in, '\r', size_t(end - in)));
        if (!cr) {
            takeLineFeedText(in, end - in);
            return;
        }
        takeLineFeedText(in, cr - in);
        if (cr + 1 == end) {
            m_pendingCr = true;
            return;
        }
        if (cr[1] != '\n')
            takeLineFeedText(cr, 1);
        in = cr + 1;
    }
}

void ProjectTextReader::finish()
{
    if (m_pendingCr) {
        m_pendingCr = false;
        takeLineFeedText("\r", 1);
    }
    // A last line without a line feed; after the last line feed nothing more is a line.
    if (!m_overlong && !m_line.isEmpty())
        endLine();
}

QByteArray ProjectTextReader::trailerDigits() const
{
    return ProjectFileParsing::crcTrailerDigits(m_tail, m_codec);
}

QByteArray ProjectTextReader::coveredCrc() const
{
    return m_crc.result(m_register, 4);
}

void ProjectTextReader::takeLineFeedText(const char *data, qint64 size)
{
    if (size <= 0 || m_overlong)
        return;
    sum(data, size);
    keepTail(data, size);
    const char *in = data;
    const char *const end = data + size;
    while (in != end) {
        const auto *lf = static_cast<const char *>(std::memchr(in, '\n', size_t(end - in)));
        const char *const stop = lf ? lf : end;
        if (m_line.size() + (stop - in) > ProjectFileLines::LargestLine) {
            m_overlong = true;
            return;
        }
        m_line.append(in, int(stop - in));
        if (!lf)
            return;
        endLine();
        in = lf + 1;
    }
}

void ProjectTextReader::sum(const char *data, qint64 size)
{
    // The last four bytes seen stay out of the sum until more bytes follow them.
    if (size >= 4) {
        m_register = m_crc.update(m_register, m_unsummed, m_unsummedCount);
        m_register = m_crc.update(m_register, data, size - 4);
        std::memcpy(m_unsummed, data + size - 4, 4);
        m_unsummedCount = 4;
        return;
    }
    char joined[8];
    std::memcpy(joined, m_unsummed, size_t(m_unsummedCount));
    std::memcpy(joined + m_unsummedCount, data, size_t(size));
    const int total = m_unsummedCount + int(size);
    const int over = qMax(0, total - 4);
    m_register = m_crc.update(m_register, joined, over);
    std::memmove(m_unsummed, joined + over, size_t(total - over));
    m_unsummedCount = total - over;
}

void ProjectTextReader::keepTail(const char *data, qint64 size)
{
    if (size >= TailLength) {
        m_tail = QByteArray(data + size - TailLength, TailLength);
        return;
    }
    m_tail.append(data, int(size));
    if (m_tail.size() > TailLength)
        m_tail.remove(0, m_tail.size() - TailLength);
}

void ProjectTextReader::endLine()
{
    // As a line is read from the held text: without its LF and a CR left before it.
    int length = m_line.size();
    if (length > 0 && m_line.at(length - 1) == '\r')
        --length;
    m_codec.appendDecodedLatin1(m_line.constData(), length, &m_decoded);
    m_decoded += '\0';
    m_line.resize(0);
}
