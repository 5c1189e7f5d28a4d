/*
 * Checks how the program derives its name, version and rendering choice from a configuration file,
 * and how it answers its command line. Tables of JSON objects and argument lists go straight to
 * the parsing functions; further tests go through real files, through setupApplication() and
 * through the built program run as a child process. The configuration beside the program is the
 * common reference: its version is loaded here and compared with what the application object holds
 * and what the child prints. Both varolan and config.set must therefore already be built in
 * VAROLAN_BIN_DIR.
 */
#include "commandline.h"
#include "startupconfiguration.h"
#include "testregistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test pairs a slot with the one of the same name plus "_data", which fills its table first.
// The name and version set by setupApplication() belong to the whole process, so they stay in
// force for the slots run after it.
class TestStartupConfiguration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identity_data();
    void identity();
    void readsPlainAndEncipheredFiles();
    void setupTakesTheFileBesideTheProgram();
    void commandLine_data();
    void commandLine();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
};

void TestStartupConfiguration::identity_data()
{
    // The order of the values in a row must follow the order of the columns. A plain text literal
    // is stored as a QString, so it fits a QString column, while the JSON needs its explicit
    // QByteArray.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("softwareRender");
    // An empty object stands for a missing file, since load() returns one for it. Only this case
    // gives "0.0.0"; an object with some other key but no version gives an empty one, as the
    // "software render" row shows.
    QTest::newRow("no file") << QByteArray("{}") << "Varolan"
                             << "0.0.0" << false;
    QTest::newRow("flavor and version")
        << QByteArray(R"({"flavor":"Test","version":"1.2.3"})") << "Varolan For Test"
        << "1.2.3" << false;
    // A configuration that names no version empties it.
    QTest::newRow("flavor only") << QByteArray(R"({"flavor":"Lab"})") << "Varolan For Lab"
                                 << "" << false;
    QTest::newRow("empty flavor") << QByteArray(R"({"flavor":"","version":"2"})") << "Varolan"
                                  << "2" << false;
    // Numbers are not turned into text: flavor 7 adds no "For 7" to the name, and version 3 counts
    // as no version.
    QTest::newRow("no strings") << QByteArray(R"({"flavor":7,"version":3})") << "Varolan"
                                << "" << false;
    QTest::newRow("software render") << QByteArray(R"({"software_render":true})") << "Varolan"
                                     << "" << true;
    // Only a JSON boolean switches software rendering on; the text "true" leaves it off.
    QTest::newRow("software render as text")
        << QByteArray(R"({"software_render":"true"})") << "Varolan"
        << "" << false;
}

void TestStartupConfiguration::identity()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(bool, softwareRender);
    // JSON that does not parse gives a null document with an empty object, so a slip in a row
    // would be tested as the "no file" case.
    const StartupConfiguration::Identity identity
        = StartupConfiguration::identityFrom(QJsonDocument::fromJson(json).object());
    QCOMPARE(identity.name, name);
    QCOMPARE(identity.version, version);
    QCOMPARE(identity.softwareRender, softwareRender);
}

void TestStartupConfiguration::readsPlainAndEncipheredFiles()
{
    // Declared before the files so that it is destroyed after them, when it removes the folder
    // with its contents.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("config.txt"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line is not JSON, so load() has to drop it before parsing; otherwise the flavor
    // would be lost and the name would be plain "Varolan".
    file.write("// edition of the test bench\n{ \"flavor\": \"Test\", \"version\": \"1.2.3\" }\n");
    // Closing writes out the buffered text, which load() then reads through a file object of its
    // own.
    file.close();
    QCOMPARE(StartupConfiguration::identityFrom(StartupConfiguration::load(plain)).name,
             QStringLiteral("Varolan For Test"));

    // The build enciphers the program's own file; it gives a version.
    const QJsonObject shipped
        = StartupConfiguration::load(QStringLiteral(VAROLAN_BIN_DIR "/config.set"));
    QVERIFY(!shipped.value(QStringLiteral("version")).toString().isEmpty());

    QVERIFY(StartupConfiguration::load(dir.filePath(QStringLiteral("missing.set"))).isEmpty());
    const QString garbage = dir.filePath(QStringLiteral("garbage.txt"));
    QFile broken(garbage);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // An array cut short is neither valid JSON nor an object. The result has to be the same empty
    // object as for the missing file above.
    broken.write("[1, 2");
    broken.close();
    QVERIFY(StartupConfiguration::load(garbage).isEmpty());
}

void TestStartupConfiguration::setupTakesTheFileBesideTheProgram()
{
    // The test programs are built beside varolan and its config.set.
    QCOMPARE(QCoreApplication::applicationDirPath(), QStringLiteral(VAROLAN_BIN_DIR));
    // The version is taken from the built file rather than written here, so a new version needs no
    // change to the test.
    const QString expected = StartupConfiguration::load(StartupConfiguration::filePath())
                                 .value(QStringLiteral("version"))
                                 .toString();
    setupApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Varolan"));
    QCOMPARE(QCoreApplication::applicationVersion(), expected);
    // A file without a version could leave both sides of the comparison above empty and equal;
    // this check rules that out.
    QVERIFY(!expected.isEmpty());
    QVERIFY(!QCoreApplication::organizationName().isEmpty());
}

void TestStartupConfiguration::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The action is kept as an int, which Qt Test can store and print without the enum being
    // registered as a metatype.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("softwareRender");
    QTest::addColumn<QString>("file");
    using C = CommandLine;
    const QString program = QStringLiteral("varolan");
    QTest::newRow("nothing") << QStringList { program } << int(C::Run) << false << "";
    QTest::newRow("one file") << QStringList { program, "a.kzx" } << int(C::Run) << false
                              << "a.kzx";
    // One window opens one file: more are refused.
    QTest::newRow("two files") << QStringList { program, "a.kzx", "b.kzx" } << int(C::Refuse)
                               << false << "";
    QTest::newRow("two files after help")
        << QStringList { program, "--help", "a.kzx", "b.kzx" } << int(C::Refuse) << false << "";
    // An option is no file: "-d" beside a file keeps that file the one to open.
    QTest::newRow("-d last") << QStringList { program, "a.kzx", "-d" } << int(C::Run) << true
                             << "a.kzx";
    QTest::newRow("-d first") << QStringList { program, "-d", "a.kzx" } << int(C::Run) << true
                              << "a.kzx";
    QTest::newRow("lone -d") << QStringList { program, "-d" } << int(C::Run) << true << "";
    QTest::newRow("help") << QStringList { program, "--help", "a.kzx" } << int(C::ShowHelp) << false
                          << "a.kzx";
    QTest::newRow("-h") << QStringList { program, "-h" } << int(C::ShowHelp) << false << "";
    QTest::newRow("version") << QStringList { program, "--version" } << int(C::ShowVersion) << false
                             << "";
    QTest::newRow("-v") << QStringList { program, "-v" } << int(C::ShowVersion) << false << "";
    // Letter case and the number of dashes count; a refusal outranks help.
    QTest::newRow("-D") << QStringList { program, "-D" } << int(C::Refuse) << false << "";
    // A refused line still reports its single file, here "x". With two files there is no single
    // one to report, so the rows above expect an empty name.
    QTest::newRow("--d") << QStringList { program, "--d", "x" } << int(C::Refuse) << false << "x";
    QTest::newRow("unknown after help")
        << QStringList { program, "--help", "--bogus" } << int(C::Refuse) << false << "";
    // A dash alone is taken neither as a file nor as an empty option.
    QTest::newRow("lone dash") << QStringList { program, "-" } << int(C::Refuse) << false << "";
    // After "--" a name that begins with "-" is a file.
    QTest::newRow("file after --")
        << QStringList { program, "-d", "--", "-d" } << int(C::Run) << true << "-d";
    // The program's own name is no argument.
    QTest::newRow("program named -d") << QStringList { "-d" } << int(C::Run) << false << "";
}

void TestStartupConfiguration::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, softwareRender);
    QFETCH(QString, file);
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.requestsSoftwareRendering(), softwareRender);
    QCOMPARE(line.fileToOpen(), file);
}

void TestStartupConfiguration::programAnswersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Both texts are beginnings, not whole outputs, and an empty one means that the stream must
    // stay silent.
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral("Usage: varolan [-d] [FILE]");
    QTest::newRow("help") << QStringList { "--help" } << 0 << usage << "";
    QTest::newRow("version") << QStringList { "--version" } << 0 << "Varolan "
                             << "";
    QTest::newRow("unknown option") << QStringList { "--bogus", "a.kzx" } << 2 << ""
                                    << "Unknown option: --bogus\n" + usage;
    // The message counts and lists the files only: of "a.kzx", "-d", "b.kzx" it names 2 and leaves
    // the option out.
    QTest::newRow("two files") << QStringList { "a.kzx", "-d", "b.kzx" } << 2 << ""
                               << "Only one file can be opened, 2 were given: a.kzx b.kzx\n"
            + usage;
}

// The program itself, started without any display: what it prints and how it ends.
void TestStartupConfiguration::programAnswersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The xcb platform cannot start without a display, so the child would abort if it created its
    // GUI application before answering. Setting the platform also overrides one inherited from the
    // test run, such as offscreen.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VAROLAN_BIN_DIR "/varolan"), arguments);
    // The result is false both when the program could not be started and when it is still running
    // after 60 seconds.
    QVERIFY(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
    // Each text starts with the empty string, so an empty expectation needs its own check that
    // nothing was printed.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
             qPrintable(complained));
    // The table can hold only "Varolan " for this row. Here the whole line is compared: version
    // 1.2.3 would have to print "Varolan 1.2.3" and a line break, with nothing after it.
    if (arguments.first() == QLatin1String("--version")) {
        const QString version = StartupConfiguration::identityFrom(
                                    StartupConfiguration::load(StartupConfiguration::filePath()))
                                    .version;
        QCOMPARE(printed, QStringLiteral("Varolan %1\n").arg(version));
    }
}

VAROLAN_TEST(TestStartupConfiguration)
#include "tst_startupconfiguration.moc"
