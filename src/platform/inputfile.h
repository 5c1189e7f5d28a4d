#ifndef INPUTFILE_H
#define INPUTFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <functional>

// A file the user names (on the command line, in a dialog, by dropping it) is outside input:
// only a regular file is opened, symbolic links followed; a folder, pipe, device or socket is
// refused at once, without waiting for a writer that may never come. A file is read only up to
// a bound fit for its kind, so that nothing in the file decides how much memory the program
// takes.
class InputFile
{
    Q_DECLARE_TR_FUNCTIONS(InputFile)

public:
    enum Result { Opened, Missing, NotRegular, TooLarge, Unreadable };
    // What a line read does once the line is longer than what is kept of it.
    enum LineRest { SkipRest, StopAtBound };

    // Opens `file` read-only (with `extraMode`, such as Text) on the regular file at `path`
    // when it holds at most `maxSize` bytes; the file is opened by its descriptor and keeps no
    // name of its own (callers keep the path). Otherwise `file` stays closed and `problem`,
    // when given, gets a message naming the file and why it was not opened: missing,
    // unreadable (with the system's reason), not regular, or too large (with its size, the
    // bound and `kinds`).
    static Result open(QFile &file, const QString &path, qint64 maxSize,
                       QIODevice::OpenMode extraMode = QIODevice::NotOpen,
                       QString *problem = nullptr, const QString &kinds = QString());

    // The rest of an open file, at most `maxSize` bytes; false, with `bytes` empty, when there
    // is more (a file that grew since it was opened) or a read fails.
    static bool readAll(QIODevice *device, qint64 maxSize, QByteArray *bytes);
    // The same bytes handed to `take` piece by piece, through one buffer of 64 KiB instead of a
    // buffer as large as the file; false when there is more than `maxSize` or a read fails (the
    // pieces taken until then are then not the whole file).
    static bool readPieces(QIODevice *device, qint64 maxSize,
                           const std::function<void(const char *, qint64)> &take);

    // Reads one line into `line` without its line end (LF or CR LF), keeping at most `keep`
    // bytes of it; returns the line's length without its line end, -1 at the end of the
    // device. SkipRest reads on to the line's end, whatever its length, so that the device
    // stands after it; StopAtBound stops once the line is known to be longer than `keep` (the
    // length returned is then more than `keep`, and the device stands inside the line).
    static qint64 readLine(QIODevice *device, QByteArray *line, qint64 keep,
                           LineRest rest = SkipRest);

    // What tells one version of an open file from another: the file itself (device and
    // inode), its size and the times of its last write and last change. Two reads of the same
    // file with equal identities read the same bytes; any write or a file put in its place
    // changes it.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool isValid() const { return size >= 0; }
        bool operator==(const Identity &other) const;
        bool operator!=(const Identity &other) const { return !(*this == other); }
    };
    // The identity of an open file; not valid when the file is closed or cannot be asked.
    static Identity identity(const QFile &file);

    // The messages of a refused file, naming it and the reason. `kinds` names the files of its
    // kind in the plural ("project files"); empty, the sentence says "files of its kind". A
    // size and a bound that read alike once rounded are given in bytes.
    static QString missingText(const QString &path);
    // `reason` is the system's error number of the failed open (EACCES and the like).
    static QString unreadableText(const QString &path, int reason);
    static QString notRegularText(const QString &path);
    static QString tooLargeText(const QString &path, qint64 size, qint64 maxSize,
                                const QString &kinds = QString());
    static QString overlongLineText(const QString &path, qint64 maxLine);
    // A size as the user reads it, in powers of 1024 named as such: "3.7 GiB", "32.0 MiB".
    static QString sizeText(qint64 bytes);
};

#endif // INPUTFILE_H
