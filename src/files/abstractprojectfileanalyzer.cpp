#include "abstractprojectfileanalyzer.h"

#include "linescrambler.h"

QString AbstractProjectFileAnalyzer::readDecodedLine()
{
    QByteArray line = file().readLine();
    if (line.endsWith('\n'))
        line.chop(1);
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
    while (!file().atEnd()) {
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
