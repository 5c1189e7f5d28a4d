#ifndef HELDRECORDKEYS_H
#define HELDRECORDKEYS_H

#include <QString>
#include <QVector>

// The keys of the held encoder records section of a project file: one for each request group
// whose record a configuration may hold, fixed by the file format. They are the names the
// files written so far carry, and stay so whatever the program calls the groups.
namespace HeldRecordKeys {
// The key of a group's record; empty for a group the format has no key for.
QString keyOf(int group);
// The group of a key; -1 for a key the format does not have.
int groupOf(const QString &key);
// Every group the format has a key for, in ascending order.
QVector<int> groups();
} // namespace HeldRecordKeys

#endif // HELDRECORDKEYS_H
