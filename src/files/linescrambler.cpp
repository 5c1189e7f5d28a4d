#include "linescrambler.h"

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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

QByteArray unscrambleLine(const QByteArray &key, const QByteArray &text)
{
    if (key.isEmpty() || text.isEmpty())
        return QByteArray();
    const int count = text.size() / 2;
    const int keyLength = key.size();
    QByteArray data(count, Qt::Uninitialized);
    const char *in = text.constData();
    for (int i = 0, k = 0; i < count; ++i, in += 2) {
        const int high = hexDigitValue(in[0]);
        const int low = hexDigitValue(in[1]);
        const uchar value = high < 0 || low < 0 ? 0 : uchar(high << 4 | low);
        data[i] = char(value ^ uchar(key.at(k)));
        if (++k == keyLength)
            k = 0;
    }
    return data;
}
