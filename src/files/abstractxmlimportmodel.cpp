/*
 * Default steps do nothing, so a model overrides only what it needs.
 */
#include "abstractxmlimportmodel.h"

void AbstractXmlImportModel::importRegion(const XmlZoneDetail &, RegionObject *)
{ }

void AbstractXmlImportModel::importArea(const XmlAreaDetail &, const QSharedPointer<AreaObject> &)
{ }
