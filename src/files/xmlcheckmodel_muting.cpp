/*
 * Flags muting zones of normal areas when the table has muting disabled.
 */
#include "xmlcheckmodel_muting.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_Muting::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    if (!table->isMutingEnabled() && details.totalZoneCount(XmlZoneDetail::MutingKind) > 0)
        m_error |= AreaConfigurationError;
}
