#ifndef MEASURELINES_H
#define MEASURELINES_H

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

class QIODevice;

// The lines of a scan log on its device: Latin-1, CR LF on disk, each scrambled on its own when
// the file is. A record begins with its "[timestamp]" line.
//
// Outside input is bounded: a line longer than MaxLineLength costs no more memory than what is
// kept of it, and reading it moves on to the next record.
class MeasureLines
{
public:
    static constexpr qint64 MaxLineLength = 1024 * 1024;

    MeasureLines(const QByteArray &lineKey, const QString &recordTag);

    // A flag's value line: "1" or "0".
    static QString flagText(bool value)
    {
        return value ? QStringLiteral("1") : QStringLiteral("0");
    }
    // A value line's trimmed decimal number; 0 for text that is none.
    static int numberValue(const QString &text);

    void setDevice(QIODevice *device, bool scrambled);
    QIODevice *device() const { return m_device; }
    bool isScrambled() const { return m_scrambled; }

    // Reads one line into `line` without its line end, keeping at most `keep` bytes of it;
    // returns the whole line's length, -1 at the end of the device.
    static qint64 readRawLine(QIODevice *device, QByteArray *line, qint64 keep);
    // The next line, decoded; empty with `failed` set for a line over MaxLineLength.
    QString readTextLine(bool *failed = nullptr);
    // A stored line as text.
    QString decoded(const QByteArray &line) const;
    bool writeLines(const QStringList &lines);

    // Whether a line that begins with `lineStart` (as stored) begins a record, and how many
    // stored bytes that takes.
    bool startsRecord(const QByteArray &lineStart) const
    {
        return startsRecord(lineStart.constData(), lineStart.size());
    }
    bool startsRecord(const char *lineStart, int size) const;
    int recordStartLength() const { return storedLength(m_recordTag.size()); }
    // The stored bytes of a line of that many characters: a scrambled one takes two digits a
    // byte.
    int storedLength(int characters) const { return m_scrambled ? 2 * characters : characters; }
    // Moves the device to the start of the next record, or to its end.
    void skipToNextRecord();

private:
    QPointer<QIODevice> m_device;
    bool m_scrambled = false;
    QByteArray m_lineKey;
    QByteArray m_recordTag;
};

#endif // MEASURELINES_H
