/*
 * Prepares the process for the fuzz targets and stores inputs for readers that want a file name.
 * ensure() must run before anything that needs the application; calling it again does nothing.
 * Under libFuzzer the initialisation hook calls it.
 */
#include "fuzzapplication.h"

#include <cstdio>
#include <cstdlib>
#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
    std::abort();
}

} // namespace

void FuzzApplication::ensure(int *argc, char ***argv)
{
    if (QCoreApplication::instance())
        return;
    // The variables are set before QApplication is built, because it picks its platform plugin
    // then. One set to an empty text counts as not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VAROLAN_PLUGINS_DIR"))
        qputenv("VAROLAN_PLUGINS_DIR", VAROLAN_BIN_DIR "/plugins");
    if (qEnvironmentVariableIsEmpty("VAROLAN_FUZZ_VERBOSE"))
        qInstallMessageHandler(quietMessages);
    // Lives for the whole run; the process ends without tearing it down.
    new QApplication(*argc, *argv);
}

QString FuzzApplication::writeInput(const QString &name, const QByteArray &bytes)
{
    // One folder serves the whole run, so writing the same name again replaces the earlier input.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

#ifdef VAROLAN_LIBFUZZER
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzApplication::ensure(argc, argv);
    return 0;
}
#endif
