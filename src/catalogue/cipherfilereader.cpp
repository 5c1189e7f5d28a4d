#include "cipherfilereader.h"

#include "keyedbytecipher.h"

#include <QFile>

CipherFileReader::CipherFileReader(quint64 key)
    : m_key(key)
{
}

QByteArray CipherFileReader::readFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return decode(file.readAll());
}

QByteArray CipherFileReader::decode(const QByteArray &raw) const
{
    // qUncompress warns on garbage; an invalid block simply reads as empty.
    if (raw.size() < 4)
        return QByteArray();
    return KeyedByteCipher(m_key).decrypt(qUncompress(raw));
}
