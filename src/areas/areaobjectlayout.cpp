#include "areaobject.h"

// Zone list layout: filled in next.

void AreaObject::setMutingEnabled(bool enabled) { m_mutingEnabled = enabled; }
void AreaObject::setMutingItemEnabled(int index, bool enabled) { m_mutingItemEnabled[index] = enabled; }
void AreaObject::setDualProtectionEnabled(bool enabled) { m_dualProtection = enabled; }
void AreaObject::setRegionCount(int) { }
void AreaObject::setRegionsCount(RegionType::RegionTypeEnum, int) { }
void AreaObject::setProtectionCount(int) { }
void AreaObject::setWarningCount(int) { }
QSharedPointer<AbstractRegionObject> AreaObject::addRegion(RegionType::RegionTypeEnum) { return {}; }
void AreaObject::addMutingRegion(QSharedPointer<AbstractRegionObject>) { }
void AreaObject::removeRegion(int) { }
void AreaObject::removeRegion(RegionType::RegionTypeEnum, int) { }
void AreaObject::reset(int) { }
void AreaObject::connectRegion(AbstractRegionObject *) { }
void AreaObject::linkMutingRegions(int) { }
