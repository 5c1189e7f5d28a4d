#ifndef TRANSLATEDINTERFACE_H
#define TRANSLATEDINTERFACE_H

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The catalogues the GUI library embeds; a test that links it may load them.
inline void useEmbeddedTranslations()
{
    Q_INIT_RESOURCE(translations);
}

// The interface in one of its languages while the object lives: the built catalogue of the
// code ("ja", "zh", "de") installed; English ("en") needs none.
class TranslatedInterface
{
public:
    explicit TranslatedInterface(const QString &code)
    {
        if (code == QLatin1String("en"))
            return;
        useEmbeddedTranslations();
        m_loaded = m_translator.load(code, QStringLiteral(":/translations"))
            && QCoreApplication::installTranslator(&m_translator);
    }
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = true;
};

#endif // TRANSLATEDINTERFACE_H
