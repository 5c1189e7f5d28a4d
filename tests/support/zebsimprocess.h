#ifndef ZEBSIMPROCESS_H
#define ZEBSIMPROCESS_H

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// zebsim as its own process beside the running executable, listening on a free TCP port:
// benchmarks that measure only their own process use it so the sensor's work is not counted.
namespace ZebsimProcess {

// Starts it with `arguments` plus "--tcp 0" and waits until it says it is ready. Returns the
// port it listens on, or 0 with what went wrong in `failure`; `pty`, when given, takes the
// pseudo-terminal it serves as well (with "--pty" among the arguments).
inline quint16 start(QProcess &zebsim, QStringList arguments, QString *failure,
                     QString *pty = nullptr, int waitMs = 10000)
{
    zebsim.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zebsim"));
    arguments << QStringLiteral("--tcp") << QStringLiteral("0");
    zebsim.setArguments(arguments);
    zebsim.start();
    if (!zebsim.waitForStarted(waitMs)) {
        *failure = zebsim.errorString();
        return 0;
    }
    QByteArray said;
    while (!said.contains("ready\n")) {
        if (!zebsim.waitForReadyRead(waitMs)) {
            *failure = QString::fromUtf8(said);
            return 0;
        }
        said += zebsim.readAllStandardOutput();
    }
    const int at = said.indexOf("tcp 127.0.0.1:");
    const int from = at + 14;
    const quint16 port
        = at < 0 ? 0 : quint16(said.mid(from, said.indexOf('\n', from) - from).toUInt());
    if (port == 0)
        *failure = QString::fromUtf8(said);
    const int ptyAt = said.indexOf("pty ");
    if (pty && ptyAt >= 0)
        *pty = QString::fromUtf8(said.mid(ptyAt + 4, said.indexOf('\n', ptyAt) - ptyAt - 4));
    return port;
}

inline void stop(QProcess &zebsim)
{
    zebsim.write("quit\n");
    if (!zebsim.waitForFinished(3000))
        zebsim.kill();
}

} // namespace ZebsimProcess

#endif
