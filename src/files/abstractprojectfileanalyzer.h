#ifndef ABSTRACTPROJECTFILEANALYZER_H
#define ABSTRACTPROJECTFILEANALYZER_H

#include "abstractfileanalyzer.h"

#include <QByteArray>

// Line access for analysers of project-format files: lines are read from the open file and
// unscrambled with the project line key, or taken as they stand once set to plain reading.
class AbstractProjectFileAnalyzer : public AbstractFileAnalyzer
{
    Q_OBJECT

public:
    using AbstractFileAnalyzer::AbstractFileAnalyzer;

    static QString generalHeader() { return QStringLiteral("[General]"); }
    static QString udpHeader() { return QStringLiteral("[UdpCommunication]"); }

    // The next line without its line feed, decoded; empty, with the problem set and the file
    // closed, for a line longer than any project holds (ProjectFileLines::LargestLine).
    QString readDecodedLine();
    QString decodeLine(const QByteArray &line) const;
    // Positions the file after the first line that is the header (any case, blanks trimmed).
    bool seekSection(const QString &header);
    void closeFile();

protected:
    // Files saved without scrambling are read as they stand.
    void setPlainLines(bool plain) { m_plainLines = plain; }

private:
    bool m_plainLines = false;
};

#endif // ABSTRACTPROJECTFILEANALYZER_H
