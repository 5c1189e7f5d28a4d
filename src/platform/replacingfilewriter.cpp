#include "replacingfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The data reach the disk before the name changes, so that a crash leaves the old file or the
// new one, never a name on an empty file. A file system that cannot sync says so with EINVAL.
bool syncReplacingFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The process's file mode mask, read without changing it (umask(2) would, for every thread).
mode_t replacingFileUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const int mask = line.mid(6).trimmed().toInt(&ok, 8);
            if (ok)
                return mode_t(mask);
        }
    }
    return 022;
}

// A shared file keeps the permissions of the regular file it replaces, but never its setuid,
// setgid or sticky bit: a file the program writes is data, and one that took such a bit over
// would run with its owner's rights or group; a new file gets the user's usual mode.
mode_t sharedReplacingFileMode(const QString &target)
{
    struct stat info;
    if (::lstat(QFile::encodeName(target).constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 0777;
    return 0666 & ~replacingFileUmask();
}
} // namespace

ReplacingFileWriter::ReplacingFileWriter(const QString &target, Access access)
    : m_target(target), m_access(access), m_temporary(temporaryTemplate(target))
{ }

ReplacingFileWriter::~ReplacingFileWriter() = default;

QString ReplacingFileWriter::temporaryTemplate(const QString &target)
{
    // A name of fixed length: one built from the target's own name could pass the file
    // system's limit where the target does not.
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    QString name = QStringLiteral(".replacing-XXXXXX");
    if (!suffix.isEmpty() && suffix.size() <= 16)
        name += QLatin1Char('.') + suffix;
    return info.absoluteDir().filePath(name);
}

bool ReplacingFileWriter::finish(const QString &temporaryPath, const QString &target, Access access)
{
    if (!syncReplacingFile(temporaryPath))
        return false;
    // The mode of a file that is not the owner's alone; where the file system keeps no modes
    // this changes nothing, and the file is still written.
    if (access == Shared)
        ::chmod(QFile::encodeName(temporaryPath).constData(), sharedReplacingFileMode(target));
    // rename(2) replaces the target in one step.
    return std::rename(QFile::encodeName(temporaryPath).constData(),
                       QFile::encodeName(QFileInfo(target).absoluteFilePath()).constData())
        == 0;
}

bool ReplacingFileWriter::write(const QString &target,
                                const std::function<bool(const QString &path)> &fill, Access access)
{
    if (target.isEmpty())
        return false;
    QTemporaryFile temporary(temporaryTemplate(target));
    if (!temporary.open())
        return false;
    temporary.close();
    const QString path = temporary.fileName();
    if (!fill(path) || !finish(path, target, access))
        return false;
    temporary.setAutoRemove(false);
    return true;
}

bool ReplacingFileWriter::writeBytes(const QString &target, const QByteArray &bytes, Access access)
{
    ReplacingFileWriter writer(target, access);
    return writer.open() && writer.device()->write(bytes) == bytes.size() && writer.commit();
}

bool ReplacingFileWriter::open()
{
    if (m_target.isEmpty())
        return false;
    return m_temporary.isOpen() || m_temporary.open();
}

QIODevice *ReplacingFileWriter::device()
{
    return &m_temporary;
}

bool ReplacingFileWriter::commit()
{
    if (!m_temporary.isOpen())
        return false;
    const bool written = m_temporary.flush() && m_temporary.error() == QFileDevice::NoError;
    m_temporary.close();
    if (!written || !finish(m_temporary.fileName(), m_target, m_access)) {
        m_temporary.remove();
        return false;
    }
    m_temporary.setAutoRemove(false);
    return true;
}

void ReplacingFileWriter::cancel()
{
    if (m_temporary.isOpen() || QFileInfo::exists(m_temporary.fileName()))
        m_temporary.remove();
}
