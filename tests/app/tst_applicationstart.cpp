#include "testregistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program itself: it starts on the current display, shows its main window and ends
// cleanly when asked to terminate.
class TestApplicationStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsShowsAndEnds();
};

void TestApplicationStart::startsShowsAndEnds()
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VAROLAN_BIN_DIR "/varolan"), { QStringLiteral("-d") });
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QByteArray output;
    // Generous: a loaded machine builds the window slowly; the wait ends as soon as it shows.
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAll()).contains("Main window shown"), 60000);
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    output += program.readAll();
    // The output says why: a sanitizer's report ends the program by a signal.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(program.exitCode() == 0, output.constData());
}

VAROLAN_TEST(TestApplicationStart)
#include "tst_applicationstart.moc"
