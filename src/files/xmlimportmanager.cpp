/*
 * Chooses an importer by the model and version in the table's firmware profile, lets it change the
 * table and keeps its correction flags. The importer lives for one import only.
 */
#include "xmlimportmanager.h"

#include "areas/areatablemodel.h"
#include "xmlimportsensormodel_rtv.h"
#include "xmlimportsensormodel_rtvq.h"
#include "xmlimportsensormodel_vn100.h"
#include "xmlimportsensormodel_vn20x.h"
#include "xmlimportsensormodel_vnq.h"

#include <QScopedPointer>

void XmlImportManager::import(AreaTableModel *table, const XmlAreaDetails &details)
{
    // A missing table, like a model without importer below, ends the import with nothing changed.
    if (!table)
        return;
    const FirmwareProfile &profile = table->profile();
    QScopedPointer<AbstractXmlImportSensorModel> importer(
        getImportModel(profile.model(), profile.version()));
    if (!importer)
        return;
    importer->importAreas(table, details);
    // Copied out here because the scoped pointer deletes the importer on return.
    m_unsupportedFlags = importer->unsupportedFlags();
}

AbstractXmlImportSensorModel *XmlImportManager::getImportModel(int model, int version)
{
    switch (model) {
    case SensorTypeInformation::VN:
        // Only VN is split by version: 0 and 1 take the first importer, every other number the
        // second. The remaining models use one importer for all versions.
        if (version == 0 || version == 1)
            return new XmlImportSensorModel_VN100;
        return new XmlImportSensorModel_VN20X;
    case SensorTypeInformation::RTV:
        return new XmlImportSensorModel_RTV;
    case SensorTypeInformation::VNQ:
        return new XmlImportSensorModel_VNQ;
    case SensorTypeInformation::RTVQ:
        return new XmlImportSensorModel_RTVQ;
    default:
        return nullptr;
    }
}
