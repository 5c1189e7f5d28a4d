/*
 * Checks translations against a JSON glossary. parse() turns each term into a pattern and keeps
 * the terms longest first, with the patterns of homonyms and names in a second list; load() does
 * the same from a file. problems() finds the terms an English text uses and compares the
 * translation with their words, then looks for spellings to avoid. The searches share one method:
 * text that has been dealt with is blanked in place, so that a shorter term or word is not found
 * inside a longer one. A glossary has to be parsed before texts are checked.
 */
#include "glossarycheck.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
// Blanks a part of a text so that no later pattern or word finds anything in it.
void blankGlossaryMatch(QString &text, int start, int length)
{
    // The replacement is as long as the match, so offsets found earlier stay right. usedTerms()
    // relies on this when it blanks one text at positions found in another.
    text.replace(start, length, QString(length, QChar(0x1f)));
}

// The text with every occurrence of each of the words blanked.
QString withoutGlossaryWords(QString text, const QStringList &words)
{
    for (const QString &word : words) {
        for (int at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(word, at + word.size(), Qt::CaseInsensitive))
            blankGlossaryMatch(text, at, word.size());
    }
    return text;
}
} // namespace

bool GlossaryCheck::parse(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = parseError.errorString();
        return false;
    }
    // The old terms are dropped only once the new text has proved to be a JSON object, so
    // unreadable JSON leaves a glossary parsed earlier in place.
    m_terms.clear();
    m_homonyms.clear();
    for (const QJsonValue &value : document.object().value(QStringLiteral("terms")).toArray()) {
        const QJsonObject entry = value.toObject();
        Term term;
        term.english = entry.value(QStringLiteral("en")).toString();
        term.pattern = englishPattern(term.english);
        // The whole entry is kept, since the translated words stand beside "en" in the same
        // object, with the language as the key.
        term.words = entry;
        term.avoid = entry.value(QStringLiteral("avoid")).toObject();
        // An empty phrase would give a pattern that matches without any word, so such an entry
        // ends the parsing.
        if (term.english.isEmpty()) {
            if (error)
                *error = QStringLiteral("a term without English");
            return false;
        }
        m_terms.append(term);
    }
    // usedTerms() blanks what it finds in this order, so "master slave" (12 characters) takes its
    // text before "slave" (5) is searched for. Terms of equal length keep the order of the file.
    std::stable_sort(m_terms.begin(), m_terms.end(), [](const Term &a, const Term &b) {
        return a.english.size() > b.english.size();
    });
    for (const char *key : { "homonyms", "names" }) {
        for (const QJsonValue &value : document.object().value(QLatin1String(key)).toArray())
            m_homonyms.append(englishPattern(value.toString()));
    }
    return !m_terms.isEmpty();
}

bool GlossaryCheck::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return parse(file.readAll(), error);
}

// Whole words in any letter case, plural or numbered (Zone1), their words joined by a blank, a
// hyphen or a slash: "master-slave" finds "Master slave" and "master/slave".
QRegularExpression GlossaryCheck::englishPattern(const QString &phrase)
{
    QStringList words;
    for (const QString &word :
         phrase.split(QRegularExpression(QStringLiteral("[- ]")), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    // The lookarounds exclude letters only, and the case option makes them cover capitals as well.
    // For "zone" the pattern accepts "Zones" and "Zone1" but not "zoned".
    return QRegularExpression(QStringLiteral("(?<![a-z])") + words.join(QStringLiteral("[-/ ]"))
                                  + QStringLiteral("(?:s|es)?(?![a-z])"),
                              QRegularExpression::CaseInsensitiveOption);
}

// Gives an empty string when the glossary has no word for the language; problems() then does not
// require the term.
QString GlossaryCheck::wordOf(const Term &term, const QString &language) const
{
    return term.words.value(language).toString();
}

QVector<const GlossaryCheck::Term *> GlossaryCheck::usedTerms(const QString &english) const
{
    QString text = english;
    for (const QRegularExpression &homonym : m_homonyms) {
        // Homonyms are searched in the untouched English and blanked in the copy, so one homonym
        // does not hide another that overlaps it.
        for (auto it = homonym.globalMatch(english); it.hasNext();) {
            const auto match = it.next();
            blankGlossaryMatch(text, match.capturedStart(), match.capturedLength());
        }
    }
    // The pointers lead into m_terms and are valid only until the next parse().
    QVector<const Term *> used;
    for (const Term &term : m_terms) {
        bool uses = false;
        for (auto it = term.pattern.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // MUTING1 or OVERRIDE2 name a signal, not the function.
            const QString found = match.captured();
            // For the term "muting", "MUTING1" yields the match "MUTING", which is all capitals
            // and does not count, while "Muting1" does. A term that the glossary itself writes in
            // capitals counts in any case. One match that counts is enough.
            uses = uses || found.toUpper() != found || term.english.toUpper() == term.english;
            // Signal names are blanked as well, so that a shorter term does not match inside them.
            blankGlossaryMatch(text, match.capturedStart(), match.capturedLength());
        }
        if (uses)
            used.append(&term);
    }
    return used;
}

QStringList GlossaryCheck::termsIn(const QString &english) const
{
    QStringList terms;
    for (const Term *term : usedTerms(english))
        terms << term->english;
    return terms;
}

QStringList GlossaryCheck::problems(const QString &english, const QString &translation,
                                    const QString &language) const
{
    QStringList problems;
    QStringList allWords;
    for (const Term &term : m_terms)
        allWords << wordOf(term, language);
    for (const Term *term : usedTerms(english)) {
        const QString word = wordOf(*term, language);
        if (word.isEmpty())
            continue;
        // When the English is nothing but the term, the translation must equal the word exactly,
        // including letter case. Inside a longer text it is enough that the word occurs, in any
        // case.
        if (english.trimmed().compare(term->english, Qt::CaseInsensitive) == 0
            && translation != word) {
            problems << QStringLiteral("is not \"%1\" (%2)").arg(word, term->english);
            continue;
        }
        // Longer words holding this one (保护区 holds 区) do not count for it.
        QStringList longer;
        for (const QString &other : allWords) {
            if (other.size() > word.size() && other.contains(word, Qt::CaseInsensitive))
                longer << other;
        }
        if (!withoutGlossaryWords(translation, longer).contains(word, Qt::CaseInsensitive))
            problems << QStringLiteral("lacks \"%1\" (%2)").arg(word, term->english);
    }
    // This runs over all terms, not just the used ones, so an avoided spelling is reported even if
    // the English does not hold its term.
    for (const Term &term : m_terms) {
        const QString word = wordOf(term, language);
        for (const QJsonValue &value : term.avoid.value(language).toArray()) {
            const QString avoided = value.toString();
            // A correct word may contain the avoided spelling. With the word "abc" and "ab" to
            // avoid, "abc" is blanked first, so only an "ab" standing elsewhere is reported.
            const QString text = word.contains(avoided, Qt::CaseInsensitive)
                ? withoutGlossaryWords(translation, { word })
                : translation;
            if (!avoided.isEmpty() && text.contains(avoided, Qt::CaseInsensitive))
                problems
                    << QStringLiteral("uses \"%1\" (%2: \"%3\")").arg(avoided, term.english, word);
        }
    }
    return problems;
}
