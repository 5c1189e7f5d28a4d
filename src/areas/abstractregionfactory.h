#ifndef ABSTRACTREGIONFACTORY_H
#define ABSTRACTREGIONFACTORY_H

#include "abstractregionobject.h"
#include "catalogue/firmwareprofile.h"
#include "regiontype.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class RegionObject;

// Makes the zones of an area the way the sensor model wants them; one per area table, shared
// by all its areas, which do not own it. Made for one firmware profile, which every zone it
// makes keeps.
class AbstractRegionFactory : public QObject
{
    Q_OBJECT
public:
    explicit AbstractRegionFactory(QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());

    const FirmwareProfile &profile() const { return m_profile; }

    // A new zone without parent; the caller keeps it in a shared pointer.
    virtual RegionObject *createRegion(int id, const RegionType::RegionTypeEnum &type) = 0;
    // How many zones of one kind all areas together may hold, where the sensor numbers the
    // zones of a kind over all areas; 0 for no such limit.
    virtual int zonesPerKindLimit() const { return 0; }
    // Turns the first zone of the list back into the first zone of area `areaId`.
    virtual void initRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions) = 0;

private:
    const FirmwareProfile m_profile;
};

#endif // ABSTRACTREGIONFACTORY_H
