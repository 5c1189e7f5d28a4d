/*
 * Loads icons by path and keeps them in one shared cache, so a repeated request gets the stored
 * icon. The cache is filled on demand and emptied when the application object is destroyed.
 */
#include "resourceicon.h"

#include <QCoreApplication>
#include <QHash>

namespace {
QHash<QString, QIcon> *resourceIconCache()
{
    // The hash itself is never deleted, so the pointer stays valid during static destruction, when
    // only an empty hash is left.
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
    const QIcon icon(path);
    cache->insert(path, icon);
    return icon;
}
