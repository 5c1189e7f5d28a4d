#ifndef ABSTRACTERRORDETAIL_H
#define ABSTRACTERRORDETAIL_H

#include "errortexts.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <cstddef>

// The description and remedy of every error code a sensor model reports, one catalogue class
// per model. Texts are translated when the table is built, so a table is in the language
// current at that moment; callers keep the table and look codes up in it.
class AbstractErrorDetail : public QObject
{
    Q_OBJECT
public:
    // Every catalogue answers exactly these codes.
    static constexpr int FirstCode = 65;
    static constexpr int LastCode = 255;

    explicit AbstractErrorDetail(QObject *parent = nullptr);

    // Error code to text: the description, a line break and the remedy, or a single line.
    // Built afresh at every call.
    virtual QHash<int, QString> errorDetails() const = 0;
    // The sensor model code the catalogue is for.
    virtual int model() const;
    // The firmware version the catalogue is for; -1 for every version.
    virtual int versionType() const;

protected:
    struct CodeRange
    {
        int first;
        int last;
    };
    // One line of a catalogue: up to three code ranges (unused ones stay {0, 0}) and the text
    // (ErrorTexts) stored under them.
    struct Entry
    {
        CodeRange codes[3];
        ErrorText text;
    };
    // The tr of the class whose context the entries are translated in.
    using Translate = QString (*)(const char *sourceText, const char *disambiguation, int n);

    // Stores each entry under each of its codes, in order, replacing what is there; codes
    // outside FirstCode..LastCode are ignored.
    template<std::size_t N>
    static void addEntries(QHash<int, QString> &table, const Entry (&entries)[N], Translate tr)
    {
        addEntries(table, entries, N, tr);
    }
    static void addEntries(QHash<int, QString> &table, const Entry *entries, std::size_t count,
                           Translate tr);
    // The entries every model's catalogue starts from, the default text under every code
    // first; each catalogue then stores its own differences over them.
    static void addCommonEntries(QHash<int, QString> &table, Translate tr);
};

#endif // ABSTRACTERRORDETAIL_H
