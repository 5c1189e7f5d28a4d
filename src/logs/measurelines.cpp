/*
 * Reads and writes the text lines of a log on the device given to setDevice, unscrambling or
 * scrambling them one by one if the file is scrambled. The reading methods share the position of
 * that device: readTextLine advances it by a line, and after an overlong line skipToNextRecord
 * moves it on to a line that starts with the record tag.
 */
#include "measurelines.h"

#include "files/linescrambler.h"
#include "platform/inputfile.h"

#include <QIODevice>

MeasureLines::MeasureLines(const QByteArray &lineKey, const QString &recordTag)
    : m_lineKey(lineKey), m_recordTag(recordTag.toLatin1())
{ }

int MeasureLines::numberValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void MeasureLines::setDevice(QIODevice *device, bool scrambled)
{
    m_device = device;
    m_scrambled = scrambled;
}

qint64 MeasureLines::readRawLine(QIODevice *device, QByteArray *line, qint64 keep)
{
    return InputFile::readLine(device, line, keep);
}

QString MeasureLines::readTextLine(bool *failed)
{
    QByteArray line;
    // The length counts the whole line, so an overlong one is noticed although its tail is not
    // kept. The flag is set on failure but not cleared on success, so the caller starts it as
    // false.
    const qint64 length = readRawLine(m_device, &line, MaxLineLength + 1);
    if (length > MaxLineLength) {
        // No line of a log is this long: the device stands after it, and what is read next
        // starts at the next record.
        skipToNextRecord();
        if (failed)
            *failed = true;
        return QString();
    }
    return decoded(line);
}

QString MeasureLines::decoded(const QByteArray &line) const
{
    return m_scrambled && !line.isEmpty() ? unscrambleLineText(m_lineKey, line)
                                          : QString::fromLatin1(line);
}

bool MeasureLines::startsRecord(const char *lineStart, int size) const
{
    // Asked of every line of a log: no copy of the line is made.
    const QByteArray start = QByteArray::fromRawData(lineStart, size);
    return m_scrambled ? unscrambledStartsWith(m_lineKey, start, m_recordTag)
                       : start.startsWith(m_recordTag);
}

void MeasureLines::skipToNextRecord()
{
    if (!m_device)
        return;
    const int keep = recordStartLength();
    QByteArray start;
    for (;;) {
        // Taken before the line is read, so that seeking back leaves the device in front of the
        // record's first line.
        const qint64 position = m_device->pos();
        if (readRawLine(m_device, &start, keep) < 0)
            return;
        if (startsRecord(start)) {
            m_device->seek(position);
            return;
        }
    }
}

bool MeasureLines::writeLines(const QStringList &lines)
{
    if (!m_device || !m_device->isOpen())
        return false;
    for (const QString &text : lines) {
        QByteArray line = text.toLatin1();
        if (m_scrambled && !line.isEmpty())
            line = scrambleLine(m_lineKey, line);
        // Added after scrambling, so the line ends stay plain and the file can still be split into
        // lines.
        line += "\r\n";
        if (m_device->write(line) != line.size())
            return false;
    }
    return true;
}
