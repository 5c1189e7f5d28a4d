/*
 * Registers the program's file types by writing two generated files below the data folder, a MIME
 * package and a desktop entry. associate() builds each text, lets writeIfChanged() compare it with
 * the file on disk, and starts the matching database tool only after a write. File names and type
 * names all derive from baseName(), so the entry lists the very types the package declares.
 * Program path, display name and runner are read during associate(), so the setters have to be
 * called before it.
 */
#include "fileassociation.h"

#include "inputfile.h"
#include "replacingfilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;
#endif

namespace {
// On Unix the tool is spawned (posix_spawn), not forked: a fork copies the page tables of the
// whole program, a good part of the start's CPU for a program this size. The tool runs in a
// session of its own and is waited for on a thread of its own, so that it leaves no zombie and
// never holds up the program's end.
void runAssociationToolDetached(const QString &program, const QStringList &arguments)
{
#if defined(Q_OS_UNIX)
    QList<QByteArray> encoded { QFile::encodeName(program) };
    for (const QString &argument : arguments)
        encoded << QFile::encodeName(argument);
    // These pointers lead into the byte arrays of encoded, which therefore has to be complete by
    // now and to outlive the posix_spawn() call.
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    // The null pointer marks the end of the argument list for posix_spawn().
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return;
    // With an empty mask the tool starts with no signal blocked, whatever the calling thread
    // blocks.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    // posix_spawn() does not search PATH, so program has to be a path, as findExecutable() returns
    // it.
    const int failed = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return;
    // The thread holds only the pid, nothing of this call's locals. A wait interrupted by a signal
    // is taken up again.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
    }).detach();
#else
    QProcess::startDetached(program, arguments);
#endif
}

// The ampersand is replaced first: done later, it would escape the entities just written a second
// time.
QString xmlEscapedForAssociation(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// A desktop entry's string value holds no line breaks or other control characters.
QString desktopStringValue(const QString &text)
{
    // A backslash starts an escape sequence in such a value, so it is doubled.
    QString value;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c.unicode() >= 0x20)
            value += c;
    }
    return value;
}
} // namespace

// Path and name come from QCoreApplication, so the application object must exist and be named by
// now, unless the setters supply them.
FileAssociation::FileAssociation(const QString &dataFolder)
    : m_dataFolder(dataFolder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                       : dataFolder),
      m_programPath(QCoreApplication::applicationFilePath()),
      m_displayName(QCoreApplication::applicationName()),
      m_runner(runAssociationToolDetached)
{ }

// Lower-cases the program's file name and turns everything but ASCII letters, digits and hyphens
// into a hyphen: "My Tool_2.bin" gives "my-tool-2-bin". The result is fit for a file name and a
// MIME type alike.
QString FileAssociation::baseName() const
{
    QString name = QFileInfo(m_programPath).fileName().toLower();
    for (QChar &c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-'))
            c = QLatin1Char('-');
    }
    return name.isEmpty() ? QStringLiteral("program") : name;
}

QString FileAssociation::mimePackagePath() const
{
    return m_dataFolder + QStringLiteral("/mime/packages/") + baseName() + QStringLiteral(".xml");
}

QString FileAssociation::desktopEntryPath() const
{
    return m_dataFolder + QStringLiteral("/applications/") + baseName()
        + QStringLiteral(".desktop");
}

// The leading dot is optional and case is ignored: for a program file "viewer", both ".KZX" and
// "kzx" give "application/x-viewer-kzx".
QString FileAssociation::mimeType(const QString &extension) const
{
    QString suffix = extension.toLower();
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return QStringLiteral("application/x-%1-%2").arg(baseName(), suffix);
}

// Works in two passes, the quoting first and the string value's escaping over the whole result. A
// "$" becomes "\$" and then "\\$"; a backslash in the path ends up as four.
QString FileAssociation::execArgument(const QString &path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
        if (c == QLatin1Char('%'))
            quoted += QLatin1String("%%");
        else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                 || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + QString(c);
        else
            quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

QString FileAssociation::mimePackage(const QStringList &extensions) const
{
    QString xml
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<mime-info "
                         "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const QString &extension : extensions) {
        // Normalised as in mimeType(), so that the glob and the type name carry the same suffix.
        QString suffix = extension.toLower();
        if (suffix.startsWith(QLatin1Char('.')))
            suffix.remove(0, 1);
        // One arg() call fills all three places, so a "%1" inside the display name is not taken
        // for a placeholder.
        xml += QStringLiteral("  <mime-type type=\"%1\">\n"
                              "    <comment>%2 %3 file</comment>\n"
                              "    <glob pattern=\"*.%3\"/>\n"
                              "  </mime-type>\n")
                   .arg(xmlEscapedForAssociation(mimeType(extension)),
                        xmlEscapedForAssociation(m_displayName), xmlEscapedForAssociation(suffix));
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString FileAssociation::desktopEntry(const QStringList &extensions) const
{
    // Each type ends with a semicolon, the last one too. In the text below arg() leaves "%f"
    // alone, since it fills numbered places only; the desktop puts the chosen file there.
    QString types;
    for (const QString &extension : extensions)
        types += mimeType(extension) + QLatin1Char(';');
    // NoDisplay keeps the entry out of the application menus; "Open with" still lists it.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n")
        .arg(desktopStringValue(m_displayName), execArgument(m_programPath), types);
}

// True only when the file was written: false stands for unchanged content as well as for a folder
// or file that could not be made.
bool FileAssociation::writeIfChanged(const QString &path, const QByteArray &content)
{
    // The folders are the user's: a pipe put at the name must not hold the start up, and a
    // file larger than the content differs from it without being read.
    QFile existing;
    QByteArray bytes;
    if (InputFile::open(existing, path, content.size()) == InputFile::Opened
        && InputFile::readAll(&existing, content.size(), &bytes) && bytes == content)
        return false;
    existing.close();
    // The data folder may not have these subfolders yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return ReplacingFileWriter::writeBytes(path, content);
}

int FileAssociation::associate(const QStringList &extensions)
{
    // Checked before either file is written, so that a program path with no valid Exec form does
    // not leave types declared without an entry.
    if (extensions.isEmpty() || execArgument(m_programPath).isEmpty())
        return 0;
    int written = 0;
    if (writeIfChanged(mimePackagePath(), mimePackage(extensions).toUtf8())) {
        ++written;
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        // A missing tool or an empty runner skips only the database update; the file stays and is
        // counted.
        if (!tool.isEmpty() && m_runner)
            m_runner(tool, { m_dataFolder + QStringLiteral("/mime") });
    }
    if (writeIfChanged(desktopEntryPath(), desktopEntry(extensions).toUtf8())) {
        ++written;
        const QString tool
            = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
        // The tool gets the folder that holds the entry, whereas the MIME tool above gets the
        // parent of "packages".
        if (!tool.isEmpty() && m_runner)
            m_runner(tool, { m_dataFolder + QStringLiteral("/applications") });
    }
    // From 0 to 2: a second run with the same settings and intact files returns 0 and starts no
    // tool.
    return written;
}
