#include "unsupport_vnq_11x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VNQ_11X::UnSupport_VNQ_11X(QObject *parent) : UnSupport_VNQ_10X(parent)
{
    setIdentity(SensorTypeInformation::VNQ, 2);
    changeRules({ { VNCompatibleModeRule, Lifted },
                  { FixedInputModeRule, Lifted },
                  { TcpRetransmissionTimeRule, Lifted },
                  { SlaveAuxiliaryOutputsRule, Lifted } });
}
