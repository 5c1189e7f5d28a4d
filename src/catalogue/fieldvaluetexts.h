#ifndef FIELDVALUETEXTS_H
#define FIELDVALUETEXTS_H

#include "settings/fieldbounds.h"

#include <functional>
#include <optional>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

// How the pages show the values of a bounded field: the text a list gives each code (the titles
// of the catalogue's description, in the language of the pages, or the texts of a list the
// pages build themselves), an area by the name the pages give it, a number with the unit the
// pages show beside its editor, or else the number. A code the list does not hold is shown as the
// number the field stores, as the warning after a load names it beside the text it now has.
class FieldValueTexts
{
public:
    // The number itself.
    FieldValueTexts() = default;
    // The texts of a choice the pages build themselves, where the field is one.
    static FieldValueTexts ofChoice(FieldBounds::Field field);
    // The titles of the items of a description's list (of every list of a choice whose lists
    // follow other settings: a code's first title); none for a spin box or slider.
    static FieldValueTexts described(const QJsonObject &description);
    // A number shown with the unit the pages put beside its editor.
    static FieldValueTexts ofUnit(FieldBounds::Field field);
    // An area held by its code from 0, shown as the pages name areas; `none`, the code that
    // says "no area", as the number.
    static FieldValueTexts ofArea(int none);
    // The text a page's own function gives a value (empty where the page shows the value by no
    // text, which then reads as the number).
    static FieldValueTexts shownBy(std::function<QString(qint64)> text);

    QString text(qint64 value) const;

private:
    std::optional<FieldBounds::Field> m_choice;
    std::optional<FieldBounds::Field> m_unit;
    std::optional<int> m_noArea;
    std::function<QString(qint64)> m_shown;
    QMap<int, QJsonValue> m_titles;
};

#endif // FIELDVALUETEXTS_H
