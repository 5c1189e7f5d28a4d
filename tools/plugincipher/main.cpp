// plugincipher SOURCE TARGET [FLAGS]
// Enciphers one catalogue source into the file form the program reads: a Qt compressed block
// around a cipher block. FLAGS defaults to compressed payload with a 16-bit checksum.
#include "catalogue/keyedbytecipher.h"
#include "catalogue/pluginfilekey.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: plugincipher SOURCE TARGET [FLAGS]\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const int flags = argc > 3 ? QByteArray(argv[3]).toInt(nullptr, 0)
                               : (KeyedByteCipher::Compressed | KeyedByteCipher::Checksum16);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plugincipher: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray plain = in.readAll();
    // The random byte only has to vary between files; deriving it keeps builds reproducible.
    const quint8 random = quint8(QCryptographicHash::hash(plain, QCryptographicHash::Md5).at(0));
    const QByteArray block = KeyedByteCipher(pluginFileKey()).encrypt(plain, flags, random);

    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(qCompress(block)) < 0 || !out.commit()) {
        std::fprintf(stderr, "plugincipher: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
