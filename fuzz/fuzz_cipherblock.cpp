// The enciphered catalogue file. The first byte chooses the layer the input stands for:
// 0 the file as stored (compressed block around a cipher block), 1 the cipher block, 2 the
// payload of a cipher block whose flags byte comes next: the target enciphers it with a valid
// checksum, so that the payload's own compressed block is reached. The inputs are enciphered
// with a key of their own, so that they do not depend on the build's key.
#include "catalogue/cipherfilereader.h"
#include "catalogue/keyedbytecipher.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

namespace {
constexpr quint64 CorpusKey = 0x0123456789ABCDEFull;
}

VAROLAN_FUZZ_TARGET(cipherblock)
{
    if (size < 2)
        return 0;
    const QByteArray input = FuzzApplication::bytes(data + 1, size - 1);
    const KeyedByteCipher cipher(CorpusKey);
    switch (data[0] % 3) {
    case 0:
        CipherFileReader(CorpusKey).decode(input);
        break;
    case 1:
        cipher.decrypt(input);
        break;
    default: {
        const int flags = quint8(input.at(0));
        // Enciphered as stored, then marked compressed if the input says so.
        QByteArray block = cipher.encrypt(input.mid(1), flags & ~KeyedByteCipher::Compressed);
        block[1] = char(flags);
        cipher.decrypt(block);
        break;
    }
    }
    return 0;
}
