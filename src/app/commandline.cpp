/*
 * Turns the argument list into a CommandLine value and answers the requests that need no window.
 * parse() collects files, the rendering flag and one action in a single pass, then judges the
 * number of files. answer() acts on that result: help and version go to stdout with exit code 0, a
 * refusal goes to stderr with the usage text and exit code 2.
 */
#include "commandline.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    // The first argument is the program's own name and is skipped; with nothing after it the
    // action stays Run.
    for (const QString &argument : arguments.mid(1)) {
        // After "--" even "-d" or a second "--" is taken as a file name. Before it, a lone "-"
        // counts as an unknown option.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            line.m_files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-d")) {
            line.m_softwareRendering = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            // The first answer asked for wins; a refusal outranks them all.
            if (line.m_action == Run)
                line.m_action = ShowHelp;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            if (line.m_action == Run)
                line.m_action = ShowVersion;
        } else if (line.m_action != Refuse) {
            // Later unknown options do not replace the first, so "-h -x -y" is refused naming
            // "-x".
            line.m_action = Refuse;
            line.m_refused = argument;
        }
    }
    // One window opens one file: more are refused as a wrong argument is (an unknown option
    // found first is the one named).
    if (line.m_files.size() > 1 && line.m_action != Refuse) {
        line.m_action = Refuse;
        line.m_tooManyFiles = true;
    }
    return line;
}

QString CommandLine::usage(const QString &program)
{
    // A path such as "/opt/bin/tool" is shown as "tool".
    const QString name = QFileInfo(program).fileName();
    return QStringLiteral("Usage: %1 [-d] [FILE]\n"
                          "Configures, checks and maintains ZEB safety laser scanners.\n"
                          "\n"
                          "  FILE           a project or measurement file to open\n"
                          "  -d             software OpenGL rendering\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "  --             end of options: a FILE that begins with \"-\"\n")
        .arg(name.isEmpty() ? QStringLiteral("varolan") : name);
}

int CommandLine::answer(const QString &program, const QString &name, const QString &version) const
{
    // Both streams flush when they go out of scope, so the text is written before the caller gets
    // the exit code.
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (m_action) {
    case ShowHelp:
        out << usage(program);
        return 0;
    case ShowVersion:
        out << name << ' ' << version << '\n';
        return 0;
    case Refuse:
        if (m_tooManyFiles)
            err << QStringLiteral("Only one file can be opened, %1 were given: %2\n")
                       .arg(m_files.size())
                       .arg(m_files.join(QLatin1Char(' ')));
        else
            err << QStringLiteral("Unknown option: %1\n").arg(m_refused);
        err << usage(program);
        return 2;
    case Run:
        break;
    }
    return 0;
}
