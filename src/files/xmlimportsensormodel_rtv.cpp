/*
 * Sets the zone limits of an area and builds import lists that may add zones and carry warning
 * delays too.
 */
#include "xmlimportsensormodel_rtv.h"

#include "xmlimportareamodel_scanskip.h"

void XmlImportSensorModel_RTV::setZoneLimits()
{
    m_maxProtectionIndex = 5;
    m_maxWarningIndex = 4;
}

void XmlImportSensorModel_RTV::createImportModels()
{
    ListLayout layout;
    layout.addZones = true;
    layout.warningDelays = true;
    createLists(layout, new XmlImportAreaModel_ScanSkip);
}
