/*
 * Appends the check for dual or single protection at construction.
 */
#include "xmlchecksensormodel_vn.h"

#include "xmlcheckmodel_operatingmode.h"

XmlCheckSensorModel_VN::XmlCheckSensorModel_VN()
{
    append(new XmlCheckModel_OperatingMode);
}
