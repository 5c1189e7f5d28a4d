#ifndef REPLYFIELDREADER_H
#define REPLYFIELDREADER_H

#include <QByteArray>
#include <QString>

// Reads the fixed-width fields of a reply text from the front. A field that runs past the end
// takes what is left (possibly nothing), and a field that is empty or not hexadecimal reads
// as 0, so that a short reply decodes to defaults instead of failing part-way.
class ReplyFieldReader
{
public:
    explicit ReplyFieldReader(const QByteArray &text) : m_text(text) { }

    // The next width characters as they are.
    QByteArray take(int width);
    void skip(int width) { take(width); }
    // Unsigned hexadecimal.
    int value(int width);
    // True only for the value 1.
    bool flag(int width) { return value(width) == 1; }
    // Four digits as a signed 16-bit number: FC18 is -1000.
    int speed();
    // A text field: surrounding spaces trimmed, control bytes dropped, read as Latin-1, the
    // encoding the sensor stores its texts in.
    QString text(int width);

    int remaining() const { return m_text.size() - m_at; }

private:
    QByteArray m_text;
    int m_at = 0;
};

#endif // REPLYFIELDREADER_H
