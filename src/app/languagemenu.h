#ifndef LANGUAGEMENU_H
#define LANGUAGEMENU_H

#include "interfacelanguage.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;

// The Language menu: its four exclusive entries, the interface language they install, and
// the language stored in the user's settings ("currentLanguage", a locale name) that the
// menu starts with.
class LanguageMenu : public QObject
{
    Q_OBJECT
public:
    // The entries in menu order: English, Japanese, Chinese, German.
    LanguageMenu(QMenu *menu, QAction *english, QAction *japanese, QAction *chinese,
                 QAction *german, QObject *parent);

    // Installs the stored language (English when none or an unknown one is stored) and checks
    // its entry.
    void restore();
    // The code of the checked entry as the format description's file names spell it ("jp"
    // for Japanese); empty without a checked entry.
    QString documentCode() const;

public Q_SLOTS:
    void actionEnglishToggled(bool checked);
    void actionJapaneseToggled(bool checked);
    void actionChineseToggled(bool checked);
    void actionDeutchToggled(bool checked);

private:
    void switchLanguage(const QString &code, const QString &localeName);

    QAction *m_english;
    QAction *m_japanese;
    QAction *m_chinese;
    QAction *m_german;
    InterfaceLanguage m_interfaceLanguage;
};

#endif // LANGUAGEMENU_H
