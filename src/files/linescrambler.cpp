#include "linescrambler.h"

namespace {

// Each byte's value as the high and as the low digit of a pair; any other byte sets bit 8, which
// makes the pair read as 0 without a branch per digit.
struct HexDigits
{
    quint16 high[256];
    quint16 low[256];
    HexDigits()
    {
        for (int c = 0; c < 256; ++c)
            high[c] = low[c] = NotADigit;
        const auto set = [this](int c, int value) {
            high[c] = quint16(value << 4);
            low[c] = quint16(value);
        };
        for (int d = 0; d < 10; ++d)
            set('0' + d, d);
        for (int d = 0; d < 6; ++d) {
            set('a' + d, 10 + d);
            set('A' + d, 10 + d);
        }
    }
    static constexpr quint16 NotADigit = 0x100;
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
    const uchar *const keyBytes = reinterpret_cast<const uchar *>(key.constData());
    const uchar *const keyEnd = keyBytes + key.size();
    const uchar *in = reinterpret_cast<const uchar *>(text.constData());
    const uchar *const end = in + text.size() / 2 * 2;
    if (keyBytes == keyEnd)
        return;
    // The key's bytes in turn, without an index to wrap after every byte.
    while (in != end) {
        for (const uchar *k = keyBytes; k != keyEnd && in != end; ++k, in += 2) {
            const unsigned pair = unsigned(hex.high[in[0]]) | hex.low[in[1]];
            const uchar value = pair & HexDigits::NotADigit ? 0 : uchar(pair);
            if (!put(uchar(value ^ *k)))
                return;
        }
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
