#ifndef UNSUPPORT_VNQ_10X_H
#define UNSUPPORT_VNQ_10X_H

#include "unsupport_vn_24x.h"

// VNQ firmware 1.0.x; also used for a VNQ version code without a checker. Areas may differ in
// detection width and always have the full resolution; encoders 3 and 4, the rain filter, the
// contamination warning and EDM on an encoder slave are supported.
class UnSupport_VNQ_10X : public UnSupport_VN_24X
{
    Q_OBJECT

public:
    explicit UnSupport_VNQ_10X(QObject *parent = nullptr);
};

#endif // UNSUPPORT_VNQ_10X_H
