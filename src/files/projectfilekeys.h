#ifndef PROJECTFILEKEYS_H
#define PROJECTFILEKEYS_H

#include <QString>

// The names a project file gives its sections and keys.
namespace ProjectFileKeys {
// The header line of a section key ("general" gives "[General]"); empty for an unknown key.
QString sectionHeader(const QString &key);
// The text of a key in the file ("interlock" gives "INTERLOCK"); empty for an unknown key.
QString keyText(const QString &key);
} // namespace ProjectFileKeys

#endif // PROJECTFILEKEYS_H
