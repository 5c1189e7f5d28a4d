#ifndef XMLIMPORTREGIONMODEL_ZONE_H
#define XMLIMPORTREGIONMODEL_ZONE_H

#include "abstractxmlimportmodel.h"

#include <QVector>

// Sets a zone's steps and vertex flags from the file's points and vertices: the file holds
// the full field (1081 steps), cut or filled with 0 mm to it, and a coarser zone takes every
// k-th step. Every other value of the zone stays.
class XmlImportRegionModel_Zone : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    static constexpr int FullSteps = 1081;
    // A step kept beside a dropped vertex keeps its range only beyond this distance (mm).
    static constexpr int NeighbourMinimumRange = 90;

    struct Item
    {
        bool vertex = false;
        int range = 0;
    };

    void importRegion(const XmlZoneDetail &zone, RegionObject *region) override;

    // The items thinned to n + 1: every k-th is kept, and a vertex on a dropped item moves to
    // both kept items around it.
    static QVector<Item> thinSteps(const QVector<Item> &items, int n);
};

#endif // XMLIMPORTREGIONMODEL_ZONE_H
