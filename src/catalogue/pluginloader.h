#ifndef PLUGINLOADER_H
#define PLUGINLOADER_H

#include <QJsonObject>
#include <QObject>

// Turns one catalogue file into JSON: plain or enciphered reading by the file name, "//"
// comments removed, include(name) directives expanded from name.set beside the file.
class PluginLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaximumIncludeDepth = 16;

    explicit PluginLoader(QObject *parent = nullptr);

    QByteArray readFile(const QString &path) const;
    static QByteArray removeComments(const QByteArray &data);
    QByteArray expandIncludes(const QByteArray &data, const QString &directory) const;
    QJsonObject loadJson(const QString &path) const;
    QString fileSuffix() const { return QStringLiteral("set"); }

private:
    QByteArray expandIncludes(const QByteArray &data, const QString &directory, int depth) const;
};

#endif // PLUGINLOADER_H
