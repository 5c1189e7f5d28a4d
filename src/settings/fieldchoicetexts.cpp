/*
 * Turns the codes of choice fields, areas and switches into translated text. Each choice has one
 * row in a table, holding either a list of texts or one numbered pattern, and both isChoice and
 * textOf find it through choiceTextsOf. The arrays hold untranslated source texts; translation
 * happens at each call, so the language in force at that moment applies.
 */
#include "fieldchoicetexts.h"

#include <QCoreApplication>

#include <iterator>

namespace {
// The texts keep the translation contexts of the pages that listed them first.
const char *const areaInputDelayChoiceTexts[] = {
    QT_TRANSLATE_NOOP("SensingSettingWidget", "30 ms"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "120 ms"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "270 ms"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "1 sec"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "2 sec"),
};
// The position in each of these arrays is the code counted from the field's minimum, so reordering
// the entries changes what a stored code is shown as.
const char *const contaminationLevelChoiceTexts[] = {
    QT_TRANSLATE_NOOP("SensingSettingWidget", "Low"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "Medium"),
    QT_TRANSLATE_NOOP("SensingSettingWidget", "High"),
};
const char *const edmOnDelayChoiceTexts[] = {
    QT_TRANSLATE_NOOP("EDMSettingWidget", "90 ms"),
    QT_TRANSLATE_NOOP("EDMSettingWidget", "120 ms"),
    QT_TRANSLATE_NOOP("EDMSettingWidget", "300 ms"),
};
const char *const edmOffDelayChoiceTexts[] = {
    QT_TRANSLATE_NOOP("EDMSettingWidget", "300 ms"),
    QT_TRANSLATE_NOOP("EDMSettingWidget", "330 ms"),
    QT_TRANSLATE_NOOP("EDMSettingWidget", "360 ms"),
};
const char *const encoderPatternUseChoiceTexts[] = {
    QT_TRANSLATE_NOOP("EncoderPatternModel", "Not Used"),
    QT_TRANSLATE_NOOP("EncoderPatternModel", "Static input"),
    QT_TRANSLATE_NOOP("EncoderPatternModel", "Encoder input"),
};

// A list of one text a code (`texts`, `count` of them), or of one numbered text (`format`,
// its %1 the code plus `shift`) for every code of the field's bounds.
struct ChoiceTexts
{
    FieldBounds::Field field;
    // Must be the context the texts were marked with, or the translation is not found and the
    // source text is shown.
    const char *context;
    // Null in a row that uses format.
    const char *const *texts;
    int count;
    // Null in a row that lists its texts; textOf picks the kind of row by this pointer.
    const char *format;
    // Added to the code before it goes into format, for numbering that does not start at the code
    // itself.
    int shift;
};

// Builds a row for a listed choice. Count is deduced from the array, so the stored length cannot
// drift from the number of texts.
template<int Count>
constexpr ChoiceTexts listed(FieldBounds::Field field, const char *context,
                             const char *const (&texts)[Count])
{
    return { field, context, texts, Count, nullptr, 0 };
}

// A field without a row here is no choice: isChoice gives false and textOf an empty text.
const ChoiceTexts choiceTexts[] = {
    listed(FieldBounds::AreaInputDelay, "SensingSettingWidget", areaInputDelayChoiceTexts),
    listed(FieldBounds::ContaminationWarning, "SensingSettingWidget",
           contaminationLevelChoiceTexts),
    listed(FieldBounds::EdmOnDelay, "EDMSettingWidget", edmOnDelayChoiceTexts),
    listed(FieldBounds::EdmOffDelay, "EDMSettingWidget", edmOffDelayChoiceTexts),
    listed(FieldBounds::EncoderPatternUse, "EncoderPatternModel", encoderPatternUseChoiceTexts),
    // Code 0 is one second.
    { FieldBounds::InterlockDelay, "InterlockSettingWidget", nullptr, 0,
      QT_TRANSLATE_NOOP("InterlockSettingWidget", "%1 sec"), 1 },
};

// Ties the arrays to FieldBounds at compile time: widening a range without adding its text stops
// the build. The interlock delay is absent because its pattern serves any code within its bounds.
static_assert(
    std::size(areaInputDelayChoiceTexts) == FieldBounds::of(FieldBounds::AreaInputDelay).count()
        && std::size(contaminationLevelChoiceTexts)
            == FieldBounds::of(FieldBounds::ContaminationWarning).count()
        && std::size(edmOnDelayChoiceTexts) == FieldBounds::of(FieldBounds::EdmOnDelay).count()
        && std::size(edmOffDelayChoiceTexts) == FieldBounds::of(FieldBounds::EdmOffDelay).count()
        && std::size(encoderPatternUseChoiceTexts)
            == FieldBounds::of(FieldBounds::EncoderPatternUse).count(),
    "one text per code of each listed choice");

// The row of the field, or null when it has none. The rows are few, so a plain search does, and
// their order does not matter.
const ChoiceTexts *choiceTextsOf(FieldBounds::Field field)
{
    for (const ChoiceTexts &choice : choiceTexts) {
        if (choice.field == field)
            return &choice;
    }
    return nullptr;
}
} // namespace

bool FieldChoiceTexts::isChoice(FieldBounds::Field field)
{
    return choiceTextsOf(field) != nullptr;
}

QString FieldChoiceTexts::textOf(FieldBounds::Field field, int code)
{
    const ChoiceTexts *choice = choiceTextsOf(field);
    const FieldBounds::Bounds bounds = FieldBounds::of(field);
    // The bounds are checked before either kind of row is used, so a pattern never numbers a code
    // outside the range: interlock code 6 gives an empty text, not "7 sec".
    if (!choice || !bounds.contains(code))
        return QString();
    // Interlock code 0 with shift 1 reads "1 sec", code 5 "6 sec".
    if (choice->format)
        return QCoreApplication::translate(choice->context, choice->format)
            .arg(code + choice->shift);
    // Counts from the field's minimum, so a list need not belong to a range starting at 0. EDM off
    // delay code 1 gives index 1, "330 ms".
    const int index = code - bounds.minimum;
    return index < choice->count
        ? QCoreApplication::translate(choice->context, choice->texts[index])
        : QString();
}

QString FieldChoiceTexts::areaText(qint64 code)
{
    //: An area as the pages name it, its number counted from 1.
    return code >= 0 ? QCoreApplication::translate("FieldChoiceTexts", "Area %1").arg(code + 1)
                     : QString::number(code);
}

QString FieldChoiceTexts::switchText(qint64 flag)
{
    if (flag == 0)
        //: A function switched off.
        return QCoreApplication::translate("FieldChoiceTexts", "Disabled");
    if (flag == 1)
        //: A function switched on.
        return QCoreApplication::translate("FieldChoiceTexts", "Enabled");
    // Shows an unexpected value as it was found instead of passing it off as on or off.
    return QString::number(flag);
}
