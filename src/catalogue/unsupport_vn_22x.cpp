#include "unsupport_vn_22x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_22X::UnSupport_VN_22X(QObject *parent) : UnSupport_VN_21X(parent)
{
    setIdentity(SensorTypeInformation::VN, 4);
}
