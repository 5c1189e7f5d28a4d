#include "startupconfiguration.h"
#include "testregistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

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
};

void TestStartupConfiguration::identity_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("softwareRender");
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
    QTest::newRow("no strings") << QByteArray(R"({"flavor":7,"version":3})") << "Varolan"
                                << "" << false;
    QTest::newRow("software render") << QByteArray(R"({"software_render":true})") << "Varolan"
                                     << "" << true;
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
    const StartupConfiguration::Identity identity
        = StartupConfiguration::identityFrom(QJsonDocument::fromJson(json).object());
    QCOMPARE(identity.name, name);
    QCOMPARE(identity.version, version);
    QCOMPARE(identity.softwareRender, softwareRender);
}

void TestStartupConfiguration::readsPlainAndEncipheredFiles()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("config.txt"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("// edition of the test bench\n{ \"flavor\": \"Test\", \"version\": \"1.2.3\" }\n");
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
    broken.write("[1, 2");
    broken.close();
    QVERIFY(StartupConfiguration::load(garbage).isEmpty());
}

void TestStartupConfiguration::setupTakesTheFileBesideTheProgram()
{
    // The test programs are built beside varolan and its config.set.
    QCOMPARE(QCoreApplication::applicationDirPath(), QStringLiteral(VAROLAN_BIN_DIR));
    const QString expected = StartupConfiguration::load(StartupConfiguration::filePath())
                                 .value(QStringLiteral("version"))
                                 .toString();
    setupApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Varolan"));
    QCOMPARE(QCoreApplication::applicationVersion(), expected);
    QVERIFY(!expected.isEmpty());
    QVERIFY(!QCoreApplication::organizationName().isEmpty());
}

void TestStartupConfiguration::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("softwareRender");
    QTest::addColumn<QString>("file");
    const QString program = QStringLiteral("varolan");
    QTest::newRow("nothing") << QStringList { program } << false << "";
    QTest::newRow("one file") << QStringList { program, "a.kzx" } << false << "a.kzx";
    QTest::newRow("two files") << QStringList { program, "a.kzx", "b.kzx" } << false << "";
    QTest::newRow("-d last") << QStringList { program, "a.kzx", "-d" } << true << "";
    QTest::newRow("-d first") << QStringList { program, "-d", "a.kzx" } << true << "";
    // A lone "-d" selects rendering and is no file to open.
    QTest::newRow("lone -d") << QStringList { program, "-d" } << true << "";
    QTest::newRow("-D") << QStringList { program, "-D" } << false << "-D";
    QTest::newRow("--d") << QStringList { program, "--d", "x" } << false << "";
    // The program's own name is no argument.
    QTest::newRow("program named -d") << QStringList { "-d" } << false << "";
}

void TestStartupConfiguration::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, softwareRender);
    QFETCH(QString, file);
    QCOMPARE(StartupConfiguration::requestsSoftwareRendering(arguments), softwareRender);
    QCOMPARE(StartupConfiguration::fileToOpen(arguments), file);
}

VAROLAN_TEST(TestStartupConfiguration)
#include "tst_startupconfiguration.moc"
