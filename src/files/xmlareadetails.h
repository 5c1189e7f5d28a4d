#ifndef XMLAREADETAILS_H
#define XMLAREADETAILS_H

#include "xmlareadetail.h"

#include <functional>
#include <QHash>

// Everything an XML area file held: its areas by type code, then id, and whether the document
// element was closed normally.
struct XmlAreaDetails
{
    QHash<int, QHash<int, XmlAreaDetail>> areas;
    int complete = 0;

    bool hasArea(int type, int id) const { return areas.value(type).contains(id); }
    XmlAreaDetail area(int type, int id) const { return areas.value(type).value(id); }
    // Zones of one kind over all "NormalArea" areas.
    int totalZoneCount(int kind) const
    {
        int total = 0;
        for (const XmlAreaDetail &area : areas.value(XmlAreaDetail::NormalType))
            total += area.zoneCount(kind);
        return total;
    }
    // Calls `visit` for every area of both type codes.
    void forEachArea(const std::function<void(const XmlAreaDetail &)> &visit) const
    {
        for (const auto &byId : areas) {
            for (const XmlAreaDetail &area : byId)
                visit(area);
        }
    }
};

#endif // XMLAREADETAILS_H
