#include "resourceicon.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPixmap>

namespace {
// The pictures of a kind, by path; they go while the application still exists.
template<typename Picture> QHash<QString, Picture> *pictureCache()
{
    static QHash<QString, Picture> *cache = [] {
        auto *pictures = new QHash<QString, Picture>;
        qAddPostRoutine([] { pictureCache<Picture>()->clear(); });
        return pictures;
    }();
    return cache;
}
} // namespace

QIcon resourceIcon(const QString &path)
{
    QHash<QString, QIcon> *cache = pictureCache<QIcon>();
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
    // The resources never change while the program runs: a small picture (an icon, a wire
    // swatch, made again with every table) is decoded once. A large one is shown once and not
    // kept; a file elsewhere may change and is read every time.
    const bool resource = path.startsWith(QLatin1String(":/"));
    QHash<QString, QPixmap> *cache = pictureCache<QPixmap>();
    if (resource) {
        const auto found = cache->constFind(path);
        if (found != cache->constEnd())
            return found.value();
    }
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    QFile file(path);
    // Unbuffered: eight bytes are wanted, not a read-ahead buffer.
    const bool png
        = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.read(8) == pngSignature;
    file.close();
    const QPixmap pixmap(path, png ? "PNG" : nullptr);
    if (resource && !pixmap.isNull() && pixmap.width() <= 128 && pixmap.height() <= 128)
        cache->insert(path, pixmap);
    return pixmap;
}
