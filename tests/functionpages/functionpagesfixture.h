#ifndef FUNCTIONPAGESFIXTURE_H
#define FUNCTIONPAGESFIXTURE_H

#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginloader.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The function pages' test catalogue, read through a profile as the pages read the shipped one.
inline FirmwareProfile functionPagesProfile()
{
    FirmwareProfile::Sources sources;
    sources.model = 2;
    sources.version = 5;
    sources.productFolder = QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/functionpages");
    sources.versionFileName = QStringLiteral("Pages");
    return FirmwareProfile::build(sources, PluginLoader(), FirmwareProfile());
}

inline QJsonObject functionPagesDefinition(const char *key)
{
    return functionPagesProfile().settingEditionModel().value(QLatin1String(key)).toObject();
}

// Translates every text of the pages into a marked form, so that a test sees a retranslation.
class MarkingPageTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (!QByteArray(context).endsWith("SettingWidget"))
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
};

// Installs a translator and delivers the language change it posts to the widgets.
inline void installPageTranslator(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Writes down the emissions of chosen signals in the order they come.
class EmissionLog : public QObject
{
public:
    QStringList entries;
    template<typename Sender, typename... Args>
    void watch(Sender *sender, void (Sender::*signal)(Args...), const QString &name)
    {
        connect(sender, signal, this, [this, name](Args... args) {
            QStringList values;
            (values << ... << QVariant(args).toString());
            entries << name + QLatin1Char('(') + values.join(QStringLiteral(", "))
                    + QLatin1Char(')');
        });
    }
};

inline QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int row = 0; box && row < box->count(); ++row)
        texts << box->itemText(row);
    return texts;
}

#endif // FUNCTIONPAGESFIXTURE_H
