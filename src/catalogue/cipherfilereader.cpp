/*
 * Reads a catalogue file under a size limit and turns it into plain text. readFile takes the bytes
 * from readRaw and passes them to decode, which uncompresses the outer block and hands the result
 * to KeyedByteCipher. One limit, KeyedByteCipher::MaximumInflatedSize, holds for the raw bytes and
 * for the outer block. A refusal travels as a text or a flag beside an empty result.
 */
#include "cipherfilereader.h"

#include "boundeduncompress.h"
#include "keyedbytecipher.h"

#include "platform/inputfile.h"

#include <QCoreApplication>
#include <QFile>

CipherFileReader::CipherFileReader(quint64 key) : m_key(key)
{ }

namespace {
QString catalogueFileTooLargeText(const QString &path)
{
    return QCoreApplication::translate("CipherFileReader",
                                       "%1: the catalogue file holds more than %2 bytes.")
        .arg(path)
        .arg(KeyedByteCipher::MaximumInflatedSize);
}
} // namespace

QByteArray CipherFileReader::readRaw(const QString &path, QString *error)
{
    // No more than a catalogue can hold is read, and nothing waits for a pipe's writer.
    const qint64 largest = KeyedByteCipher::MaximumInflatedSize;
    QFile file;
    QString refusal;
    QByteArray raw;
    switch (InputFile::open(file, path, largest, QIODevice::NotOpen, &refusal)) {
    case InputFile::Opened:
        // The size found on opening does not settle it: the reading is bounded as well, and its
        // failure is told as a file too large.
        if (InputFile::readAll(&file, largest, &raw))
            return raw;
        refusal = catalogueFileTooLargeText(path);
        break;
    case InputFile::TooLarge:
        refusal = catalogueFileTooLargeText(path);
        break;
    case InputFile::Missing:
    case InputFile::Unreadable:
        // Not a refusal: the catalogue reads such a file as one that gives nothing.
        refusal.clear();
        break;
    case InputFile::NotRegular:
        break;
    }
    // Without a refusal *error keeps what it held, so a caller that tests it must pass in an empty
    // text.
    if (error && !refusal.isEmpty())
        *error = refusal;
    return QByteArray();
}

QByteArray CipherFileReader::readFile(const QString &path, QString *error) const
{
    QString refusal;
    const QByteArray raw = readRaw(path, &refusal);
    bool tooLarge = false;
    const QByteArray plain = raw.isEmpty() ? QByteArray() : decode(raw, &tooLarge);
    // Only bytes that readRaw delivered are decoded, so this does not overwrite a refusal of its
    // own.
    if (tooLarge)
        refusal = catalogueFileTooLargeText(path);
    if (error && !refusal.isEmpty())
        *error = refusal;
    return plain;
}

QByteArray CipherFileReader::decode(const QByteArray &raw, bool *tooLarge) const
{
    // An invalid block simply reads as empty.
    bool outerTooLarge = false;
    const QByteArray block
        = boundedUncompress(raw, KeyedByteCipher::MaximumInflatedSize, &outerTooLarge);
    // decrypt also runs after the outer block was refused, then on empty bytes; a separate flag
    // keeps the outer result from being lost.
    bool innerTooLarge = false;
    const QByteArray plain = KeyedByteCipher(m_key).decrypt(block, &innerTooLarge);
    if (tooLarge)
        *tooLarge = outerTooLarge || innerTooLarge;
    return plain;
}
