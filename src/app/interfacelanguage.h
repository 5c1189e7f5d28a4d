#ifndef INTERFACELANGUAGE_H
#define INTERFACELANGUAGE_H

#include <QString>
#include <QTranslator>

// The interface language: the program's own catalogue (":/translations/<code>") and Qt's
// catalogue of its dialogs and standard buttons (the file dialog, Yes / No / Cancel), loaded,
// installed and removed together.
class InterfaceLanguage
{
public:
    // Loads both catalogues of a language code ("en", "ja", "zh", "de") and makes the language's
    // locale the default one. The result is whether the program's catalogue loaded; without
    // Qt's catalogue (not installed) Qt's own texts stay English.
    bool load(const QString &code);
    void install();
    void uninstall();

    // Where Qt's catalogues (qtbase_<language>.qm) are looked for.
    static QString qtCatalogueFolder();

private:
    QTranslator m_program;
    QTranslator m_qt;
};

#endif // INTERFACELANGUAGE_H
