/*
 * Reads one project file on a thread of its own and hands its text to a later open of the same
 * file. start fills the single static slot, wait blocks until the read has ended, and take or
 * discard empties it. The slot has no lock, so its callers must share one thread; the reading
 * thread works on copies of the path and the bound and gives its result back through the future.
 */
#include "projectfilereadahead.h"

#include "platform/inputfile.h"
#include "projectfilelines.h"
#include "projectfileparsing.h"
#include "projectfilesuffixes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <future>
#include <utility>

namespace {
struct ReadAheadText
{
    InputFile::Identity identity;
    qint64 maxSize = 0;
    QByteArray lineFeedText;
    ProjectFileReadAhead::Checks checks;
    // Stays false on each early return of readWholeText, which is how take learns that the read
    // failed.
    bool read = false;
};

struct ReadAheadState
{
    QString path;
    std::shared_future<ReadAheadText> text;
    bool postRoutineAdded = false;
};

ReadAheadState &readAheadState()
{
    static ReadAheadState state;
    return state;
}

QString readAheadPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

ReadAheadText readWholeText(const QString &path, qint64 maxSize)
{
    ReadAheadText text;
    text.maxSize = maxSize;
    QFile file;
    if (InputFile::open(file, path, maxSize) != InputFile::Opened)
        return text;
    // A file written while it was read reads as neither version: it is not kept.
    const InputFile::Identity before = InputFile::identity(file);
    QByteArray bytes;
    if (!before.isValid() || !InputFile::readAll(&file, maxSize, &bytes)
        || InputFile::identity(file) != before || bytes.size() != before.size)
        return text;
    text.identity = before;
    text.lineFeedText = ProjectFileParsing::toLineFeeds(std::move(bytes));
    const QByteArray &lines = text.lineFeedText;
    // Both checks run over the whole text, so they are made here on the reading thread and not
    // during the open.
    text.checks.overlongLine = ProjectFileLines::holdsOverlongLine(lines);
    text.checks.coveredCrc = ProjectFileParsing::coveredCrc(lines);
    text.read = true;
    return text;
}
} // namespace

void ProjectFileReadAhead::start(const QString &path)
{
    ReadAheadState &state = readAheadState();
    // A finished read of the same file is kept as well; take finds out whether the file has
    // changed since.
    if (!path.isEmpty() && state.text.valid() && state.path == readAheadPath(path))
        return;
    // This blocks until the earlier read has ended, so two reads do not run at once.
    discard();
    if (path.isEmpty())
        return;
    if (!state.postRoutineAdded) {
        // An application that ends while a file is read waits for the read.
        qAddPostRoutine(&ProjectFileReadAhead::discard);
        state.postRoutineAdded = true;
    }
    state.path = readAheadPath(path);
    const qint64 maxSize = largestFileOfSuffix(QFileInfo(path).suffix());
    state.text = std::async(std::launch::async, readWholeText, path, maxSize).share();
}

void ProjectFileReadAhead::wait()
{
    const ReadAheadState &state = readAheadState();
    if (state.text.valid())
        state.text.wait();
}

void ProjectFileReadAhead::discard()
{
    ReadAheadState &state = readAheadState();
    state.path.clear();
    if (state.text.valid())
        state.text.wait();
    state.text = {};
}

bool ProjectFileReadAhead::take(const QString &path, QFile &file, qint64 maxSize,
                                QByteArray *lineFeedText, Checks *checks)
{
    ReadAheadState &state = readAheadState();
    if (!state.text.valid() || state.path.isEmpty() || readAheadPath(path) != state.path)
        return false;
    ReadAheadText text = state.text.get();
    // From here the read is used up even if the file turns out to differ; a path that does not
    // match, above, leaves it held.
    discard();
    const InputFile::Identity identity = InputFile::identity(file);
    // The seek comes last, so a file refused by an earlier test keeps its position and can be read
    // from there.
    if (!text.read || text.maxSize != maxSize || !identity.isValid() || identity != text.identity
        || file.pos() != 0 || !file.seek(identity.size))
        return false;
    *lineFeedText = std::move(text.lineFeedText);
    *checks = text.checks;
    return true;
}
