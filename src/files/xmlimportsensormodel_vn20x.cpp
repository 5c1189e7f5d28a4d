/*
 * Swaps only the scan skip model; limits and layout stay inherited.
 */
#include "xmlimportsensormodel_vn20x.h"

#include "xmlimportareamodel_scanskip.h"

AbstractXmlImportModel *XmlImportSensorModel_VN20X::createScanSkipModel() const
{
    return new XmlImportAreaModel_ScanSkip;
}
