#ifndef ENCODERPATTERNLINE_H
#define ENCODERPATTERNLINE_H

#include "settings/encoderpatternsetting.h"

#include <QString>

// One encoder pattern as one line of "Key=Value" items joined by ":". The speed tables are lists
// joined by "|"; the four-input tables are written only where encoders 3 and 4 are used.
namespace EncoderPatternLine {

QString write(const EncoderPatternSetting &pattern, int index, bool encoder34Use);

// Items missing from the line keep the defaults of a new pattern; a table whose lists are
// missing keeps its default, one whose lists are all written empty has no rows (earlier
// versions gave it the default), and one whose lists differ in length gets the rows they all
// have.
// An area grid whose rows differ in width keeps its default.
// The "PatternId" item is not read: a pattern's place is that of its line.
EncoderPatternSetting read(const QString &line);

} // namespace EncoderPatternLine

#endif // ENCODERPATTERNLINE_H
