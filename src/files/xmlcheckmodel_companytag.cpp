/*
 * Flags a format error when the parsed document is incomplete.
 */
#include "xmlcheckmodel_companytag.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_CompanyTag::check(AreaTableModel *, const XmlAreaDetails &details)
{
    if (details.complete == 0)
        m_error |= FormatError;
}
