#ifndef UNSUPPORT_VNQ_12X_H
#define UNSUPPORT_VNQ_12X_H

#include "unsupport_vnq_11x.h"

// VNQ firmware 1.2.x: slaves send their output state.
class UnSupport_VNQ_12X : public UnSupport_VNQ_11X
{
    Q_OBJECT

public:
    explicit UnSupport_VNQ_12X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VNQ_12X_H
