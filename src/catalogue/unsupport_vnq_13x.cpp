/*
 * Installs rules under which auxiliary output codes above 4 no longer go back to 0.
 */
#include "unsupport_vnq_13x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VNQ_13X::UnSupport_VNQ_13X(QObject *parent) : UnSupport_VNQ_12X(parent)
{
    setRules(SensorTypeInformation::VNQ, 4, UnSupportRuleTables::Vnq13x);
}
