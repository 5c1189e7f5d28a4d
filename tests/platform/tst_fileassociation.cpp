/*
 * Tests the MIME package and desktop entry that FileAssociation writes under a data directory, and
 * the opening of a document through Qt's desktop services. The tests that write files do so in a
 * QTemporaryDir, and the tool runner they set records or ignores the update commands instead of
 * running them. associate() is called twice with the same suffixes to show that it leaves an
 * up-to-date installation alone. Opened documents go to CapturedUrls, which is registered as the
 * handler for file URLs.
 */
#include "platform/documentopener.h"
#include "platform/fileassociation.h"
#include "testregistry.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A file that cannot be opened reads as empty, so the contains() checks on it fail.
QByteArray readAssociationFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Receives the URLs the desktop services would hand to the viewer.
class CapturedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // This has to be a slot, because QDesktopServices invokes the handler by its name.
    void open(const QUrl &url) { urls.append(url); }
};
} // namespace

class TestFileAssociation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void execArgumentFollowsTheDesktopEntryRules_data();
    void execArgumentFollowsTheDesktopEntryRules();
    void writesTheTypesAndTheEntryOnceOnly();
    void pipeAtAnEntryNameIsReplacedNotRead();
    void documentsOpenAsLocalFileUrls();
};

void TestFileAssociation::execArgumentFollowsTheDesktopEntryRules_data()
{
    QTest::addColumn<QString>("path");
    // The expected text includes the quotes around the argument. In the "reserved" row a dollar
    // sign first gets one backslash and then has it doubled, which makes two; a backslash becomes
    // two and then four.
    QTest::addColumn<QString>("argument");
    QTest::newRow("plain") << "/opt/varolan/varolan"
                           << "\"/opt/varolan/varolan\"";
    // A blank needs only the quotes, but a percent sign would start a field code such as %f and so
    // is doubled.
    QTest::newRow("blank and percent") << "/opt/my tools/100%/varolan"
                                       << "\"/opt/my tools/100%%/varolan\"";
    // Quoted-argument escapes, then every backslash doubled for the string value.
    QTest::newRow("reserved") << "/a$b`c\"d\\e"
                              << "\"/a\\\\$b\\\\`c\\\\\"d\\\\\\\\e\"";
    // An entry's value ends with its line, so such a path gives an empty argument.
    QTest::newRow("line break") << "/opt/a\nb" << QString();
}

void TestFileAssociation::execArgumentFollowsTheDesktopEntryRules()
{
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(FileAssociation::execArgument(path), argument);
}

void TestFileAssociation::writesTheTypesAndTheEntryOnceOnly()
{
    QTemporaryDir data;
    QList<QStringList> runs;
    FileAssociation association(data.path());
    association.setProgramPath(QStringLiteral("/opt/my tools/100%/Varolan"));
    association.setDisplayName(QStringLiteral("Varolan"));
    // Each run is stored as the program followed by its arguments, so a size of 2 below means
    // exactly one argument.
    association.setToolRunner([&runs](const QString &program, const QStringList &arguments) {
        runs.append(QStringList(program) + arguments);
    });

    // The 2 does not count the suffixes: the pipe test passes a single one and gets 2 as well.
    QCOMPARE(association.associate({ QStringLiteral(".kzx"), QStringLiteral(".dsx") }), 2);
    const QString entry = QString::fromUtf8(readAssociationFile(association.desktopEntryPath()));
    // The percent sign of the path comes out doubled while %f stays single, as it is the field
    // code for the file to open.
    QVERIFY2(entry.contains(QStringLiteral("\nExec=\"/opt/my tools/100%%/Varolan\" %f\n")),
             qPrintable(entry));
    QVERIFY(entry.contains(
        QStringLiteral("\nMimeType=application/x-varolan-kzx;application/x-varolan-dsx;\n")));
    const QByteArray types = readAssociationFile(association.mimePackagePath());
    QVERIFY(types.contains("<mime-type type=\"application/x-varolan-kzx\">"));
    QVERIFY(types.contains("<glob pattern=\"*.dsx\"/>"));
    // Only "Open with": no default application is claimed.
    QVERIFY(!QFile::exists(data.path() + QStringLiteral("/applications/mimeapps.list")));
    // The one argument has to lie in the temporary directory, so that no tool is pointed at the
    // user's own data.
    for (const QStringList &run : runs)
        QVERIFY(run.size() == 2 && run.at(1).startsWith(data.path()));
    // A run can be demanded only where the tool is installed.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        QVERIFY(!runs.isEmpty());

    // Emptied so that only commands of the second call can show up.
    runs.clear();
    const QDateTime written = QFileInfo(association.desktopEntryPath()).lastModified();
    QCOMPARE(association.associate({ QStringLiteral(".kzx"), QStringLiteral(".dsx") }), 0);
    QVERIFY(runs.isEmpty());
    QCOMPARE(QFileInfo(association.desktopEntryPath()).lastModified(), written);
}

// Another program put a pipe where the desktop entry goes: the start is not held up waiting for
// a writer, and the entry takes the pipe's place.
void TestFileAssociation::pipeAtAnEntryNameIsReplacedNotRead()
{
    QTemporaryDir data;
    FileAssociation association(data.path());
    association.setProgramPath(QStringLiteral("/opt/varolan/varolan"));
    association.setDisplayName(QStringLiteral("Varolan"));
    association.setToolRunner([](const QString &, const QStringList &) {});
    const QString entry = association.desktopEntryPath();
    // Nothing has been associated yet, so the folder for the pipe has to be made here.
    QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);

    QCOMPARE(association.associate({ QStringLiteral(".kzx") }), 2);
    // This comes before the entry is read, since opening a pipe left there would block the test.
    QVERIFY(QFileInfo(entry).isFile());
    QVERIFY(readAssociationFile(entry).contains("\nMimeType=application/x-varolan-kzx;\n"));
}

void TestFileAssociation::documentsOpenAsLocalFileUrls()
{
    QTemporaryDir folder;
    // Pasted unescaped into a URL, the path would end at the number sign, which starts a fragment;
    // the blank and the percent sign need encoding too.
    const QString path = folder.path() + QStringLiteral("/Manual #2 100%.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CapturedUrls captured;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &captured, "open");
    QVERIFY(DocumentOpener::open(path));
    // The missing file is refused before a URL is handed out, which is why one URL is captured and
    // not two.
    QVERIFY(!DocumentOpener::open(folder.path() + QStringLiteral("/missing.pdf")));
    // The handler is removed while the captured object still exists, as Qt would otherwise keep a
    // pointer to it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(captured.urls.size(), 1);
    QVERIFY(captured.urls.first().isLocalFile());
    QCOMPARE(captured.urls.first().toLocalFile(), path);
}

VAROLAN_TEST(TestFileAssociation)
#include "tst_fileassociation.moc"
