#ifndef PROJECTFILETESTING_H
#define PROJECTFILETESTING_H

#include "files/projectfileparsing.h"
#include "files/projectlinecodec.h"
#include "files/safetyprojectfile05.h"

#include <QFile>
#include <QSignalSpy>
#include <QStringList>

// Helpers of the project file tests: files written line by line as the format lays them out,
// and the error codes a file object reports.
namespace ProjectFileTesting {

inline QString fixture(const QString &name)
{
    return QStringLiteral(VAROLAN_FIXTURES_DIR "/projects/") + name;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The lines encoded and ended with LF, then, when asked, the "[CRC]" trailer over them.
inline QByteArray projectText(const QStringList &lines, bool scrambled, bool trailer = true)
{
    const ProjectLineCodec codec(scrambled);
    QByteArray text;
    for (const QString &line : lines)
        text += codec.encode(line) + '\n';
    if (trailer) {
        text += codec.encode(QStringLiteral("[CRC]")) + '\n';
        text += ProjectFileParsing::projectFileCrc(text);
    }
    return text;
}

// The lines of a file as the reader decodes them.
inline QStringList decodedLines(const QString &path, bool scrambled)
{
    const ProjectLineCodec codec(scrambled);
    QStringList lines;
    for (const QByteArray &line : ProjectFileParsing::toLineFeeds(readAll(path)).split('\n'))
        lines.append(codec.decode(line));
    return lines;
}

// A hand-written legacy fixture as the earlier application stored it: every line scrambled,
// the "\n" of an area line a line feed inside that one scrambled line.
inline QByteArray legacyText(const QString &fixtureName, bool scrambled = true)
{
    QStringList lines;
    for (const QByteArray &line : readAll(fixture(fixtureName)).split('\n')) {
        if (!line.isEmpty())
            lines.append(
                QString::fromLatin1(line).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    return projectText(lines, scrambled, false);
}

// CR LF for every LF, as the files are written.
inline QByteArray withCrLf(QByteArray text)
{
    return text.replace('\n', "\r\n");
}

// The codes of the errors a file object reported.
class ErrorCodes
{
public:
    explicit ErrorCodes(ISafetyProjectFile *file)
        : m_spy(file, &ISafetyProjectFile::onErrorDetected)
    { }
    QList<int> codes()
    {
        QList<int> result;
        for (const QList<QVariant> &arguments : qAsConst(m_spy))
            result.append(arguments.first().value<FileErrorResponse>().code());
        m_spy.clear();
        return result;
    }

private:
    QSignalSpy m_spy;
};

} // namespace ProjectFileTesting

#endif // PROJECTFILETESTING_H
