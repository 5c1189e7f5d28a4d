/*
 * Raises ScanSkipDisabled only and ignores the area, whose own scan skip count stays as it was.
 */
#include "xmlimportareamodel_scanskipdisablecheck.h"

void XmlImportAreaModel_ScanSkipDisableCheck::importArea(const XmlAreaDetail &detail,
                                                         const QSharedPointer<AreaObject> &)
{
    if (detail.scanSkipCount != 0)
        m_flags |= ScanSkipDisabled;
}
