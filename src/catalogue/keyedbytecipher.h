#ifndef KEYEDBYTECIPHER_H
#define KEYEDBYTECIPHER_H

#include <QByteArray>
#include <QtGlobal>

// The cipher block of the catalogue files: a version byte (3), a flags byte and a payload
// enciphered by chained XOR with the 8 bytes of a 64-bit key. The payload holds one random
// byte, an optional 16-bit checksum or SHA-1 digest and the (optionally compressed) data.
class KeyedByteCipher
{
public:
    enum Flag { Compressed = 0x01, Checksum16 = 0x02, Sha1Hash = 0x04 };
    static constexpr char BlockVersion = 3;
    // Catalogue files are a few kilobytes: a compressed block that inflates past this is refused.
    static constexpr int MaximumInflatedSize = 4 * 1024 * 1024;

    explicit KeyedByteCipher(quint64 key);

    // The plain bytes of a cipher block, or an empty array when the block is malformed or
    // fails its integrity check (*tooLarge set, when given, for a payload that inflates past
    // the limit). Processes no events: callers may not be re-entered.
    QByteArray decrypt(const QByteArray &block, bool *tooLarge = nullptr) const;

    // The cipher block of plain data; used by the build tool and by tests.
    QByteArray encrypt(const QByteArray &plain, int flags, quint8 randomByte = 0) const;

private:
    quint8 m_keyBytes[8];
};

#endif // KEYEDBYTECIPHER_H
