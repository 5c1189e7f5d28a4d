#include "pluginloader.h"

#include "cipherfilereader.h"
#include "pluginfilekey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
const QByteArray IncludeStart("include(");
const QByteArray EmptyObject("{}");

// Include names stay inside the folder tree of the including file.
bool isSafeIncludeName(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}
} // namespace

PluginLoader::PluginLoader(QObject *parent)
    : QObject(parent)
{
}

QByteArray PluginLoader::readFile(const QString &path) const
{
    if (path.endsWith(QLatin1String("txt"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }
    return CipherFileReader(pluginFileKey()).readFile(path);
}

QByteArray PluginLoader::removeComments(const QByteArray &data)
{
    QByteArray result = data;
    int start = result.indexOf("//");
    while (start >= 0) {
        const int end = result.indexOf('\n', start);
        result.remove(start, (end < 0 ? result.size() : end) - start);
        start = result.indexOf("//", start);
    }
    return result;
}

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory) const
{
    return expandIncludes(data, directory, 0);
}

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory,
                                        int depth) const
{
    QByteArray result = removeComments(data);
    int from = 0;
    for (;;) {
        const int start = result.indexOf(IncludeStart, from);
        if (start < 0)
            break;
        const int close = result.indexOf(')', start);
        if (close < 0)
            break; // unterminated: keep the rest as it stands
        const QString name = QString::fromUtf8(
            result.mid(start + IncludeStart.size(), close - start - IncludeStart.size()));
        result.remove(start, close - start + 1);

        QByteArray inserted = EmptyObject;
        const QString path = QStringLiteral("%1/%2.%3").arg(directory, name, fileSuffix());
        if (depth < MaximumIncludeDepth && isSafeIncludeName(name) && QFileInfo::exists(path)) {
            inserted = expandIncludes(readFile(path), QFileInfo(path).absolutePath(), depth + 1);
        }
        result.insert(start, inserted);
        // Text that an include brought in was expanded already; go on after it.
        from = start + inserted.size();
    }
    return result;
}

QJsonObject PluginLoader::loadJson(const QString &path) const
{
    const QByteArray data = expandIncludes(readFile(path), QFileInfo(path).absolutePath());
    return QJsonDocument::fromJson(data).object();
}
