/*
 * Makes the signals' argument types known to Qt's meta-type system and keeps the single factory
 * from which create() builds registries.
 */
#include "iareafileregistry.h"

IAreaFileRegistry::IAreaFileRegistry(QObject *parent) : QObject(parent)
{
    // The signals name the bit sets by their own names; queued connections and spies need them.
    static const bool registered = [] {
        qRegisterMetaType<AreaUnsupportErrors>("AreaUnsupportErrors");
        qRegisterMetaType<ImportFailErrors>("ImportFailErrors");
        qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>(
            "QVector<QSharedPointer<AreaObject> >");
        return true;
    }();
    Q_UNUSED(registered);
}

IAreaFileRegistry::Factory &IAreaFileRegistry::factory()
{
    // A local static is built on first use, so setFactory() may be called during static
    // initialisation.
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
    // Calling an empty std::function would throw, hence the test.
    return make ? make(parent) : nullptr;
}
