#ifndef UNSUPPORT_VNQ_11X_H
#define UNSUPPORT_VNQ_11X_H

#include "unsupport_vnq_10x.h"

// VNQ firmware 1.1.x: VN compatible mode, fixed input mode, the TCP retransmission time and the
// auxiliary outputs of a slave without its own outputs.
class UnSupport_VNQ_11X : public UnSupport_VNQ_10X
{
    Q_OBJECT

public:
    explicit UnSupport_VNQ_11X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VNQ_11X_H
