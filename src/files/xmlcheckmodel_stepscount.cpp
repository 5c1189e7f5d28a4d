/*
 * Walks the zones of the file until one has a nonzero point and too few points, then sets a
 * warning, not an error, and stops there.
 */
#include "xmlcheckmodel_stepscount.h"

#include "areas/areatablemodel.h"

#include <algorithm>

void XmlCheckModel_StepsCount::check(AreaTableModel *, const XmlAreaDetails &details)
{
    for (const auto &byId : details.areas) {
        for (const XmlAreaDetail &area : byId) {
            for (const auto &byIndex : area.zones) {
                for (const XmlZoneDetail &zone : byIndex) {
                    // A list that is empty or all 0 passes at any length: "0,0" is accepted,
                    // "0,500" warns.
                    const bool ranged = std::any_of(zone.points.begin(), zone.points.end(),
                                                    [](int point) { return point != 0; });
                    if (ranged && zone.points.size() < FullSteps) {
                        m_warning |= MissingStepsWarning;
                        return;
                    }
                }
            }
        }
    }
}
