#ifndef PRIVATEFILE_H
#define PRIVATEFILE_H

class QFile;
class QString;

// Log and capture files that only their owner may read: created with mode 0600 from the
// first byte on (an existing file is truncated and narrowed to that mode), never through a
// symbolic link.
class PrivateFile
{
public:
    // Opens `file` on the file at `path` for writing; false when it cannot be made private.
    // The file keeps no name of its own afterwards (it is opened by its descriptor).
    static bool openForWriting(QFile &file, const QString &path);
};

#endif // PRIVATEFILE_H
