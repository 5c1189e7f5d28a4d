// The catalogue loader over a small folder of files. The input is the text of main.txt (read
// plain); each line "=== name" starts the next file, name.set, enciphered by the target as the
// build does, or stored as it stands when the name ends in "!". Names hold letters, digits,
// "_" and "/"; other lines are not file starts.
#include "catalogue/keyedbytecipher.h"
#include "catalogue/pluginfilekey.h"
#include "catalogue/pluginloader.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int MaximumFiles = 16;

// In memory where the system offers it: every input writes its folder afresh.
QTemporaryDir &folderRoot()
{
    static QTemporaryDir root(QDir(QStringLiteral("/dev/shm")).exists()
                                  ? QStringLiteral("/dev/shm/varolan-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/varolan-fuzz-XXXXXX"));
    return root;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray enciphered(const QByteArray &plain)
{
    const int flags = KeyedByteCipher::Compressed | KeyedByteCipher::Checksum16;
    return qCompress(KeyedByteCipher(pluginFileKey()).encrypt(plain, flags, 0x5A));
}

} // namespace

VAROLAN_FUZZ_TARGET(catalogueloader)
{
    static const QRegularExpression fileStart(QStringLiteral("^=== ([A-Za-z0-9_/]{1,40})(!?)$"));
    const QString folder = folderRoot().path() + QStringLiteral("/catalogue");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    QString name = QStringLiteral("main.txt");
    bool raw = true;
    QByteArray text;
    int files = 0;
    const auto flush = [&] {
        writeFile(folder + QLatin1Char('/') + name, raw ? text : enciphered(text));
        text.clear();
    };
    for (const QByteArray &line : FuzzApplication::bytes(data, size).split('\n')) {
        const QRegularExpressionMatch match = fileStart.match(QString::fromLatin1(line));
        if (match.hasMatch() && files < MaximumFiles) {
            flush();
            ++files;
            name = match.captured(1) + QStringLiteral(".set");
            raw = !match.captured(2).isEmpty();
            continue;
        }
        text += line + '\n';
    }
    flush();

    PluginLoader loader;
    loader.loadJson(folder + QStringLiteral("/main.txt"));
    return 0;
}
