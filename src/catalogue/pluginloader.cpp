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

QByteArray PluginLoader::readByName(const QString &name, const QString &location)
{
    if (name.endsWith(QLatin1String("txt"))) {
        QFile file(location);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }
    return CipherFileReader(pluginFileKey()).readFile(location);
}

QByteArray PluginLoader::readFile(const QString &path) const
{
    if (!m_root.isSet())
        return readByName(path, path);
    QString resolved;
    return readInside(path, m_root, resolved);
}

QByteArray PluginLoader::readInside(const QString &path, const CatalogueFolder &bound,
                                    QString &resolved) const
{
    QString refusal;
    resolved = bound.resolve(path, &refusal);
    if (!refusal.isEmpty())
        qWarning("%s", qPrintable(refusal));
    // The resolved path is read, so that the file checked is the file read.
    return resolved.isEmpty() ? QByteArray() : readByName(path, resolved);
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
    return expandIncludes(data, directory, 0, m_root.isSet() ? m_root : CatalogueFolder(directory));
}

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory, int depth,
                                        const CatalogueFolder &bound) const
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
        if (!isSafeIncludeName(name)) {
            qWarning("Catalogue include \"%s\" refused: an include must name a file below "
                     "the including file's folder.",
                     qPrintable(name));
        } else if (depth < MaximumIncludeDepth) {
            QString resolved;
            const QByteArray included = readInside(path, bound, resolved);
            if (!resolved.isEmpty())
                inserted = expandIncludes(included, QFileInfo(resolved).absolutePath(), depth + 1,
                                          bound);
        }
        result.insert(start, inserted);
        // Text that an include brought in was expanded already; go on after it.
        from = start + inserted.size();
    }
    return result;
}

QJsonObject PluginLoader::loadJson(const QString &path) const
{
    QString resolved;
    QByteArray data;
    CatalogueFolder bound = m_root;
    if (m_root.isSet()) {
        data = readInside(path, m_root, resolved);
    } else {
        // The file itself is the caller's choice; what it includes must stay beside it.
        resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty())
            data = readByName(path, resolved);
        bound = CatalogueFolder(QFileInfo(resolved).absolutePath());
    }
    if (resolved.isEmpty())
        return QJsonObject();
    data = expandIncludes(data, QFileInfo(resolved).absolutePath(), 0, bound);
    return QJsonDocument::fromJson(data).object();
}
