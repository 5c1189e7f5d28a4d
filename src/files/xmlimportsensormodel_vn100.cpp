/*
 * Limits an area's zones by protection mode and builds default import lists around a scan skip
 * model that subclasses can replace.
 */
#include "xmlimportsensormodel_vn100.h"

#include "xmlimportareamodel_scanskipdisablecheck.h"

void XmlImportSensorModel_VN100::setZoneLimits()
{
    // Dual protection gives up both warning zones for a second protection zone.
    const bool dual = isDualProtection();
    m_maxProtectionIndex = dual ? 2 : 1;
    m_maxWarningIndex = dual ? 0 : 2;
}

void XmlImportSensorModel_VN100::createImportModels()
{
    createLists(ListLayout(), createScanSkipModel());
}

AbstractXmlImportModel *XmlImportSensorModel_VN100::createScanSkipModel() const
{
    return new XmlImportAreaModel_ScanSkipDisableCheck;
}
