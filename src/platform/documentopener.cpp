#include "documentopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool DocumentOpener::open(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // A local-file URL: "#", "%" or "?" in the name stay part of the path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
