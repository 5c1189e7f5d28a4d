/*
 * Turns a stored number into the text shown for it. Each factory function fills at most one source
 * of texts in an otherwise empty object, and text() asks the sources in a fixed order: the page's
 * function, the unit, the area, the built-in choice list, then the described titles. The first
 * three settle the answer by themselves; the last two fall through, so a value without a text ends
 * as its number.
 */
#include "fieldvaluetexts.h"

#include "currentlanguagecode.h"
#include "localizedjsonstring.h"

#include "settings/fieldchoicetexts.h"
#include "settings/fieldunittexts.h"

#include <limits>
#include <QJsonArray>

namespace {
// A code of a list item: an integer, or a text of one ("0x" hexadecimal).
bool listedCode(const QJsonValue &value, int *code)
{
    if (value.isDouble()) {
        *code = value.toInt();
        return true;
    }
    bool parsed = false;
    // Base 0 lets the prefix decide: "0x10" and "16" both give 16, while "010" is read as octal
    // and gives 8.
    const int number = value.toString().toInt(&parsed, 0);
    if (value.isString() && parsed)
        *code = number;
    return value.isString() && parsed;
}
} // namespace

FieldValueTexts FieldValueTexts::ofChoice(FieldBounds::Field field)
{
    FieldValueTexts texts;
    if (FieldChoiceTexts::isChoice(field))
        texts.m_choice = field;
    return texts;
}

FieldValueTexts FieldValueTexts::described(const QJsonObject &description)
{
    FieldValueTexts texts;
    const auto addItems = [&texts](const QJsonArray &items) {
        for (const QJsonValue &entry : items) {
            const QJsonObject item = entry.toObject();
            const QJsonValue title = item.value(QStringLiteral("title"));
            int code = 0;
            // An item without a title or a readable code is skipped, and a code already listed
            // keeps its first title.
            if ((title.isString() || title.isObject())
                && listedCode(item.value(QStringLiteral("value")), &code)
                && !texts.m_titles.contains(code))
                texts.m_titles.insert(code, title);
        }
    };
    const QJsonArray values = description.value(QStringLiteral("values")).toArray();
    // The pages show a list of a choice whose lists follow other settings by the same titles
    // as far as the lists share codes.
    for (const QJsonValue &entry : values) {
        const QJsonObject item = entry.toObject();
        if (item.value(QStringLiteral("model")).isArray())
            addItems(item.value(QStringLiteral("model")).toArray());
    }
    // The outer list comes after the nested ones, so a nested title wins where both use the same
    // code.
    addItems(values);
    return texts;
}

FieldValueTexts FieldValueTexts::ofUnit(FieldBounds::Field field)
{
    FieldValueTexts texts;
    texts.m_unit = field;
    return texts;
}

FieldValueTexts FieldValueTexts::ofArea(int none)
{
    FieldValueTexts texts;
    texts.m_noArea = none;
    return texts;
}

FieldValueTexts FieldValueTexts::shownBy(std::function<QString(qint64)> text)
{
    FieldValueTexts texts;
    texts.m_shown = std::move(text);
    return texts;
}

QString FieldValueTexts::text(qint64 value) const
{
    if (m_shown) {
        const QString shown = m_shown(value);
        return shown.isEmpty() ? QString::number(value) : shown;
    }
    if (m_unit)
        return FieldUnitTexts::valueText(*m_unit, value);
    if (m_noArea)
        return value == *m_noArea ? QString::number(value) : FieldChoiceTexts::areaText(value);
    // Checked before the casts below: 4294967297 cast to int would become 1 and show the text of
    // another code.
    const bool code
        = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    const QString listed
        = code && m_choice ? FieldChoiceTexts::textOf(*m_choice, int(value)) : QString();
    if (!listed.isEmpty())
        return listed;
    const QString title
        = code ? localizedText(m_titles.value(int(value)), currentLanguageCode()) : QString();
    return title.isEmpty() ? QString::number(value) : title;
}
