#ifndef REGIONFACTORY_H
#define REGIONFACTORY_H

#include "abstractregionfactory.h"

// Makes zones with the shared defaults; the models differ only in which zones carry a
// parameter set.
class RegionFactory : public AbstractRegionFactory
{
public:
    explicit RegionFactory(QObject *parent = nullptr,
                           const FirmwareProfile &profile = FirmwareProfile::current());

    RegionObject *createRegion(int id, const RegionType::RegionTypeEnum &type) override;
    void initRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions) override;
    // Protection zones get a parameter set.
    virtual void createParameters(RegionObject *region, const RegionType::RegionTypeEnum &type);

protected:
    // Protection zones, and warning zones too when `warningToo`, get a parameter set.
    static void attachParameters(RegionObject *region, RegionType::RegionTypeEnum type,
                                 bool warningToo);
};

#endif // REGIONFACTORY_H
