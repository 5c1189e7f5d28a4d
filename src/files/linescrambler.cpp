#include "linescrambler.h"

namespace {

// The value of each byte as a hexadecimal digit, -1 for any other byte.
struct HexDigits
{
    signed char value[256];
    HexDigits()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int d = 0; d < 10; ++d)
            value['0' + d] = char(d);
        for (int d = 0; d < 6; ++d) {
            value['a' + d] = char(10 + d);
            value['A' + d] = char(10 + d);
        }
    }
};

} // namespace

QByteArray scrambleLine(const QByteArray &key, const QByteArray &data)
{
    if (key.isEmpty() || data.isEmpty())
        return QByteArray();
    static const char digits[] = "0123456789abcdef";
    const int keyLength = key.size();
    QByteArray text(data.size() * 2, Qt::Uninitialized);
    char *out = text.data();
    for (int i = 0, k = 0; i < data.size(); ++i) {
        const uchar b = uchar(data.at(i)) ^ uchar(key.at(k));
        *out++ = digits[b >> 4];
        *out++ = digits[b & 0x0f];
        if (++k == keyLength)
            k = 0;
    }
    return text;
}

namespace {

// Writes the plain bytes of text through put, one call per digit pair; stops early when put
// returns false.
template<typename Put> void unscrambleEach(const QByteArray &key, const QByteArray &text, Put put)
{
    static const HexDigits hex;
    const int count = text.size() / 2;
    const int keyLength = key.size();
    const uchar *const keyBytes = reinterpret_cast<const uchar *>(key.constData());
    const uchar *in = reinterpret_cast<const uchar *>(text.constData());
    for (int i = 0, k = 0; i < count; ++i, in += 2) {
        const int high = hex.value[in[0]];
        const int low = hex.value[in[1]];
        const uchar value = high < 0 || low < 0 ? 0 : uchar(high << 4 | low);
        if (!put(uchar(value ^ keyBytes[k])))
            return;
        if (++k == keyLength)
            k = 0;
    }
}

} // namespace

QByteArray unscrambleLine(const QByteArray &key, const QByteArray &text)
{
    if (key.isEmpty() || text.isEmpty())
        return QByteArray();
    QByteArray data(text.size() / 2, Qt::Uninitialized);
    char *out = data.data();
    unscrambleEach(key, text, [&out](uchar b) {
        *out++ = char(b);
        return true;
    });
    return data;
}

QString unscrambleLineText(const QByteArray &key, const QByteArray &text)
{
    if (key.isEmpty() || text.isEmpty())
        return QString();
    // As QString::fromLatin1 of the plain bytes, which ends at the first zero byte, without the
    // bytes in between: a zone line runs to thousands of characters.
    QString line(text.size() / 2, Qt::Uninitialized);
    QChar *const begin = line.data();
    QChar *out = begin;
    unscrambleEach(key, text, [&out](uchar b) {
        if (b == 0)
            return false;
        *out++ = QLatin1Char(char(b));
        return true;
    });
    line.truncate(int(out - begin));
    return line;
}

bool unscrambledStartsWith(const QByteArray &key, const QByteArray &text, const QByteArray &prefix)
{
    if (prefix.isEmpty())
        return true;
    if (key.isEmpty() || text.size() / 2 < prefix.size())
        return false;
    int matched = 0;
    unscrambleEach(key, text, [&matched, &prefix](uchar b) {
        if (char(b) != prefix.at(matched))
            return false;
        return ++matched < prefix.size();
    });
    return matched == prefix.size();
}
