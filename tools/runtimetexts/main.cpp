#include "runtimetexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {
// Drops the <location> elements of a .ts that refer to the generated source: it lives in the
// build folder, whose path would make every refresh in another checkout rewrite them. With
// relative locations an element without a file name refers to the file of the one before it.
QByteArray withoutGeneratedLocations(const QByteArray &ts, const QString &generatedName)
{
    static const QRegularExpression location(
        QStringLiteral("^\\s*<location(?: filename=\"([^\"]*)\")?[^>]*/>\\s*$"));
    QByteArray out;
    QString currentFile;
    for (const QByteArray &line : ts.split('\n')) {
        const auto match = location.match(QString::fromUtf8(line));
        if (match.hasMatch()) {
            if (match.capturedLength(1) > 0)
                currentFile = match.captured(1);
            if (currentFile.endsWith(generatedName))
                continue;
        }
        out += line + '\n';
    }
    out.chop(1);
    return out;
}

bool writeWholeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}
} // namespace

// Usage: runtimetexts OUTPUT.cpp
//        runtimetexts --drop-locations CATALOGUE.ts OUTPUT.cpp
// Writes the texts the program translates through variables as a source lupdate can read, or
// drops that source's locations from a catalogue lupdate refreshed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--drop-locations")) {
        QFile ts(arguments.at(2));
        if (!ts.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "runtimetexts: cannot read %s\n", qPrintable(ts.fileName()));
            return 1;
        }
        const QString generatedName = QFileInfo(arguments.at(3)).fileName();
        if (!writeWholeFile(ts.fileName(),
                            withoutGeneratedLocations(ts.readAll(), generatedName))) {
            std::fprintf(stderr, "runtimetexts: cannot write %s\n", qPrintable(ts.fileName()));
            return 1;
        }
        return 0;
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr,
                     "usage: runtimetexts OUTPUT.cpp\n"
                     "       runtimetexts --drop-locations CATALOGUE.ts OUTPUT.cpp\n");
        return 2;
    }
    if (!writeWholeFile(arguments.at(1), runtimeTextsAsLupdateSource(runtimeTranslatedTexts()))) {
        std::fprintf(stderr, "runtimetexts: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
