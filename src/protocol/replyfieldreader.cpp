/*
 * Decodes a reply field by field, moving forward by the width of each field read. Numbers first go
 * through plainValue, a quick path for plain digits; where it declines, take() passes the same
 * field to the general parser. Both share the position, which is either an index into the reader's
 * own copy or the front of the caller's shrinking text. Fields must therefore be read in the order
 * in which they stand.
 */
#include "replyfieldreader.h"

#include "link/hexfields.h"

#include <QStringList>

#include <algorithm>

namespace {
// The value of a field of one to seven plain hexadecimal digits, read without the locale-aware
// parser; -1 for any other field, which the general parser then reads with its own rules
// (spaces, signs, prefixes, overflow).
int plainHexDigits(const char *field, int size)
{
    // Seven digits reach at most 0FFFFFFF, which fits an int and is never negative, so -1 is free
    // to mean failure.
    if (size <= 0 || size > 7)
        return -1;
    int value = 0;
    for (const char *end = field + size; field != end; ++field) {
        const char c = *field;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value;
}
} // namespace

int ReplyFieldReader::plainValue(int width)
{
    // A negative width counts as 0, and one past the end is cut to what is left.
    const int count = qBound(0, width, remaining());
    const int value = plainHexDigits(m_text->constData() + m_at, count);
    if (value < 0)
        return -1;
    if (m_cuts)
        m_text->remove(0, count);
    else
        m_at += count;
    return value;
}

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
    const int plain = plainValue(width);
    // A failed quick read has moved nothing, so take() starts at the same field.
    return plain >= 0 ? plain : hexFieldToInt(take(width));
}

int ReplyFieldReader::speed()
{
    const int plain = plainValue(4);
    // FC18 is 64536 unsigned; the 16-bit cast makes it -1000.
    return plain >= 0 ? int(qint16(quint16(plain))) : int(hexToInt16(take(4)));
}

std::optional<int> ReplyFieldReader::presentSpeed()
{
    // An empty field at the end of a short reply reads as speed 0, not as a gap.
    const int value = speed();
    if (value == SpeedGap)
        return std::nullopt;
    return value;
}

QList<bool> ReplyFieldReader::bits(int width, int count)
{
    const int word = value(width);
    QList<bool> flags;
    // A word of 5 with a count of 4 gives true, false, true, false.
    for (int bit = 0; bit < count; ++bit)
        flags.append((word >> bit) & 1);
    return flags;
}

QList<bool> ReplyFieldReader::digitFlags(int count)
{
    QList<bool> flags;
    // A short reply gives fewer flags than count, so the list's size needs checking before
    // indexing.
    for (const char c : take(count))
        flags.append(c == '1');
    return flags;
}

QString ReplyFieldReader::text(int width, char fill)
{
    const QByteArray field = take(width);
    // A field of nothing but fill ends with start at its size and gives an empty text.
    int start = 0;
    while (start < field.size() && field.at(start) == fill)
        ++start;
    // A field that does not start with the fill holds its text in front, filled behind it.
    int end = field.size();
    while (start == 0 && end > 0 && field.at(end - 1) == fill)
        --end;
    return QString::fromLatin1(field.mid(start, end - start));
}

QString ReplyFieldReader::addressText(const QByteArray &digits)
{
    constexpr int GroupDigits = 3;
    QStringList parts;
    // One or two digits left over at the end form no group and are dropped.
    for (int at = 0; at + GroupDigits <= digits.size(); at += GroupDigits) {
        const QByteArray group = digits.mid(at, GroupDigits);
        const bool decimal = std::all_of(group.cbegin(), group.cend(),
                                         [](char c) { return c >= '0' && c <= '9'; });
        if (decimal) {
            parts.append(QString::number(group.toInt()));
            continue;
        }
        QString found = QString::fromLatin1(group);
        found.replace(QLatin1Char('.'), QChar(0xFFFD));
        parts.append(found);
    }
    return parts.join(QLatin1Char('.'));
}
