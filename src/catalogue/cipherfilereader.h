#ifndef CIPHERFILEREADER_H
#define CIPHERFILEREADER_H

#include <QByteArray>
#include <QString>

// Reads one enciphered catalogue file: a Qt compressed block around a cipher block.
class CipherFileReader
{
public:
    explicit CipherFileReader(quint64 key);

    // The plain text of the file; empty when it cannot be opened, uncompressed or deciphered.
    // A file or block too large for a catalogue is refused with a message in *error.
    QByteArray readFile(const QString &path, QString *error = nullptr) const;
    // The same for the bytes of a file (*tooLarge set for a block past the size limit).
    QByteArray decode(const QByteArray &raw, bool *tooLarge = nullptr) const;

private:
    quint64 m_key;
};

#endif // CIPHERFILEREADER_H
