/*
 * Installs the 1.1.x rules without the one that clears the sendSlaveOssd flag.
 */
#include "unsupport_vnq_12x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VNQ_12X::UnSupport_VNQ_12X(QObject *parent) : UnSupport_VNQ_11X(parent)
{
    setRules(SensorTypeInformation::VNQ, 3, UnSupportRuleTables::Vnq12x);
}
