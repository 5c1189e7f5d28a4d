/*
 * Puts catalogue files on disk for the tests to read back. Plain bytes are encrypted with the
 * plugin file key, the result goes through qCompress, and the writer makes missing parent folders
 * first.
 */
#ifndef CATALOGUEFILEWRITER_H
#define CATALOGUEFILEWRITER_H

#include "catalogue/keyedbytecipher.h"
#include "catalogue/pluginfilekey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Writes catalogue files for tests: enciphered as the build does, or raw bytes.
namespace CatalogueFileWriter {

// Truncates an existing file. False means the file did not open or took fewer bytes than given.
inline bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray encipher(const QByteArray &plain,
                           int flags = KeyedByteCipher::Compressed | KeyedByteCipher::Checksum16)
{
    return qCompress(KeyedByteCipher(pluginFileKey()).encrypt(plain, flags, 0x5A));
}

inline bool write(const QString &path, const QByteArray &plain,
                  int flags = KeyedByteCipher::Compressed | KeyedByteCipher::Checksum16)
{
    return writeRaw(path, encipher(plain, flags));
}

} // namespace CatalogueFileWriter

#endif // CATALOGUEFILEWRITER_H
