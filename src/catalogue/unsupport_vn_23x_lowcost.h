#ifndef UNSUPPORT_VN_23X_LOWCOST_H
#define UNSUPPORT_VN_23X_LOWCOST_H

#include "unsupport_vn_23x.h"

// The low-cost VN of firmware 2.3.x: no Ethernet settings of its own.
class UnSupport_VN_23X_LowCost : public UnSupport_VN_23X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_23X_LowCost(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_23X_LOWCOST_H
