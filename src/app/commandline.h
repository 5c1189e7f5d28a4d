#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

// The program's command line. An argument that starts with "-" is an option: "-d" selects
// software rendering, "-h"/"--help" and "-v"/"--version" answer without a window, any other
// is refused. "--" ends the options. A single other argument is the file to open; more than one
// are refused too.
class CommandLine
{
public:
    enum Action { Run, ShowHelp, ShowVersion, Refuse };

    static CommandLine parse(const QStringList &arguments);

    Action action() const { return m_action; }
    bool requestsSoftwareRendering() const { return m_softwareRendering; }
    // The file to open: empty unless exactly one argument is not an option.
    QString fileToOpen() const { return m_files.size() == 1 ? m_files.first() : QString(); }
    // The option that was refused; empty when more than one file was.
    QString refusedOption() const { return m_refused; }

    static QString usage(const QString &program);
    // For every action but Run: prints the help, the version or the refusal with the help
    // (needs the application object for the version of config.set) and returns the
    // process's exit code.
    int answer(const QString &program, const QString &name, const QString &version) const;

private:
    Action m_action = Run;
    bool m_softwareRendering = false;
    QStringList m_files;
    QString m_refused;
    bool m_tooManyFiles = false;
};

#endif // COMMANDLINE_H
