#ifndef HOSTILEFILES_H
#define HOSTILEFILES_H

#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Names a user could give the program that are no files it can read: a pipe without a writer,
// a link to an endless device, a socket, a folder, and files far larger than any of their kind
// (sparse: they take no room on disk). Each is made at the path given, in a temporary folder.
namespace HostileFiles {

inline bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool makeLinkToZero(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

inline bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// A listening socket's name stays after the socket is closed.
inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (name.size() >= int(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound
        = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

constexpr qint64 SixHundredMiB = 600LL * 1024 * 1024;

} // namespace HostileFiles

#endif // HOSTILEFILES_H
