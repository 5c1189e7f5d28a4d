#include "privatefile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Why an existing name may not be written through, or an empty text when it may: a symbolic
// link, a device or pipe, or a file with further names would have another file's contents
// overwritten.
QString privateFileRefusal(const struct stat &info, const QString &path)
{
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("The file %1 is a symbolic link and was not written.").arg(path);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("The file %1 is not a regular file and was not written.").arg(path);
    if (info.st_nlink != 1)
        return QStringLiteral("The file %1 has further names (hard links) and was not written.")
            .arg(path);
    return QString();
}

QString privateFileSystemError(const QString &path)
{
    return QStringLiteral("The file %1 cannot be written: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Opens the existing file at `name` for writing when it is a regular file of one name,
// truncated; -1 otherwise, with the reason.
int openExistingPrivateFile(const QByteArray &name, const QString &path, QString &problem)
{
    struct stat named;
    if (::lstat(name.constData(), &named) != 0) {
        problem = privateFileSystemError(path);
        return -1;
    }
    problem = privateFileRefusal(named, path);
    if (!problem.isEmpty())
        return -1;
    // Non-blocking, so that a pipe put there meanwhile cannot hold the open.
    const int fd
        = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        problem = privateFileSystemError(path);
        return -1;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        problem = privateFileSystemError(path);
    } else if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        problem = QStringLiteral("The file %1 changed while it was opened and was not written.")
                      .arg(path);
    } else {
        problem = privateFileRefusal(opened, path);
    }
    if (problem.isEmpty() && (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0))
        problem = privateFileSystemError(path);
    if (!problem.isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

bool PrivateFile::openForWriting(QFile &file, const QString &path, QString *problem)
{
    if (file.isOpen())
        file.close();
    const QByteArray name = QFile::encodeName(path);
    QString reason;
    // A new name is made here, exclusively; an existing one is checked before it is truncated.
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == EEXIST)
        fd = openExistingPrivateFile(name, path, reason);
    else if (fd < 0)
        reason = privateFileSystemError(path);
    // The mode given to open does not apply to a file that existed already.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        reason = privateFileSystemError(path);
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0 && !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        reason = QStringLiteral("The file %1 cannot be written.").arg(path);
        ::close(fd);
        fd = -1;
    }
    if (problem)
        *problem = reason;
    return fd >= 0;
}

bool PrivateFile::createForWriting(QFile &file, const QString &path, QString *problem,
                                   bool *existed)
{
    if (file.isOpen())
        file.close();
    if (existed)
        *existed = false;
    const QByteArray name = QFile::encodeName(path);
    QString reason;
    // O_EXCL fails on any existing name, a dangling symbolic link included.
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == EEXIST) {
        struct stat named;
        if (::lstat(name.constData(), &named) != 0) {
            reason = privateFileSystemError(path);
        } else if (S_ISLNK(named.st_mode)) {
            reason = privateFileRefusal(named, path);
        } else {
            reason = QStringLiteral("The file %1 exists already and was not written.").arg(path);
            if (existed)
                *existed = S_ISREG(named.st_mode);
        }
    } else if (fd < 0) {
        reason = privateFileSystemError(path);
    }
    if (fd >= 0 && !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        reason = QStringLiteral("The file %1 cannot be written.").arg(path);
        ::close(fd);
        ::unlink(name.constData());
        fd = -1;
    }
    if (problem)
        *problem = reason;
    return fd >= 0;
}
