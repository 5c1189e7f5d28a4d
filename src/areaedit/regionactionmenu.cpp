/*
 * Acts on the region that the area, zone type and region id name at the moment of each action.
 * Copy keeps the region's content as text together with its zone type, and paste writes that text
 * only into a region of the same type in an enabled area.
 */
#include "regionactionmenu.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"

RegionActionMenu::RegionActionMenu(QObject *parent) : QObject(parent)
{ }

void RegionActionMenu::setArea(QSharedPointer<AreaObject> area)
{
    if (area != m_area)
        m_area = area;
}

void RegionActionMenu::setZoneType(int type)
{
    m_zoneType = type;
}

void RegionActionMenu::setRegionId(int id)
{
    m_regionId = id;
}

RegionObject *RegionActionMenu::selectedRegion() const
{
    if (!m_area)
        return nullptr;
    // A failed cast gives null as well, so each action tests the result.
    return qobject_cast<RegionObject *>(
        m_area->region(RegionType::RegionTypeEnum(m_zoneType), m_regionId));
}

void RegionActionMenu::copyRegion()
{
    RegionObject *region = selectedRegion();
    if (!region)
        return;
    m_buffer = region->content();
    m_copiedZoneType = m_zoneType;
}

void RegionActionMenu::cutRegion()
{
    RegionObject *region = selectedRegion();
    if (!region)
        return;
    copyRegion();
    region->clear();
}

void RegionActionMenu::pasteRegion()
{
    RegionObject *region = selectedRegion();
    // A region was found, so m_area is not null here.
    if (!region || !m_area->isEnabled() || m_buffer.isEmpty() || m_copiedZoneType != m_zoneType)
        return;
    // The pasted text brings steps and parameters; the region keeps its own id and type.
    region->setContent(m_buffer, QStringList(QStringLiteral("preserve")));
}

void RegionActionMenu::deleteRegion()
{
    if (RegionObject *region = selectedRegion())
        region->clear();
}
