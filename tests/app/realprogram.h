#ifndef REALPROGRAM_H
#define REALPROGRAM_H

#include "app/startupconfiguration.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <csignal>
#include <sys/types.h>

// The program itself (build/bin/varolan) as a user starts it, with a home and a settings folder
// of its own, on a virtual display of its own (1600 x 1200): the clicks and keys sent to it from
// outside, through xdotool as the screenshot script sends them, reach no window of a test running
// beside it. Every wait is bounded by a time only a hang reaches: a loaded machine builds the
// window slowly, and the waits end as soon as the program is there.
class RealProgram
{
public:
    static constexpr int HangMs = 120000;

    // What finds the program's windows and clicks them.
    static bool hasXdotool()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }

    explicit RealProgram(const QProcessEnvironment &extra = QProcessEnvironment())
    {
        // Without a server of its own the program shares the test's display.
        if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            startDisplay();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(m_display);
        // The program says when its main window is shown only when asked.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("varolan.start.info=true"));
        environment.insert(extra);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    // The program has a display of its own, 1600 x 1200: input sent to it reaches it alone,
    // and the main window has room for the size its pages are laid out for.
    bool ownsDisplay() const { return !m_display.isEmpty(); }
    // Starts it with the arguments, in the folder when one is given.
    void start(const QStringList &arguments, const QString &folder = QString())
    {
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral(VAROLAN_BIN_DIR "/varolan"), arguments);
    }
    ~RealProgram()
    {
        for (QProcess *process : { &m_process, &m_server }) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(HangMs);
            }
        }
    }

    QProcess &process() { return m_process; }
    const QTemporaryDir &home() const { return m_home; }
    // What the program printed so far.
    QByteArray output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    // Runs the event loop (a simulated sensor in the test answers meanwhile) until the
    // condition holds, looking every `everyMs` milliseconds.
    static bool waitFor(const std::function<bool()> &condition, int hangMs = HangMs,
                        int everyMs = 100)
    {
        const QDeadlineTimer deadline(hangMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(everyMs);
        }
        return true;
    }

    // Until it says its main window is shown.
    bool waitUntilShown()
    {
        return m_process.waitForStarted(HangMs) && waitFor([this] {
                   return output().contains("Main window shown")
                       || m_process.state() != QProcess::Running;
               })
            && output().contains("Main window shown");
    }

    // A visible window of the program whose title matches the pattern; empty when none is.
    QString findWindow(const QString &titlePattern)
    {
        return run({ QStringLiteral("search"), QStringLiteral("--all"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(m_process.processId()), QStringLiteral("--name"),
                     titlePattern })
            .section(QLatin1Char('\n'), 0, 0);
    }
    // The same, once there is one; empty when none came.
    QString waitForWindow(const QString &titlePattern)
    {
        QString window;
        waitFor([&] {
            window = findWindow(titlePattern);
            return !window.isEmpty() || m_process.state() != QProcess::Running;
        });
        return window;
    }

    // The main window, at the size its pages are laid out for, at the screen's corner: the
    // places a test clicks are those of that window.
    QString mainWindow()
    {
        const QString window = waitForWindow(QStringLiteral("^%1 ").arg(applicationName()));
        if (!window.isEmpty()) {
            run({ QStringLiteral("windowsize"), window, QStringLiteral("1280"),
                  QStringLiteral("900") });
            run({ QStringLiteral("windowmove"), window, QStringLiteral("0"), QStringLiteral("0") });
        }
        return window;
    }

    QSize sizeOf(const QString &window)
    {
        QSize size;
        for (const QString &line :
             run({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window })
                 .split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                size.setWidth(line.mid(6).toInt());
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                size.setHeight(line.mid(7).toInt());
        }
        return size;
    }

    void click(const QString &window, int x, int y)
    {
        run({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
              QString::number(y), QStringLiteral("click"), QStringLiteral("1") });
    }
    // The keyboard's focus, as a click on the window gives it where a window manager runs.
    void focus(const QString &window) { run({ QStringLiteral("windowfocus"), window }); }
    // Keys go to the window that has the focus, as a user's do.
    void type(const QString &text)
    {
        run({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text });
    }
    void key(const QString &name) { run({ QStringLiteral("key"), name }); }

    // Sends the signal and waits for the program to end; how long that took, in milliseconds,
    // or -1 when it did not end within the hang bound.
    qint64 endBy(int signal)
    {
        QElapsedTimer taken;
        taken.start();
        ::kill(pid_t(m_process.processId()), signal);
        if (!m_process.waitForFinished(HangMs))
            return -1;
        const qint64 ms = taken.elapsed();
        output();
        return ms;
    }
    // It ended on its own, with exit code 0, as after a request to end.
    bool endedCleanly() const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    static QString applicationName()
    {
        return StartupConfiguration::identityFrom(
                   StartupConfiguration::load(QStringLiteral(VAROLAN_BIN_DIR "/config.set")))
            .name;
    }
    // The program's preferences file.
    QString settingsFile() const
    {
        return m_home.filePath(
            QStringLiteral("config/%1/%2/Settings.ini")
                .arg(StartupConfiguration::organizationName(), applicationName()));
    }

private:
    // The server names its display on its standard output once it takes connections. It does
    // not reset when its last client leaves: a reset drops a client connecting just then, such
    // as xdotool looking for windows while the program ends, or the program started again.
    void startDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       { QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-noreset") });
        QByteArray number;
        waitFor([&] {
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        });
        if (number.contains('\n'))
            m_display.insert(QStringLiteral("DISPLAY"),
                             QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    }
    QString run(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(HangMs);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QProcess m_server;
    QProcessEnvironment m_display;
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_output;
};

#endif // REALPROGRAM_H
