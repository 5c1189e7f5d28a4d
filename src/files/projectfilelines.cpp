/*
 * Writes and reads a project file line by line. Writing runs from startWriting through writeLine
 * to stopWriting, and failures gather in one flag. Reading moves one position over text held in
 * memory, or over lines held decoded and ended by zero bytes; otherwise it follows the open file.
 * seekSection starts from the top each time, so sections can be read in any order, and the reading
 * calls go on from the line below the header.
 */
#include "projectfilelines.h"

#include "projectfileparsing.h"
#include "projectfilesuffixes.h"

#include "platform/inputfile.h"

#include <cstring>

namespace Parsing = ProjectFileParsing;

namespace {
// Where the line from `from` ends: its line feed, or the end of the text. One memchr instead of
// QByteArray::indexOf's byte-by-byte loop: the lines of a large project are walked several times.
int lineEnd(const QByteArray &text, int from)
{
    // Past the end, the count for memchr would be negative and turn huge as a size_t.
    if (from >= text.size())
        return text.size();
    const char *const begin = text.constData();
    const void *const found = std::memchr(begin + from, '\n', size_t(text.size() - from));
    return found ? int(static_cast<const char *>(found) - begin) : text.size();
}
} // namespace

void ProjectFileLines::startWriting(QIODevice *device, bool keepsText)
{
    m_writeDevice = device;
    m_keepsText = keepsText;
    m_writtenText.clear();
    // Cleared here and left alone by stopWriting, so one failed line still shows after the last.
    m_writeFailed = false;
}

void ProjectFileLines::stopWriting()
{
    m_writeDevice = nullptr;
    m_writtenText.clear();
}

void ProjectFileLines::writeLine(const QString &text)
{
    if (!m_writeDevice || !m_writeDevice->isOpen()) {
        m_writeFailed = true;
        return;
    }
    const QByteArray line = m_codec.encode(text);
    // The kept copy ends its lines with a bare line feed, unlike the disk: "a\nb" is kept as
    // "a\nb\n" but written as "a\r\nb\r\n". The CRC is taken over the kept form.
    if (m_keepsText) {
        m_writtenText += line;
        m_writtenText += '\n';
    }
    // CR LF on disk, also where a plain text holds a line feed of its own.
    QByteArray onDisk = line;
    if (onDisk.contains('\n'))
        onDisk.replace("\n", "\r\n");
    if (m_writeDevice->write(onDisk) != onDisk.size() || m_writeDevice->write("\r\n", 2) != 2)
        m_writeFailed = true;
}

void ProjectFileLines::writeSection(const QString &header, const QStringList &lines)
{
    writeLine(header);
    for (const QString &line : lines)
        writeLine(line);
}

// The header line is part of the text summed; the digits are not, and no line end follows them.
// startWriting must have been told to keep the text, or the sum covers none of the lines.
void ProjectFileLines::writeCrcTrailer(const QString &header)
{
    writeLine(header);
    const QByteArray digits = Parsing::projectFileCrc(m_writtenText);
    if (!m_writeDevice || m_writeDevice->write(digits) != digits.size())
        m_writeFailed = true;
}

void ProjectFileLines::holdText(const QByteArray &lineFeedText)
{
    m_text = lineFeedText;
    m_decodedHeld = false;
    m_decodedLines.clear();
    m_position = 0;
    m_inMemory = true;
    m_fileLinesEnded = false;
}

void ProjectFileLines::holdDecodedLines(const QByteArray &lines)
{
    m_text.clear();
    m_decodedLines = lines;
    m_decodedHeld = true;
    m_position = 0;
    m_inMemory = true;
    m_fileLinesEnded = false;
}

void ProjectFileLines::closeReading()
{
    m_readFile.close();
    m_text.clear();
    m_decodedHeld = false;
    m_decodedLines.clear();
    m_position = 0;
    m_inMemory = false;
    m_fileLinesEnded = false;
}

// With "ab\0cd\0" the first call gives "ab" and moves to 3, the second gives "cd" and moves to 6,
// the end. The views point into m_decodedLines without owning it, so they must not outlive it.
QByteArray ProjectFileLines::nextDecodedLineView()
{
    const char *const begin = m_decodedLines.constData();
    const int size = m_decodedLines.size();
    if (m_position >= size)
        return QByteArray();
    // Every line has its zero; a text not made so ends at its end.
    const void *const zero = std::memchr(begin + m_position, 0, size_t(size - m_position));
    const int end = zero ? int(static_cast<const char *>(zero) - begin) : size;
    const QByteArray line = QByteArray::fromRawData(begin + m_position, end - m_position);
    m_position = qMin(end + 1, size);
    return line;
}

QByteArray ProjectFileLines::nextRawLine()
{
    if (!m_inMemory) {
        QByteArray line;
        if (m_readFile.pos() >= largestFileOfSuffix(kzxSuffix())
            || InputFile::readLine(&m_readFile, &line, LargestLine, InputFile::StopAtBound)
                > LargestLine) {
            // From here atEnd is true though the file may hold more, and seekSection fails until
            // text is held anew or reading is closed.
            m_fileLinesEnded = true;
            return QByteArray();
        }
        return line;
    }
    const int end = lineEnd(m_text, m_position);
    if (end - m_position > LargestLine) {
        m_fileLinesEnded = true;
        m_position = m_text.size();
        return QByteArray();
    }
    // For "ab\r\n" end is 3, the carriage return is cut to leave length 2, and the position moves
    // to 4.
    int length = end - m_position;
    if (length > 0 && m_text.at(end - 1) == '\r')
        --length;
    const QByteArray line = QByteArray::fromRawData(m_text.constData() + m_position, length);
    m_position = qMin(end + 1, m_text.size());
    return line;
}

QByteArray ProjectFileLines::nextStoredLine()
{
    return m_decodedHeld ? nextDecodedLineView() : nextRawLine();
}

QString ProjectFileLines::textOf(const QByteArray &stored) const
{
    return m_decodedHeld ? QString::fromLatin1(stored) : m_codec.decode(stored);
}

QString ProjectFileLines::headOf(const QByteArray &stored) const
{
    // 32 bytes as stored; held decoded, the sixteen characters 32 digits give.
    return m_decodedHeld ? QString::fromLatin1(stored.left(16)) : m_codec.decode(stored.left(32));
}

QString ProjectFileLines::nextLine()
{
    return atEnd() ? QString() : textOf(nextStoredLine());
}

QByteArray ProjectFileLines::nextLatin1Line()
{
    if (atEnd())
        return QByteArray();
    if (m_decodedHeld) {
        // A copy: the caller may keep it longer than the held lines.
        const QByteArray view = nextDecodedLineView();
        return QByteArray(view.constData(), view.size());
    }
    return m_codec.decodeLatin1(nextRawLine());
}

// The line that ends the body, if there is one, comes last in the result, so callers must test for
// it. Held decoded, the lines are views that must not outlive the held text.
QVector<QByteArray> ProjectFileLines::nextLatin1LinesOfSectionBody()
{
    QVector<QByteArray> lines;
    while (!atEnd()) {
        lines.append(m_decodedHeld ? nextDecodedLineView() : nextLatin1Line());
        if (Parsing::endsSectionBody(lines.constLast()))
            break;
    }
    return lines;
}

bool ProjectFileLines::holdsOverlongLine(const QByteArray &lineFeedText)
{
    for (int start = 0; start < lineFeedText.size();) {
        const int end = lineEnd(lineFeedText, start);
        if (end - start > LargestLine)
            return true;
        start = end + 1;
    }
    return false;
}

bool ProjectFileLines::atEnd() const
{
    if (m_decodedHeld)
        return m_position >= m_decodedLines.size();
    if (m_inMemory)
        return m_position >= m_text.size();
    return m_fileLinesEnded || !m_readFile.isOpen() || m_readFile.atEnd();
}

// The file must be open even when its text is held in memory. On success the position is at the
// line after the header.
bool ProjectFileLines::seekSection(const QString &header)
{
    if (!m_readFile.isOpen() || m_fileLinesEnded)
        return false;
    if (m_inMemory)
        m_position = 0;
    else if (!m_readFile.seek(0))
        return false;
    while (!atEnd()) {
        // Most lines show by their first characters that they are no header: the long area
        // lines are not decoded whole.
        const QByteArray line = nextStoredLine();
        const QString start = headOf(line).trimmed();
        // An empty head decides nothing, so such a line is still compared whole.
        if (!start.isEmpty() && !start.startsWith(QLatin1Char('[')))
            continue;
        if (Parsing::isSectionHeader(textOf(line), header))
            return true;
    }
    return false;
}

// True with an empty body means the section is there but has no lines. The line that ends it is
// consumed and left out.
bool ProjectFileLines::readSection(const QString &header, QStringList *body)
{
    body->clear();
    if (!seekSection(header))
        return false;
    while (!atEnd()) {
        const QString line = nextLine();
        if (Parsing::endsSectionBody(line))
            break;
        body->append(line);
    }
    return true;
}
