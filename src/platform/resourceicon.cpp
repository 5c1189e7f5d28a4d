#include "resourceicon.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPixmap>

namespace {
QHash<QString, QIcon> *resourceIconCache()
{
    static QHash<QString, QIcon> *cache = [] {
        auto *icons = new QHash<QString, QIcon>;
        // The pictures go while the application still exists.
        qAddPostRoutine([] { resourceIconCache()->clear(); });
        return icons;
    }();
    return cache;
}
} // namespace

QIcon resourceIcon(const QString &path)
{
    QHash<QString, QIcon> *cache = resourceIconCache();
    const auto found = cache->constFind(path);
    if (found != cache->constEnd())
        return found.value();
    // Read by content: a QIcon made from the path asks the MIME database what a name without a
    // suffix holds, which costs more than decoding the picture.
    const QIcon icon { resourcePixmap(path) };
    cache->insert(path, icon);
    return icon;
}

QPixmap resourcePixmap(const QString &path)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    QFile file(path);
    const bool png = file.open(QIODevice::ReadOnly) && file.read(8) == pngSignature;
    file.close();
    return QPixmap(path, png ? "PNG" : nullptr);
}
