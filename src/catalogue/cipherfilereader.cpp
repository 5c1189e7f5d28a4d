#include "cipherfilereader.h"

#include "boundeduncompress.h"
#include "keyedbytecipher.h"

#include <QCoreApplication>
#include <QFile>

CipherFileReader::CipherFileReader(quint64 key)
    : m_key(key)
{
}

QByteArray CipherFileReader::readFile(const QString &path, QString *error) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // No more than a catalogue can hold is read, also from a file that never ends.
    const QByteArray raw = file.read(qint64(KeyedByteCipher::MaximumInflatedSize) + 1);
    bool tooLarge = raw.size() > KeyedByteCipher::MaximumInflatedSize;
    const QByteArray plain = tooLarge ? QByteArray() : decode(raw, &tooLarge);
    if (tooLarge && error) {
        *error = QCoreApplication::translate("CipherFileReader",
                                             "%1: the catalogue file holds more than %2 bytes.")
                     .arg(path)
                     .arg(KeyedByteCipher::MaximumInflatedSize);
    }
    return plain;
}

QByteArray CipherFileReader::decode(const QByteArray &raw, bool *tooLarge) const
{
    // An invalid block simply reads as empty.
    bool outerTooLarge = false;
    const QByteArray block
        = boundedUncompress(raw, KeyedByteCipher::MaximumInflatedSize, &outerTooLarge);
    bool innerTooLarge = false;
    const QByteArray plain = KeyedByteCipher(m_key).decrypt(block, &innerTooLarge);
    if (tooLarge)
        *tooLarge = outerTooLarge || innerTooLarge;
    return plain;
}
