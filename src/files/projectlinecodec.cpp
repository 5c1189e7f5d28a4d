#include "projectlinecodec.h"

#include "linescrambler.h"

#include <cstring>

ProjectLineCodec::ProjectLineCodec(bool scrambled, const QByteArray &key)
    : m_scrambled(scrambled), m_key(key.isEmpty() ? lineScramblerKey() : key)
{ }

QByteArray ProjectLineCodec::encode(const QString &text) const
{
    const QByteArray bytes = text.toLatin1();
    return m_scrambled && !bytes.isEmpty() ? scrambleLine(m_key, bytes) : bytes;
}

QString ProjectLineCodec::decode(const QByteArray &line) const
{
    return m_scrambled && !line.isEmpty() ? unscrambleLineText(m_key, line)
                                          : QString::fromLatin1(line);
}

QByteArray ProjectLineCodec::decodeLatin1(const QByteArray &line) const
{
    // Like the text, the bytes end at the first zero byte.
    QByteArray bytes = m_scrambled && !line.isEmpty() ? unscrambleLine(m_key, line) : line;
    // memchr, not qstrnlen's byte loop: an area line runs to tens of kilobytes.
    if (const void *zero = std::memchr(bytes.constData(), 0, size_t(bytes.size())))
        bytes.truncate(int(static_cast<const char *>(zero) - bytes.constData()));
    return bytes;
}

void ProjectLineCodec::appendDecodedLatin1(const char *line, int size, QByteArray *out) const
{
    const int start = out->size();
    if (!m_scrambled || size <= 0) {
        const void *zero = std::memchr(line, 0, size_t(qMax(size, 0)));
        out->append(line, zero ? int(static_cast<const char *>(zero) - line) : qMax(size, 0));
        return;
    }
    // Decoded where it ends up: a line of its own would be made and copied for every line.
    out->resize(start + size / 2);
    char *const decoded = out->data() + start;
    const int written = unscrambleLineInto(m_key, line, size, decoded);
    const void *zero = std::memchr(decoded, 0, size_t(written));
    out->resize(start + (zero ? int(static_cast<const char *>(zero) - decoded) : written));
}
