#ifndef UNSUPPORT_VN_24X_LOWCOST_H
#define UNSUPPORT_VN_24X_LOWCOST_H

#include "unsupport_vn_24x.h"

// The low-cost VN of firmware 2.4.x: no Ethernet settings of its own.
class UnSupport_VN_24X_LowCost : public UnSupport_VN_24X
{
    Q_OBJECT

public:
    explicit UnSupport_VN_24X_LowCost(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VN_24X_LOWCOST_H
