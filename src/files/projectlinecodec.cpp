#include "projectlinecodec.h"

#include "linescrambler.h"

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
    return QString::fromLatin1(m_scrambled && !line.isEmpty() ? unscrambleLine(m_key, line) : line);
}
