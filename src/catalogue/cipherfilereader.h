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
    // The bytes of a catalogue file as they are, plain or enciphered. A pipe, device or folder
    // at the name is refused at once, and a file larger than a catalogue holds is not read;
    // either refusal gives empty bytes and a message in *error.
    static QByteArray readRaw(const QString &path, QString *error = nullptr);

private:
    quint64 m_key;
};

#endif // CIPHERFILEREADER_H
