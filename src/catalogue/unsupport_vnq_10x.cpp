/*
 * Installs rules that cap the encoder pattern count yet keep patterns held beyond it.
 */
#include "unsupport_vnq_10x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VNQ_10X::UnSupport_VNQ_10X(QObject *parent) : UnSupport_VN_24X(parent)
{
    setRules(SensorTypeInformation::VNQ, 1, UnSupportRuleTables::Vnq10x);
}
