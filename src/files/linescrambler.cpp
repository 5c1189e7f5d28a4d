#include "linescrambler.h"

#include <QVarLengthArray>

#include <cstring>

namespace {

// The value of every pair of characters read as two hexadecimal digits, indexed by the two
// characters as one 16-bit word in the machine's order; a pair that is not two digits reads as
// 0. One load and one look-up a byte: a project's area lines run to megabytes of digits.
class HexPairs
{
public:
    static Q_ALWAYS_INLINE quint16 indexOf(const uchar *pair)
    {
        quint16 index;
        std::memcpy(&index, pair, sizeof index);
        return index;
    }

    HexPairs()
    {
        int digit[256];
        for (int c = 0; c < 256; ++c)
            digit[c] = -1;
        for (int d = 0; d < 10; ++d)
            digit['0' + d] = d;
        for (int d = 0; d < 6; ++d) {
            digit['a' + d] = 10 + d;
            digit['A' + d] = 10 + d;
        }
        for (int high = 0; high < 256; ++high) {
            for (int low = 0; low < 256; ++low) {
                if (digit[high] >= 0 && digit[low] >= 0) {
                    const uchar pair[2] = { uchar(high), uchar(low) };
                    m_value[indexOf(pair)] = uchar(digit[high] << 4 | digit[low]);
                }
            }
        }
    }
    const uchar *values() const { return m_value; }

private:
    uchar m_value[256 * 256] = {};
};

const uchar *hexPairValues()
{
    static const HexPairs pairs;
    return pairs.values();
}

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
    const uchar *const pairs = hexPairValues();
    const uchar *const keyBytes = reinterpret_cast<const uchar *>(key.constData());
    const uchar *const keyEnd = keyBytes + key.size();
    const uchar *in = reinterpret_cast<const uchar *>(text.constData());
    const uchar *const end = in + text.size() / 2 * 2;
    if (keyBytes == keyEnd)
        return;
    // The key's bytes in turn, without an index to wrap after every byte.
    while (in != end) {
        for (const uchar *k = keyBytes; k != keyEnd && in != end; ++k, in += 2) {
            if (!put(uchar(pairs[HexPairs::indexOf(in)] ^ *k)))
                return;
        }
    }
}

} // namespace

int unscrambleLineInto(const QByteArray &key, const char *text, int size, char *out)
{
    if (key.isEmpty() || size <= 0)
        return 0;
    // Written out rather than through unscrambleEach: a call per byte stays a call in the
    // build the program ships with, and area lines run to megabytes. The key is laid out
    // repeated, so that eight bytes take eight key bytes in a row without a wrap each.
    constexpr int Round = 8;
    const int keyLength = key.size();
    QVarLengthArray<uchar, 64> repeated(keyLength + Round);
    for (int i = 0; i < repeated.size(); ++i)
        repeated[i] = uchar(key.at(i % keyLength));
    const uchar *const pairs = hexPairValues();
    const uchar *in = reinterpret_cast<const uchar *>(text);
    uchar *o = reinterpret_cast<uchar *>(out);
    const int count = size / 2;
    uchar *const roundsEnd = o + count / Round * Round;
    const uchar *k = repeated.constData();
    const uchar *const keyEnd = k + keyLength;
    while (o != roundsEnd) {
        o[0] = uchar(pairs[HexPairs::indexOf(in)] ^ k[0]);
        o[1] = uchar(pairs[HexPairs::indexOf(in + 2)] ^ k[1]);
        o[2] = uchar(pairs[HexPairs::indexOf(in + 4)] ^ k[2]);
        o[3] = uchar(pairs[HexPairs::indexOf(in + 6)] ^ k[3]);
        o[4] = uchar(pairs[HexPairs::indexOf(in + 8)] ^ k[4]);
        o[5] = uchar(pairs[HexPairs::indexOf(in + 10)] ^ k[5]);
        o[6] = uchar(pairs[HexPairs::indexOf(in + 12)] ^ k[6]);
        o[7] = uchar(pairs[HexPairs::indexOf(in + 14)] ^ k[7]);
        o += Round;
        in += 2 * Round;
        k += Round;
        while (k >= keyEnd)
            k -= keyLength;
    }
    for (uchar *const end = reinterpret_cast<uchar *>(out) + count; o != end; in += 2) {
        *o++ = uchar(pairs[HexPairs::indexOf(in)] ^ *k++);
        if (k == keyEnd)
            k -= keyLength;
    }
    return count;
}

QByteArray unscrambleLine(const QByteArray &key, const QByteArray &text)
{
    if (key.isEmpty() || text.isEmpty())
        return QByteArray();
    QByteArray data(text.size() / 2, Qt::Uninitialized);
    unscrambleLineInto(key, text.constData(), text.size(), data.data());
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
