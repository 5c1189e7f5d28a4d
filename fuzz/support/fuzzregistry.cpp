/*
 * Keeps the targets in a function's static, so registrations during static initialisation find the
 * map built.
 */
#include "fuzzregistry.h"

QMap<QString, FuzzRegistry::Target> &FuzzRegistry::targets()
{
    static QMap<QString, Target> registered;
    return registered;
}

bool FuzzRegistry::add(const char *name, Target target)
{
    targets().insert(QString::fromLatin1(name), target);
    return true;
}
