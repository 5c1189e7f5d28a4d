#ifndef FIELDCHOICETEXTS_H
#define FIELDCHOICETEXTS_H

#include "fieldbounds.h"

#include <QString>

// The texts the pages list for the codes of the choices they build themselves (the fields of
// FieldBounds that are lists): written here once, the pages fill their lists from them and the
// warning after a load names a value brought into range by the same text.
namespace FieldChoiceTexts {

// Whether the pages show the field as a list of these texts.
bool isChoice(FieldBounds::Field field);
// The text the pages list for a code of the field, translated; empty where the field is no such
// choice or the list holds no entry for the code.
QString textOf(FieldBounds::Field field, int code);
// The text the pages show for an area a field holds by its code from 0 ("Area 3" for code 2),
// translated; the number itself for a code below 0, which names no area.
QString areaText(qint64 code);
// The text the pages give a switch of a function, 1 on and 0 off, translated; the number itself
// for any other value, which no switch shows.
QString switchText(qint64 flag);

} // namespace FieldChoiceTexts

#endif // FIELDCHOICETEXTS_H
