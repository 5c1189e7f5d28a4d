/*
 * Packs and unpacks cipher blocks, with encrypt and decrypt as mirror images. Version and flags
 * stay in plain bytes at the front; the rest is XORed with the repeating key and the cipher byte
 * before it. The flags tell decrypt which check to make and whether to inflate.
 */
#include "keyedbytecipher.h"

#include "boundeduncompress.h"

#include <QCryptographicHash>

namespace {
constexpr int HashSize = 20;
}

KeyedByteCipher::KeyedByteCipher(quint64 key)
{
    // Lowest byte first: key 0x0102030405060708 gives m_keyBytes[0] = 0x08. A change of this order
    // makes existing blocks unreadable.
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = quint8((key >> (8 * i)) & 0xFF);
}

QByteArray KeyedByteCipher::decrypt(const QByteArray &block, bool *tooLarge) const
{
    if (tooLarge)
        *tooLarge = false;
    // The shortest block is version, flags and the random byte, so the removal of that byte below
    // has one to take.
    if (block.size() < 3 || block.at(0) != BlockVersion)
        return QByteArray();
    const int flags = quint8(block.at(1));
    QByteArray data = block.mid(2);

    quint8 previous = 0;
    for (int i = 0; i < data.size(); ++i) {
        const quint8 cipher = quint8(data.at(i));
        data[i] = char(cipher ^ previous ^ m_keyBytes[i % 8]);
        // The chain runs on the cipher byte, saved before data[i] is overwritten, just as encrypt
        // feeds its own output forward.
        previous = cipher;
    }
    data.remove(0, 1); // the random byte

    if (flags & Checksum16) {
        if (data.size() < 2)
            return QByteArray();
        const quint16 expected = quint16((quint8(data.at(0)) << 8) | quint8(data.at(1)));
        data.remove(0, 2);
        // Both checks cover the data as stored, still compressed, so they must come before
        // inflating.
        if (qChecksum(data.constData(), uint(data.size())) != expected)
            return QByteArray();
    } else if (flags & Sha1Hash) {
        if (data.size() < HashSize)
            return QByteArray();
        const QByteArray expected = data.left(HashSize);
        data.remove(0, HashSize);
        if (QCryptographicHash::hash(data, QCryptographicHash::Sha1) != expected)
            return QByteArray();
    }
    if (flags & Compressed)
        data = boundedUncompress(data, MaximumInflatedSize, tooLarge);
    return data;
}

QByteArray KeyedByteCipher::encrypt(const QByteArray &plain, int flags, quint8 randomByte) const
{
    const QByteArray data = (flags & Compressed) ? qCompress(plain) : plain;
    QByteArray payload(1, char(randomByte));
    // With both check flags set only the 16-bit sum is written, high byte first; decrypt tests the
    // flags in the same order.
    if (flags & Checksum16) {
        const quint16 sum = qChecksum(data.constData(), uint(data.size()));
        payload.append(char(sum >> 8)).append(char(sum & 0xFF));
    } else if (flags & Sha1Hash) {
        payload.append(QCryptographicHash::hash(data, QCryptographicHash::Sha1));
    }
    payload.append(data);

    quint8 previous = 0;
    for (int i = 0; i < payload.size(); ++i) {
        const quint8 cipher = quint8(quint8(payload.at(i)) ^ previous ^ m_keyBytes[i % 8]);
        payload[i] = char(cipher);
        previous = cipher;
    }
    QByteArray block;
    block.append(BlockVersion).append(char(flags));
    return block + payload;
}
