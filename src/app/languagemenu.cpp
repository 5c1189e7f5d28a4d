#include "languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>

namespace {
// The part of a locale name before its last "_"; empty without one.
QString languageMenuLanguageOf(const QString &localeName)
{
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : localeName.left(cut);
}

// The language code of the stored language (the system's where none is stored).
QString languageMenuStoredLanguage(const QSettings &settings)
{
    return languageMenuLanguageOf(
        settings.value(QStringLiteral("currentLanguage"), QLocale::system().name()).toString());
}
} // namespace

LanguageMenu::LanguageMenu(QMenu *menu, QAction *english, QAction *japanese, QAction *chinese,
                           QAction *german, QObject *parent)
    : QObject(parent),
      m_english(english),
      m_japanese(japanese),
      m_chinese(chinese),
      m_german(german)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (QAction *action : { m_english, m_japanese, m_german, m_chinese })
        group->addAction(action);
    connect(m_english, &QAction::toggled, this, &LanguageMenu::actionEnglishToggled);
    connect(m_japanese, &QAction::toggled, this, &LanguageMenu::actionJapaneseToggled);
    connect(m_chinese, &QAction::toggled, this, &LanguageMenu::actionChineseToggled);
    connect(m_german, &QAction::toggled, this, &LanguageMenu::actionDeutchToggled);
}

void LanguageMenu::restore()
{
    // The interface languages: code, and the entry that selects it.
    const struct
    {
        const char *code;
        QAction *action;
    } languages[]
        = { { "en", m_english }, { "ja", m_japanese }, { "zh", m_chinese }, { "de", m_german } };
    const QSettings settings(QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    const QString stored = languageMenuStoredLanguage(settings);
    auto language = std::begin(languages);
    for (auto known = std::begin(languages); known != std::end(languages); ++known) {
        if (stored == QLatin1String(known->code)) {
            language = known;
            break;
        }
    }
    // The entry's toggled() loads and installs the language, once, and stores it only where
    // the stored language is none of the four.
    language->action->setChecked(true);
}

QString LanguageMenu::documentCode() const
{
    if (m_japanese->isChecked())
        return QStringLiteral("jp");
    if (m_english->isChecked())
        return QStringLiteral("en");
    if (m_chinese->isChecked())
        return QStringLiteral("zh");
    if (m_german->isChecked())
        return QStringLiteral("de");
    return QString();
}

void LanguageMenu::switchLanguage(const QString &code, const QString &localeName)
{
    m_interfaceLanguage.uninstall();
    if (!m_interfaceLanguage.load(code))
        return; // the source texts stay, and the stored language too
    m_interfaceLanguage.install();
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // The start checks the stored language's entry too: the language stored already is not
    // written again (each write of the settings file syncs it to the disk).
    if (languageMenuStoredLanguage(settings) != code)
        settings.setValue(QStringLiteral("currentLanguage"), localeName);
}

void LanguageMenu::actionEnglishToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("en"), QStringLiteral("en_US"));
}

void LanguageMenu::actionJapaneseToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("ja"), QStringLiteral("ja_JP"));
}

void LanguageMenu::actionChineseToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("zh"), QStringLiteral("zh_CN"));
}

void LanguageMenu::actionDeutchToggled(bool checked)
{
    if (checked)
        switchLanguage(QStringLiteral("de"), QStringLiteral("de_GR"));
}
