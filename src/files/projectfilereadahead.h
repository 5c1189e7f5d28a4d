#ifndef PROJECTFILEREADAHEAD_H
#define PROJECTFILEREADAHEAD_H

#include <QByteArray>
#include <QString>

class QFile;

// A project of several megabytes takes a good part of its open just to be read. The file the
// user has chosen is read on a thread of its own while the import selector waits for the pair
// to be confirmed, and the open takes that text instead of reading the file again, but only
// when the file it opened is the very one read, unchanged since (InputFile::Identity), and
// read within the same bound. Any doubt means the open reads the file itself, as it would
// without this. One file is held at a time, and only until it is taken or let go.
class ProjectFileReadAhead
{
public:
    // Starts reading the file at `path` whole, within the bound of its suffix, and makes its
    // text line-feed text; a read of another file started before is let go, one of the same
    // file is kept.
    static void start(const QString &path);
    // Waits for the read started last to end; its text stays held.
    static void wait();
    // Lets the read go, waiting for it if it still runs.
    static void discard();
    // What the open checks of a whole text, found ahead with it.
    struct Checks
    {
        bool overlongLine = false; // ProjectFileLines::holdsOverlongLine
        QByteArray coveredCrc; // the CRC of all but the last four bytes
    };

    // The line-feed text of `file`, opened from `path` and not read from yet, when it was read
    // ahead within `maxSize` and the file is unchanged since: moved into `lineFeedText`, with
    // its checks, the file then standing at its end as after a read. Waits for a read still
    // running.
    static bool take(const QString &path, QFile &file, qint64 maxSize, QByteArray *lineFeedText,
                     Checks *checks);
};

#endif // PROJECTFILEREADAHEAD_H
