#include "abstractprojectfileanalyzer.h"

#include "linescrambler.h"
#include "projectfilelines.h"
#include "projectfilesuffixes.h"

#include "platform/inputfile.h"

QString AbstractProjectFileAnalyzer::readDecodedLine()
{
    QByteArray line;
    constexpr qint64 largest = ProjectFileLines::LargestLine;
    if (InputFile::readLine(&file(), &line, largest, InputFile::StopAtBound) > largest) {
        // Damaged or no project at all: the analysis ends here, without reading the rest.
        setProblem(InputFile::overlongLineText(fileName(), largest));
        closeFile();
        return QString();
    }
    return decodeLine(line);
}

QString AbstractProjectFileAnalyzer::decodeLine(const QByteArray &line) const
{
    if (line.isEmpty())
        return QString();
    if (m_plainLines)
        return QString::fromLatin1(line);
    return unscrambleLineText(lineScramblerKey(), line);
}

bool AbstractProjectFileAnalyzer::seekSection(const QString &header)
{
    if (!file().isOpen() || !file().seek(0) || file().atEnd())
        return false;
    const QString wanted = header.toLower();
    // The project a scan log carries lies within what a project file takes: a section not met
    // by then is not there, and the records after it are not read.
    const qint64 largestProject = largestFileOfSuffix(kzxSuffix());
    while (file().isOpen() && !file().atEnd() && file().pos() < largestProject) {
        if (readDecodedLine().trimmed().toLower() == wanted)
            return true;
    }
    return false;
}

void AbstractProjectFileAnalyzer::closeFile()
{
    if (file().isOpen())
        file().close();
}
