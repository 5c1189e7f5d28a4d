/*
 * A count out of range is not moved to the nearest one: 5 becomes 0, not 3, and ScanSkipCorrected
 * is set.
 */
#include "xmlimportareamodel_scanskip.h"

#include "areas/areaobject.h"

void XmlImportAreaModel_ScanSkip::importArea(const XmlAreaDetail &detail,
                                             const QSharedPointer<AreaObject> &area)
{
    int count = detail.scanSkipCount;
    if (count < 0 || count > MaximumCount) {
        count = 0;
        m_flags |= ScanSkipCorrected;
    }
    area->setScanSkipCount(count);
}
