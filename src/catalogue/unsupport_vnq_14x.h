#ifndef UNSUPPORT_VNQ_14X_H
#define UNSUPPORT_VNQ_14X_H

#include "unsupport_vnq_13x.h"

// VNQ firmware 1.4.x: the rules of 1.3.x.
class UnSupport_VNQ_14X : public UnSupport_VNQ_13X
{
    Q_OBJECT

public:
    explicit UnSupport_VNQ_14X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VNQ_14X_H
