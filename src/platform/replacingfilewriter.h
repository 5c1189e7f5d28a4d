#ifndef REPLACINGFILEWRITER_H
#define REPLACINGFILEWRITER_H

#include <QString>
#include <QTemporaryFile>

#include <functional>

class QIODevice;

// Writes a file whole through a temporary file beside the target and moves that over the target
// only once the write succeeded, so a failed write leaves an existing file as it was and no
// reader ever sees half a file. The name is replaced, never written through: a symbolic link
// at the target is replaced by the file, its own target stays as it was.
//
// The temporary file is owner-only from its first byte on. Just before it takes the target's
// name a shared file gets the permissions of the file it replaces (without setuid, setgid or
// sticky bit), or the user's usual mode for a new one; an owner-only one (it holds a password)
// stays so, also when it replaces a file that others could read. File systems that keep no modes
// (an SD card's) take the file as they can.
class ReplacingFileWriter
{
public:
    enum Access { Shared, OwnerOnly };

    // `fill` writes the whole file to the temporary path it is given, which ends in the target's
    // suffix (printers and image writers choose their format by it), and says whether it
    // succeeded.
    static bool write(const QString &target, const std::function<bool(const QString &path)> &fill,
                      Access access = Shared);
    static bool writeBytes(const QString &target, const QByteArray &bytes, Access access = Shared);

    // The same for a writer that fills the file piece by piece: open, write to device() (or have
    // another writer put its file at temporaryPath()), then commit; destroying the writer before
    // commit, or cancel, drops what was written. Commit may run on another thread, the data
    // reaching the disk there, as long as nothing else uses the writer meanwhile.
    explicit ReplacingFileWriter(const QString &target, Access access = Shared);
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter &) = delete;
    ReplacingFileWriter &operator=(const ReplacingFileWriter &) = delete;

    bool open();
    QIODevice *device();
    // Where the file is written until commit; it ends in the target's suffix.
    QString temporaryPath() const { return m_temporary.fileName(); }
    // False, and the target as it was, when any write failed or the file could not take the
    // target's name.
    bool commit();
    void cancel();
    QString target() const { return m_target; }

private:
    static QString temporaryTemplate(const QString &target);
    static bool finish(const QString &temporaryPath, const QString &target, Access access);

    QString m_target;
    Access m_access;
    QTemporaryFile m_temporary;
};

#endif // REPLACINGFILEWRITER_H
