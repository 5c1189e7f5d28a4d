#ifndef REPLYFIELDREADER_H
#define REPLYFIELDREADER_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Reads the fixed-width fields of a reply text from the front. A field that runs past the end
// takes what is left (possibly nothing), and a field that is empty or not hexadecimal reads
// as 0, so that a short reply decodes to defaults instead of failing part-way. Every reply
// decoder reads its fields through this class.
class ReplyFieldReader
{
public:
    // The field value of a speed entry that is not in use.
    static constexpr int SpeedGap = 0x7FFF;

    // Reads a copy of text.
    explicit ReplyFieldReader(const QByteArray &text) : m_own(text), m_text(&m_own) { }
    // Reads from the front of a text that the status readers pass on from one to the next:
    // each field is cut off the text as it is read, so the next reader starts behind it.
    explicit ReplyFieldReader(QByteArray *text) : m_text(text), m_cuts(true) { }
    ReplyFieldReader(const ReplyFieldReader &) = delete;
    ReplyFieldReader &operator=(const ReplyFieldReader &) = delete;

    // The next width characters as they are.
    QByteArray take(int width);
    void skip(int width) { take(width); }
    // Unsigned hexadecimal.
    int value(int width);
    // True only for the value 1.
    bool flag(int width) { return value(width) == 1; }
    // Four digits as a signed 16-bit number: FC18 is -1000.
    int speed();
    // A speed, or nothing where the field holds the gap 7FFF that marks an unused entry.
    std::optional<int> presentSpeed();
    // count flags from the bits of a hexadecimal field, bit 0 first.
    QList<bool> bits(int width, int count);
    // count one-character flags, each true only for '1'.
    QList<bool> digitFlags(int count);
    // A text field filled on the left (with spaces, or the byte 8 on the later models), or on
    // the right where it does not start with the fill: the fill dropped, the rest read as
    // Latin-1, the encoding the sensor stores its texts in, every character as held (a space at
    // the end of a text filled on the left and a control byte too: the load's text rule names
    // what a write does not send).
    QString text(int width, char fill = ' ');
    // Network address digits: as many groups of three decimal digits as fit, each written
    // without its leading zeros and joined with '.' (192168000010 is "192.168.0.10"). A group
    // that is not three decimal digits is kept as found (a '.' in it shown as U+FFFD, so that it
    // stays one part): the load's address rule names it and brings it into range, where a read
    // as a number would take "1x2" for 0 or " 12" for 12 without a word.
    static QString addressText(const QByteArray &digits);

    int remaining() const { return m_text->size() - m_at; }
    bool atEnd() const { return remaining() == 0; }

private:
    // The next field read in place when it is one to seven plain hexadecimal digits (and then
    // passed); -1, with nothing passed, for any other field.
    int plainValue(int width);

    QByteArray m_own;
    QByteArray *m_text;
    int m_at = 0;
    bool m_cuts = false;
};

#endif // REPLYFIELDREADER_H
