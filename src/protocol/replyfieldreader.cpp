#include "replyfieldreader.h"

#include "link/hexfields.h"

QByteArray ReplyFieldReader::take(int width)
{
    const int count = qBound(0, width, remaining());
    if (m_cuts) {
        const QByteArray field = m_text->left(count);
        m_text->remove(0, count);
        return field;
    }
    const QByteArray field = m_text->mid(m_at, count);
    m_at += count;
    return field;
}

int ReplyFieldReader::value(int width)
{
    return hexFieldToInt(take(width));
}

int ReplyFieldReader::speed()
{
    return hexToInt16(take(4));
}

std::optional<int> ReplyFieldReader::presentSpeed()
{
    const int value = speed();
    if (value == SpeedGap)
        return std::nullopt;
    return value;
}

QList<bool> ReplyFieldReader::bits(int width, int count)
{
    const int word = value(width);
    QList<bool> flags;
    for (int bit = 0; bit < count; ++bit)
        flags.append((word >> bit) & 1);
    return flags;
}

QList<bool> ReplyFieldReader::digitFlags(int count)
{
    QList<bool> flags;
    for (const char c : take(count))
        flags.append(c == '1');
    return flags;
}

QString ReplyFieldReader::text(int width)
{
    const QByteArray field = take(width).trimmed();
    QByteArray printable;
    printable.reserve(field.size());
    for (const char c : field) {
        const auto byte = quint8(c);
        if (byte >= 0x20 && byte != 0x7F)
            printable.append(c);
    }
    return QString::fromLatin1(printable);
}
