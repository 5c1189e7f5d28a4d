#ifndef XMLIMPORTREGIONMODEL_MINDETECTION_H
#define XMLIMPORTREGIONMODEL_MINDETECTION_H

#include "abstractxmlimportmodel.h"

// Sets the zone's minimum detection width index; an index outside 0 to 4 becomes 2 (70 mm).
class XmlImportRegionModel_MinDetection : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    static constexpr int MaximumWidth = 4;
    static constexpr int DefaultWidth = 2;

    void importRegion(const XmlZoneDetail &zone, RegionObject *region) override;
};

#endif // XMLIMPORTREGIONMODEL_MINDETECTION_H
