#include "runtimetexts.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

// Usage: runtimetexts OUTPUT.cpp
// Writes the texts the program translates through variables as a source lupdate can read.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: runtimetexts OUTPUT.cpp\n");
        return 2;
    }
    QSaveFile file(app.arguments().at(1));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(runtimeTextsAsLupdateSource(runtimeTranslatedTexts())) < 0
        || !file.commit()) {
        std::fprintf(stderr, "runtimetexts: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
