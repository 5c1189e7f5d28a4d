#include "iareafileregistry.h"

IAreaFileRegistry::IAreaFileRegistry(QObject *parent) : QObject(parent) { }

IAreaFileRegistry::Factory &IAreaFileRegistry::factory()
{
    static Factory registered;
    return registered;
}

void IAreaFileRegistry::setFactory(const Factory &factory)
{
    IAreaFileRegistry::factory() = factory;
}

IAreaFileRegistry *IAreaFileRegistry::create(QObject *parent)
{
    const Factory &make = factory();
    return make ? make(parent) : nullptr;
}
