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

    explicit PluginLoader(QObject *parent = nullptr);

    void setRootFolder(const CatalogueFolder &folder) { m_root = folder; }
    const CatalogueFolder &rootFolder() const { return m_root; }

    QByteArray readFile(const QString &path) const;
    static QByteArray removeComments(const QByteArray &data);
    QByteArray expandIncludes(const QByteArray &data, const QString &directory) const;
    QJsonObject loadJson(const QString &path) const;
    QString fileSuffix() const { return QStringLiteral("set"); }

private:
    // Reads `path` when it lies inside `bound`; `resolved` gets the canonical path read, and
    // stays empty when there was nothing to read or the file was refused (with a warning).
    QByteArray readInside(const QString &path, const CatalogueFolder &bound,
                          QString &resolved) const;
    static QByteArray readByName(const QString &name, const QString &location);
    QByteArray expandIncludes(const QByteArray &data, const QString &directory, int depth,
                              const CatalogueFolder &bound) const;

    CatalogueFolder m_root;
};

#endif // PLUGINLOADER_H
