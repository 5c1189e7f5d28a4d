#include "pluginloader.h"

#include "cipherfilereader.h"
#include "pluginfilekey.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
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

// The work of one load: each included file is read once, and the directives and bytes that
// the expansion handles are counted against the bounds of a load.
struct PluginLoader::Expansion
{
    struct IncludedFile
    {
        QString resolved; // empty when there was nothing to read
        QByteArray data;
    };
    QString source; // the file or folder a refusal names
    QHash<QString, IncludedFile> files;
    int includes = 0;
    qint64 bytes = 0;
    bool refused = false;
};

PluginLoader::PluginLoader(QObject *parent) : QObject(parent)
{ }

QByteArray PluginLoader::readByName(const QString &name, const QString &location) const
{
    if (!name.endsWith(QLatin1String("txt")))
        return CipherFileReader(pluginFileKey()).readFile(location, &m_errorString);
    return CipherFileReader::readRaw(location, &m_errorString);
}

QByteArray PluginLoader::readFile(const QString &path) const
{
    m_errorString.clear();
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
    // Built in one pass: removing each comment in place moves the rest of the text each time.
    QByteArray result;
    result.reserve(data.size());
    int from = 0;
    for (int start = data.indexOf("//"); start >= 0; start = data.indexOf("//", from)) {
        result.append(data.constData() + from, start - from);
        const int end = data.indexOf('\n', start);
        from = end < 0 ? data.size() : end;
    }
    result.append(data.constData() + from, data.size() - from);
    return result;
}

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory) const
{
    m_errorString.clear();
    Expansion work;
    work.source = directory;
    const QByteArray result = expandIncludes(
        data, directory, 0, m_root.isSet() ? m_root : CatalogueFolder(directory), work);
    return work.refused ? QByteArray() : result;
}

bool PluginLoader::charge(Expansion &work, qint64 bytes) const
{
    work.bytes += bytes;
    if (work.refused)
        return false;
    if (work.bytes > MaximumExpandedSize) {
        m_errorString = tr("%1: the includes expand to more than %2 bytes.")
                            .arg(work.source)
                            .arg(MaximumExpandedSize);
        work.refused = true;
    } else if (work.includes > MaximumIncludes) {
        m_errorString = tr("%1: the includes expand more than %2 times.")
                            .arg(work.source)
                            .arg(MaximumIncludes);
        work.refused = true;
    }
    return !work.refused;
}

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory, int depth,
                                        const CatalogueFolder &bound, Expansion &work) const
{
    if (!charge(work, data.size()))
        return QByteArray();
    // Built in one pass, like the comment removal.
    const QByteArray text = removeComments(data);
    QByteArray result;
    int from = 0;
    for (;;) {
        const int start = text.indexOf(IncludeStart, from);
        if (start < 0)
            break;
        const int close = text.indexOf(')', start);
        if (close < 0)
            break; // unterminated: keep the rest as it stands
        const QString name = QString::fromUtf8(
            text.mid(start + IncludeStart.size(), close - start - IncludeStart.size()));
        result.append(text.constData() + from, start - from);
        from = close + 1;

        ++work.includes;
        QByteArray inserted = EmptyObject;
        const QString path = QStringLiteral("%1/%2.%3").arg(directory, name, fileSuffix());
        if (!isSafeIncludeName(name)) {
            qWarning("Catalogue include \"%s\" refused: an include must name a file below "
                     "the including file's folder.",
                     qPrintable(name));
        } else if (depth < MaximumIncludeDepth) {
            auto found = work.files.find(path);
            if (found == work.files.end()) {
                Expansion::IncludedFile file;
                file.data = readInside(path, bound, file.resolved);
                found = work.files.insert(path, file);
                if (!m_errorString.isEmpty())
                    work.refused = true;
            }
            if (!found->resolved.isEmpty()) {
                inserted = expandIncludes(found->data, QFileInfo(found->resolved).absolutePath(),
                                          depth + 1, bound, work);
            }
        }
        // Text that an include brought in was expanded already; go on after it.
        result.append(inserted);
        if (!charge(work, inserted.size()))
            return QByteArray();
    }
    result.append(text.constData() + from, text.size() - from);
    return result;
}

QJsonObject PluginLoader::loadJson(const QString &path) const
{
    m_errorString.clear();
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
    if (resolved.isEmpty() || !m_errorString.isEmpty())
        return QJsonObject();
    Expansion work;
    work.source = path;
    data = expandIncludes(data, QFileInfo(resolved).absolutePath(), 0, bound, work);
    if (work.refused)
        return QJsonObject();
    return QJsonDocument::fromJson(data).object();
}
