#include "replacingfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

bool ReplacingFileWriter::write(const QString &target,
                                const std::function<bool(const QString &path)> &fill)
{
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    // A name of fixed length: one built from the target's own name could pass the file system's
    // limit where the target does not.
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".report-XXXXXX.pdf")));
    if (!temporary.open())
        return false;
    temporary.close();
    if (!fill(temporary.fileName()))
        return false;
    // rename(2) replaces the target in one step; the temporary file is gone afterwards.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        return false;
    temporary.setAutoRemove(false);
    QFile::setPermissions(info.absoluteFilePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                              | QFile::ReadOther);
    return true;
}
