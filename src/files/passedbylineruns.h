#ifndef PASSEDBYLINERUNS_H
#define PASSEDBYLINERUNS_H

#include <QString>
#include <QStringList>
#include <QVector>

// The lines of a section an open passes by, as the warning names them: each on its own, but a
// run of many consecutive lines as one, with its first line shown. A file that holds thousands
// of lines a section cannot take is named in a few lines of the warning, instead of one line
// of the warning for every line of it.
class PassedByLineRuns
{
public:
    struct Run
    {
        int first = 0; // line numbers in the section, from 1
        int last = 0;
        QString firstLine; // as the file holds it
    };

    // The line at index (from 0, ascending) is passed by.
    void add(int index, const QString &line);
    // Single lines (first == last), and the runs of many lines.
    QVector<Run> named() const;

private:
    struct Gathered
    {
        int first = 0;
        int last = 0;
        QStringList lines; // the first ones, as many as a run named line by line holds
    };
    QVector<Gathered> m_runs;
};

#endif // PASSEDBYLINERUNS_H
