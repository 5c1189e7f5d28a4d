#include "inputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Opens the regular file at `name` read-only without blocking: the check before opening cannot
// see a pipe put there meanwhile, and opening a pipe for reading would wait for its writer.
// The descriptor is checked again once open and then set back to blocking reads. `reason` gets
// the error number of a file that could not be read.
InputFile::Result openRegularInputFile(const QByteArray &name, qint64 maxSize, int *fd,
                                       int *reason)
{
    *fd = -1;
    *reason = 0;
    const auto unreadable = [reason] {
        *reason = errno;
        return InputFile::Unreadable;
    };
    struct stat named;
    if (::stat(name.constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? InputFile::Missing : unreadable();
    if (!S_ISREG(named.st_mode))
        return InputFile::NotRegular;
    if (named.st_size > maxSize)
        return InputFile::TooLarge;
    const int opened = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0)
        return errno == ENOENT ? InputFile::Missing : unreadable();
    struct stat info;
    InputFile::Result result = InputFile::Opened;
    if (::fstat(opened, &info) != 0)
        result = unreadable();
    else if (!S_ISREG(info.st_mode))
        result = InputFile::NotRegular;
    else if (info.st_size > maxSize)
        result = InputFile::TooLarge;
    else if (::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0)
        result = unreadable();
    if (result != InputFile::Opened) {
        ::close(opened);
        return result;
    }
    *fd = opened;
    return InputFile::Opened;
}
} // namespace

InputFile::Result InputFile::open(QFile &file, const QString &path, qint64 maxSize,
                                  QIODevice::OpenMode extraMode, QString *problem,
                                  const QString &kinds)
{
    if (file.isOpen())
        file.close();
    int fd = -1;
    int reason = 0;
    Result result = path.isEmpty()
        ? Missing
        : openRegularInputFile(QFile::encodeName(path), maxSize, &fd, &reason);
    if (result == Opened
        && !file.open(fd, QIODevice::ReadOnly | extraMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result = Unreadable;
    }
    if (problem) {
        switch (result) {
        case Opened:
            problem->clear();
            break;
        case Missing:
            *problem = missingText(path);
            break;
        case Unreadable:
            *problem = unreadableText(path, reason);
            break;
        case NotRegular:
            *problem = notRegularText(path);
            break;
        case TooLarge:
            *problem = tooLargeText(path, QFileInfo(path).size(), maxSize, kinds);
            break;
        }
    }
    return result;
}

bool InputFile::readAll(QIODevice *device, qint64 maxSize, QByteArray *bytes)
{
    bytes->clear();
    if (!device || !device->isOpen())
        return false;
    maxSize = qBound<qint64>(0, maxSize, std::numeric_limits<int>::max() - 1);
    // Read straight into the result, sized for what the file holds now and one byte more, so
    // that a file that grew beyond the bound is told apart; a project is megabytes, and a
    // second copy of it through a piece buffer costs as much as the read.
    QByteArray read;
    const qint64 expected
        = device->isSequential() ? 0 : qBound<qint64>(0, device->size() - device->pos(), maxSize);
    read.resize(int(expected + 1));
    qint64 length = 0;
    for (;;) {
        if (length == read.size())
            read.resize(int(qMin(maxSize + 1, qMax<qint64>(2 * length, 64 * 1024))));
        const qint64 count = device->read(read.data() + length, read.size() - length);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        length += count;
        if (length > maxSize)
            return false;
    }
    read.resize(int(length));
    *bytes = std::move(read);
    return true;
}

bool InputFile::readPieces(QIODevice *device, qint64 maxSize,
                           const std::function<void(const char *, qint64)> &take)
{
    if (!device || !device->isOpen())
        return false;
    maxSize = qBound<qint64>(0, maxSize, std::numeric_limits<int>::max() - 1);
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 length = 0;
    for (;;) {
        const qint64 count = device->read(piece.data(), piece.size());
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        length += count;
        if (length > maxSize)
            return false;
        take(piece.constData(), count);
    }
}

qint64 InputFile::readLine(QIODevice *device, QByteArray *line, qint64 keep, LineRest rest)
{
    line->clear();
    if (!device || device->atEnd())
        return -1;
    // Read in small pieces: a line costs memory as long as it is, up to `keep`, however long
    // the line turns out to be.
    char piece[16 * 1024];
    // The bytes before the LF, the CR of a CR LF end among them.
    qint64 length = 0;
    char last = 0;
    bool ended = false;
    while (!ended) {
        const qint64 count = device->readLine(piece, qint64(sizeof piece));
        if (count <= 0)
            break;
        ended = piece[count - 1] == '\n';
        const qint64 content = ended ? count - 1 : count;
        if (length < keep)
            line->append(piece, int(qMin(content, keep - length)));
        if (content > 0)
            last = piece[content - 1];
        length += content;
        // One byte over the bound may be the CR of a line of exactly the bound: it is over
        // only once more than that CR follows.
        if (rest == StopAtBound && !ended && (length > keep + 1 || (length > keep && last != '\r')))
            return length;
    }
    // The CR of a CR LF line end, also where the line itself is longer than what is kept.
    if (last == '\r') {
        if (length <= keep)
            line->chop(1);
        --length;
    }
    return length;
}

bool InputFile::Identity::operator==(const Identity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

InputFile::Identity InputFile::identity(const QFile &file)
{
    Identity identity;
    struct stat info;
    if (!file.isOpen() || file.handle() < 0 || ::fstat(file.handle(), &info) != 0)
        return identity;
    constexpr qint64 second = 1000 * 1000 * 1000;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * second + info.st_mtim.tv_nsec;
    identity.changedNs = qint64(info.st_ctim.tv_sec) * second + info.st_ctim.tv_nsec;
    return identity;
}

QString InputFile::missingText(const QString &path)
{
    return tr("%1 was not opened: there is no such file.").arg(QDir::toNativeSeparators(path));
}

QString InputFile::unreadableText(const QString &path, int reason)
{
    const QString file = QDir::toNativeSeparators(path);
    if (reason == EACCES || reason == EPERM)
        return tr("%1 was not opened: you are not allowed to read it.").arg(file);
    // The system's own words, where no sentence of ours says more.
    if (reason != 0)
        return tr("%1 was not opened: it cannot be read (%2).").arg(file, qt_error_string(reason));
    return tr("%1 was not opened: it cannot be read.").arg(file);
}

QString InputFile::notRegularText(const QString &path)
{
    return tr("%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.")
        .arg(QDir::toNativeSeparators(path));
}

QString InputFile::tooLargeText(const QString &path, qint64 size, qint64 maxSize,
                                const QString &kinds)
{
    const QString file = QDir::toNativeSeparators(path);
    QString sizeShown = sizeText(size);
    QString boundShown = sizeText(maxSize);
    // Rounded alike, the two figures would not show why the file is refused: told in bytes.
    if (sizeShown == boundShown) {
        sizeShown = tr("%1 bytes").arg(QLocale().toString(size));
        boundShown = tr("%1 bytes").arg(QLocale().toString(maxSize));
    }
    if (kinds.isEmpty())
        return tr("%1 was not opened: it takes %2, and files of its kind take at most %3.")
            .arg(file, sizeShown, boundShown);
    return tr("%1 was not opened: it takes %2, and %3 take at most %4.")
        .arg(file, sizeShown, kinds, boundShown);
}

QString InputFile::overlongLineText(const QString &path, qint64 maxLine)
{
    return tr("%1 was not opened: one of its lines takes more than %2, more than any line of a "
              "file this program reads, so the file is damaged.")
        .arg(QDir::toNativeSeparators(path), sizeText(maxLine));
}

QString InputFile::sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}
