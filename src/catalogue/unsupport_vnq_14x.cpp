/*
 * Installs a table equal to Vnq13x; only the number passed with it differs.
 */
#include "unsupport_vnq_14x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VNQ_14X::UnSupport_VNQ_14X(QObject *parent) : UnSupport_VNQ_13X(parent)
{
    setRules(SensorTypeInformation::VNQ, 5, UnSupportRuleTables::Vnq14x);
}
