#ifndef REGIONFACTORIES_H
#define REGIONFACTORIES_H

class FirmwareProfile;
class RegionFactory;

// Chooses the region factory of a sensor model; it stands above the factory classes, so the
// base class names none of its subclasses.
class RegionFactories
{
public:
    // The factory of a profile's model, made for that profile and without parent; null for a
    // model without one.
    static RegionFactory *create(const FirmwareProfile &profile);
};

#endif // REGIONFACTORIES_H
