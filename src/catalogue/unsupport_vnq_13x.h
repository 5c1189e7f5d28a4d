#ifndef UNSUPPORT_VNQ_13X_H
#define UNSUPPORT_VNQ_13X_H

#include "unsupport_vnq_12x.h"

// VNQ firmware 1.3.x: every auxiliary output code.
class UnSupport_VNQ_13X : public UnSupport_VNQ_12X
{
    Q_OBJECT

public:
    explicit UnSupport_VNQ_13X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VNQ_13X_H
