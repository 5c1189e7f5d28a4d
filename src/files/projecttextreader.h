#ifndef PROJECTTEXTREADER_H
#define PROJECTTEXTREADER_H

#include "projectlinecodec.h"

#include "settings/kcrc16calculator.h"

#include <QByteArray>

// A project file taken in pieces as it is read, for a file whose lines are scrambled: what the
// check needs of the whole text and the lines the reading needs, without holding the file's
// digits. On the way the text is taken in its line-feed form (a CR right before an LF dropped),
// as the CRC covers it; each line is kept decoded only, half the room of its digits.
//
// Everything it gives is what the same functions give for the whole text held at once, in
// its line-feed form: ProjectFileLines::holdsOverlongLine, ProjectFileParsing::crcTrailerDigits
// and coveredCrc, and the lines of ProjectFileLines::nextLatin1Line, whatever the pieces.
class ProjectTextReader
{
public:
    explicit ProjectTextReader(const ProjectLineCodec &codec);

    // The size of the file, which the decoded lines take less than half of.
    void expect(qint64 fileSize);
    // The next piece of the file, then finish() once at its end.
    void add(const char *data, qint64 size);
    void finish();

    // A line is longer than ProjectFileLines::LargestLine: nothing else is worked out then,
    // since such a file is refused.
    bool holdsOverlongLine() const { return m_overlong; }
    // The digits of the CRC trailer, or empty when the text does not end in one.
    QByteArray trailerDigits() const;
    // The CRC of the text but for its last four bytes.
    QByteArray coveredCrc() const;

    // Each line decoded, ended at its first zero byte, and a zero byte after each: a decoded
    // line holds none of its own, so the zeros tell the lines apart at a byte a line.
    QByteArray takeDecodedLines() { return std::move(m_decoded); }

private:
    void takeLineFeedText(const char *data, qint64 size);
    void sum(const char *data, qint64 size);
    void keepTail(const char *data, qint64 size);
    void endLine();

    ProjectLineCodec m_codec;
    KCRC16Calculator m_crc;
    quint16 m_register;
    // The last bytes of the text so far: four stay out of the sum until more follow, the
    // trailer is found in the last fifteen.
    char m_unsummed[4] = {};
    int m_unsummedCount = 0;
    QByteArray m_tail;
    // A CR at the end of a piece: whether it is dropped depends on the next piece.
    bool m_pendingCr = false;
    QByteArray m_line;
    bool m_overlong = false;
    QByteArray m_decoded;
};

#endif // PROJECTTEXTREADER_H
