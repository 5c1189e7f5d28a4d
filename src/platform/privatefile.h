#ifndef PRIVATEFILE_H
#define PRIVATEFILE_H

class QFile;
class QString;

// Log and capture files that only their owner may read: a new file is created exclusively with
// mode 0600 from the first byte on; an existing one is truncated and narrowed to that mode,
// but only when it is a regular file of that one name (never through a symbolic link, a hard
// link, a device or a pipe, whose other file would be overwritten). Files that must never
// replace anything are only ever created.
class PrivateFile
{
public:
    // Opens `file` on the file at `path` for writing; false when it cannot be made private,
    // with the reason, naming the file, in `problem`. The file keeps no name of its own
    // afterwards (it is opened by its descriptor).
    static bool openForWriting(QFile &file, const QString &path, QString *problem = nullptr);
    // Creates the file at `path` for writing, owner-only, only when nothing has that name yet:
    // an existing name, a symbolic link above all (dangling or not), is refused and left as it
    // was, with the reason in `problem`; `existed` tells a regular file that was already there.
    static bool createForWriting(QFile &file, const QString &path, QString *problem = nullptr,
                                 bool *existed = nullptr);
};

#endif // PRIVATEFILE_H
