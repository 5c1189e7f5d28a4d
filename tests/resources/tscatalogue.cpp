/*
 * Reads Qt Linguist sources into a list of live messages, with a hash beside it that maps each
 * message's key to its position, and compares one catalogue with another. parse() replaces what
 * was held, while add() extends it. problemsAgainst() walks the other catalogue's messages and
 * looks each one up here by context, source and comment together, so the same source in two
 * contexts counts as two texts.
 */
#include "tscatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// A set, so order and repeats do not matter: "%2 of %1" equals "%1 of %2". "%L1" gives "L1", which
// differs from "1", and "%n" is not matched, so a plural form may leave the number out.
QSet<QString> placeholderMarkersOf(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?[0-9]{1,2})"));
    QSet<QString> markers;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        markers.insert(it.next().captured(1));
    return markers;
}

// Reads a <translation> element: its text, or the text of each <numerusform> of a plural one.
QStringList readTsTranslation(QXmlStreamReader &xml, bool numerus)
{
    if (!numerus)
        return { xml.readElementText() };
    QStringList forms;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    return forms;
}

} // namespace

bool TsCatalogue::parse(const QByteArray &text, QString *error)
{
    // After a failure the catalogue keeps the messages read before the error, so the result must
    // be checked before use.
    m_messages.clear();
    m_index.clear();
    QXmlStreamReader xml(text);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("message"))
            continue;
        Message message;
        message.context = context;
        const bool numerus
            = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        // Stays true without a <translation>; the empty list then reads as unfinished.
        bool live = true;
        while (xml.readNextStartElement()) {
            const auto part = xml.name();
            if (part == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (part == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (part == QLatin1String("translation")) {
                // Taken before the text is read, which moves the reader past this element's
                // attributes.
                const auto type = xml.attributes().value(QLatin1String("type")).toString();
                live = type != QLatin1String("vanished") && type != QLatin1String("obsolete");
                message.unfinished = type == QLatin1String("unfinished");
                message.translations = readTsTranslation(xml, numerus);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (live) {
            // Inserted before the append, while the size is still the new message's position. For
            // a repeated key the later entry is found, though the list holds both.
            m_index.insert(key(message), m_messages.size());
            m_messages.append(message);
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool TsCatalogue::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return parse(file.readAll(), error);
}

// The message has no comment, so an entry with a disambiguation does not stop it from being added.
void TsCatalogue::add(const QString &context, const QString &source)
{
    Message message;
    message.context = context;
    message.source = source;
    if (contains(message))
        return;
    m_index.insert(key(message), m_messages.size());
    m_messages.append(message);
}

bool TsCatalogue::contains(const Message &message) const
{
    return m_index.contains(key(message));
}

QStringList TsCatalogue::problemsAgainst(const TsCatalogue &extracted) const
{
    QStringList problems;
    for (const Message &wanted : extracted.messages()) {
        const auto found = m_index.constFind(key(wanted));
        if (found == m_index.constEnd()) {
            problems << QStringLiteral("missing     ") + describe(wanted);
            continue;
        }
        const Message &entry = m_messages.at(*found);
        // One empty plural form is enough to make the whole entry unfinished.
        bool empty = entry.translations.isEmpty();
        for (const QString &translation : entry.translations)
            empty = empty || translation.isEmpty();
        if (entry.unfinished || empty) {
            problems << QStringLiteral("unfinished  ") + describe(entry);
            continue;
        }
        const QSet<QString> markers = placeholderMarkersOf(entry.source);
        for (const QString &translation : entry.translations) {
            if (placeholderMarkersOf(translation) != markers) {
                problems << QStringLiteral("markers     ") + describe(entry)
                        + QStringLiteral(" -> \"%1\"").arg(translation);
                break;
            }
        }
    }
    return problems;
}

QString TsCatalogue::describe(const Message &message)
{
    // One arg() call for both: a source such as "Area %1" brings its own marker, which a second
    // call would fill.
    QString text = QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
    if (!message.comment.isEmpty())
        text += QStringLiteral(" (%1)").arg(message.comment);
    return text;
}

QString TsCatalogue::key(const Message &message)
{
    // The separator keeps "ab" + "c" apart from "a" + "bc".
    return message.context + QChar(0x1f) + message.source + QChar(0x1f) + message.comment;
}
