/*
 * Appends the zone count checks at construction, the one on the file's own total ahead of the one
 * on the table after the import.
 */
#include "xmlchecksensormodel_rtv.h"

#include "xmlcheckmodel_oneareazonecount.h"
#include "xmlcheckmodel_totalzone.h"
#include "xmlcheckmodel_zonecountlimit.h"

XmlCheckSensorModel_RTV::XmlCheckSensorModel_RTV()
{
    append(new XmlCheckModel_TotalZone);
    append(new XmlCheckModel_OneAreaZoneCount);
    append(new XmlCheckModel_ZoneCountLimit);
}
