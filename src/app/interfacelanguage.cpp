#include "interfacelanguage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>

bool InterfaceLanguage::load(const QString &code)
{
    const bool loaded = m_program.load(code, QStringLiteral(":/translations"));
    // QLocale(code) carries the language's main country (de_DE, zh_CN): the stored settings
    // name "de_GR" is never used as a locale. Qt's Chinese catalogue is named for the
    // country (qtbase_zh_CN), which the locale's own name finds.
    const QLocale locale(code);
    QLocale::setDefault(locale);
    // A widget takes its locale when made, and the children of a window take the window's: the
    // windows made before pass the new one on, so spin boxes and tables show the language's
    // decimal separator as the other number texts do.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->unsetLocale();
    // A failed load leaves the translator empty: Qt's texts are then English, never the previous
    // language's.
    m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtCatalogueFolder());
    return loaded;
}

void InterfaceLanguage::install()
{
    // The translator installed last is asked first: the program's own texts win.
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_program);
}

void InterfaceLanguage::uninstall()
{
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
}

QString InterfaceLanguage::qtCatalogueFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}
