/*
 * Sets the Rtvq10x rules directly on the abstract checker, with no other model's between.
 */
#include "unsupport_rtvq_10x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_RTVQ_10X::UnSupport_RTVQ_10X(QObject *parent) : AbstractCheckUnSupportSettings(parent)
{
    setRules(SensorTypeInformation::RTVQ, 1, UnSupportRuleTables::Rtvq10x);
}
