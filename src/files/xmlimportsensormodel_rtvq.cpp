/*
 * Builds the import lists with extended comments and detection widths for both detection zone
 * kinds, while the zone limits stay inherited.
 */
#include "xmlimportsensormodel_rtvq.h"

#include "settings/commentfilter.h"
#include "xmlimportareamodel_scanskip.h"

void XmlImportSensorModel_RTVQ::createImportModels()
{
    ListLayout layout;
    layout.commentMode = ExtendedCommentMode;
    layout.addZones = true;
    layout.warningDelays = true;
    layout.protectionWidth = true;
    layout.warningWidth = true;
    createLists(layout, new XmlImportAreaModel_ScanSkip);
}
