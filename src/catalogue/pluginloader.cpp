#include "pluginloader.h"

#include "cipherfilereader.h"
#include "keyedbytecipher.h"
#include "pluginfilekey.h"

#include <QDir>
#include <QFile>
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

struct IncludedFile
{
    bool exists = false;
    QByteArray data;
};
} // namespace

// The work of one load: each included file is read once, and the directives and bytes that
// the expansion handles are counted against the bounds of a load.
struct PluginLoader::Expansion
{
    QString source; // the file or folder a refusal names
    QHash<QString, IncludedFile> files;
    int includes = 0;
    qint64 bytes = 0;
    bool refused = false;
};

PluginLoader::PluginLoader(QObject *parent)
    : QObject(parent)
{
}

QByteArray PluginLoader::readFile(const QString &path) const
{
    m_errorString.clear();
    return read(path);
}

QByteArray PluginLoader::read(const QString &path) const
{
    if (!path.endsWith(QLatin1String("txt")))
        return CipherFileReader(pluginFileKey()).readFile(path, &m_errorString);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray data = file.read(qint64(KeyedByteCipher::MaximumInflatedSize) + 1);
    if (data.size() <= KeyedByteCipher::MaximumInflatedSize)
        return data;
    m_errorString = tr("%1: the catalogue file holds more than %2 bytes.")
                        .arg(path)
                        .arg(KeyedByteCipher::MaximumInflatedSize);
    return QByteArray();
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
    const QByteArray result = expandIncludes(data, directory, 0, work);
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

QByteArray PluginLoader::expandIncludes(const QByteArray &data, const QString &directory,
                                        int depth, Expansion &work) const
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
        if (depth < MaximumIncludeDepth && isSafeIncludeName(name)) {
            auto found = work.files.find(path);
            if (found == work.files.end()) {
                IncludedFile file;
                file.exists = QFileInfo::exists(path);
                if (file.exists)
                    file.data = read(path);
                found = work.files.insert(path, file);
                if (!m_errorString.isEmpty())
                    work.refused = true;
            }
            if (found->exists) {
                inserted = expandIncludes(found->data, QFileInfo(path).absolutePath(), depth + 1,
                                          work);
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
    const QByteArray data = read(path);
    if (!m_errorString.isEmpty())
        return QJsonObject();
    Expansion work;
    work.source = path;
    const QByteArray expanded = expandIncludes(data, QFileInfo(path).absolutePath(), 0, work);
    if (work.refused)
        return QJsonObject();
    return QJsonDocument::fromJson(expanded).object();
}
