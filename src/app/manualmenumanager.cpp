/*
 * Fills a menu with manuals read from a JSON catalogue and opens the chosen one from a folder on
 * disk. setSensorModels turns the "sensor_models" array into a map of entries and rebuilds the
 * menu; an action carries just its key to openManual, which looks the entry up and tries the
 * current language, then English. openManualFile takes the catalogue's name as a wildcard pattern
 * and opens the matching file with the highest revision. setMenu has to come before
 * setSensorModels, because it stores the menu without filling it.
 */
#include "manualmenumanager.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "catalogue/localizedjsonstring.h"
#include "platform/documentopener.h"
#include "platform/prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMenu>

#include <algorithm>

namespace {
// Drops the extension after the last dot and splits the rest: with "_" as separator, "M_12_en.pdf"
// gives M, 12, en. Patterns and file names both go through here, so a position found in one can be
// used in the other. Empty parts are dropped.
QStringList manualNameParts(const QString &name, const QString &separator)
{
    const QString base = name.left(
        name.lastIndexOf(QLatin1Char('.')) < 0 ? name.size() : name.lastIndexOf(QLatin1Char('.')));
    if (separator.isEmpty())
        return { base };
    return base.split(separator, Qt::SkipEmptyParts, Qt::CaseSensitive);
}
} // namespace

ManualMenuManager::ManualMenuManager(QObject *parent) : QObject(parent)
{ }

void ManualMenuManager::setMenu(QMenu *menu, QWidget *window)
{
    m_menu = menu;
    m_window = window;
}

QString ManualMenuManager::manualFolder() const
{
    return m_folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/manual/")
                              : m_folder;
}

void ManualMenuManager::setSensorModels(const QJsonObject &catalogue)
{
    m_entries.clear();
    const QJsonValue models = catalogue.value(QStringLiteral("sensor_models"));
    for (const QJsonValue &value : models.toArray()) {
        const QJsonObject element = value.toObject();
        const QJsonValue manual = element.value(QStringLiteral("manual"));
        const QJsonValue separator = element.value(QStringLiteral("manual_separator"));
        const QJsonValue title = element.value(QStringLiteral("title"));
        const QJsonValue key = element.value(QStringLiteral("value"));
        if (!manual.isObject() || !separator.isString() || !title.isObject() || !key.isDouble())
            continue;
        const double number = key.toDouble();
        // A number with a fraction becomes key 0: 3.5 turns into 3, which differs, while 3.0 stays
        // 3. Entries with the same key replace each other, the last one winning.
        const int code = number == double(int(number)) ? int(number) : 0;
        if (code == -1)
            continue;
        m_entries.insert(code, { title.toObject(), manual.toObject(), separator.toString() });
    }
    rebuildMenu();
}

void ManualMenuManager::rebuildMenu()
{
    if (!m_menu)
        return;
    m_menu->clear();
    const QString language = currentLanguageCode();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString text = localizedText(it->title, language);
        if (text.isEmpty())
            continue;
        // Owned by the menu, whose clear() deletes them on the next rebuild.
        auto *action = new QAction(text, m_menu);
        // The lambda keeps the key rather than the entry, so a click reads m_entries as it stands
        // then.
        const int key = it.key();
        connect(action, &QAction::triggered, this, [this, key] { openManual(key); });
        m_menu->addAction(action);
    }
}

void ManualMenuManager::openManual(int key)
{
    if (!m_entries.contains(key))
        return;
    const Entry entry = m_entries.value(key);
    const QString language = currentLanguageCode();
    const QString english = QStringLiteral("en");
    QString error
        = openManualFile(jsonStringValue(entry.manual, language, QString()), entry.separator);
    // The English try overwrites the first error, so the message shown is about the last attempt.
    // An empty name for the language counts as a failure and leads here too.
    if (!error.isEmpty() && language != english)
        error = openManualFile(jsonStringValue(entry.manual, english, QString()), entry.separator);
    if (!error.isEmpty())
        Prompts::instance()->message(IPrompter::Critical, m_window,
                                     QCoreApplication::applicationName(), error, QMessageBox::Ok,
                                     QMessageBox::Ok);
}

int ManualMenuManager::manualRevision(const QString &name, const QString &separator,
                                      int starPosition)
{
    const QStringList parts = manualNameParts(name, separator);
    // A star position of -1, or a name with too few parts, gives 0 and so ranks below any positive
    // revision.
    if (starPosition < 0 || starPosition >= parts.size())
        return 0;
    bool ok = false;
    const int revision = parts.at(starPosition).toInt(&ok, 10);
    return ok ? revision : 0;
}

QString ManualMenuManager::openManualFile(const QString &pattern, const QString &separator)
{
    if (pattern.isEmpty())
        return QStringLiteral("config file error");
    const QDir folder(manualFolder());
    QStringList names = folder.entryList({ pattern }, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return tr("Manual for the selected language is missing.");
    // The star must be a whole part: with "_", "M_*_en.pdf" gives 1, but "M_v*_en.pdf" gives -1.
    const int star = manualNameParts(pattern, separator).indexOf(QStringLiteral("*"));
    // Without a revision component the names decide, the last in text order first.
    std::stable_sort(
        names.begin(), names.end(), [&separator, star](const QString &a, const QString &b) {
            if (star < 0)
                return a > b;
            // Compared as numbers, so 10 comes before 9. Equal revisions keep the name order of
            // entryList, since the sort is stable.
            return manualRevision(a, separator, star) > manualRevision(b, separator, star);
        });
    if (!DocumentOpener::open(folder.absoluteFilePath(names.first())))
        return tr("Manual file could not be opened.");
    return QString();
}
