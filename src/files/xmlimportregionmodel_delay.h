#ifndef XMLIMPORTREGIONMODEL_DELAY_H
#define XMLIMPORTREGIONMODEL_DELAY_H

#include "abstractxmlimportmodel.h"

// Sets the zone's on- and off-delay; a value its parameter model does not offer becomes the
// offered one below it.
class XmlImportRegionModel_Delay : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    void importRegion(const XmlZoneDetail &zone, RegionObject *region) override;
};

#endif // XMLIMPORTREGIONMODEL_DELAY_H
