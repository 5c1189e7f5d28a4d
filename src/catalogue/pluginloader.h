#ifndef PLUGINLOADER_H
#define PLUGINLOADER_H

#include "cataloguefolder.h"

#include <QJsonObject>
#include <QObject>

// Turns one catalogue file into JSON: plain or enciphered reading by the file name, "//"
// comments removed, include(name) directives expanded from name.set beside the file.
// With a root folder every file it reads must lie inside that folder; without one, the files
// a file includes must lie inside the folder of that file.
class PluginLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaximumIncludeDepth = 16;
    // Bounds of one load, whatever the nesting: include directives expanded, and bytes read
    // and produced. A catalogue holds a handful of includes and some kilobytes.
    static constexpr int MaximumIncludes = 1024;
    static constexpr int MaximumExpandedSize = 8 * 1024 * 1024;

    explicit PluginLoader(QObject *parent = nullptr);

    void setRootFolder(const CatalogueFolder &folder) { m_root = folder; }
    const CatalogueFolder &rootFolder() const { return m_root; }

    QByteArray readFile(const QString &path) const;
    static QByteArray removeComments(const QByteArray &data);
    // Empty when the expansion passes the bounds of one load (see errorString).
    QByteArray expandIncludes(const QByteArray &data, const QString &directory) const;
    QJsonObject loadJson(const QString &path) const;
    QString fileSuffix() const { return QStringLiteral("set"); }
    // Why the last read, expansion or load was refused for its size; empty when it was not.
    QString errorString() const { return m_errorString; }

private:
    struct Expansion;

    // Reads `path` when it lies inside `bound`; `resolved` gets the canonical path read, and
    // stays empty when there was nothing to read or the file was refused (with a warning).
    QByteArray readInside(const QString &path, const CatalogueFolder &bound,
                          QString &resolved) const;
    QByteArray readByName(const QString &name, const QString &location) const;
    QByteArray expandIncludes(const QByteArray &data, const QString &directory, int depth,
                              const CatalogueFolder &bound, Expansion &work) const;
    bool charge(Expansion &work, qint64 bytes) const;

    CatalogueFolder m_root;
    mutable QString m_errorString;
};

#endif // PLUGINLOADER_H
