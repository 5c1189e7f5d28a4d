/*
 * Compares the highest normal area id with the row count.
 */
#include "xmlcheckmodel_areacount.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_AreaCount::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    int largest = 0;
    for (const XmlAreaDetail &area : details.areas.value(XmlAreaDetail::NormalType))
        largest = qMax(largest, area.id);
    // Ids start at 0: 8 rows admit 0 to 7.
    if (largest >= table->rowCount())
        m_error |= AreaCountError;
}
