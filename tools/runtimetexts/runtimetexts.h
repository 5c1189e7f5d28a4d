#ifndef RUNTIMETEXTS_H
#define RUNTIMETEXTS_H

#include <QPair>
#include <QString>
#include <QVector>

// Texts the program translates that lupdate cannot see in the code, because they reach tr()
// through a variable (the error catalogues build their tables from shared text constants).
// Each entry is (translation context, source text), gathered by running the code that asks for
// them under a translator that records every request. Needs a QCoreApplication.
QVector<QPair<QString, QString>> runtimeTranslatedTexts();

// The texts as a C++ source of QT_TRANSLATE_NOOP lines that lupdate reads beside src/.
QByteArray runtimeTextsAsLupdateSource(const QVector<QPair<QString, QString>> &texts);

#endif // RUNTIMETEXTS_H
