/*
 * Keeps one folder path for the whole program in a function-local static, read by path() and
 * proposal(), replaced by set() and follow().
 */
#include "currentfolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString &currentFolderPath()
{
    static QString folder = QDir::currentPath();
    return folder;
}
} // namespace

QString CurrentFolder::path()
{
    return currentFolderPath();
}

void CurrentFolder::set(const QString &folder)
{
    // A relative folder is resolved against the process's working folder; an empty one changes
    // nothing.
    if (!folder.isEmpty())
        currentFolderPath() = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

void CurrentFolder::follow(const QString &chosen)
{
    if (!chosen.isEmpty())
        set(QFileInfo(chosen).absolutePath());
}

QString CurrentFolder::proposal(const QString &fileName)
{
    return path() + QLatin1Char('/') + fileName;
}
