#ifndef FILEASSOCIATION_H
#define FILEASSOCIATION_H

#include <QString>
#include <QStringList>

#include <functional>

// Offers the program in the desktop's "Open with" choices for its file extensions, per user:
// a shared-mime-info package naming one type per extension and a desktop entry that lists
// those types. It claims no default application. Files are written only when their content
// changes; the desktop's database tools then run, when installed, with an argument list.
class FileAssociation
{
public:
    // Runs a tool with its arguments (no shell); tests record the calls instead.
    using ToolRunner = std::function<void(const QString &program, const QStringList &arguments)>;

    // dataFolder: the per-user data folder ($XDG_DATA_HOME, ~/.local/share); empty means the
    // system's.
    explicit FileAssociation(const QString &dataFolder = QString());

    void setProgramPath(const QString &path) { m_programPath = path; }
    void setDisplayName(const QString &name) { m_displayName = name; }
    void setToolRunner(const ToolRunner &runner) { m_runner = runner; }

    // Extensions with their leading dot (".kzx"). Returns the number of files written.
    int associate(const QStringList &extensions);

    QString mimePackagePath() const;
    QString desktopEntryPath() const;
    // The MIME type named for an extension: "application/x-<program>-<extension>".
    QString mimeType(const QString &extension) const;
    // One Exec argument as the Desktop Entry rules want it: "%" doubled, the argument quoted
    // with `"`, "`", "$" and "\" escaped, then every backslash escaped once more for the
    // string value. Empty for a path that cannot be written (control characters).
    static QString execArgument(const QString &path);

private:
    QString baseName() const;
    QString mimePackage(const QStringList &extensions) const;
    QString desktopEntry(const QStringList &extensions) const;
    static bool writeIfChanged(const QString &path, const QByteArray &content);

    QString m_dataFolder;
    QString m_programPath;
    QString m_displayName;
    ToolRunner m_runner;
};

#endif // FILEASSOCIATION_H
