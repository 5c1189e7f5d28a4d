#ifndef PROJECTFILELINES_H
#define PROJECTFILELINES_H

#include "projectfilekeys.h"
#include "projectlinecodec.h"
#include "sectionfield.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QVector>

class QIODevice;

// The lines of an open project file, each stored as the codec says. Written lines go to the
// write device with CR LF on disk and, where the kind has a CRC trailer, are kept with LF line
// ends for it. Read lines come from the read file, or from its whole text once it is held in
// memory. A section is a header line and the lines after it up to an empty line, the next
// header or the end of the file.
class ProjectFileLines
{
public:
    void setCodec(const ProjectLineCodec &codec) { m_codec = codec; }
    const ProjectLineCodec &codec() const { return m_codec; }

    // Writing to the device (null to stop); keepsText for the kinds with a CRC trailer.
    void startWriting(QIODevice *device, bool keepsText);
    void stopWriting();
    bool writeFailed() const { return m_writeFailed; }
    void writeLine(const QString &text);
    void writeSection(const QString &header, const QStringList &lines);
    // The trailer's header line, then the CRC of the text written so far, without a line end.
    void writeCrcTrailer(const QString &header);

    // The file lines are read from; opened and closed by the owner.
    QFile &readFile() { return m_readFile; }
    const QFile &readFile() const { return m_readFile; }
    // Lines are taken from this text (LF line ends) from now on.
    void holdText(const QByteArray &lineFeedText);
    const QByteArray &heldText() const { return m_text; }
    // Lines are taken from these lines, already decoded, from now on: each line's bytes and a
    // zero byte after them (as ProjectTextReader gives them).
    void holdDecodedLines(const QByteArray &lines);
    void closeReading();

    // No line this program writes comes near this length (an area of the largest sensor,
    // scrambled, takes some 50 kB). A longer one is read as an empty line, without being held,
    // and the lines then read as ended: what follows is no project text. Read from the file
    // (a scan log), the project is what its first largestFileOfSuffix("kzx") bytes hold, as a
    // project file is no larger; what lies beyond is records, and reads as the end.
    static constexpr qint64 LargestLine = 1024 * 1024;
    // Whether a text held whole has a line longer than LargestLine.
    static bool holdsOverlongLine(const QByteArray &lineFeedText);

    // The next line without its line end, decoded; empty at the end of the file.
    QString nextLine();
    // The same line as nextLine's text in its Latin-1 bytes.
    QByteArray nextLatin1Line();
    // The lines nextLatin1Line would give up to the first that ends a section body (an empty
    // line or a header), that line included, or to the end of the file. Lines held decoded
    // come as views of them, which stay valid until reading stops or other lines are held.
    QVector<QByteArray> nextLatin1LinesOfSectionBody();
    bool atEnd() const;
    // Moves to the line after the first header that matches; false when there is none.
    bool seekSection(const QString &header);
    // The body of the first section with the header; false when the section is missing.
    bool readSection(const QString &header, QStringList *body);

    // A section of one setting group written from, or read into, its table of fields. Reading
    // resets the group first when asked; a missing section leaves it so.
    template<class S>
    void writeFields(const QString &sectionKey, const QVector<SectionField<S>> &fields,
                     const S *setting)
    {
        if (setting)
            writeSection(ProjectFileKeys::sectionHeader(sectionKey),
                         SectionFields::lines(fields, *setting));
    }
    template<class S>
    void readFields(const QString &sectionKey, const QVector<SectionField<S>> &fields, S *setting,
                    bool resetFirst)
    {
        if (!setting)
            return;
        if (resetFirst)
            setting->init();
        QStringList body;
        if (readSection(ProjectFileKeys::sectionHeader(sectionKey), &body))
            SectionFields::apply(body, fields, *setting);
    }

private:
    ProjectLineCodec m_codec;

    QIODevice *m_writeDevice = nullptr;
    bool m_keepsText = false;
    QByteArray m_writtenText;
    bool m_writeFailed = false;

    // A project file is read whole when it is checked, and its lines are taken from that text;
    // a scan log, which may be large, is read line by line.
    QFile m_readFile;
    QByteArray m_text;
    int m_position = 0;
    bool m_inMemory = false;
    // Held decoded instead (m_position is then where the next line starts in them): a
    // scrambled project read in pieces.
    bool m_decodedHeld = false;
    QByteArray m_decodedLines;
    // The next held decoded line, as a view of it.
    QByteArray nextDecodedLineView();
    // The next line as stored, from the file or the held text (not from decoded lines).
    QByteArray nextRawLine();
    // The next line as held: raw, or decoded when the lines are held decoded.
    QByteArray nextStoredLine();
    // The text of such a line, and of its head (what a header check looks at first).
    QString textOf(const QByteArray &stored) const;
    QString headOf(const QByteArray &stored) const;
    // Lines read from the file ended at a line over the bound or at the project's bound.
    bool m_fileLinesEnded = false;
};

#endif // PROJECTFILELINES_H
