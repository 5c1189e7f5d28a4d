/*
 * Holds the test factories in a function-local static, ready for registrations during static
 * initialisation.
 */
#include "testregistry.h"

QMap<QString, TestRegistry::Factory> &TestRegistry::classes()
{
    static QMap<QString, Factory> registry;
    return registry;
}

bool TestRegistry::add(const QString &name, const Factory &factory)
{
    classes().insert(name, factory);
    return true;
}
