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

namespace {
// The bytes before the first zero byte, as a text reads them. memchr, not qstrnlen's byte
// loop: an area line runs to tens of kilobytes.
int latin1Length(const char *bytes, int size)
{
    const void *zero = std::memchr(bytes, 0, size_t(size));
    return zero ? int(static_cast<const char *>(zero) - bytes) : size;
}
} // namespace

QByteArray ProjectLineCodec::decodeLatin1(const QByteArray &line) const
{
    QByteArray bytes = m_scrambled && !line.isEmpty() ? unscrambleLine(m_key, line) : line;
    bytes.truncate(latin1Length(bytes.constData(), bytes.size()));
    return bytes;
}

void ProjectLineCodec::appendDecodedLatin1(const char *line, int size, QByteArray *out) const
{
    if (size <= 0)
        return;
    if (!m_scrambled) {
        out->append(line, latin1Length(line, size));
        return;
    }
    // Decoded where it ends up: a line of its own would be made and copied for every line.
    const int start = out->size();
    out->resize(start + size / 2);
    char *const decoded = out->data() + start;
    out->resize(start + latin1Length(decoded, unscrambleLineInto(m_key, line, size, decoded)));
}
