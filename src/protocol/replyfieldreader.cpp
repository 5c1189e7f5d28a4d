#include "replyfieldreader.h"

#include "link/hexfields.h"

QByteArray ReplyFieldReader::take(int width)
{
    const int count = qBound(0, width, remaining());
    const QByteArray field = m_text.mid(m_at, count);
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
