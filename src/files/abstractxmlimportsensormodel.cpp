/*
 * Runs an import as a fixed sequence: the table is emptied, the subclass fills the step lists and
 * sets the zone limits, then the reference zone and each kind of normal zone are walked with the
 * list for that kind. The steps of a list first see the area, then each matching zone, in list
 * order. Their correction bits are gathered into one set of flags along the way.
 */
#include "abstractxmlimportsensormodel.h"

#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "xmlimportareamodel_addzone.h"
#include "xmlimportareamodel_areacomment.h"
#include "xmlimportregionmodel_delay.h"
#include "xmlimportregionmodel_mindetection.h"
#include "xmlimportregionmodel_zone.h"

AbstractXmlImportSensorModel::~AbstractXmlImportSensorModel()
{
    clearImportModels();
}

void AbstractXmlImportSensorModel::importAreas(AreaTableModel *table, const XmlAreaDetails &details)
{
    // Stored before the subclass hooks run, so that they can read the table and the details, for
    // example through isDualProtection.
    m_table = table;
    m_details = details;
    table->deleteLocalAreas();
    // Without this a second import would append to the lists of the first and run each step twice.
    clearImportModels();
    createImportModels();
    // A limit left at 0 makes importZones pass over every zone of that kind, so the limits must be
    // set before the walks.
    setZoneLimits();
    importReference();
    importZones(ProtectionList, XmlZoneDetail::ProtectionKind, m_maxProtectionIndex,
                RegionType::ProtectionRegionType);
    importZones(WarningList, XmlZoneDetail::WarningKind, m_maxWarningIndex,
                RegionType::WarningRegionType);
    // A muting zone belongs to the protection zone of its number.
    if (table->isMutingEnabled())
        importZones(MutingList, XmlZoneDetail::MutingKind, m_maxProtectionIndex,
                    RegionType::MutingRegionType);
    finishImport();
}

void AbstractXmlImportSensorModel::clearImportModels()
{
    for (QList<AbstractXmlImportModel *> &list : m_lists) {
        qDeleteAll(list);
        list.clear();
    }
}

void AbstractXmlImportSensorModel::finishImport()
{ }

void AbstractXmlImportSensorModel::createLists(const ListLayout &layout,
                                               AbstractXmlImportModel *scanSkip)
{
    m_lists[ReferenceList].append(new XmlImportRegionModel_Zone);
    QList<AbstractXmlImportModel *> &protection = m_lists[ProtectionList];
    // Zones are added first; importZones finishes the area pass of a list before it looks up
    // regions, so zones added in that pass are found.
    if (layout.addZones)
        protection.append(new XmlImportAreaModel_AddZone(XmlZoneDetail::ProtectionKind,
                                                         RegionType::ProtectionRegionType));
    protection.append(new XmlImportAreaModel_AreaComment(layout.commentMode));
    // Must not be null: importZones calls each entry without a test.
    protection.append(scanSkip);
    protection.append(new XmlImportRegionModel_Delay);
    if (layout.protectionWidth)
        protection.append(new XmlImportRegionModel_MinDetection);
    protection.append(new XmlImportRegionModel_Zone);
    QList<AbstractXmlImportModel *> &warning = m_lists[WarningList];
    if (layout.addZones)
        warning.append(new XmlImportAreaModel_AddZone(XmlZoneDetail::WarningKind,
                                                      RegionType::WarningRegionType));
    warning.append(new XmlImportAreaModel_AreaComment(layout.commentMode));
    if (layout.warningDelays)
        warning.append(new XmlImportRegionModel_Delay);
    if (layout.warningWidth)
        warning.append(new XmlImportRegionModel_MinDetection);
    warning.append(new XmlImportRegionModel_Zone);
    m_lists[MutingList].append(new XmlImportRegionModel_Zone);
}

bool AbstractXmlImportSensorModel::isDualProtection() const
{
    const QSharedPointer<AreaObject> first = m_table ? m_table->localArea(1) : nullptr;
    return first && first->protectionCount() == 2;
}

void AbstractXmlImportSensorModel::importReference()
{
    const QSharedPointer<AreaObject> area = m_table->localArea(0);
    if (!area || !area->isEnabled() || !m_details.hasArea(XmlAreaDetail::ReferenceType, 0))
        return;
    const XmlAreaDetail detail = m_details.area(XmlAreaDetail::ReferenceType, 0);
    for (AbstractXmlImportModel *model : qAsConst(m_lists[ReferenceList])) {
        model->importArea(detail, area);
        m_unsupportedFlags |= model->flags();
    }
    // The reference zone has number 0 both in the file and in the area, unlike the other kinds,
    // which the file counts from 1.
    const auto zones = detail.zones.value(XmlZoneDetail::ReferenceKind);
    if (!zones.contains(0))
        return;
    auto *region = qobject_cast<RegionObject *>(area->region(RegionType::ReferenceRegionType, 0));
    if (!region)
        return;
    for (AbstractXmlImportModel *model : qAsConst(m_lists[ReferenceList])) {
        model->importRegion(zones.value(0), region);
        m_unsupportedFlags |= model->flags();
    }
}

void AbstractXmlImportSensorModel::importZones(List list, int kind, int maxIndex,
                                               RegionType::RegionTypeEnum type)
{
    const auto areas = m_details.areas.value(XmlAreaDetail::NormalType);
    if (areas.isEmpty())
        return;
    // Row 0 is the reference area, so normal areas start at 1, and a row takes the file area of
    // its own number: row 3 takes area 3.
    for (int row = 1; row < m_table->rowCount(); ++row) {
        if (!areas.contains(row))
            continue;
        const XmlAreaDetail detail = areas.value(row);
        const QSharedPointer<AreaObject> area = m_table->localArea(row);
        for (AbstractXmlImportModel *model : qAsConst(m_lists[list])) {
            model->importArea(detail, area);
            m_unsupportedFlags |= model->flags();
        }
        const auto zones = detail.zones.value(kind);
        // The file counts zones from 1, the area from 0: zone 2 goes to region index 1. Zones
        // above maxIndex are ignored, and so are those for which the area has no region.
        for (int index = 1; index <= maxIndex && !zones.isEmpty(); ++index) {
            auto *region = qobject_cast<RegionObject *>(area->region(type, index - 1));
            if (!zones.contains(index) || !region)
                continue;
            for (AbstractXmlImportModel *model : qAsConst(m_lists[list])) {
                model->importRegion(zones.value(index), region);
                m_unsupportedFlags |= model->flags();
            }
        }
    }
}
