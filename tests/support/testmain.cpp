#include "testregistry.h"

#include <QScopedPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#ifdef VAROLAN_TEST_GUI
#include "displayhold.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {
// A test that runs away is ended (SIGXCPU) once it has used VAROLAN_TEST_CPU_SECONDS of
// processor time: unlike a limit on the clock, a loaded machine does not bring it closer.
void limitTestProcessorTime()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VAROLAN_TEST_CPU_SECONDS", &ok);
    rlimit limit {};
    if (!ok || seconds <= 0 || ::getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    const rlim_t wanted = rlim_t(seconds);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        return;
    limit.rlim_cur = wanted;
    ::setrlimit(RLIMIT_CPU, &limit);
}
} // namespace

// Usage: tst_folder [ClassName] [QtTest options...]
int main(int argc, char *argv[])
{
    limitTestProcessorTime();
#ifdef VAROLAN_TEST_GUI
    // Taken before the application connects and kept to the end (see DisplayHold): GUI tests
    // running side by side on a display whose server resets when its last client leaves.
    DisplayHold display;
    if (DisplayHold::applicationUsesX() && !display.take())
        fprintf(stderr, "%s\n", display.error().constData());
#endif
    // CTest runs the test classes side by side: each process gets a home and configuration
    // folders of its own, so no class reads the preferences or Settings.ini another one wrote.
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    }
    TestApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString program = args.takeFirst();

    QStringList names = TestRegistry::classes().keys();
    if (!args.isEmpty() && !args.first().startsWith(QLatin1Char('-'))) {
        // A class that is not built into this executable is a failure, never an empty pass.
        if (!TestRegistry::classes().contains(args.first())) {
            fprintf(stderr, "No test class %s in %s\n", qPrintable(args.first()), qPrintable(program));
            return 2;
        }
        names = QStringList{args.takeFirst()};
    } else if (!args.isEmpty() && args.first() == QLatin1String("--list")) {
        for (const QString &name : names)
            printf("%s\n", qPrintable(name));
        return 0;
    }

    if (names.isEmpty()) {
        fprintf(stderr, "No test classes in %s\n", qPrintable(program));
        return 2;
    }
    int failures = 0;
    for (const QString &name : names) {
        QScopedPointer<QObject> test(TestRegistry::classes().value(name)());
        failures += QTest::qExec(test.data(), QStringList{program} + args);
    }
    return failures == 0 ? 0 : 1;
}
