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
    QByteArray readFile(const QString &path) const;
    // The same for the bytes of a file.
    QByteArray decode(const QByteArray &raw) const;

private:
    quint64 m_key;
};

#endif // CIPHERFILEREADER_H
