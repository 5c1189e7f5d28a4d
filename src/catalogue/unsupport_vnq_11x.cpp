/*
 * Installs rules under which fixed input mode no longer falls back to pair input.
 */
#include "unsupport_vnq_11x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VNQ_11X::UnSupport_VNQ_11X(QObject *parent) : UnSupport_VNQ_10X(parent)
{
    setRules(SensorTypeInformation::VNQ, 2, UnSupportRuleTables::Vnq11x);
}
