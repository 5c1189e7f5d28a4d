#ifndef PROJECTLINECODEC_H
#define PROJECTLINECODEC_H

#include <QByteArray>
#include <QString>

// How one line of a project file is stored: Latin-1 text, scrambled with the line key when the
// file is scrambled. An empty line stays empty either way. The line end is not part of it.
class ProjectLineCodec
{
public:
    explicit ProjectLineCodec(bool scrambled = false, const QByteArray &key = QByteArray());

    bool isScrambled() const { return m_scrambled; }

    QByteArray encode(const QString &text) const;
    QString decode(const QByteArray &line) const;
    // The bytes of decode's text, one per character: QString::fromLatin1 of it is decode(line).
    QByteArray decodeLatin1(const QByteArray &line) const;
    // decodeLatin1 of the size bytes at line, appended to out.
    void appendDecodedLatin1(const char *line, int size, QByteArray *out) const;

private:
    bool m_scrambled;
    QByteArray m_key;
};

#endif // PROJECTLINECODEC_H
