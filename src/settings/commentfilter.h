#ifndef COMMENTFILTER_H
#define COMMENTFILTER_H

#include <QChar>
#include <QString>

// Characters allowed in comments. The mode is the catalogue's comment mode
// (PluginsManager::extendComment): mode 1 allows printable ASCII except "#", ":", "=" and "|"
// (project and area texts split fields at these); any other mode only letters, digits and NUL.
enum { ExtendedCommentMode = 1, MaximumCommentLength = 64 };

bool isAllowedTextChar(int mode, QChar character);
// Drops the characters the mode refuses and cuts the text to 64 characters; true when the text
// changed.
bool filterText(int mode, QString &text);
// A copy of the text with the characters the mode refuses dropped; nothing is cut.
QString removeUnsupportedCharacters(const QString &text, int mode);

#endif // COMMENTFILTER_H
